/*
 * Checks shipped levels and the track colour file by reading them through the game's own factories
 * and managers, then testing what comes out against the screen limits and frame tables. Each check
 * returns a list of messages, and an empty list means a pass. Problems are collected rather than
 * stopping at the first, except where later tests would have nothing to work on. Path files are
 * analysed once and shared between levels through m_paths, so a level that runs its tracks
 * backwards works on a reversed copy and mirrors the shared indices.
 */
#include "tools/content/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "core/Layout.h"
#include "core/U.h"
#include "engine/base/AutoreleasePool.h"
#include "model/LevelFactoryRapid.h"
#include "model/PathBgColorManager.h"
#include "model/PathFactoryRapid.h"
#include "tools/content/DecorationFrames.h"
#include "tools/content/LevelBuilder.h"
#include "tools/content/MapTextures.h"
#include "tools/content/ScreenLimits.h"

namespace {

using engine::Vec2;

// The attribute makes the compiler check arguments against the format text, so a std::string must
// be passed through c_str().
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
    // vsnprintf cuts a longer message to 511 characters and still terminates it.
    char buf[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buf, sizeof(buf), fmt, args);
    va_end(args);
    return buf;
}

const char* modeName(GameModes mode) {
    switch (mode) {
        case GAME_MODE_PUZZLE: return "puzzle";
        case GAME_MODE_ARCADE: return "arcade";
        case GAME_MODE_CHALLENGE: return "challenge";
    }
    // Reached only for a value that is none of the three modes.
    return "?";
}

// left and top name the upper left corner and y grows upwards, so the box reaches down to top - h,
// which has to stay at or above HUD_TOP. A box that just touches a limit passes.
bool boxOnScreen(float left, float top, float w, float h) {
    return left >= 0.f && left + w <= ScreenLimits::WIDTH && top <= ScreenLimits::HEIGHT &&
           top - h >= ScreenLimits::HUD_TOP;
}

}  // namespace

// Index of the point that counts as the exit on a track of n points. With n = 300 that is 294 in
// Puzzle, 299 in Arcade and 295 in Challenge. A very short track can give a negative index, so
// callers must not use it as a subscript unchecked.
int ContentCheck::exitIndex(GameModes mode, int n) {
    switch (mode) {
        case GAME_MODE_PUZZLE: return n - 6;
        case GAME_MODE_ARCADE: return n - 1;
        case GAME_MODE_CHALLENGE: return n - 5;
    }
    return n - 1;
}

// Analyses a path file on first request and answers later ones from m_paths. The close pairs are
// stored in the file's own direction, whichever level asked first. The first read drains the
// autorelease pool, so a caller must hold its autoreleased objects before calling. The cache keeps
// ownership of the result.
const ContentCheck::PathFile* ContentCheck::pathFile(const std::string& pathId) {
    auto it = m_paths.find(pathId);
    if (it != m_paths.end()) return it->second.get();
    auto file = std::make_unique<PathFile>(PathFactoryRapid::create(pathId));
    file->pairs = file->analysis.closePairs(ScreenLimits::CROSSING_DISTANCE, ScreenLimits::SAME_STRETCH);
    engine::AutoreleasePool::current().drain();
    // Taken before the move, which leaves file null.
    const PathFile* out = file.get();
    m_paths.emplace(pathId, std::move(file));
    return out;
}

// Only two faults end the check early: no level at all, and a path file without path1.
std::vector<std::string> ContentCheck::checkLevel(GameModes mode, int id) {
    std::vector<std::string> errors;
    const std::string where = format("%s level %d", modeName(mode), id);
    auto fail = [&errors, &where](const std::string& what) { errors.push_back(where + ": " + what); };

    // Held: reading a path file below drains the frame's pool.
    engine::Ptr<Level> level(LevelFactoryRapid::createLevel(mode, id));
    if (!level) {
        fail("the reader made no level");
        return errors;
    }
    if (level->getId() != id) fail(format("the file says id %d", level->getId()));
    if (level->getSpeed() <= 0) fail(format("speed %d ms per step", level->getSpeed()));
    if (level->getLevelScore() <= 0) fail(format("target score %d", level->getLevelScore()));
    // Arcade ignores the reverse flag here, so its indices stay in file order even when the next
    // line reports the flag.
    const bool reversed = mode != GAME_MODE_ARCADE && level->getReverse() == 1;
    if (mode == GAME_MODE_ARCADE && level->getReverse() != 0) fail("Arcade does not run tracks backwards");

    // Textures: one known map, so the track lines are drawn.
    if (level->textures.size() != 1 || !MapTextures::find(level->textures[0])) {
        fail(format("%zu textures, first \"%s\"", level->textures.size(),
                    level->textures.empty() ? "" : level->textures[0].c_str()));
    }

    // Colour and skill ranges.
    int next = 1;
    std::set<int> colours;
    // The ranges have to tile 1 to 100 in order: 1..40 then 41..100 leaves next at 101. With 1..40
    // then 42..100 the second range is reported, since 41 was due. next moves on from the range's
    // own end even after a fault, so one gap gives one message. An empty list leaves next at 1 and
    // is caught after the loop.
    for (BubbleProbability* r : *level->getBubbleProbability()) {
        if (r->getStart() != next || r->getEnd() < r->getStart()) {
            fail(format("colour range %d..%d does not follow on from %d", r->getStart(), r->getEnd(), next - 1));
        }
        if (r->getBubbleType() < 1 || r->getBubbleType() > 7) fail(format("colour %d", r->getBubbleType()));
        colours.insert(r->getBubbleType());
        next = r->getEnd() + 1;
    }
    if (next != 101) fail(format("colour ranges end at %d, not 100", next - 1));
    // Skill ranges, unlike colour ranges, may leave gaps and need not reach 100.
    for (SkillProbability* r : *level->getSkillProbability()) {
        if (r->getSkill() < 1 || r->getSkill() > 5 || r->getEnd() > 100) {
            fail(format("skill %d over %d..%d", r->getSkill(), r->getStart(), r->getEnd()));
        }
    }

    // Tracks.
    const PathFile* path = level->getPathId().empty() ? nullptr : pathFile(level->getPathId());
    const TrackAnalysis* file = path ? &path->analysis : nullptr;
    // The remaining checks measure against the tracks, so the level is given up here, with the
    // pool drained as on the normal way out.
    if (!file || !file->track("path1")) {
        fail(format("path file \"%s\" has no track path1", level->getPathId().c_str()));
        engine::AutoreleasePool::current().drain();
        return errors;
    }
    // The tracks as this mode's play layer indexes them.
    std::map<std::string, std::vector<Vec2>> own = file->tracks();
    // Reverses only this level's copy; the cached analysis serves other levels too.
    if (reversed) {
        for (auto& entry : own) std::reverse(entry.second.begin(), entry.second.end());
    }
    // Counted in points, not screen units: a touching ball takes BALL_RADIUS points along the
    // track.
    const int needed = 30 * Layout::BALL_RADIUS;
    for (const auto& [name, points] : own) {
        const int n = static_cast<int>(points.size());
        // Negative when the track is shorter than the stretch before its entrance; the message
        // then shows 0.
        const int room = exitIndex(mode, n) - entranceIndex();
        if (room < needed) {
            fail(format("track %s holds %d points between its entrance (%d) and exit (%d); 30 touching balls need %d",
                        name.c_str(), std::max(room, 0), entranceIndex(), exitIndex(mode, n), needed));
        }
        int off = 0;
        Vec2 first;
        for (const Vec2& p : points) {
            bool inside = p.x >= ScreenLimits::BALL_MARGIN && p.x <= ScreenLimits::WIDTH - ScreenLimits::BALL_MARGIN &&
                          p.y >= ScreenLimits::HUD_TOP + ScreenLimits::BALL_MARGIN &&
                          p.y <= ScreenLimits::HEIGHT - ScreenLimits::BALL_MARGIN;
            // off rises only for points outside, because && stops early, and its old value 0 marks
            // the first of them. One message per track carries the count.
            if (!inside && off++ == 0) first = p;
        }
        if (off > 0) {
            fail(format("track %s has %d points outside the play area, the first at (%.0f, %.0f)", name.c_str(), off,
                        first.x, first.y));
        }
        // Three points about a ball's radius apart see the bend the band makes.
        int at = 0;
        // The step is a number of points; at receives the index of the sharpest bend, which only
        // the message uses.
        const float turn = TrackAnalysis::tightestTurn(points, Layout::BALL_RADIUS / 2, &at);
        if (turn < ScreenLimits::MIN_TURN_RADIUS) {
            const Vec2& p = points[static_cast<size_t>(at)];
            fail(format("track %s turns with a radius of %.0f at (%.0f, %.0f); its band folds under %.0f", name.c_str(),
                        turn, p.x, p.y, ScreenLimits::MIN_TURN_RADIUS));
        }
    }

    // Covers: on a track that exists, within it, with a known frame on screen.
    struct Range {
        std::string track;
        int down, up;
    };
    // Holds index spans, both ends included, in the level's own direction. A cover with a missing
    // track or a bad span never gets in, so the crossing it was meant to hide is reported as well.
    std::vector<Range> covered;
    for (MapNPC* npc : *level->getMapNPC()) {
        auto it = own.find(npc->beCoveredPathName);
        const DecorationFrame* frame = DecorationFrames::find(npc->name);
        if (it == own.end()) {
            fail(format("cover %s lies on missing track %s", npc->name.c_str(), npc->beCoveredPathName.c_str()));
            continue;
        }
        const int n = static_cast<int>(it->second.size());
        // Has to come before the stretch's middle point is read below: with 0 <= npc_down <=
        // npc_up < n the middle index is always valid.
        if (npc->npc_down < 0 || npc->npc_down > npc->npc_up || npc->npc_up >= n) {
            fail(format("cover %s spans %d..%d of %d points", npc->name.c_str(), npc->npc_down, npc->npc_up, n));
            continue;
        }
        if (!frame) {
            fail(format("cover frame %s is in no table", npc->name.c_str()));
        } else {
            // The position is the frame's upper left corner. A 40 by 20 frame at (100, 300) has
            // its centre at (120, 290), which may lie up to 4 units from the middle point of the
            // span.
            Vec2 centre(npc->position.x + frame->width / 2, npc->position.y - frame->height / 2);
            Vec2 mid = it->second[static_cast<size_t>((npc->npc_down + npc->npc_up) / 2)];
            if (centre.distance(mid) > 4.f) {
                fail(format("cover %s sits %.0f units off its stretch", npc->name.c_str(), centre.distance(mid)));
            }
        }
        // An unknown frame or a shifted picture is reported but still counts as cover, so it does
        // not also raise the pair message.
        covered.push_back(Range{npc->beCoveredPathName, npc->npc_down, npc->npc_up});
    }
    auto isCovered = [&covered](const std::string& track, int index) {
        for (const Range& r : covered) {
            if (r.track == track && index >= r.down && index <= r.up) return true;
        }
        return false;
    };
    // Close pairs, in this level's own index space.
    int uncovered = 0;
    std::string firstUncovered;
    for (const ClosePair& p : path->pairs) {
        // The pairs are in file order while the cover spans follow the level's direction. On a
        // reversed track of 500 points, file index 10 becomes 489.
        int a = reversed ? static_cast<int>(own[p.trackA].size()) - 1 - p.indexA : p.indexA;
        int b = reversed ? static_cast<int>(own[p.trackB].size()) - 1 - p.indexB : p.indexB;
        // A cover over either of the two stretches is enough.
        if (isCovered(p.trackA, a) || isCovered(p.trackB, b)) continue;
        if (uncovered++ == 0) firstUncovered = format("%s %d and %s %d", p.trackA.c_str(), a, p.trackB.c_str(), b);
    }
    if (uncovered > 0) {
        fail(format("%d pairs of track points closer than %.0f units lie under no cover, the first %s", uncovered,
                    ScreenLimits::CROSSING_DISTANCE, firstUncovered.c_str()));
    }

    // Shooter points: at least one, each with room for the shooter.
    const std::vector<Vec2> shooters = level->getShooter();
    if (shooters.empty()) fail("no shooter point");
    const float shooterSize = DecorationFrames::SHOOTER_SIZE;
    for (const Vec2& s : shooters) {
        // Shooter points are upper left corners too, but the distance to the tracks is measured
        // from the centre.
        Vec2 centre(s.x + shooterSize / 2, s.y - shooterSize / 2);
        if (!boxOnScreen(s.x, s.y, shooterSize, shooterSize)) {
            fail(format("shooter point (%.0f, %.0f) puts the shooter off the play area", s.x, s.y));
        }
        // The unreversed file serves here, since a distance to a track does not depend on its
        // direction.
        float room = file->clearance(centre);
        if (room < shooterSize / 2 + ScreenLimits::BALL_MARGIN) {
            fail(format("shooter at (%.0f, %.0f) is %.0f units from a track; it needs %.0f", centre.x, centre.y, room,
                        shooterSize / 2 + ScreenLimits::BALL_MARGIN));
        }
    }

    // Map stars (Puzzle and Challenge): three, on screen.
    const std::vector<Vec2> stars = level->getStarsPoint();
    // More than three stars are accepted, and Arcade needs none, but each star listed must fit on
    // screen in every mode.
    if (mode != GAME_MODE_ARCADE && stars.size() < 3) fail(format("%zu star points, 3 needed", stars.size()));
    for (const Vec2& s : stars) {
        if (!boxOnScreen(s.x, s.y, DecorationFrames::STAR_SIZE, DecorationFrames::STAR_SIZE)) {
            fail(format("star point (%.0f, %.0f) is off the play area", s.x, s.y));
        }
    }

    for (MapWidget* w : *level->getMapWidget()) {
        const DecorationFrame* frame = DecorationFrames::find(w->name);
        if (!frame) {
            fail(format("widget frame %s is in no table", w->name.c_str()));
        } else if (!boxOnScreen(w->position.x, w->position.y, frame->width, frame->height)) {
            fail(format("widget %s at (%.0f, %.0f) is off the play area", w->name.c_str(), w->position.x, w->position.y));
        }
        if (mode == GAME_MODE_ARCADE && (w->angle != 0 || w->flipX != 0)) {
            fail(format("widget %s is turned or mirrored, which Arcade does not draw", w->name.c_str()));
        }
    }

    // Challenge: a limit and goals within reach.
    if (mode == GAME_MODE_CHALLENGE) {
        // A time limit wins over a shot limit: max_time 45 with max_shoots 20 is checked as 45 of
        // time, and the shots count only when max_time is below 1.
        const bool timeLimit = level->getMaxTime() >= 1;
        const int limit = timeLimit ? level->getMaxTime() : level->getMaxShoots();
        if (limit < 1) fail(format("no limit (max_time %d, max_shoots %d)", level->getMaxTime(), level->getMaxShoots()));
        const int fed = LevelBuilder::fedWithinLimit(*file, level->getSpeed(), timeLimit, limit);
        int goalBalls = 0;
        // The comb goal takes one place however large it is; each colour goal and each chain goal
        // takes one more.
        int entries = level->getCombGoal() > 0 ? 1 : 0;
        for (TypeNums* g : *level->getBubbleGoals()) {
            ++entries;
            goalBalls += g->getNums();
            // colours was filled from the level's colour ranges above, so a goal can only name a
            // colour the level deals.
            if (!colours.count(g->getType())) fail(format("goal colour %d is not among the level's colours", g->getType()));
            if (g->getNums() < 1) fail(format("goal of %d balls of colour %d", g->getNums(), g->getType()));
        }
        for (TypeNums* g : *level->getChainGoals()) {
            ++entries;
            if (g->getType() < 2 || g->getType() > 4 || g->getNums() < 1) {
                fail(format("chain goal %d x %d", g->getNums(), g->getType()));
            }
        }
        if (entries < 1 || entries > 4) fail(format("%d goals; the HUD shows 1 to 4", entries));
        // Goals may ask for at most half of what is fed. With 61 balls fed, 30 pass (60) and 31
        // fail (62), which agrees with the rounded-down fed / 2 in the message.
        if (goalBalls * 2 > fed) {
            fail(format("goals ask %d balls; the level feeds about %d within its limit (at most %d allowed)", goalBalls,
                        fed, fed / 2));
        }
    }
    engine::AutoreleasePool::current().drain();
    return errors;
}

// Checks every named field of every set. Only a file that does not parse ends the check early; too
// few sets are reported and those present are still checked.
std::vector<std::string> ContentCheck::checkColourFile() {
    std::vector<std::string> errors;
    PathBgColorManager* manager = PathBgColorManager::getInstance();
    auto* sets = manager->getPathBgParams();
    if (!sets) {
        errors.push_back(std::string(PathBgColorManager::colourFileName()) + ": does not parse");
        return errors;
    }
    if (sets->count() < 6) {
        errors.push_back(format("%s: %d colour sets, at least 6 needed", PathBgColorManager::colourFileName(), sets->count()));
    }
    for (int i = 0; i < sets->count(); ++i) {
        for (const std::string& name : PathBgParams::fieldNames()) {
            const std::string* colour = sets->at(i)->field(name);
            std::vector<std::string> parts = U::split(*colour, ",");
            bool ok = parts.size() == 4;
            for (const std::string& part : parts) {
                char* end = nullptr;
                double v = std::strtod(part.c_str(), &end);
                // The whole part must be a number: end stays at the start for an empty part, and a
                // leftover character, as in "0.5x", fails the second test. Both limits, 0 and 1,
                // are allowed.
                if (end == part.c_str() || *end != '\0' || v < 0.0 || v > 1.0) ok = false;
            }
            if (!ok) {
                errors.push_back(format("%s: set %d %s is \"%s\", not four numbers 0..1",
                                        PathBgColorManager::colourFileName(), i, name.c_str(), colour->c_str()));
            }
        }
    }
    return errors;
}
