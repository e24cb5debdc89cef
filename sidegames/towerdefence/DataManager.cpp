/*
 * Holds the game's counters as static values, so every user sees the same ones. initGame resets a
 * single game, while initRecord and saveRecord carry the totals between runs.
 */
#include "sidegames/towerdefence/DataManager.h"

#include "sidegames/towerdefence/RecordManager.h"

int DataManager::money_current = 500;
int DataManager::hp_current = 5;
bool DataManager::is_audio = true;
float DataManager::val_faster = 1.0f;
float DataManager::val_stronger = 1.0f;
int DataManager::num_monster = 0;
bool DataManager::is_perfect = false;
int DataManager::num_kill = 0;
int DataManager::num_win = 0;
int DataManager::level_current = 0;

DataManager* DataManager::create() { return engine::makeAutoreleased<DataManager>(); }

void DataManager::initGame() {
    num_monster = 0;
    money_current = 500;
    // is_perfect has to be set before this call; changing it later leaves the hp as it was.
    hp_current = is_perfect ? 1 : 5;
}

void DataManager::initRecord() {
    num_kill = RecordManager::GetKeyNum("kill");
    num_win = RecordManager::GetKeyNum("win");
    RecordManager::GetKeyNum("audio");  // read, but sound always starts on
    is_audio = true;
}

// Load with initRecord first: the totals start at 0 and would overwrite the stored ones.
void DataManager::saveRecord() {
    RecordManager::SetKeyNum("kill", num_kill);
    RecordManager::SetKeyNum("win", num_win);
    RecordManager::SetKeyNum("audio", is_audio ? 0 : 1);
}
