#include "modes/challenge/GoalSceneBridge.h"

#include "modes/challenge/GoalFrameLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalScene.h"

namespace {
GoalSceneBridge* s_sharedBridge = nullptr;
}  // namespace

GoalSceneBridge* GoalSceneBridge::sharedInstance() {
    if (!s_sharedBridge) s_sharedBridge = new GoalSceneBridge();
    return s_sharedBridge;
}

void GoalSceneBridge::purge() {
    GoalSceneBridge* bridge = s_sharedBridge;
    s_sharedBridge = nullptr;
    if (bridge) bridge->release();
}

void GoalSceneBridge::forgetScene(const GoalScene* scene) {
    if (s_sharedBridge && scene && s_sharedBridge->m_scene == scene) s_sharedBridge->m_scene = nullptr;
}

void GoalSceneBridge::forgetGameLayer(const GoalGameLayer* layer) {
    if (s_sharedBridge && layer && s_sharedBridge->m_gameLayer == layer) s_sharedBridge->m_gameLayer = nullptr;
}

void GoalSceneBridge::forgetFrameLayer(const GoalFrameLayer* frameLayer) {
    if (s_sharedBridge && frameLayer && s_sharedBridge->m_frameLayer == frameLayer)
        s_sharedBridge->m_frameLayer = nullptr;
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

int GoalSceneBridge::getAllGoalNums() { return m_frameLayer ? m_frameLayer->getAllGoalNums() : 0; }

int GoalSceneBridge::getReachGoalNums() { return m_frameLayer ? m_frameLayer->getReachGoalNums() : 0; }

void GoalSceneBridge::levelCleared() {
    if (m_scene) m_scene->levelCleared();
}
