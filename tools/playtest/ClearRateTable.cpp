// Prints how often the scripted players clear the Puzzle levels of the
// generated pack, one row per world, and with --check holds the aims: the
// human-like player clears level 1 in 95 % of the seeds, each of levels 2 to
// 10 in 80 % and no level of world 1 in under 50 %; the perfect player
// clears every level it plays. --challenge plays the Challenge packs
// instead (a row per pack, --worlds naming packs 1 to 3); there only the
// perfect player's aim holds, and the human-like player's rate is shown.
//
//   clear_rate_table [--challenge] [--worlds A-B | --level ID] [--sample N]
//                    [--seeds N] [--perfect-seeds N] [--levels] [--check]
//
// --sample N plays N levels per world, spread evenly (always its first ones
// in world 1); without it every level is played. --levels adds a line per
// level. --seeds 0 plays only the perfect player. Exit status 1 when --check
// finds an aim missed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ClearRates.h"
#include "tests/support/GeneratedPack.h"

using testing_support::ClearRates;

namespace {

constexpr int kLevelsPerWorld = 100;

struct Args {
    bool challenge = false;
    int firstWorld = 1, lastWorld = 0;  // 0: the last world or pack
    int sample = 0;
    int level = 0;  // one level only
    int seeds = 20;
    int perfectSeeds = 1;
    bool levels = false;
    bool check = false;
};

bool parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        auto next = [&](int& into) {
            if (i + 1 >= argc) return false;
            into = std::atoi(argv[++i]);
            return into > 0;
        };
        if (s == "--worlds" && i + 1 < argc) {
            const std::string range = argv[++i];
            const size_t dash = range.find('-');
            a.firstWorld = std::atoi(range.c_str());
            a.lastWorld = dash == std::string::npos ? a.firstWorld : std::atoi(range.c_str() + dash + 1);
            if (a.firstWorld < 1 || a.firstWorld > a.lastWorld) return false;
        } else if (s == "--level") {
            if (!next(a.level)) return false;
            a.firstWorld = a.lastWorld = (a.level - 1) / kLevelsPerWorld + 1;
        } else if (s == "--sample") {
            if (!next(a.sample)) return false;
        } else if (s == "--seeds") {
            // 0: the perfect player only.
            if (!next(a.seeds) && a.seeds != 0) return false;
        } else if (s == "--perfect-seeds") {
            if (!next(a.perfectSeeds)) return false;
        } else if (s == "--challenge") {
            a.challenge = true;
        } else if (s == "--levels") {
            a.levels = true;
        } else if (s == "--check") {
            a.check = true;
        } else {
            return false;
        }
    }
    const int groups = a.challenge ? 3 : 6;
    if (a.lastWorld == 0) a.lastWorld = groups;
    return a.lastWorld <= groups && (a.level == 0 || a.level <= groups * kLevelsPerWorld);
}

// The level ids of a world to play: all, or a spread of count of them; world
// 1's sample always holds its first ten, which carry the strictest aims.
std::vector<int> levelsOf(int world, int count, bool challenge) {
    std::vector<int> ids;
    const int base = (world - 1) * kLevelsPerWorld;
    if (count <= 0 || count >= kLevelsPerWorld) {
        for (int n = 1; n <= kLevelsPerWorld; ++n) ids.push_back(base + n);
        return ids;
    }
    if (world == 1 && !challenge) {
        for (int n = 1; n <= std::min(10, count); ++n) ids.push_back(n);
        count -= static_cast<int>(ids.size());
        for (int k = 1; k <= count; ++k) ids.push_back(10 + k * 90 / count);  // up to 100
        return ids;
    }
    // Steps that are no multiple of the map rotation, so the sample meets many maps.
    for (int k = 0; k < count; ++k) ids.push_back(base + 1 + (k * kLevelsPerWorld / count + k) % kLevelsPerWorld);
    return ids;
}

// The least a human-like player must clear of a level, as a share of seeds
// (Challenge asks nothing of it).
double humanAim(int id, bool challenge) {
    if (challenge) return 0.0;
    if (id == 1) return 0.95;
    if (id <= 10) return 0.80;
    if (id <= kLevelsPerWorld) return 0.50;
    return 0.0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (!parse(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: clear_rate_table [--challenge] [--worlds A-B | --level ID] [--sample N] [--seeds N] [--perfect-seeds N] "
                     "[--levels] [--check]\n");
        return 2;
    }
    if (testing_support::GeneratedPack::root().empty()) {
        std::fprintf(stderr, "clear_rate_table: the build has not generated its content pack\n");
        return 2;
    }
    bool missed = false;
    const ClearRates::Mode mode = args.challenge ? ClearRates::Mode::Challenge : ClearRates::Mode::Puzzle;
    std::printf("%-6s %7s %9s %14s %9s\n", args.challenge ? "pack" : "world", "levels", "human %", "lowest (level)",
                "perfect %");
    for (int world = args.firstWorld; world <= args.lastWorld; ++world) {
        const std::vector<int> ids = args.level ? std::vector<int>{args.level} : levelsOf(world, args.sample, args.challenge);
        const auto human =
            ClearRates::measure(ids, ClearRates::Player::HumanLike, ClearRates::seeds(args.seeds), mode);
        const auto perfect =
            ClearRates::measure(ids, ClearRates::Player::Perfect, ClearRates::seeds(args.perfectSeeds), mode);
        int plays = 0, cleared = 0, perfectPlays = 0, perfectCleared = 0;
        const ClearRates::Level* lowest = nullptr;
        for (size_t i = 0; i < human.size(); ++i) {
            const ClearRates::Level& h = human[i];
            const ClearRates::Level& p = perfect[i];
            plays += h.plays;
            cleared += h.cleared;
            perfectPlays += p.plays;
            perfectCleared += p.cleared;
            if (h.plays > 0 && (!lowest || h.rate() < lowest->rate())) lowest = &h;
            const bool humanMiss = h.plays > 0 && h.rate() < humanAim(h.id, args.challenge);
            const bool perfectMiss = p.cleared < p.plays;
            if (args.levels || (args.check && (humanMiss || perfectMiss))) {
                char goals[64] = "";
                if (args.challenge) {
                    std::snprintf(goals, sizeof goals, "; lost with goals met: human %d, perfect %d", h.lostWithGoals,
                                  p.lostWithGoals);
                }
                std::printf("  level %3d: human %3.0f %% (%d of %d, %d unfinished, %.0f shots in %.0f s), "
                            "perfect %d of %d (%.0f shots in %.0f s)%s%s\n",
                            h.id, 100.0 * h.rate(), h.cleared, h.plays, h.unfinished,
                            h.plays ? static_cast<double>(h.shots) / h.plays : 0.0,
                            h.plays ? h.seconds / h.plays : 0.0, p.cleared, p.plays,
                            p.plays ? static_cast<double>(p.shots) / p.plays : 0.0, p.plays ? p.seconds / p.plays : 0.0,
                            goals, humanMiss || perfectMiss ? "  <- below the aim" : "");
            }
            missed = missed || humanMiss || perfectMiss;
        }
        char low[32] = "-";
        if (lowest) std::snprintf(low, sizeof low, "%.0f (%d)", 100.0 * lowest->rate(), lowest->id);
        std::printf("%-6d %7zu %9.1f %14s %9.1f\n", world, ids.size(), plays ? 100.0 * cleared / plays : 0.0, low,
                    perfectPlays ? 100.0 * perfectCleared / perfectPlays : 0.0);
        std::fflush(stdout);
    }
    if (args.check && !args.challenge && args.firstWorld == 1 && (args.level == 0 || args.level == 1)) {
        const float exit = ClearRates::secondsToExit(1);
        std::printf("level 1 without a shot: the chain reaches the exit after %.1f s\n", exit);
        if (exit >= 0.f && exit < 75.f) missed = true;
    }
    return args.check && missed ? 1 : 0;
}
