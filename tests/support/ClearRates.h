#pragma once
// How often the scripted players clear Puzzle or Challenge levels of the
// generated pack: each level played once per seed, on one headless driver,
// a new play scene per play. The human-like player is
// ScriptedPlay::humanLike(); the perfect one aims without fault and swaps,
// a shot every 0.4 s (0.8 s in Challenge), and in Puzzle is patient
// (ScriptedPlay::Options::patient). Shared by the clear-rate test and the
// clear-rate table tool.
#include <string>
#include <vector>

namespace testing_support {

class ClearRates {
public:
    enum class Player { HumanLike, Perfect };
    // Which levels the ids name: Puzzle's 1..600 or Challenge's 1..300.
    enum class Mode { Puzzle, Challenge };
    struct Level {
        int id = 0;
        int plays = 0;
        int cleared = 0;
        int unfinished = 0;  // neither cleared nor failed in the time allowed
        int shots = 0;       // over all plays
        // Challenge: plays lost although every goal was reached (the limit
        // ran out while the tracks emptied).
        int lostWithGoals = 0;
        float seconds = 0.f; // played, over all plays
        double rate() const { return plays ? static_cast<double>(cleared) / plays : 0.0; }
    };

    // The seeds 1..count: the fixed set every measurement uses.
    static std::vector<unsigned> seeds(int count);
    // Plays every level of ids with every seed; the pack must be generated
    // (GeneratedPack::root()). Logs are silenced while it plays.
    static std::vector<Level> measure(const std::vector<int>& ids, Player player,
                                      const std::vector<unsigned>& seeds, Mode mode = Mode::Puzzle);
    // Seconds from the start until a chain that meets no shot reaches the
    // exit of level id; negative when it did not within limit seconds.
    static float secondsToExit(int id, float limit = 600.f);
};

}  // namespace testing_support
