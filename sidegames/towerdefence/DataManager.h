#pragma once
// The tower-defence game's counters, shared by the whole kit, and their
// passage to and from the stored records.
#include "engine/base/Object.h"

class DataManager : public engine::Object {
public:
    static DataManager* create();
    // Nothing to set up.
    bool init() { return true; }

    // A new game: no monsters yet, 500 money, 5 hp (1 in a perfect game).
    static void initGame();
    // Kills and wins from the store. Sound always starts on, whatever
    // "audio" holds.
    static void initRecord();
    // Kills, wins and "audio" (1 = sound off) into the store.
    static void saveRecord();

    static int money_current;
    static int hp_current;
    static bool is_audio;
    static float val_faster;
    static float val_stronger;
    static int num_monster;
    static bool is_perfect;
    static int num_kill;
    static int num_win;
    static int level_current;
};
