/*
 * Shows score progress towards a target as a bar and a counting label. updateFrameLayer stores the
 * target and updateTimeBar later measures new scores against it, so updateFrameLayer has to run
 * first. The bar and labels are built by initTimeBar and stay null until then, which is why the
 * methods test them before use.
 */
#include "modes/puzzle/SagaFrameLayer.h"

#include "core/Layout.h"
#include "core/OLabelGrowTo.h"
#include "core/U.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "modes/chain/ChainHudStrip.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace {

constexpr float kCountUpTime = 0.5f;

// score / levelScore as a bar value. A target of 0 or less would divide by
// zero: the bar is then full as soon as anything is scored.
float barPercent(int score, int levelScore) {
    if (levelScore <= 0) return score > 0 ? 100.f : 0.f;
    // Divided as double, since an integer division would give 0 for a score below the target; 1500
    // of 6000 gives 25.
    const double percent = static_cast<double>(score) / static_cast<double>(levelScore) * 100.0;
    if (percent < 0.0) return 0.f;
    if (percent > 100.0) return 100.f;
    return static_cast<float>(percent);
}

}  // namespace

SagaFrameLayer* SagaFrameLayer::create() {
    return ChainHudStrip::made(new SagaFrameLayer(), [](SagaFrameLayer* hud) { hud->initTimeBar(); });
}

SagaFrameLayer::~SagaFrameLayer() { PuzzleSceneBridge::forgetFrameLayer(this); }

void SagaFrameLayer::initTimeBar() {
    m_progressBar = ChainHudStrip::build(this, 0.f);
    const ChainHudStrip::Labels labels = ChainHudStrip::addLabels(this, "0", Layout::TOP_LEVEL_Y);
    m_lbLevel = labels.level;
    m_lbScore = labels.score;
}

void SagaFrameLayer::setBarFor(int score, int levelScore) {
    if (m_progressBar) m_progressBar->setPercentage(barPercent(score, levelScore));
}

void SagaFrameLayer::updateFrameLayer(const engine::Vec2&, int score, int levelScore) {
    m_levelScore = levelScore;
    // The label takes half a second to reach the score, while the bar below jumps to its new value
    // at once.
    if (m_lbScore) m_lbScore->runAction(orrery2d::OLabelGrowTo::actionWithDuration(kCountUpTime, score));
    setBarFor(score, levelScore);
}

void SagaFrameLayer::updateTimeBar(int score, int) {
    if (m_lbScore) m_lbScore->runAction(orrery2d::OLabelGrowTo::actionWithDuration(kCountUpTime, score));
    // Until updateFrameLayer has stored a target this is 0, and a score of 10 would already fill
    // the bar.
    setBarFor(score, m_levelScore);
}

float SagaFrameLayer::getTimeBarPercentage() const { return m_progressBar ? m_progressBar->getPercentage() : 0.f; }

void SagaFrameLayer::setTimeBarPercentage() {
    if (m_progressBar) m_progressBar->setPercentage(0.f);
}

void SagaFrameLayer::updateLevelName(const char* text) {
    if (m_lbLevel) m_lbLevel->setString(text ? text : "");
}

void SagaFrameLayer::updateEndingScore(int score) {
    if (m_lbScore) m_lbScore->setString(U::parseInt(score));
}
