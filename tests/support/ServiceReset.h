#pragma once
// The game's process-wide services back to how a fresh program finds them:
// the record managers, the text dictionary, the play-scene relays, the
// Arcade session, the track colours, the music marks, the platform's draw,
// version and counters, the host bridge, the wall-clock override, the front
// end's scene builders and the C library's random generator. Fixtures call
// it before their own set-up and after their tear-down, so no test sees
// what an earlier one in the same process left.
namespace testing_support {

void resetGameServices();

}  // namespace testing_support
