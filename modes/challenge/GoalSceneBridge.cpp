/*
 * Passes calls from the Challenge play layer on to the HUD and scene registered at that moment,
 * and brings the HUD's goal counts back. One shared instance is kept in a SharedSlot; the static
 * forget calls name the member to empty and the object that is going away. Each forward tests its
 * pointer when it is called, so a call made before registration or after a forget has no effect or
 * answers null or 0.
 */
#include "modes/challenge/GoalSceneBridge.h"

#include "modes/chain/SharedSlot.h"
#include "modes/challenge/GoalFrameLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalScene.h"

namespace {
using Slot = SharedSlot<GoalSceneBridge>;
}  // namespace

// Made directly, without init(): every pointer starts null anyway.
GoalSceneBridge* GoalSceneBridge::sharedInstance() { return Slot::get(); }

void GoalSceneBridge::purge() { Slot::purge(); }

void GoalSceneBridge::forgetScene(const GoalScene* scene) { Slot::forget(&GoalSceneBridge::m_scene, scene); }

void GoalSceneBridge::forgetGameLayer(const GoalGameLayer* layer) {
    Slot::forget(&GoalSceneBridge::m_gameLayer, layer);
}

void GoalSceneBridge::forgetFrameLayer(const GoalFrameLayer* frameLayer) {
    Slot::forget(&GoalSceneBridge::m_frameLayer, frameLayer);
}

GoalSceneBridge::~GoalSceneBridge() = default;

bool GoalSceneBridge::init() {
    reset();
    return true;
}

void GoalSceneBridge::reset() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
}

void GoalSceneBridge::updateFrameLayer(PlayInfo* info) {
    // Nothing is shown until the level has scored.
    if (!m_frameLayer || !m_gameLayer || m_gameLayer->getScore() < 1) return;
    m_frameLayer->updateFrameLayer(info);
}

void GoalSceneBridge::updateTimeTips(PlayInfo* info) {
    if (m_frameLayer) m_frameLayer->updateTimeTips(info);
}

void GoalSceneBridge::updateShootTips(PlayInfo* info) {
    if (m_frameLayer) m_frameLayer->updateShootTips(info);
}

void GoalSceneBridge::updateLevelName(const char* text) {
    if (m_frameLayer) m_frameLayer->updateLevelName(text);
}

engine::LabelBMFont* GoalSceneBridge::getLbScore() { return m_frameLayer ? m_frameLayer->getLbScore() : nullptr; }

// Without a HUD this and getReachGoalNums are both 0, so the two compare equal although no goal
// has been met.
int GoalSceneBridge::getAllGoalNums() { return m_frameLayer ? m_frameLayer->getAllGoalNums() : 0; }

int GoalSceneBridge::getReachGoalNums() { return m_frameLayer ? m_frameLayer->getReachGoalNums() : 0; }

void GoalSceneBridge::levelCleared() {
    if (m_scene) m_scene->levelCleared();
}
