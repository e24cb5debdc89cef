// The map stars of a Challenge level: they come up as the reached goal
// units pass a quarter, a half and three quarters of all units, fly in to a
// star point, and are collected by a shot or break 16 s after they came up.
// Their clock runs on while the level is paused.
#include <algorithm>
#include <utility>

#include "core/AnimationFactory.h"
#include "core/AudioManager.h"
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
#include "engine/services/Clock.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalSceneBridge.h"

namespace {

constexpr int kStarZ = 26;
constexpr int64_t kStarLife = 16;

std::function<int64_t()>& starClock() {
    static std::function<int64_t()> clock;
    return clock;
}

// Where map star k (0 to 2) comes to rest in the HUD's star row.
engine::Vec2 slotOf(size_t k) {
    const int xs[3] = {Layout::FIRST_GOAL_STAR_BLACK_X, Layout::SECOND_GOAL_STAR_BLACK_X,
                       Layout::THIRD_GOAL_STAR_BLACK_X};
    const int ys[3] = {Layout::FIRST_GOAL_STAR_BLACK_Y, Layout::SECOND_GOAL_STAR_BLACK_Y,
                       Layout::THIRD_GOAL_STAR_BLACK_Y};
    return {static_cast<float>(xs[k]), static_cast<float>(ys[k])};
}

// A pulse after 0.2 s and, meanwhile, the 1 s flight to the star's slot.
void flyToSlot(engine::Sprite* star, size_t k, engine::CallFuncN* landed) {
    engine::ScaleBy* grow = engine::ScaleBy::create(0.2f, 1.2f);
    star->runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), grow, grow->reverse()));
    star->runAction(engine::Sequence::create(engine::MoveTo::create(1.0f, slotOf(k)), landed));
}

}  // namespace

void GoalGameLayer::setStarClock(std::function<int64_t()> clock) { starClock() = std::move(clock); }

int64_t GoalGameLayer::starClockSeconds() { return starClock() ? starClock()() : engine::steadySeconds(); }

// ---- stars coming up ----------------------------------------------------------------------------

void GoalGameLayer::updateMapStars() {
    GoalSceneBridge* bridge = GoalSceneBridge::sharedInstance();
    const int all = bridge->getAllGoalNums();
    const int reached = bridge->getReachGoalNums();
    const int thresholds[3] = {all / 4, all / 2, (3 * all) / 4};
    for (int k = 1; k <= 3; ++k) {
        const size_t slot = static_cast<size_t>(k - 1);
        if (reached > thresholds[slot] && !m_isRollIn && !m_starSprites[slot] && !m_starDone[slot]) placeMapStar(k);
    }
}

void GoalGameLayer::placeMapStar(int k) {
    const size_t slot = static_cast<size_t>(k - 1);
    // Star 1 takes one of the first three points, star 2 one of the first
    // two left, star 3 the first left; the points taken by 1 and 2 go.
    const int reach = k == 1 ? 2 : (k == 2 ? 1 : 0);
    const int last = std::min(reach, static_cast<int>(m_starPoints.size()) - 1);
    engine::Sprite* star = last >= 0 ? engine::Sprite::createWithSpriteFrameName("large_star.png") : nullptr;
    if (!star) {
        engine::log("[GoalGameLayer] map star %d cannot be placed (%d star points left)", k,
                    static_cast<int>(m_starPoints.size()));
        m_starDone[slot] = true;
        return;
    }
    const int pick = last > 0 ? GameUtils::random(0, last) : 0;
    const engine::Vec2 point = m_starPoints[static_cast<size_t>(pick)];
    if (k < 3) m_starPoints.erase(m_starPoints.begin() + pick);

    m_starSprites[slot] = star;
    const engine::Size& size = star->getContentSize();
    const int halfW = static_cast<int>(size.width) / 2;
    const int halfH = static_cast<int>(size.height) / 2;
    addChild(star, kStarZ, k);
    star->setPosition(static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT));
    star->setScale(3.0f);
    star->runAction(engine::ScaleTo::create(0.8f, 1.0f));
    void (GoalGameLayer::*landed)(engine::Node*) = k == 1   ? &GoalGameLayer::firstStarMoveFinished
                                                   : k == 2 ? &GoalGameLayer::secondStarMoveFinished
                                                            : &GoalGameLayer::thirdStarMoveFinished;
    star->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.7f, engine::Vec2(point.x + static_cast<float>(halfW), point.y - static_cast<float>(halfH))),
        engine::CallFuncN::create([this, landed](engine::Node* node) { (this->*landed)(node); })));
    if (engine::Animation* coin = AnimationFactory::createCoinAnimation()) {
        if (engine::Animate* spin = engine::Animate::create(coin)) star->runAction(engine::RepeatForever::create(spin));
    }
    m_starShownAt[slot] = starClockSeconds();
}

// ---- collected or broken -------------------------------------------------------------------------

bool GoalGameLayer::collectStarIfHit(Ball* ball) {
    for (size_t k = 0; k < 3; ++k) {
        engine::Sprite* star = m_starSprites[k];
        if (!star || !m_starReady[k] || !boxOf(star).intersects(boxOf(ball))) continue;
        AudioManager::playStar();
        stopTrail(ball);
        if (engine::ParticleSystem* burst = getClearParticle(ball->type)) {
            burst->setPosition(star->getPosition());
            burst->resetSystem();
        }
        addToScore(300);
        flyToSlot(star, k, engine::CallFuncN::create([this](engine::Node* node) { starMoveFinished(node); }));
        m_starSprites[k] = nullptr;
        m_starDone[k] = true;
        m_stars += 1;
        m_collectStarMap[static_cast<int>(k) + 1] = true;
        return true;
    }
    return false;
}

void GoalGameLayer::breakExpiredStars() {
    const int64_t now = starClockSeconds();
    for (size_t k = 0; k < 3; ++k) {
        engine::Sprite* star = m_starSprites[k];
        if (!star || now < m_starShownAt[k] + kStarLife) continue;
        flyToSlot(star, k, engine::CallFuncN::create([this](engine::Node* node) { starBrokenMoveFinished(node); }));
        m_starSprites[k] = nullptr;
        m_starDone[k] = true;
        m_collectStarMap[static_cast<int>(k) + 1] = false;
    }
}

// ---- star flights ---------------------------------------------------------------------------

void GoalGameLayer::firstStarMoveFinished(engine::Node*) { m_starReady[0] = true; }

void GoalGameLayer::secondStarMoveFinished(engine::Node*) { m_starReady[1] = true; }

void GoalGameLayer::thirdStarMoveFinished(engine::Node*) { m_starReady[2] = true; }

void GoalGameLayer::starMoveFinished(engine::Node* node) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return;
    star->stopAllActions();
    star->setSpriteFrame("star_001.png");
    star->setScale(0.55f);
}

void GoalGameLayer::starBrokenMoveFinished(engine::Node* node) {
    auto* star = dynamic_cast<engine::Sprite*>(node);
    if (!star) return;
    star->stopAllActions();
    star->setSpriteFrame("star_broken.png");
    star->setScale(0.55f);
    // The broken star takes its slot's place.
    const size_t slot = star->getTag() == 1 ? 0 : (star->getTag() == 2 ? 1 : 2);
    if (engine::Sprite* grey = m_starSlots[slot]) {
        m_starSlots[slot] = nullptr;
        grey->removeFromParent(true);
    }
}
