#pragma once
// The Arcade top-20 table, best first, held in memory and rewritten into the
// settings store after every save: [{"score":480,"level":12},...].
#include <string>
#include <vector>

#include "core/ArcadeRecord.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"

class ArcadeAchivementManager : public engine::Object {
public:
    static constexpr int kTableSize = 20;

    // Created on first use; a fresh install gives 20 entries of level 1,
    // score 0.
    static ArcadeAchivementManager* sharedArcadeAchivementManager();
    static void purgeArcadeAchivementManager();

    ~ArcadeAchivementManager() override;
    virtual bool init();

    // A copy of the table (the entries themselves are shared), best first.
    engine::RefArray<ArcadeRecord>* getRecords() const;
    // Goes in before the first entry whose score is not greater (unsigned);
    // a score below all goes last while the table is short. The table keeps
    // 20 entries and is always rewritten.
    void save(ArcadeRecord* record);
    // Entry i's score or level; 0 outside the table.
    int getScore(int i) const;
    int getLevel(int i) const;

private:
    ArcadeAchivementManager() = default;
    void rewrite();

    std::vector<engine::Ptr<ArcadeRecord>> m_records;
    std::string m_unreadable;  // stored text that could not be read in full
};
