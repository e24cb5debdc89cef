// The map stars of a Puzzle level: they come up as the score passes a
// quarter, a half and three quarters of the target, fly in to a star point,
// and are collected by a shot or break once their time is up.
#include <cmath>
#include <string>

#include "core/GameConfig.h"
#include "core/Layout.h"
#include "engine/actions/CallbackActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/MapNPC.h"
#include "modes/chain/MapStarFlight.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleSceneBridge.h"

namespace {

// Lies between the ballZ (22) and praiseZ (31) of kPuzzleRules.
constexpr int kStarZ = 26;

}  // namespace

// ---- stars coming up ----------------------------------------------------------------------------

void PuzzleGameLayer::updateMapStars() {
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    // Percentages of the score bar, which the bridge reports. The test is strict, so a bar at
    // exactly 25 brings up nothing yet, and one pass can place several stars: a jump from 20 to 60
    // places stars 1 and 2 together. A filled m_mapStars slot keeps a star from being placed
    // twice, and m_isStarDone keeps it from coming back once it is collected or broken.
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
    void (PuzzleGameLayer::*landed)(engine::Node*) = k == 1   ? &PuzzleGameLayer::firstStarMoveFinished
                                                     : k == 2 ? &PuzzleGameLayer::secondStarMoveFinished
                                                              : &PuzzleGameLayer::thirdStarMoveFinished;
    engine::Sprite* star = MapStarFlight::flyIn(this, k, m_starPoints, kStarZ, m_rules.layerName,
                                                [this, landed](engine::Node* node) { (this->*landed)(node); });
    // With no star to fly in, the slot is closed as not collected; otherwise updateMapStars would
    // try again on every call.
    if (!star) {
        m_isStarDone[slot] = true;
        m_collectStarMap[k] = false;
        return;
    }
    // The slot is taken at take-off, but m_isMapStarReady turns true only on landing, so a star
    // still flying in cannot be collected. Its time also runs from take-off.
    m_mapStars[slot] = star;
    m_mapStarTimes[slot] = getPlayClock();
}

// ---- collected or broken -------------------------------------------------------------------------

bool PuzzleGameLayer::collectStarIfHit(Ball* ball) {
    const int ys = Layout::SECOND_STAR_BLACK_Y;
    const int xs[3] = {Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X, Layout::THIRD_STAR_BLACK_X};
    for (size_t k = 0; k < 3; ++k) {
        engine::Sprite* star = m_mapStars[k];
        // Three conditions must hold: the star is out, it has landed and its box meets the ball's.
        // The first match returns, so one call collects at most one star even where two overlap.
        if (!star || !m_isMapStarReady[k] || !boxOf(star).intersects(boxOf(ball))) continue;
        starTaken(ball, star);
        showScore(300, star->getPosition());
        MapStarFlight::toSlot(star, engine::Vec2(static_cast<float>(xs[k]), static_cast<float>(ys)),
                              engine::CallFuncN::create([this](engine::Node* node) { starMoveFinished(node); }));
        m_stars += 1;
        // Emptied while the star is still flying to the bar, so that it can neither be hit again
        // nor expire on the way.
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
        // A star placed at play-clock second 40 is left alone up to 55 and breaks from 56 on.
        if (!star || now < m_mapStarTimes[k] + 16) continue;
        MapStarFlight::toSlot(star, engine::Vec2(static_cast<float>(xs[k]), static_cast<float>(ys)),
                              engine::CallFuncN::create([this](engine::Node* node) { starBrokenMoveFinished(node); }));
        m_mapStars[k] = nullptr;
        m_isStarDone[k] = true;
        m_collectStarMap[static_cast<int>(k) + 1] = false;
    }
}

// ---- star flights ---------------------------------------------------------------------------

void PuzzleGameLayer::firstStarMoveFinished(engine::Node*) { m_isMapStarReady[0] = true; }

void PuzzleGameLayer::secondStarMoveFinished(engine::Node*) { m_isMapStarReady[1] = true; }

void PuzzleGameLayer::thirdStarMoveFinished(engine::Node*) { m_isMapStarReady[2] = true; }

void PuzzleGameLayer::starMoveFinished(engine::Node* node) { MapStarFlight::settle(node, "star_001.png"); }

void PuzzleGameLayer::starBrokenMoveFinished(engine::Node* node) {
    engine::Sprite* star = MapStarFlight::settle(node, "star_broken.png");
    if (!star) return;
    const size_t slot = MapStarFlight::slotOf(star);
    // Slots 0, 1 and 2 hold the left, middle and right grey stars, the same order as map stars 1
    // to 3. The pointer is cleared before removal because the node may not outlive it.
    if (engine::Sprite* grey = m_blackStars[slot]) {
        m_blackStars[slot] = nullptr;
        grey->removeFromParent(true);
    }
}
