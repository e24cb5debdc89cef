// The score texts and praise words of a level. A flying "+points" text (a
// removed run, a collected map star) adds its points when it reaches the
// HUD's score label, and a delayed one (the remaining-score show) when it
// fades out; link and combo texts only show points already added.
//
// Points waiting in a text are kept beside it, not read back from its
// characters. Once the level has ended they are credited at once
// (creditPendingScores), so whoever reads the score then gets all of it;
// the texts go on showing, and their own ends add nothing more.
#include <cstdio>
#include <string>

#include "core/AssetsHelper.h"
#include "core/AudioManager.h"
#include "core/Layout.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleBatchNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "modes/chain/ChainGameLayer.h"

namespace {

// Points must not be negative: the unsigned conversion would show -1 as +4294967295. 250 gives
// "+250".
std::string plusText(int points) {
    char text[32];
    std::snprintf(text, sizeof text, "+%u", static_cast<unsigned>(points));
    return text;
}

engine::LabelBMFont* label(const std::string& text, const char* font) {
    return engine::LabelBMFont::create(text, font ? font : "");
}

}  // namespace

// ---- points kept until a text is done ------------------------------------------------------

void ChainGameLayer::holdScore(engine::Node* text, int points) {
    if (m_isScoreSettled) {
        // The level has ended: the points count now, the text only shows.
        addToScore(points);
        reportScore(text ? text->getPosition() : engine::Vec2());
        return;
    }
    // The entry holds a reference to the text, so the node stays alive and its address stays a
    // valid key for releaseScore.
    m_pendingScores.push_back({engine::Ptr<engine::Node>(text), points});
}

// Credits the points kept for this text and tells whether there were any. False means that they
// were settled earlier, so a text ending after the level adds nothing twice.
bool ChainGameLayer::releaseScore(engine::Node* text) {
    for (auto it = m_pendingScores.begin(); it != m_pendingScores.end(); ++it) {
        if (it->text.get() != text) continue;
        // Copied out because erasing the entry ends the iterator. The entry is gone before the
        // points are added, so they cannot be credited again.
        const int points = it->points;
        m_pendingScores.erase(it);
        addToScore(points);
        reportScore(text->getPosition());
        return true;
    }
    return false;
}

int ChainGameLayer::getPendingScore() const {
    // Summed in a wider type and capped: two texts of 2000000000 each give 2147483647 instead of
    // overflowing an int.
    long long total = 0;
    for (const PendingScore& pending : m_pendingScores) total += pending.points;
    return total > 0x7fffffff ? 0x7fffffff : static_cast<int>(total);
}

void ChainGameLayer::creditPendingScores() {
    // Set even when nothing is waiting, because from now on holdScore must add points directly.
    m_isScoreSettled = true;
    if (m_pendingScores.empty()) return;
    for (const PendingScore& pending : m_pendingScores) addToScore(pending.points);
    m_pendingScores.clear();
    // One report covers the whole sum; it belongs to no single text, so the position is left at
    // its default.
    reportScore(engine::Vec2());
}

// ---- flying texts ----------------------------------------------------------------------------

void ChainGameLayer::showScore(const int& points, const engine::Vec2& position) {
    engine::LabelBMFont* text = label(plusText(points), AssetsHelper::FONT_DEFAULT);
    if (!text) {
        // Without a label there is no flight to wait for, so the points are added at once rather
        // than lost.
        addScore(position, static_cast<unsigned>(points));
        return;
    }
    addChild(text, m_rules.scoreTextZ);
    text->setPosition(position);
    // Held before the flight starts, so the entry exists by the time the arrival callback looks
    // for it.
    holdScore(text, points);
    newShowWord(text);
}

void ChainGameLayer::newShowWord(engine::Node* text) {
    if (!text) return;
    // Without a HUD the text arrives where it stands.
    engine::Node* label = scoreLabel();
    const engine::Vec2 target = label ? label->getPosition() : text->getPosition();
    const float velocity = Layout::SCORE_VELOCITY > 0.f ? Layout::SCORE_VELOCITY : 400.f;
    // The time follows from the distance, so texts fly at the same average speed: 600 units at a
    // velocity of 400 take 1.5 seconds. The fallback of 400 above keeps a zero or negative setting
    // out of this division.
    const float seconds = text->getPosition().distance(target) / velocity;
    text->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(seconds, target), 2.5f),
        engine::CallFuncN::create([this](engine::Node* node) { spmFinishedByNewShowWord(node); })));
    // Runs beside the move for the same time, so the text reaches its small size just as it
    // arrives.
    text->runAction(engine::ScaleTo::create(seconds, 0.8f));
}

void ChainGameLayer::spmFinishedByNewShowWord(engine::Node* text) {
    if (!text) return;
    // releaseScore drops the reference held by the pending entry and the removal drops the
    // parent's, so this one keeps the text alive to the end of the method.
    engine::Ptr<engine::Node> keep(text);
    releaseScore(text);
    text->removeFromParent(true);
}

// ---- link and combo texts --------------------------------------------------------------------

void ChainGameLayer::showLinkScore(const int& points, const engine::Vec2& position) {
    char text[100];
    if (m_rules.scoreTexts) {
        std::snprintf(text, sizeof text, "Link x%d +%u", m_linkCount, static_cast<unsigned>(points));
    } else {
        std::snprintf(text, sizeof text, "Link x%d ", m_linkCount);
    }
    engine::LabelBMFont* word =
        label(text, m_rules.linkTextInDefaultFont ? AssetsHelper::FONT_DEFAULT : AssetsHelper::FONT_COMB);
    if (!word) return;
    // A linkTextScale of 0 or less means no scale of its own, and the general word scale is used.
    word->setScale(m_rules.linkTextScale > 0.f ? m_rules.linkTextScale : m_rules.wordTextScale);
    addChild(word, m_rules.wordTextZ);
    word->setPosition(position);
    showWord(word);
}

void ChainGameLayer::showCombScore(const int& points, const engine::Vec2& position) {
    char text[100];
    if (m_rules.scoreTexts) {
        // With score texts on, the number shown counts from the first combo beyond comboAfter:
        // with m_combCount at 5 and comboAfter at 2 it reads "Combo x3". The other form shows the
        // full 5.
        std::snprintf(text, sizeof text, "Combo x%d +%u", m_combCount - m_rules.comboAfter,
                      static_cast<unsigned>(points));
    } else {
        std::snprintf(text, sizeof text, "Combo x%d", m_combCount);
    }
    engine::LabelBMFont* word = label(text, AssetsHelper::FONT_COMB);
    if (!word) return;
    word->setScale(m_rules.wordTextScale);
    addChild(word, m_rules.wordTextZ);
    word->setPosition(position);
    showWord(word);
}

void ChainGameLayer::showWord(engine::Node* text) {
    if (!text) return;
    // The text lives for 0.2 seconds plus wordFadeSeconds. Its removal also ends the 2-second rise
    // below if that is still under way.
    text->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.2f), engine::FadeOut::create(m_rules.wordFadeSeconds),
        engine::CallFuncN::create([this](engine::Node* node) { spmFinishedByShowWord(node); })));
    // A relative scale, so the pop and its reverse return to whatever size the caller has set.
    engine::ScaleBy* pop = engine::ScaleBy::create(0.2f, 0.8f);
    text->runAction(engine::Sequence::create(pop, pop->reverse()));
    text->runAction(engine::MoveBy::create(2.0f, engine::Vec2(0.f, 70.f)));
}

void ChainGameLayer::spmFinishedByShowWord(engine::Node* text) {
    if (text) text->removeFromParent(true);
}

// ---- praise words ----------------------------------------------------------------------------

void ChainGameLayer::showPraiseWord(engine::Sprite* word, const engine::Vec2& position) {
    if (!word) return;
    word->setPosition(position);
    addChild(word, m_rules.praiseZ);
    // The fades take 0.4 and 1.6 seconds, so the word is removed as its 2-second rise ends. The
    // growth and shrinking are over after 0.8 seconds.
    word->runAction(engine::Sequence::create(
        engine::FadeIn::create(0.4f), engine::FadeOut::create(1.6f),
        engine::CallFuncN::create([this](engine::Node* node) { spmFinishedByShowPraiseWord(node); })));
    engine::ScaleBy* grow = engine::ScaleBy::create(0.4f, 1.5f);
    word->runAction(engine::Sequence::create(grow, grow->reverse()));
    word->runAction(engine::MoveBy::create(2.0f, engine::Vec2(0.f, 35.f)));
}

void ChainGameLayer::spmFinishedByShowPraiseWord(engine::Node* word) {
    if (word) word->removeFromParent(true);
}

// ---- delayed texts of the remaining-score show ------------------------------------------------

engine::Node* ChainGameLayer::showScoreDelay(const int& points, const engine::Vec2& position, float delay) {
    engine::LabelBMFont* text = label(plusText(points), AssetsHelper::FONT_SCORE);
    if (!text) {
        addScore(position, static_cast<unsigned>(points));
        // A null result means the points have been added already, so the caller has no text to
        // follow.
        return nullptr;
    }
    text->setVisible(false);
    addChild(text, m_rules.scoreTextZ);
    text->setPosition(position);
    // Held from the start, not from the moment the text appears, so getPendingScore and
    // creditPendingScores also cover texts still waiting out their delay.
    holdScore(text, points);
    showWordDelay(text, delay);
    return text;
}

void ChainGameLayer::showWordDelay(engine::Node* text, float delay) {
    if (!text) return;
    // The three sequences begin with the same delay and so start together. With a delay of 1
    // second the text appears at 1.0, has grown and shrunk by 1.8, and is credited and removed at
    // 2.0, when the fade-out ends.
    text->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFuncN::create([this](engine::Node* node) { spriteVisible(node); })));
    text->runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::FadeIn::create(0.2f), engine::FadeOut::create(0.8f),
        engine::CallFuncN::create([this](engine::Node* node) { spmFinishedByShowWordDelay(node); })));
    engine::ScaleBy* grow = engine::ScaleBy::create(0.4f, 1.5f);
    text->runAction(engine::Sequence::create(engine::DelayTime::create(delay), grow, grow->reverse()));
}

void ChainGameLayer::spriteVisible(engine::Node* text) {
    if (!text) return;
    text->setVisible(true);
    AudioManager::playBomb();
    engine::ParticleSystem* sparks = engine::ParticleSystem::create("effects/run_exit.plist");
    // Without the effect or its batch just the sparks are missing; the text is already visible and
    // the sound requested.
    if (!sparks || !m_particleBatch) return;
    sparks->setPosition(text->getPosition());
    sparks->setAutoRemoveOnFinish(true);
    // A batch that has no texture yet takes it from the first effect, before that effect is added.
    if (!m_particleBatch->getTexture()) m_particleBatch->setTexture(sparks->getTexture());
    m_particleBatch->addChild(sparks, m_rules.scoreTextZ);
}

void ChainGameLayer::spmFinishedByShowWordDelay(engine::Node* text) {
    if (!text) return;
    engine::Ptr<engine::Node> keep(text);
    // Adds nothing if the level's end has already settled the points; the text is removed either
    // way.
    releaseScore(text);
    text->removeFromParent(true);
}

// ---- not called by the game -----------------------------------------------------------------

void ChainGameLayer::addScore(engine::Vec2 position, unsigned int points) {
    // Bypasses the pending list: showScore and showScoreDelay fall back on this when no label
    // could be made.
    addToScore(static_cast<long long>(points));
    reportScore(position);
}

void ChainGameLayer::bubbleFllowerMoveFinished(engine::Node* node) {
    if (node) node->removeFromParent(true);
}
