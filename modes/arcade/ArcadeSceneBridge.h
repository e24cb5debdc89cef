#pragma once
// The Arcade relay: a process-wide object through which the Arcade chain
// layer reaches its HUD and its play scene. It keeps plain pointers to
// them (a scene sets them; the relay owns none of them) and lives from the
// first sharedInstance() until purge() at shut-down.
//
// Every forward does nothing (null, 0) while its target slot is empty. An
// object that goes away empties the slots that still point to it through
// the forget* calls; a slot already taken over by a newer object stays.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class LabelBMFont;
}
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

    // Empty the slot when it still points to that object; they do not make
    // a relay when there is none.
    static void forgetScene(const ArcadeScene* scene);
    static void forgetGameLayer(const ArcadeGameLayer* layer);
    static void forgetFrameLayer(const ArcadeFrameLayer* frameLayer);

    ~ArcadeSceneBridge() override;
    virtual bool init();
    // All three pointers null.
    void reset();

    // ---- forwards to the HUD -----------------------------------------------------
    void updateLbScoreAndBar(unsigned int allScore, int score, int levelScore);
    engine::LabelBMFont* getLbScore();
    void updateLevelName(const char* text);
    // The HUD's updateEndingScore.
    void updateFrameScore(int score);
    // Not called by the game.
    void updateFrameLayer(const engine::Vec2& position, int score, int levelScore);
    void updateLbScore(unsigned int value);
    void updateBar(int score, int levelScore);
    float getBarPercentage();

    // The scene's levelCleared.
    void levelCleared();
    // The scene's storeLifeTaken.
    void lifeTaken();

    ArcadeScene* m_scene = nullptr;
    ArcadeGameLayer* m_gameLayer = nullptr;
    ArcadeFrameLayer* m_frameLayer = nullptr;
};
