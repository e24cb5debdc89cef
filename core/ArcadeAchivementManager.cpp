/*
 * Keeps a ranked table of arcade results, loaded from JSON text on first use and written back in
 * full after each save. save puts a result in front of the first score it equals or beats and
 * drops the row that no longer fits, while getScore and getLevel read by rank, counted from 0.
 * Text that init could not read in full is held until the first rewrite, which stores it under a
 * second key.
 */
#include "core/ArcadeAchivementManager.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdint>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/base/Log.h"
#include "model/RapidJsonRead.h"

namespace {

ArcadeAchivementManager* s_shared = nullptr;

}  // namespace

ArcadeAchivementManager* ArcadeAchivementManager::sharedArcadeAchivementManager() {
    if (!s_shared) {
        s_shared = new ArcadeAchivementManager();
        s_shared->init();
    }
    return s_shared;
}

void ArcadeAchivementManager::purgeArcadeAchivementManager() {
    ArcadeAchivementManager* old = s_shared;
    // Cleared before the release, so later calls build a new instance instead of reaching the
    // released one.
    s_shared = nullptr;
    if (old) old->release();
}

ArcadeAchivementManager::~ArcadeAchivementManager() = default;

bool ArcadeAchivementManager::init() {
    const std::string text = GameConfig::getArcadeAchivement();
    rapidjson::Document doc;
    // Empty text takes this path too, but leaves m_unreadable empty, so a first start causes no
    // copy aside.
    if (text.empty() || !RapidJsonRead::parseCutNumbers(doc, text) || !doc.IsArray()) {
        // A text that cannot be read at all counts as no text, after it is
        // kept for the copy aside: the player sees a full table.
        if (!text.empty()) m_unreadable = text;
        for (int i = 0; i < kTableSize; ++i) m_records.emplace_back(ArcadeRecord::make(1, 0));
        return true;
    }
    bool complete = true;
    // Rows keep the order of the text and are not sorted here. The ranking in save relies on the
    // text having been written from best to worst.
    for (const auto& element : doc.GetArray()) {
        if (!element.IsObject()) {
            complete = false;
            continue;
        }
        const int level = RapidJsonRead::integer(element, "level", complete);
        const int score = RapidJsonRead::integer(element, "score", complete);
        m_records.emplace_back(ArcadeRecord::make(level, score));
    }
    if (!complete) m_unreadable = text;
    return true;
}

// The list is new but the records in it are shared: changing the list leaves the table alone,
// while changing a record's fields shows in both.
engine::RefArray<ArcadeRecord>* ArcadeAchivementManager::getRecords() const {
    auto* copy = engine::RefArray<ArcadeRecord>::create();
    for (const auto& record : m_records) copy->append(record.get());
    return copy;
}

void ArcadeAchivementManager::save(ArcadeRecord* record) {
    if (!record) {
        engine::log("[ArcadeAchivementManager] No record to save");
        return;
    }
    // Scores are compared as unsigned numbers, so -1 counts as 4,294,967,295 and ranks above every
    // score from 0 up.
    const uint32_t score = static_cast<uint32_t>(record->score);
    bool placed = false;
    for (size_t i = 0; i < m_records.size(); ++i) {
        // An equal score goes in front of the older one: saving 300 into 500, 300, 0 gives 500,
        // new 300, old 300, 0. The loop must end after the insert, or the same record would be
        // placed again further down.
        if (static_cast<uint32_t>(m_records[i]->score) <= score) {
            m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(i), engine::Ptr<ArcadeRecord>(record));
            placed = true;
            break;
        }
    }
    // A table made short by a damaged text still takes low scores.
    if (!placed && m_records.size() < static_cast<size_t>(kTableSize)) m_records.emplace_back(record);
    // Inserting into a full table makes it one row too long, and the row at index kTableSize is
    // then the last and lowest ranked.
    if (m_records.size() > static_cast<size_t>(kTableSize)) m_records.erase(m_records.begin() + kTableSize);
    // Runs even when the result earned no place, so unreadable text is moved aside by the first
    // save of any record.
    rewrite();
}

int ArcadeAchivementManager::getScore(int i) const {
    // The negative test comes before the cast, which would turn -1 into a huge index. A rank past
    // the end, as in a short table, reads as 0.
    if (i < 0 || static_cast<size_t>(i) >= m_records.size()) return 0;
    return m_records[static_cast<size_t>(i)]->score;
}

int ArcadeAchivementManager::getLevel(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_records.size()) return 0;
    return m_records[static_cast<size_t>(i)]->level;
}

void ArcadeAchivementManager::rewrite() {
    // The old text is copied before the setter at the end replaces it, then cleared so that later
    // rewrites leave the copy alone.
    if (!m_unreadable.empty()) {
        Config::setStringForKey("achivement_arcade_unreadable", m_unreadable);
        engine::log("[ArcadeAchivementManager] Stored table could not be read; kept it under "
                    "\"achivement_arcade_unreadable\"");
        m_unreadable.clear();
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    // Rows are written in rank order, which is the order init expects when it loads them again.
    for (const auto& record : m_records) {
        writer.StartObject();
        writer.Key("score");
        writer.Int(record->score);
        writer.Key("level");
        writer.Int(record->level);
        writer.EndObject();
    }
    writer.EndArray();
    GameConfig::setArcadeAchivement(std::string(buffer.GetString(), buffer.GetSize()));
}
