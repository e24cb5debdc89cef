/*
 * Builds the Arcade HUD from the run values in GameConfig, then turns score reports into a
 * counting label and a bar. create() runs initTimeBar(), which fills in the child pointers; the
 * update methods skip a child that is null. m_shownScore and m_shownLevelScore remember values for
 * updateTimeBar(), which redraws from them.
 */
#include "modes/arcade/ArcadeFrameLayer.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/Layout.h"
#include "core/OLabelGrowTo.h"
#include "core/U.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "modes/chain/ChainHudStrip.h"
#include "modes/arcade/ArcadeSceneBridge.h"

namespace {

constexpr float kCountUpTime = 0.5f;
constexpr int kHudZ = 25;

// score / levelScore in percent; a target of 0 or less is met at once.
float percentOf(int score, int levelScore) {
    if (levelScore <= 0) return 100.f;
    // 1500 of 2000 gives 75 and 3000 of 2000 gives 150: clamping is left to the callers, and
    // double keeps the product from overflowing an int.
    return static_cast<float>(static_cast<double>(score) / static_cast<double>(levelScore) * 100.0);
}

// The counting label takes an int: larger run scores count to the largest.
int countTarget(unsigned int value) {
    // Compared as unsigned before the cast, so 3000000000 becomes 2147483647 and not a negative
    // count.
    return static_cast<int>(std::min<unsigned int>(value, static_cast<unsigned int>(INT32_MAX)));
}

}  // namespace

ArcadeFrameLayer* ArcadeFrameLayer::create() {
    return ChainHudStrip::made(new ArcadeFrameLayer(), [](ArcadeFrameLayer* hud) { hud->initTimeBar(); });
}

ArcadeFrameLayer::~ArcadeFrameLayer() { ArcadeSceneBridge::forgetFrameLayer(this); }

bool ArcadeFrameLayer::initTimeBar() {
    // The stored bar may exceed 100, as updateBar() saves it unclamped, so it is limited before
    // display.
    m_progressBar = ChainHudStrip::build(this, std::clamp(GameConfig::getArcadeCurrentBar(), 0.f, 100.f));
    m_shownScore = GameConfig::getArcadeCurrentScore();
    const ChainHudStrip::Labels labels =
        ChainHudStrip::addLabels(this, U::parseInt(countTarget(m_shownScore)), Layout::TOP_LEVEL_Y - 2.f);
    m_levelLabel = labels.level;
    m_scoreLabel = labels.score;

    // Life icons for the stored lives 0 to 3; none for any other count.
    const int lives = GameConfig::getPlayLive();
    if (lives < 0 || lives > 3) return true;
    const int xs[3] = {Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    // With 2 lives the first two icons are lit and the third is black; with 0 all are black.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(i < lives ? "live.png" : "live_black.png");
        if (!icon) continue;
        icon->setPosition(static_cast<float>(xs[i]), static_cast<float>(Layout::SECOND_STAR_BLACK_Y));
        addChild(icon, kHudZ);
    }
    return true;
}

// The label follows the run's total, the bar this level alone: 5200, 1500 and 2000 count the label
// to 5200 and set the bar to 75 percent.
void ArcadeFrameLayer::updateLbScoreAndBar(unsigned int allScore, int score, int levelScore) {
    updateLbScore(allScore);
    updateBar(score, levelScore);
}

void ArcadeFrameLayer::updateLevelName(const char* text) {
    if (m_levelLabel) m_levelLabel->setString(text ? text : "");
}

void ArcadeFrameLayer::updateEndingScore(int n) {
    // Remembered so that a later updateTimeBar() counts to the same number.
    m_shownScore = static_cast<unsigned int>(n);
    if (m_scoreLabel) m_scoreLabel->setString(U::parseInt(n));
}

void ArcadeFrameLayer::updateFrameLayer(const engine::Vec2&, int score, int levelScore) {
    m_shownScore = static_cast<unsigned int>(score);
    m_shownLevelScore = levelScore;
    if (m_scoreLabel) m_scoreLabel->runAction(orrery2d::OLabelGrowTo::actionWithDuration(kCountUpTime, score));
    // Unlike updateBar(), this leaves the bar stored in GameConfig as it was.
    if (m_progressBar) m_progressBar->setPercentage(std::clamp(percentOf(score, levelScore), 0.f, 100.f));
}

void ArcadeFrameLayer::updateLbScore(unsigned int value) {
    if (m_scoreLabel) {
        m_scoreLabel->runAction(orrery2d::OLabelGrowTo::actionWithDuration(kCountUpTime, countTarget(value)));
    }
}

void ArcadeFrameLayer::updateBar(int score, int levelScore) {
    const float percent = percentOf(score, levelScore);
    if (m_progressBar) m_progressBar->setPercentage(std::clamp(percent, 0.f, 100.f));
    GameConfig::setArcadeCurrentBar(percent);
}

// Both arguments are ignored; label and bar are redrawn from the remembered score and target.
void ArcadeFrameLayer::updateTimeBar(unsigned int, int) {
    updateLbScore(m_shownScore);
    if (m_progressBar) {
        m_progressBar->setPercentage(
            std::clamp(percentOf(static_cast<int>(countTarget(m_shownScore)), m_shownLevelScore), 0.f, 100.f));
    }
}

float ArcadeFrameLayer::getTimeBarPercentage() const { return m_progressBar ? m_progressBar->getPercentage() : 0.f; }
