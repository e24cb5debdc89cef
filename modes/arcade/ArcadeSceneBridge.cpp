/*
 * Carries calls from the Arcade chain layer to the HUD and the play scene through one shared
 * object kept by SharedSlot. HUD calls go through m_frameLayer, while levelCleared and lifeTaken
 * go through m_scene; no forward here uses m_gameLayer. Each forward tests its pointer at the
 * moment of the call, so a target may be set, replaced or forgotten between two calls without the
 * caller knowing.
 */
#include "modes/arcade/ArcadeSceneBridge.h"

#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/chain/SharedSlot.h"

namespace {
using Slot = SharedSlot<ArcadeSceneBridge>;
}  // namespace

// Made directly, without init(): every pointer starts null anyway.
ArcadeSceneBridge* ArcadeSceneBridge::sharedInstance() { return Slot::get(); }

void ArcadeSceneBridge::purge() { Slot::purge(); }

// The member pointer names the field to compare, so one SharedSlot helper serves all three forget
// calls.
void ArcadeSceneBridge::forgetScene(const ArcadeScene* scene) { Slot::forget(&ArcadeSceneBridge::m_scene, scene); }

void ArcadeSceneBridge::forgetGameLayer(const ArcadeGameLayer* layer) {
    Slot::forget(&ArcadeSceneBridge::m_gameLayer, layer);
}

void ArcadeSceneBridge::forgetFrameLayer(const ArcadeFrameLayer* frameLayer) {
    Slot::forget(&ArcadeSceneBridge::m_frameLayer, frameLayer);
}

ArcadeSceneBridge::~ArcadeSceneBridge() = default;

bool ArcadeSceneBridge::init() {
    reset();
    return true;
}

// The pointers are not owned, so this lets go of the targets without releasing them.
void ArcadeSceneBridge::reset() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
}

void ArcadeSceneBridge::updateLbScoreAndBar(unsigned int allScore, int score, int levelScore) {
    if (m_frameLayer) m_frameLayer->updateLbScoreAndBar(allScore, score, levelScore);
}

// Callers must be ready for null, which is the answer whenever no HUD is set.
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

// A result of 0 does not prove an empty bar, since it is also the answer without a HUD.
float ArcadeSceneBridge::getBarPercentage() { return m_frameLayer ? m_frameLayer->getTimeBarPercentage() : 0.f; }

// Needs no guard against repeats: the scene's own method ignores a second call.
void ArcadeSceneBridge::levelCleared() {
    if (m_scene) m_scene->levelCleared();
}

void ArcadeSceneBridge::lifeTaken() {
    if (m_scene) m_scene->storeLifeTaken();
}
