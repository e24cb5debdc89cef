/*
 * Forwards calls to whichever HUD and scene are registered in three public pointers, testing the
 * pointer on each call. SharedSlot holds the one instance, makes and purges it, and empties a
 * pointer when given its member address and the departing object. The two forwards that update the
 * running score also ask the play layer for its own score, so they need two pointers set; the
 * others need one.
 */
#include "modes/puzzle/PuzzleSceneBridge.h"

#include "modes/chain/SharedSlot.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/SagaFrameLayer.h"

namespace {
using Slot = SharedSlot<PuzzleSceneBridge>;
}  // namespace

// Made directly, without init(): every pointer starts null anyway.
PuzzleSceneBridge* PuzzleSceneBridge::sharedInstance() { return Slot::get(); }

void PuzzleSceneBridge::purge() { Slot::purge(); }

void PuzzleSceneBridge::forgetScene(const PuzzleScene* scene) { Slot::forget(&PuzzleSceneBridge::m_scene, scene); }

void PuzzleSceneBridge::forgetGameLayer(const PuzzleGameLayer* layer) {
    Slot::forget(&PuzzleSceneBridge::m_gameLayer, layer);
}

void PuzzleSceneBridge::forgetFrameLayer(const SagaFrameLayer* frameLayer) {
    Slot::forget(&PuzzleSceneBridge::m_frameLayer, frameLayer);
}

PuzzleSceneBridge::~PuzzleSceneBridge() = default;

bool PuzzleSceneBridge::init() {
    // On a relay already in use this drops all three registrations, so forwards go quiet until the
    // pointers are set again.
    reset();
    return true;
}

// The gate reads the play layer's own score, not the argument: while getScore() is 0, a call with
// score 50 is still dropped.
void PuzzleSceneBridge::updateFrameLayer(const engine::Vec2& position, int score, int levelScore) {
    // Nothing is shown until the level has scored.
    if (!m_frameLayer || !m_gameLayer || m_gameLayer->getScore() <= 0) return;
    m_frameLayer->updateFrameLayer(position, score, levelScore);
}

void PuzzleSceneBridge::updateTimeBar(int score, int levelScore) {
    // No score gate here, unlike updateFrameLayer: the bar is updated at score 0 too.
    if (m_frameLayer) m_frameLayer->updateTimeBar(score, levelScore);
}

float PuzzleSceneBridge::getBarPercentage() { return m_frameLayer ? m_frameLayer->getTimeBarPercentage() : 0.f; }

void PuzzleSceneBridge::setBarPercentage() {
    if (m_frameLayer) m_frameLayer->setTimeBarPercentage();
}

void PuzzleSceneBridge::updateLevelName(const char* text) {
    if (m_frameLayer) m_frameLayer->updateLevelName(text);
}

void PuzzleSceneBridge::levelCleared() {
    if (m_scene) m_scene->levelCleared();
}

engine::LabelBMFont* PuzzleSceneBridge::getLbScore() { return m_frameLayer ? m_frameLayer->getLbScore() : nullptr; }

void PuzzleSceneBridge::reset() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
}

void PuzzleSceneBridge::updateFrameScore(int score) {
    if (!m_frameLayer || !m_gameLayer || m_gameLayer->getScore() <= 0) return;
    m_frameLayer->updateEndingScore(score);
}
