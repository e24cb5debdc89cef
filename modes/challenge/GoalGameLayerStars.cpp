// The map stars of a Challenge level: they come up as the reached goal
// units pass a quarter, a half and three quarters of all units, fly in to a
// star point, and are collected by a shot or break 16 s after they came up.
// Their clock runs on while the level is paused.
#include <utility>

#include "core/Layout.h"
#include "engine/actions/CallbackActions.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Clock.h"
#include "modes/chain/MapStarFlight.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalSceneBridge.h"

namespace {

constexpr int kStarZ = 26;
constexpr int64_t kStarLife = 16;

// The function-local static is built on first use and handed out by reference, so setStarClock and
// starClockSeconds work on the same object; it is empty until a clock is set.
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

}  // namespace

void GoalGameLayer::setStarClock(std::function<int64_t()> clock) { starClock() = std::move(clock); }

// An empty function falls back to the engine's steady seconds. Both the moment a star came up and
// the expiry check read this, so a clock exchanged while a star is up makes the two times
// incomparable.
int64_t GoalGameLayer::starClockSeconds() { return starClock() ? starClock()() : engine::steadySeconds(); }

// ---- stars coming up ----------------------------------------------------------------------------

void GoalGameLayer::updateMapStars() {
    GoalSceneBridge* bridge = GoalSceneBridge::sharedInstance();
    const int all = bridge->getAllGoalNums();
    const int reached = bridge->getReachGoalNums();
    // Integer division rounds down and the test below is strictly greater: with 10 units the
    // thresholds are 2, 5 and 7, so the stars come up at 3, 6 and 8 reached units.
    const int thresholds[3] = {all / 4, all / 2, (3 * all) / 4};
    for (int k = 1; k <= 3; ++k) {
        const size_t slot = static_cast<size_t>(k - 1);
        // A star on the map or already finished is not placed again, and none comes up during the
        // roll-in. One call can place several stars when the reached count jumps past more than
        // one threshold.
        if (reached > thresholds[slot] && !m_isRollIn && !m_starSprites[slot] && !m_starDone[slot]) placeMapStar(k);
    }
}

// k runs from 1 to 3 while the arrays count from 0. The landing handler is picked here because
// each one marks a fixed slot as ready.
void GoalGameLayer::placeMapStar(int k) {
    const size_t slot = static_cast<size_t>(k - 1);
    void (GoalGameLayer::*landed)(engine::Node*) = k == 1   ? &GoalGameLayer::firstStarMoveFinished
                                                   : k == 2 ? &GoalGameLayer::secondStarMoveFinished
                                                            : &GoalGameLayer::thirdStarMoveFinished;
    engine::Sprite* star = MapStarFlight::flyIn(this, k, m_starPoints, kStarZ, m_rules.layerName,
                                                [this, landed](engine::Node* node) { (this->*landed)(node); });
    if (!star) {
        // Without a sprite the slot counts as finished; otherwise updateMapStars would try the
        // flight again on each later call.
        m_starDone[slot] = true;
        return;
    }
    m_starSprites[slot] = star;
    // The life starts at take-off, so the flight in uses up part of the 16 seconds.
    m_starShownAt[slot] = starClockSeconds();
}

// ---- collected or broken -------------------------------------------------------------------------

bool GoalGameLayer::collectStarIfHit(Ball* ball) {
    for (size_t k = 0; k < 3; ++k) {
        engine::Sprite* star = m_starSprites[k];
        // A star still flying in has no ready mark and cannot be hit. The first hit returns, so
        // one call collects at most one star.
        if (!star || !m_starReady[k] || !boxOf(star).intersects(boxOf(ball))) continue;
        starTaken(ball, star);
        addToScore(300);
        MapStarFlight::toSlot(star, slotOf(k),
                              engine::CallFuncN::create([this](engine::Node* node) { starMoveFinished(node); }));
        // The slot lets go of the sprite while it flies to the HUD, so neither a second ball nor
        // the expiry check can take it again.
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
        // The limit itself counts as expired: a star shown at second 100 stays at 115 and breaks
        // at 116. The ready mark is not asked for here.
        if (!star || now < m_starShownAt[k] + kStarLife) continue;
        MapStarFlight::toSlot(star, slotOf(k),
                              engine::CallFuncN::create([this](engine::Node* node) { starBrokenMoveFinished(node); }));
        m_starSprites[k] = nullptr;
        m_starDone[k] = true;
        // The map's keys run from 1 to 3, one above the array index; false records a broken star,
        // true a collected one.
        m_collectStarMap[static_cast<int>(k) + 1] = false;
    }
}

// ---- star flights ---------------------------------------------------------------------------

void GoalGameLayer::firstStarMoveFinished(engine::Node*) { m_starReady[0] = true; }

void GoalGameLayer::secondStarMoveFinished(engine::Node*) { m_starReady[1] = true; }

void GoalGameLayer::thirdStarMoveFinished(engine::Node*) { m_starReady[2] = true; }

void GoalGameLayer::starMoveFinished(engine::Node* node) {
    if (engine::Sprite* star = MapStarFlight::settle(node, "star_001.png")) star->setScale(0.55f);
}

void GoalGameLayer::starBrokenMoveFinished(engine::Node* node) {
    engine::Sprite* star = MapStarFlight::settle(node, "star_broken.png");
    if (!star) return;
    star->setScale(0.55f);
    // The broken star takes its slot's place.
    const size_t slot = MapStarFlight::slotOf(star);
    if (engine::Sprite* grey = m_starSlots[slot]) {
        // The member is cleared before the node is removed, so it does not keep pointing at a
        // removed sprite.
        m_starSlots[slot] = nullptr;
        grey->removeFromParent(true);
    }
}
