#include "modes/arcade/ArcadeSceneBridge.h"

#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/arcade/ArcadeScene.h"

namespace {
ArcadeSceneBridge* s_sharedBridge = nullptr;
}  // namespace

ArcadeSceneBridge* ArcadeSceneBridge::sharedInstance() {
    // Made directly, without init(): every pointer starts null anyway.
    if (!s_sharedBridge) s_sharedBridge = new ArcadeSceneBridge();
    return s_sharedBridge;
}

void ArcadeSceneBridge::purge() {
    ArcadeSceneBridge* bridge = s_sharedBridge;
    s_sharedBridge = nullptr;
    if (bridge) bridge->release();
}

void ArcadeSceneBridge::forgetScene(const ArcadeScene* scene) {
    if (s_sharedBridge && scene && s_sharedBridge->m_scene == scene) s_sharedBridge->m_scene = nullptr;
}

void ArcadeSceneBridge::forgetGameLayer(const ArcadeGameLayer* layer) {
    if (s_sharedBridge && layer && s_sharedBridge->m_gameLayer == layer) s_sharedBridge->m_gameLayer = nullptr;
}

void ArcadeSceneBridge::forgetFrameLayer(const ArcadeFrameLayer* frameLayer) {
    if (s_sharedBridge && frameLayer && s_sharedBridge->m_frameLayer == frameLayer) {
        s_sharedBridge->m_frameLayer = nullptr;
    }
}

ArcadeSceneBridge::~ArcadeSceneBridge() = default;

bool ArcadeSceneBridge::init() {
    reset();
    return true;
}

void ArcadeSceneBridge::reset() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
}

void ArcadeSceneBridge::updateLbScoreAndBar(unsigned int allScore, int score, int levelScore) {
    if (m_frameLayer) m_frameLayer->updateLbScoreAndBar(allScore, score, levelScore);
}

engine::LabelBMFont* ArcadeSceneBridge::getLbScore() { return m_frameLayer ? m_frameLayer->getLbScore() : nullptr; }

void ArcadeSceneBridge::updateLevelName(const char* text) {
    if (m_frameLayer) m_frameLayer->updateLevelName(text);
}

void ArcadeSceneBridge::updateFrameScore(int score) {
    if (m_frameLayer) m_frameLayer->updateEndingScore(score);
}

void ArcadeSceneBridge::updateFrameLayer(const engine::Vec2& position, int score, int levelScore) {
    if (m_frameLayer) m_frameLayer->updateFrameLayer(position, score, levelScore);
}

void ArcadeSceneBridge::updateLbScore(unsigned int value) {
    if (m_frameLayer) m_frameLayer->updateLbScore(value);
}

void ArcadeSceneBridge::updateBar(int score, int levelScore) {
    if (m_frameLayer) m_frameLayer->updateBar(score, levelScore);
}

float ArcadeSceneBridge::getBarPercentage() { return m_frameLayer ? m_frameLayer->getTimeBarPercentage() : 0.f; }

void ArcadeSceneBridge::levelCleared() {
    if (m_scene) m_scene->levelCleared();
}

void ArcadeSceneBridge::lifeTaken() {
    if (m_scene) m_scene->storeLifeTaken();
}
