/*
 * Loads two lists of level records from stored JSON text into ordered maps, answers star and score
 * queries from memory, and writes a whole list back when a save changes it. The public reads pick
 * a map by mode through recordsOf and then run the overload that takes a map. A text that could
 * not be read in full is held from init until the first rewrite of that list, which stores it
 * under a second key before the new text replaces it.
 */
#include "core/AchivementManager.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Season.h"
#include "engine/base/Log.h"
#include "model/RapidJsonRead.h"

namespace {

// Holds the reference from creation until purgeAchivementManager gives it up.
AchivementManager* s_shared = nullptr;

// Totals are added up in 64 bits and cut to the int range only here, so two scores of
// 2,000,000,000 give 2,147,483,647 instead of wrapping to a negative number.
int clampToInt(int64_t sum) {
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int>(sum);
}

// Every mode but Puzzle gets the classical name. That is enough because save calls rewrite only
// for a mode that recordsOf accepted.
const char* keyOf(GameModes mode) {
    return mode == GAME_MODE_PUZZLE ? "achivement_puzzle" : "achivement_classical";
}

}  // namespace

AchivementManager* AchivementManager::sharedAchivementManager() {
    if (!s_shared) {
        s_shared = new AchivementManager();
        s_shared->init();
    }
    return s_shared;
}

void AchivementManager::purgeAchivementManager() {
    AchivementManager* old = s_shared;
    // The pointer is cleared before the release, so a call to sharedAchivementManager from here on
    // creates and loads a new instance instead of returning the one being released.
    s_shared = nullptr;
    if (old) old->release();
}

AchivementManager::~AchivementManager() = default;

bool AchivementManager::init() {
    const std::string puzzle = GameConfig::getPuzzleAchivement();
    // A failed parse does not fail init. The records that could be read stay in the map, and the
    // full text is kept so that rewrite can store it aside.
    if (!parse(puzzle, m_puzzleRecords, lastLevelId(GAME_MODE_PUZZLE))) m_unreadablePuzzle = puzzle;
    const std::string challenge = GameConfig::getClassicalAchivement();
    if (!parse(challenge, m_challengeRecords, lastLevelId(GAME_MODE_CHALLENGE))) m_unreadableChallenge = challenge;
    return true;
}

int AchivementManager::lastLevelId(GameModes mode) { return mode == GAME_MODE_PUZZLE ? 600 : 300; }

bool AchivementManager::parse(const std::string& text, RecordMap& records, int lastId) {
    // No text means nothing was saved yet. It counts as read in full, so no copy is put aside
    // later.
    if (text.empty()) return true;
    rapidjson::Document doc;
    if (!RapidJsonRead::parseCutNumbers(doc, text) || !doc.IsArray()) return false;
    // One flag gathers the problems of the whole array. The loop goes on after a bad element, so
    // the good ones behind it are still loaded.
    bool complete = true;
    for (const auto& element : doc.GetArray()) {
        if (!element.IsObject()) {
            complete = false;
            continue;
        }
        const int stars = RapidJsonRead::integer(element, "stars", complete);
        const int score = RapidJsonRead::integer(element, "score", complete);
        const int id = RapidJsonRead::integer(element, "id", complete);
        // The bounds are inclusive: for Puzzle, id 600 is loaded and id 601 is dropped.
        if (id < 1 || id > lastId) {
            complete = false;
            continue;
        }
        // When an id occurs twice, the later element replaces the earlier one without comparing
        // the two results.
        records[id] = Record::make(stars, score);
    }
    return complete;
}

std::string AchivementManager::serialize(const RecordMap& records) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    // The map is ordered by id, so the same records give the same text whatever order they were
    // saved in.
    for (const auto& entry : records) {
        writer.StartObject();
        writer.Key("id");
        writer.Int(entry.first);
        writer.Key("stars");
        writer.Int(entry.second->stars);
        writer.Key("score");
        writer.Int(entry.second->score);
        writer.EndObject();
    }
    writer.EndArray();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// Null stands for a mode without a list. The reads turn it into 0 and save turns it into no
// action.
AchivementManager::RecordMap* AchivementManager::recordsOf(GameModes mode) {
    if (mode == GAME_MODE_PUZZLE) return &m_puzzleRecords;
    if (mode == GAME_MODE_CHALLENGE) return &m_challengeRecords;
    return nullptr;
}

int AchivementManager::getStar(GameModes mode, int levelId) {
    const RecordMap* records = recordsOf(mode);
    return records ? getStar(*records, levelId) : 0;
}

int AchivementManager::getScore(GameModes mode, int levelId) {
    const RecordMap* records = recordsOf(mode);
    return records ? getScore(*records, levelId) : 0;
}

int AchivementManager::getSeasonStar(GameModes mode, int season) {
    const RecordMap* records = recordsOf(mode);
    return records ? getSeasonStar(*records, season) : 0;
}

int AchivementManager::getAllStar(GameModes mode) {
    const RecordMap* records = recordsOf(mode);
    return records ? getAllStar(*records) : 0;
}

int AchivementManager::getAllScore(GameModes mode) {
    const RecordMap* records = recordsOf(mode);
    return records ? getAllScore(*records) : 0;
}

int AchivementManager::getStar(const RecordMap& records, int levelId) const {
    auto it = records.find(levelId);
    return it == records.end() ? 0 : it->second->stars;
}

int AchivementManager::getScore(const RecordMap& records, int levelId) const {
    auto it = records.find(levelId);
    return it == records.end() ? 0 : it->second->score;
}

int AchivementManager::getSeasonStar(const RecordMap& records, int season) const {
    // A season covers the ids base + 1 to base + 100: with a base of 200 these are 201 to 300. The
    // 64-bit type keeps both additions from overflowing.
    const int64_t base = Season::getBaseNumber(season);
    // A first id above the int range cannot be a key of the map, and it would not survive the cast
    // below.
    if (base + 1 > INT32_MAX) return 0;
    int64_t sum = 0;
    // The walk starts at the first stored id not below base + 1, so levels without a record are
    // passed over and add nothing.
    for (auto it = records.lower_bound(static_cast<int>(base + 1)); it != records.end() && it->first <= base + 100;
         ++it)
        sum += it->second->stars;
    return clampToInt(sum);
}

int AchivementManager::getAllStar(const RecordMap& records) const {
    int64_t sum = 0;
    for (const auto& entry : records) sum += entry.second->stars;
    return clampToInt(sum);
}

int AchivementManager::getAllScore(const RecordMap& records) const {
    int64_t sum = 0;
    for (const auto& entry : records) sum += entry.second->score;
    return clampToInt(sum);
}

void AchivementManager::save(GameModes mode, int levelId, Record* record) {
    RecordMap* records = recordsOf(mode);
    if (!records) return;
    if (!record) {
        engine::log("[AchivementManager] No record to save for level %d", levelId);
        return;
    }
    auto it = records->find(levelId);
    // The map takes the passed object itself, not a copy. A later save for the same level then
    // merges into that object.
    if (it == records->end()) {
        (*records)[levelId] = record;
        rewrite(mode);
        return;
    }
    // Both merge calls report whether the stored record changed, so a result that brings nothing
    // new causes no write.
    const bool changed =
        mode == GAME_MODE_PUZZLE ? it->second->update(record) : it->second->updateGoadRecord(record);
    if (changed) rewrite(mode);
}

void AchivementManager::rewrite(GameModes mode) {
    std::string& unreadable = mode == GAME_MODE_PUZZLE ? m_unreadablePuzzle : m_unreadableChallenge;
    // The copy must come before the setter below, which overwrites the only stored form of the old
    // text. Clearing the member afterwards limits the copy to the first rewrite of each list.
    if (!unreadable.empty()) {
        const std::string aside = std::string(keyOf(mode)) + "_unreadable";
        Config::setStringForKey(aside, unreadable);
        engine::log("[AchivementManager] Stored records could not be read; kept them under \"%s\"", aside.c_str());
        unreadable.clear();
    }
    // The text is built from the map alone, so elements that parse left out are gone from the main
    // key after this write.
    const std::string text = serialize(mode == GAME_MODE_PUZZLE ? m_puzzleRecords : m_challengeRecords);
    if (mode == GAME_MODE_PUZZLE)
        GameConfig::setPuzzleAchivement(text);
    else
        GameConfig::setClassicalAchivement(text);
}
