#pragma once
// The record of a running Arcade game: a process-wide object made on first
// use and released by purgeArcadeSessionManager() at shut-down. Purging
// writes nothing: the stored session text keeps its value.
#include "engine/base/Object.h"

class ArcadeSessionManager : public engine::Object {
public:
    static ArcadeSessionManager* sharedArcadeSessionManager();
    // Releases the session and empties its slot; nothing happens when there
    // is none.
    static void purgeArcadeSessionManager();

    ~ArcadeSessionManager() override;
};
