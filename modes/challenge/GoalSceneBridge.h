#pragma once
// The Challenge relay: the one way from the play layer to its HUD and to
// its scene. It keeps plain pointers to the current scene, play layer and
// HUD (the scene and the layer set them while they are made; the relay owns
// none of them) and lives from the first sharedInstance() until purge().
//
// Every forward does nothing (null, 0) while its target slot is empty. An
// object that goes away empties the slots that still point to it through
// the forget* calls; a slot already taken over by a newer object stays.
#include "engine/base/Object.h"

namespace engine {
class LabelBMFont;
}
class GoalScene;
class GoalGameLayer;
class GoalFrameLayer;
class PlayInfo;

template <class Shared>
class SharedSlot;

class GoalSceneBridge : public engine::Object {
public:
    static GoalSceneBridge* sharedInstance();
    // Releases the relay and forgets it; nothing when there is none.
    static void purge();

    static void forgetScene(const GoalScene* scene);
    static void forgetGameLayer(const GoalGameLayer* layer);
    static void forgetFrameLayer(const GoalFrameLayer* frameLayer);

    ~GoalSceneBridge() override;
    // All three pointers null.
    virtual bool init();
    void reset();

    // The HUD's goal update, only with a HUD and a play layer that has scored.
    void updateFrameLayer(PlayInfo* info);
    void updateTimeTips(PlayInfo* info);
    void updateShootTips(PlayInfo* info);
    void updateLevelName(const char* text);
    // Always null: the Challenge HUD has no score label.
    engine::LabelBMFont* getLbScore();
    // 0 without a HUD.
    int getAllGoalNums();
    int getReachGoalNums();
    // The scene's levelCleared.
    void levelCleared();
    void updateFrameScore(int) {}
    void setBarPercentage() {}

    GoalScene* m_scene = nullptr;
    GoalGameLayer* m_gameLayer = nullptr;
    GoalFrameLayer* m_frameLayer = nullptr;

private:
    friend class SharedSlot<GoalSceneBridge>;
    GoalSceneBridge() = default;
};
