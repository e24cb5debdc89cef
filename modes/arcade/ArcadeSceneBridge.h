#pragma once
// The Arcade relay: a process-wide object through which the Arcade chain
// layer reaches its HUD and its play scene. It keeps plain pointers to
// them (a scene sets them; the relay owns none of them) and lives from the
// first sharedInstance() until purge() at shut-down.
#include "engine/base/Object.h"

class ArcadeScene;
class ArcadeGameLayer;
class ArcadeFrameLayer;

class ArcadeSceneBridge : public engine::Object {
public:
    // The relay, made with all pointers null on first use.
    static ArcadeSceneBridge* sharedInstance();
    // Releases the relay and empties its slot, so the next sharedInstance()
    // makes a fresh one; nothing happens when there is none. The scene and
    // layers it points to are not touched.
    static void purge();

    ~ArcadeSceneBridge() override;
    virtual bool init();

    ArcadeScene* m_scene = nullptr;
    ArcadeGameLayer* m_gameLayer = nullptr;
    ArcadeFrameLayer* m_frameLayer = nullptr;
};
