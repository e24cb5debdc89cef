#pragma once
// How often the scripted players clear Puzzle levels of the generated pack:
// each level played once per seed, on one headless driver, a new play scene
// per play. The human-like player is ScriptedPlay::humanLike(); the perfect
// one aims without fault, swaps, is patient (ScriptedPlay::Options::patient)
// and shoots every 0.4 s. Shared by the
// clear-rate test and the clear-rate table tool.
#include <string>
#include <vector>

namespace testing_support {

class ClearRates {
public:
    enum class Player { HumanLike, Perfect };
    struct Level {
        int id = 0;
        int plays = 0;
        int cleared = 0;
        int unfinished = 0;  // neither cleared nor failed in the time allowed
        int shots = 0;       // over all plays
        float seconds = 0.f; // played, over all plays
        double rate() const { return plays ? static_cast<double>(cleared) / plays : 0.0; }
    };

    // The seeds 1..count: the fixed set every measurement uses.
    static std::vector<unsigned> seeds(int count);
    // Plays every level of ids with every seed; the pack must be generated
    // (GeneratedPack::root()). Logs are silenced while it plays.
    static std::vector<Level> measure(const std::vector<int>& ids, Player player,
                                      const std::vector<unsigned>& seeds);
    // Seconds from the start until a chain that meets no shot reaches the
    // exit of level id; negative when it did not within limit seconds.
    static float secondsToExit(int id, float limit = 600.f);
};

}  // namespace testing_support
