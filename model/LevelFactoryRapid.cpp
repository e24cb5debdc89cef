/*
 * Unpacks a scrambled task file and copies its JSON into a Level. createLevel finds and decodes
 * the file, then passes the parsed root to readLevel, which can also be called alone with a root
 * from elsewhere. readLevel first gathers pointers to the known members in a single pass and then
 * works from that table, so the order of members in the file does not matter. Bad list entries are
 * skipped with a log line while the rest is kept, and lists of textures and shooters are capped.
 */
#include "model/LevelFactoryRapid.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "core/U.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataFileName.h"
#include "model/DataReadUtil.h"
#include "model/RapidJsonRead.h"

namespace {

using rapidjson::Value;

// Uses the coordinate rule, not the integer rule that the other numbers of an entry go through.
engine::Vec2 readPoint(const Value& obj) {
    return engine::Vec2(static_cast<float>(RapidJsonRead::coordinate(obj, "x")),
                        static_cast<float>(RapidJsonRead::coordinate(obj, "y")));
}

// The ranges store int while readRanges sums in 64 bits; a bound past int's limits is held at the
// limit instead of wrapping.
int clampToInt(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(v);
}

// Colour or skill ranges one after the other from 1 upwards; a percent of 0
// makes no range. The running total is wide so huge percents cannot wrap.
template <class MakeRange>
void readRanges(const Value& array, const char* typeKey, MakeRange makeRange) {
    // Percents 20, 0 and 30 give 1 to 20, then nothing, then 21 to 50: each start is the total so
    // far plus 1, each end the total with this percent added.
    int64_t total = 0;
    for (const Value& entry : array.GetArray()) {
        // Checked first because RapidJSON's member access requires an object.
        if (!entry.IsObject()) {
            engine::log("[LevelFactoryRapid] a range entry is not an object; skipped");
            continue;
        }
        int percent = RapidJsonRead::integer(entry, "percent");
        if (percent == 0) continue;
        makeRange(RapidJsonRead::integer(entry, typeKey), clampToInt(total + 1), clampToInt(total + percent));
        total += percent;
    }
}

template <class Add>
void readGoals(const Value& array, const char* what, Add add) {
    for (const Value& entry : array.GetArray()) {
        if (!entry.IsObject()) {
            engine::log("[LevelFactoryRapid] a %s entry is not an object; skipped", what);
            continue;
        }
        auto* goal = new TypeNums();
        goal->setType(RapidJsonRead::integer(entry, "type"));
        goal->setNums(RapidJsonRead::integer(entry, "nums"));
        add(goal);
        goal->release();  // the level's array is its only owner
    }
}

// The members of a task file, in the order they are read.
enum Key {
    // Each value is an index into KEY_NAMES and into the table collectMembers fills, so a new key
    // goes at the same place in both lists. K_COUNT must stay last, as it gives their size.
    K_ID, K_SPEED, K_REVERSE, K_PATH_ID, K_LEVEL_SCORE, K_NORMAL_TIME, K_TEXTURES, K_NPC, K_WIDGET, K_SHOOTER,
    K_STAR, K_PROPS, K_SKILLS, K_MAX_TIME, K_MAX_SHOOTS, K_COMB_GOAL, K_CHAIN_GOALS, K_BUBBLE_GOALS, K_COUNT
};
// Needs one name for every key: a missing one would leave a null pointer that strlen in
// collectMembers would read.
const char* const KEY_NAMES[K_COUNT] = {
    "id", "speed", "reverse", "path_id", "level_score", "normal_time", "textures", "npc", "widget", "shooter",
    "star", "props", "skills", "max_time", "max_shoots", "comb_goal", "chain_goals", "bubble_goals"};

// One pass over the root's members; a name given twice keeps its first value.
void collectMembers(const Value& root, const Value* (&found)[K_COUNT]) {
    // The caller's table is uninitialised, and null is what later marks a member as absent.
    for (const Value*& f : found) f = nullptr;
    for (auto it = root.MemberBegin(); it != root.MemberEnd(); ++it) {
        const char* name = it->name.GetString();
        const rapidjson::SizeType len = it->name.GetStringLength();
        for (int k = 0; k < K_COUNT; ++k) {
            // Lengths are compared first, so memcmp never reads past the shorter name and "star"
            // does not match "start". The test of found[k] is what lets the first of two equal
            // names win.
            if (!found[k] && std::strlen(KEY_NAMES[k]) == len && std::memcmp(KEY_NAMES[k], name, len) == 0) {
                found[k] = &it->value;
                break;
            }
        }
    }
}

// Stricter than the cut toward zero: 2.5, "5", true and 3000000000 all give 0, as does an absent
// member.
int intOf(const Value* v) { return v && v->IsInt() ? v->GetInt() : 0; }

// Accepts the null of an absent member, so table entries can be passed straight in.
const Value* nonEmptyArray(const Value* v) { return v && v->IsArray() && !v->Empty() ? v : nullptr; }

}  // namespace

int LevelFactoryRapid::readInt(const rapidjson::Value& value) { return RapidJsonRead::coordinate(value); }

std::string LevelFactoryRapid::taskFileName(GameModes mode, int n) {
    const char* pattern = nullptr;
    switch (mode) {
        case GAME_MODE_PUZZLE: pattern = "level/puzzle/%d.dqv"; break;
        case GAME_MODE_ARCADE: pattern = "level/arcade/%d.dqv"; break;
        case GAME_MODE_CHALLENGE: pattern = "level/challenge/%d.dqv"; break;
        default: return std::string();
    }
    char name[100];
    std::snprintf(name, sizeof(name), pattern, n);
    return name;
}

Level* LevelFactoryRapid::createLevel(GameModes mode, int n) {
    Level* level = engine::makeAutoreleased<Level>();
    if (!level) return nullptr;

    std::string name = taskFileName(mode, n);
    std::string full = engine::Context::current().files().fullPath(name);
    // The full path goes in, not just the text, because the file's name takes part in
    // unscrambling.
    std::string text = DataReadUtil::readDataForPath(full, 2);

    rapidjson::Document doc;
    RapidJsonRead::parse(doc, text);
    if (doc.HasParseError()) {
        engine::log("GetParseError %d in %s\n", static_cast<int>(doc.GetParseError()), name.c_str());
        return level;
    }
    // Valid JSON may also be a bare array or number, which has no members to read.
    if (!doc.IsObject()) {
        engine::log("[LevelFactoryRapid] %s holds no JSON object", name.c_str());
        return level;
    }
    engine::log("LevelFactoryRapid read task file begin...");
    readLevel(doc, level, name);
    engine::log("LevelFactoryRapid read task file end");
    return level;
}

// Id, speed, scores and times under level_score and normal_time are always overwritten, with 0
// when absent; reverse, path id, limits and comb goal keep the level's value when their member is
// missing. Lists are appended to, so a level should be filled once.
void LevelFactoryRapid::readLevel(const rapidjson::Value& root, Level* level, const std::string& file) {
    if (!root.IsObject() || !level) return;
    const Value* m[K_COUNT];
    // The table points into root, so root must stay unchanged and alive until the end of this
    // method.
    collectMembers(root, m);
    level->setId(intOf(m[K_ID]));
    level->setSpeed(intOf(m[K_SPEED]));
    if (m[K_REVERSE]) level->setReverse(intOf(m[K_REVERSE]));

    if (const Value* pathId = m[K_PATH_ID]) {
        std::string id;
        if (pathId->IsInt()) {
            id = U::parseInt(pathId->GetInt());
        } else if (pathId->IsString()) {
            // Takes the length along, so a zero character inside the text does not cut it short
            // before isSafe sees the whole id.
            id.assign(pathId->GetString(), pathId->GetStringLength());
        }
        if (!id.empty() && !DataFileName::isSafe(id)) {
            engine::log("[LevelFactoryRapid] path_id is not a plain file name; ignored");
            id.clear();
        }
        // A rejected or unreadable id leaves the level's present path id in place.
        if (!id.empty()) level->setPathId(id);
    }

    level->setLevelScore(intOf(m[K_LEVEL_SCORE]));
    level->setNormalTime(intOf(m[K_NORMAL_TIME]));

    if (const Value* textures = nonEmptyArray(m[K_TEXTURES])) {
        int kept = 0;
        for (const Value& entry : textures->GetArray()) {
            std::string name;
            // Counts kept names, not positions. Of six entries with the second nameless, the
            // first, third, fourth and fifth are kept and the sixth brings the log line. Exactly
            // four entries log nothing, as the loop ends before this test.
            if (kept == MAX_TEXTURES) {
                engine::log("[LevelFactoryRapid] %s has %u texture entries; the first %d are kept", file.c_str(),
                            textures->Size(), MAX_TEXTURES);
                break;
            }
            if (RapidJsonRead::text(entry, "name", name)) {
                level->addTextures(name);
                ++kept;
            } else {
                engine::log("[LevelFactoryRapid] a texture entry has no name; skipped");
            }
        }
    }

    if (const Value* npcs = nonEmptyArray(m[K_NPC])) {
        for (const Value& entry : npcs->GetArray()) {
            std::string name, track;
            // Both texts are read before anything is created, so a skipped entry leaves no object
            // to release.
            if (!RapidJsonRead::text(entry, "name", name) || !RapidJsonRead::text(entry, "beCoveredPathName", track)) {
                engine::log("[LevelFactoryRapid] an npc entry lacks its name or track; skipped");
                continue;
            }
            auto* npc = new MapNPC();
            npc->init();
            npc->name = name;
            npc->position = readPoint(entry);
            npc->z = RapidJsonRead::integer(entry, "z");
            npc->npc_up = RapidJsonRead::integer(entry, "npc_up");
            npc->npc_down = RapidJsonRead::integer(entry, "npc_down");
            npc->angle = RapidJsonRead::integer(entry, "angle");
            npc->beCoveredPathName = track;
            level->addMapNPC(npc);
            // Drops the reference from new, leaving the level's array as owner; without it the npc
            // would never be freed.
            npc->release();
        }
    }

    if (const Value* widgets = nonEmptyArray(m[K_WIDGET])) {
        for (const Value& entry : widgets->GetArray()) {
            std::string name;
            if (!RapidJsonRead::text(entry, "name", name)) {
                engine::log("[LevelFactoryRapid] a widget entry has no name; skipped");
                continue;
            }
            auto* widget = new MapWidget();
            widget->init();
            widget->name = name;
            widget->position = readPoint(entry);
            widget->angle = RapidJsonRead::integer(entry, "angle");
            widget->flipX = RapidJsonRead::integer(entry, "flipX");
            level->addMapWidget(widget);
            widget->release();
        }
    }

    if (const Value* shooter = nonEmptyArray(m[K_SHOOTER])) {
        int kept = 0;
        for (const Value& entry : shooter->GetArray()) {
            // The same cap as for textures: skipped entries use up no place, and the loop stops at
            // the first entry after the sixteenth kept one.
            if (kept == MAX_SHOOTERS) {
                engine::log("[LevelFactoryRapid] %s has %u shooter entries; the first %d are kept", file.c_str(),
                            shooter->Size(), MAX_SHOOTERS);
                break;
            }
            if (entry.IsObject()) {
                level->addShooter(readPoint(entry));
                ++kept;
            } else {
                engine::log("[LevelFactoryRapid] a shooter entry is not an object; skipped");
            }
        }
    }
    if (const Value* stars = nonEmptyArray(m[K_STAR])) {
        for (const Value& entry : stars->GetArray()) {
            if (entry.IsObject()) level->addStarsPoint(readPoint(entry));
            else engine::log("[LevelFactoryRapid] a star entry is not an object; skipped");
        }
    }

    if (const Value* props = nonEmptyArray(m[K_PROPS])) {
        // readRanges calls the lambda at once for each range and does not store it, so capturing
        // the bare level pointer is enough.
        readRanges(*props, "type", [level](int type, int start, int end) {
            auto* range = new BubbleProbability();
            range->initWithParams(static_cast<BubbleTypes>(type), start, end);
            level->addBubbleProbability(range);
            range->release();
        });
    }
    if (const Value* skills = nonEmptyArray(m[K_SKILLS])) {
        readRanges(*skills, "skill_type", [level](int skill, int start, int end) {
            auto* range = new SkillProbability();
            range->initWithParams(static_cast<BubbleSkills>(skill), start, end);
            level->addSkillProbability(range);
            range->release();
        });
    }

    // Tests for the member, not its value: a max_time of 0 still lets max_shoots through, while a
    // file with max_shoots alone keeps the level's shot limit as it was.
    if (m[K_MAX_TIME]) {
        level->setMaxTime(intOf(m[K_MAX_TIME]));
        // A shot limit counts only beside a time limit entry.
        level->setMaxShoots(intOf(m[K_MAX_SHOOTS]));
    }
    if (m[K_COMB_GOAL]) level->setCombGoal(intOf(m[K_COMB_GOAL]));

    // A missing or empty goal list adds nothing, so the level's array stays empty, not null.
    if (const Value* goals = nonEmptyArray(m[K_CHAIN_GOALS])) {
        readGoals(*goals, "chain goal", [level](TypeNums* g) { level->addChainGoals(g); });
    }
    if (const Value* goals = nonEmptyArray(m[K_BUBBLE_GOALS])) {
        readGoals(*goals, "bubble goal", [level](TypeNums* g) { level->addBubbleGoals(g); });
    }
}
