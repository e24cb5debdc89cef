/*
 * Turns a plain JSON task file into a Level. createLevel builds the file name from mode and
 * number, parses the text and copies member after member, with JsonCppRead supplying a default
 * where one is absent or of the wrong type. Percent lists become consecutive number ranges through
 * readRanges, and goal lists become TypeNums objects through readGoals. A file that does not parse
 * to an object still yields a Level, just an unfilled one.
 */
#include "model/LevelFactory.h"

#include <cstdint>
#include <cstdio>
#include <limits>

#include <json/value.h>

#include "core/U.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataFileName.h"
#include "model/JsonCppRead.h"

namespace {

// Narrows the 64-bit running total of readRanges; past either end of int the value stays at that
// end, so 2147483648 becomes 2147483647.
int clampToInt(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(v);
}

// Coordinates are cut to whole numbers before they become floats: 10.9 gives 10. A missing one
// gives 0.
engine::Vec2 readPoint(const Json::Value& obj) {
    return engine::Vec2(static_cast<float>(JsonCppRead::integer(obj, "x")),
                        static_cast<float>(JsonCppRead::integer(obj, "y")));
}

// The pointer leads into root and is valid only while root lives. Null covers a missing member,
// another type and an empty array alike, so callers need one test.
const Json::Value* nonEmptyArray(const Json::Value& root, const char* key) {
    const Json::Value& v = JsonCppRead::member(root, key);
    return v.isArray() && v.size() > 0 ? &v : nullptr;
}

template <class MakeRange>
void readRanges(const Json::Value& array, const char* typeKey, MakeRange makeRange) {
    // Each range starts right after the last one: percents 30, 0 and 70 give 1 to 30, nothing, and
    // 31 to 100. The sum is 64 bits wide so adding large percents cannot overflow.
    int64_t total = 0;
    for (const Json::Value& entry : array) {
        int percent = JsonCppRead::integer(entry, "percent");
        // Also drops entries that are no objects, since their percent reads as 0.
        if (percent == 0) continue;
        makeRange(JsonCppRead::integer(entry, typeKey), clampToInt(total + 1), clampToInt(total + percent));
        total += percent;
    }
}

template <class Add>
void readGoals(const Json::Value& array, Add add) {
    for (const Json::Value& entry : array) {
        auto* goal = new TypeNums();
        goal->setType(JsonCppRead::integer(entry, "type"));
        goal->setNums(JsonCppRead::integer(entry, "nums"));
        add(goal);
        // Gives up the reference from new; after add the level's array keeps the goal alive.
        goal->release();
    }
}

}  // namespace

std::string LevelFactory::taskFileName(GameModes mode, int n) {
    const char* pattern = nullptr;
    switch (mode) {
        case GAME_MODE_PUZZLE: pattern = "level/puzzle/%d.txt"; break;
        case GAME_MODE_ARCADE: pattern = "level/arcade/%d.txt"; break;
        case GAME_MODE_CHALLENGE: pattern = "level/challenge/%d.txt"; break;
        // No folder exists for other modes, and the empty name is the caller's sign of that.
        default: return std::string();
    }
    // The longest result, the challenge pattern with -2147483648, takes 31 characters and the
    // terminator, so nothing is cut off.
    char name[100];
    std::snprintf(name, sizeof(name), pattern, n);
    return name;
}

Level* LevelFactory::createLevel(GameModes mode, int n) {
    Level* level = engine::makeAutoreleased<Level>();
    if (!level) return nullptr;

    engine::Files& files = engine::Context::current().files();
    std::string text = files.readText(files.fullPath(taskFileName(mode, n)));
    Json::Value root;
    // The level goes back with its construction values, so a caller cannot tell a bad file from
    // the pointer alone.
    if (!JsonCppRead::parse(text, root) || !root.isObject()) return level;

    engine::log("read task file begin...");
    level->setId(JsonCppRead::integer(root, "id"));
    level->setSpeed(JsonCppRead::integer(root, "speed"));
    level->setReverse(JsonCppRead::integer(root, "reverse"));

    const Json::Value& pathId = JsonCppRead::member(root, "path_id");
    // path_id may be written as a number or as text; both end up as a string, so 7 and "7" are
    // meant to name the same track.
    std::string id = pathId.isInt() ? U::parseInt(pathId.asInt()) : JsonCppRead::text(pathId);
    // The id must pass as a plain file name before it is stored. A rejected one becomes empty, and
    // the rest of the file is still read.
    if (!id.empty() && !DataFileName::isSafe(id)) {
        engine::log("[LevelFactory] path_id is not a plain file name; ignored");
        id.clear();
    }
    level->setPathId(id);

    level->setLevelScore(JsonCppRead::integer(root, "level_score"));
    level->setNormalTime(JsonCppRead::integer(root, "normal_time"));

    if (const Json::Value* textures = nonEmptyArray(root, "textures")) {
        for (const Json::Value& entry : *textures) {
            const Json::Value& name = JsonCppRead::member(entry, "name");
            // An entry without a string name is passed over without a log line, unlike the npc and
            // widget entries below.
            if (name.isString()) level->addTextures(name.asString());
        }
    }
    if (const Json::Value* npcs = nonEmptyArray(root, "npc")) {
        for (const Json::Value& entry : *npcs) {
            const Json::Value& name = JsonCppRead::member(entry, "name");
            const Json::Value& track = JsonCppRead::member(entry, "beCoveredPathName");
            if (!name.isString() || !track.isString()) {
                engine::log("[LevelFactory] an npc entry lacks its name or track; skipped");
                continue;
            }
            // The pool owns the new object's first reference, so no release() follows the add, in
            // contrast to readGoals.
            MapNPC* npc = engine::makeAutoreleased<MapNPC>();
            if (!npc) continue;
            npc->name = name.asString();
            npc->position = readPoint(entry);
            npc->z = JsonCppRead::integer(entry, "z");
            npc->npc_up = JsonCppRead::integer(entry, "npc_up");
            npc->npc_down = JsonCppRead::integer(entry, "npc_down");
            npc->angle = JsonCppRead::integer(entry, "angle");
            npc->beCoveredPathName = track.asString();
            level->addMapNPC(npc);
        }
    }
    if (const Json::Value* widgets = nonEmptyArray(root, "widget")) {
        for (const Json::Value& entry : *widgets) {
            const Json::Value& name = JsonCppRead::member(entry, "name");
            if (!name.isString()) {
                engine::log("[LevelFactory] a widget entry has no name; skipped");
                continue;
            }
            MapWidget* widget = engine::makeAutoreleased<MapWidget>();
            if (!widget) continue;
            widget->name = name.asString();
            widget->position = readPoint(entry);
            // The angle may be written as a number with a fraction.
            widget->angle = JsonCppRead::integer(entry, "angle");
            widget->flipX = JsonCppRead::integer(entry, "flipX");
            level->addMapWidget(widget);
        }
    }
    if (const Json::Value* shooter = nonEmptyArray(root, "shooter")) {
        // An entry that is no object still adds a point here, at (0, 0), because both of its
        // coordinates read as 0.
        for (const Json::Value& entry : *shooter) level->addShooter(readPoint(entry));
    }
    if (const Json::Value* stars = nonEmptyArray(root, "star")) {
        for (const Json::Value& entry : *stars) level->addStarsPoint(readPoint(entry));
    }
    if (const Json::Value* props = nonEmptyArray(root, "props")) {
        // The type number from the file is cast to the enum as it stands, with no check against
        // the known values.
        readRanges(*props, "type", [level](int type, int start, int end) {
            level->addBubbleProbability(BubbleProbability::make(static_cast<BubbleTypes>(type), start, end));
        });
    }
    if (const Json::Value* skills = nonEmptyArray(root, "skills")) {
        readRanges(*skills, "skill_type", [level](int skill, int start, int end) {
            level->addSkillProbability(SkillProbability::make(static_cast<BubbleSkills>(skill), start, end));
        });
    }
    // Each limit is set whether or not the file has it; a missing one reads as 0, the same as the
    // construction value.
    level->setMaxTime(JsonCppRead::integer(root, "max_time"));
    level->setMaxShoots(JsonCppRead::integer(root, "max_shoots"));
    level->setCombGoal(JsonCppRead::integer(root, "comb_goal"));
    if (const Json::Value* goals = nonEmptyArray(root, "chain_goals")) {
        readGoals(*goals, [level](TypeNums* g) { level->addChainGoals(g); });
    }
    if (const Json::Value* goals = nonEmptyArray(root, "bubble_goals")) {
        readGoals(*goals, [level](TypeNums* g) { level->addBubbleGoals(g); });
    }
    engine::log("read task file end");
    return level;
}
