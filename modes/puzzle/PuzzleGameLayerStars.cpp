// The map stars of a Puzzle level: they come up as the score passes a
// quarter, a half and three quarters of the target, fly in to a star point,
// and are collected by a shot or break once their time is up.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/AnimationFactory.h"
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameUtils.h"
#include "core/Layout.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallbackActions.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/MapNPC.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace {

constexpr int kStarZ = 26;

}  // namespace

// ---- stars coming up ----------------------------------------------------------------------------

void PuzzleGameLayer::updateMapStars() {
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    const float thresholds[3] = {25.f, 50.f, 75.f};
    for (int k = 1; k <= 3; ++k) {
        const size_t slot = static_cast<size_t>(k - 1);
        if (bridge->getBarPercentage() > thresholds[slot] && !m_isRollIn && !m_mapStars[slot] && !m_isStarDone[slot]) {
            placeMapStar(k);
        }
    }
}

void PuzzleGameLayer::placeMapStar(int k) {
    const size_t slot = static_cast<size_t>(k - 1);
    // Star 1 takes one of the first three points, star 2 one of the first two
    // left, star 3 the first left; the points taken by 1 and 2 go.
    const int reach = k == 1 ? 2 : (k == 2 ? 1 : 0);
    const int last = std::min(reach, static_cast<int>(m_starPoints.size()) - 1);
    engine::Sprite* star = last >= 0 ? engine::Sprite::createWithSpriteFrameName("large_star.png") : nullptr;
    if (!star) {
        engine::log("[PuzzleGameLayer] map star %d cannot be placed (%d star points left)", k,
                    static_cast<int>(m_starPoints.size()));
        m_isStarDone[slot] = true;
        m_collectStarMap[k] = false;
        return;
    }
    const int pick = last > 0 ? GameUtils::random(0, last) : 0;
    const engine::Vec2 point = m_starPoints[static_cast<size_t>(pick)];
    if (k < 3) m_starPoints.erase(m_starPoints.begin() + pick);

    m_mapStars[slot] = star;
    const engine::Size& size = star->getContentSize();
    const int halfW = static_cast<int>(size.width) / 2;
    const int halfH = static_cast<int>(size.height) / 2;
    const engine::Vec2 target(point.x + static_cast<float>(halfW), point.y - static_cast<float>(halfH));

    addChild(star, kStarZ, k);
    star->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
    star->setScale(3.0f);
    star->runAction(engine::ScaleTo::create(0.8f, 1.0f));
    void (PuzzleGameLayer::*landed)(engine::Node*) = k == 1   ? &PuzzleGameLayer::firstStarMoveFinished
                                                     : k == 2 ? &PuzzleGameLayer::secondStarMoveFinished
                                                              : &PuzzleGameLayer::thirdStarMoveFinished;
    star->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.7f, target),
        engine::CallFuncN::create([this, landed](engine::Node* node) { (this->*landed)(node); })));
    if (engine::Animation* coin = AnimationFactory::createCoinAnimation()) {
        if (engine::Animate* spin = engine::Animate::create(coin)) star->runAction(engine::RepeatForever::create(spin));
    }
    m_mapStarTimes[slot] = getPlayClock();
}

// ---- collected or broken -------------------------------------------------------------------------

bool PuzzleGameLayer::collectStarIfHit(Ball* ball) {
    const int ys = Layout::SECOND_STAR_BLACK_Y;
    const int xs[3] = {Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    for (size_t k = 0; k < 3; ++k) {
        engine::Sprite* star = m_mapStars[k];
        if (!star || !m_isMapStarReady[k] || !boxOf(star).intersects(boxOf(ball))) continue;
        AudioManager::playStar();
        stopTrail(ball);
        if (engine::ParticleSystem* burst = getClearParticle(ball->type)) {
            burst->setPosition(star->getPosition());
            burst->resetSystem();
        }
        showScore(300, star->getPosition());
        engine::ScaleBy* grow = engine::ScaleBy::create(0.2f, 1.2f);
        star->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), grow, grow->reverse()));
        star->runAction(engine::Sequence::create(
            engine::MoveTo::create(1.0f, engine::Vec2(static_cast<float>(xs[k]), static_cast<float>(ys))),
            engine::CallFuncN::create([this](engine::Node* node) { starMoveFinished(node); })));
        m_stars += 1;
        m_mapStars[k] = nullptr;
        m_isStarDone[k] = true;
        m_collectStarMap[static_cast<int>(k) + 1] = true;
        return true;
    }
    return false;
}

void PuzzleGameLayer::breakExpiredStars() {
    const int ys = Layout::SECOND_STAR_BLACK_Y;
    const int xs[3] = {Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    const int64_t now = getPlayClock();
    for (size_t k = 0; k < 3; ++k) {
        engine::Sprite* star = m_mapStars[k];
        if (!star || now < m_mapStarTimes[k] + 16) continue;
        engine::ScaleBy* grow = engine::ScaleBy::create(0.2f, 1.2f);
        star->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), grow, grow->reverse()));
        star->runAction(engine::Sequence::create(
            engine::MoveTo::create(1.0f, engine::Vec2(static_cast<float>(xs[k]), static_cast<float>(ys))),
            engine::CallFuncN::create([this](engine::Node* node) { starBrokenMoveFinished(node); })));
        m_mapStars[k] = nullptr;
        m_isStarDone[k] = true;
        m_collectStarMap[static_cast<int>(k) + 1] = false;
    }
}

// ---- star flights ---------------------------------------------------------------------------

void PuzzleGameLayer::firstStarMoveFinished(engine::Node*) { m_isMapStarReady[0] = true; }

void PuzzleGameLayer::secondStarMoveFinished(engine::Node*) { m_isMapStarReady[1] = true; }

void PuzzleGameLayer::thirdStarMoveFinished(engine::Node*) { m_isMapStarReady[2] = true; }

void PuzzleGameLayer::starMoveFinished(engine::Node* node) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return;
    star->stopAllActions();
    star->setSpriteFrame("star_001.png");
}

void PuzzleGameLayer::starBrokenMoveFinished(engine::Node* node) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return;
    star->stopAllActions();
    star->setSpriteFrame("star_broken.png");
    const size_t slot = star->getTag() == 1 ? 0 : (star->getTag() == 2 ? 1 : 2);
    if (engine::Sprite* grey = m_blackStars[slot]) {
        m_blackStars[slot] = nullptr;
        grey->removeFromParent(true);
    }
}
