// The first 30 seconds of a level with scripted shots: whenever nothing is
// moving into a chain, pushing room, closing a gap or recoiling, no two
// neighbouring chain balls overlap. A ball lands on the point fixed when it
// hit, while the chain behind it may have rolled on meanwhile: until the
// roll driver's next push closes them up, the two stand a little closer
// than one spacing, never by more than the driver's steps during the move.
#include "tests/modes/puzzle/PuzzleLayerTestKit.h"

#include <algorithm>

using testing_support::LevelPlan;

namespace {

const char* P1 = PuzzleGameLayer::PATH_ONE;

bool motionUnderWay(PuzzleGameLayer* layer) {
    if (Access::insertingCount(layer) > 0 || Access::backSteps(layer) >= 1) return true;
    for (const char* t : {PuzzleGameLayer::PATH_ONE, PuzzleGameLayer::PATH_TWO}) {
        PuzzleGameLayer::BallArray* pair = Access::pushPair(layer, t);
        PuzzleGameLayer::BallArray* gaps = Access::attracted(layer, t);
        if ((pair && pair->count() == 2) || (gaps && !gaps->empty())) return true;
    }
    return false;
}

}  // namespace

TEST_F(PuzzleLayerTest, ThirtySecondsOfScriptedShotsNeverLeaveOverlappingBalls) {
    LevelPlan plan;
    plan.speed = 100;
    plan.colours = {{1, 25}, {2, 25}, {3, 25}, {4, 25}};
    // Long enough that the growing chain (nothing is removed yet) is still
    // on its track after 30 seconds.
    PuzzleGameLayer* layer = start(plan, {testing_support::snakeTrack("path1", 1080.f, 6)});
    PuzzleGameLayer::BallArray* chain = Access::chain(layer, P1);

    int shots = 0;
    int checkedFrames = 0;
    // The driver ticks every 0.1 s: the insert move of 0.16 s spans at most
    // two of its one-index steps, and the next tick comes within 6 frames.
    const int settleFrames = 7;
    const int settleSlack = 2;
    int lastLanding = -settleFrames - 1;
    std::vector<engine::Ptr<Ball>> fired;
    std::vector<bool> landed;
    const int frames = 30 * 60;
    for (int frame = 0; frame < frames; ++frame) {
        // A shot every 0.75 s once the chain has rolled in: every other one at
        // a chain ball, the rest down into the empty bottom of the screen.
        if (frame % 45 == 0 && !layer->getIsRollIn() && !layer->getIsExitClosed() && chain->count() > 0) {
            engine::Vec2 target(320.f, 0.f);
            if (shots % 2 == 0) {
                Ball* aim = chain->at((shots * 7) % chain->count());
                target = engine::Vec2(aim->mX, aim->mY);
            }
            Ball* ball = Access::current(layer);
            layer->shoot(target.x, target.y);
            if (Access::current(layer) != ball) {
                fired.emplace_back(ball);
                landed.push_back(false);
            }
            ++shots;
        }
        driver.step();
        for (size_t i = 0; i < fired.size(); ++i) {
            if (!landed[i] && chain->contains(fired[i].get())) {
                landed[i] = true;
                lastLanding = frame;
            }
        }
        if (motionUnderWay(layer)) continue;
        ++checkedFrames;
        const int least = frame - lastLanding <= settleFrames ? Layout::BALL_RADIUS - settleSlack : Layout::BALL_RADIUS;
        const std::vector<int> at = indicesOf(chain);
        for (size_t i = 1; i < at.size(); ++i) {
            ASSERT_GE(at[i] - at[i - 1], least) << "frame " << frame << ", chain index " << i << " of " << at.size();
        }
    }
    EXPECT_GE(fired.size(), 35u);
    EXPECT_GT(checkedFrames, frames / 2);
    // The shots at the chain went in; the others flew off the screen.
    const auto inserted = std::count(landed.begin(), landed.end(), true);
    EXPECT_GE(inserted, static_cast<long>(fired.size() / 2) - 1);
    EXPECT_FALSE(layer->getIsExitClosed());
}
