#pragma once
// The best result of every Puzzle and Challenge level, held in memory and
// written back as JSON text into the settings store whenever it changes:
// [{"id":1,"stars":3,"score":520},...] in ascending id.
#include <map>
#include <string>

#include "core/GameModes.h"
#include "core/Record.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"

class AchivementManager : public engine::Object {
public:
    using RecordMap = std::map<int, engine::Ptr<Record>>;

    // Created, with both lists loaded, on first use.
    static AchivementManager* sharedAchivementManager();
    // Releases the singleton; nothing is written.
    static void purgeAchivementManager();

    ~AchivementManager() override;
    virtual bool init();

    // Mode Puzzle or Challenge; 0 for a level without record or another mode.
    int getStar(GameModes mode, int levelId);
    int getScore(GameModes mode, int levelId);
    // Stars of the season's 100 levels.
    int getSeasonStar(GameModes mode, int season);
    int getAllStar(GameModes mode);
    int getAllScore(GameModes mode);
    // A level without record takes this one (kept); an existing record
    // absorbs it (Puzzle: more stars, higher score; Challenge: more stars,
    // lower result) and the list is rewritten only when it changed.
    void save(GameModes mode, int levelId, Record* record);

    // The same reads over a map.
    int getStar(const RecordMap& records, int levelId) const;
    int getScore(const RecordMap& records, int levelId) const;
    int getSeasonStar(const RecordMap& records, int season) const;
    int getAllStar(const RecordMap& records) const;
    int getAllScore(const RecordMap& records) const;

    // Texts of the lists: one parser and one writer for both modes.
    static std::string serialize(const RecordMap& records);
    // False when the text holds something that could not be read in full;
    // what could be read is in records. A record whose id lies outside
    // 1..lastId names no level and is left out (and counts as unread).
    static bool parse(const std::string& text, RecordMap& records, int lastId);
    // The last level id of a mode's seasons: Puzzle 600, Challenge 300.
    static int lastLevelId(GameModes mode);

private:
    AchivementManager() = default;
    RecordMap* recordsOf(GameModes mode);
    void rewrite(GameModes mode);

    RecordMap m_puzzleRecords;
    RecordMap m_challengeRecords;
    // Stored texts that could not be read; copied aside before the first
    // rewrite replaces them.
    std::string m_unreadablePuzzle;
    std::string m_unreadableChallenge;
};
