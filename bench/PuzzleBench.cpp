// Puzzle, Arcade and Challenge play logic: one frame of every callback of the mode's
// chain layer (both roll drivers ticking, gap and push checks, the flight
// of three balls with their hit tests, the recoil step, the cover and level
// checks) on two tracks, without drawing, as share_of_frame (of 1/60 s).
// Variants: balls in flight far from the chains or just beside them, and
// the growth of the frame with 60 to 480 balls a track, which stays linear
// (aim at 480: under 0.2 % of the frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/Repeated.h"
#include "core/AssetsHelper.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Scene.h"
#include "model/LevelFactoryRapid.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/challenge/GoalGameLayer.h"
#include "model/TypeNums.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "tests/support/PuzzleFixtures.h"

// Sets up the chains and the flying balls of the measured frame.
struct ChainGameLayerTestAccess {
    static void setChain(ChainGameLayer* l, const std::string& t, int balls) {
        engine::Ptr<ChainGameLayer::BallArray> array(ChainGameLayer::BallArray::create());
        if (ChainGameLayer::BallArray* old = l->chainOf(t)) {
            for (Ball* b : *old) b->removeFromParent(true);
        }
        for (int i = 0; i < balls; ++i) {
            const int index = 24 + 24 * i;
            Ball* b = Ball::randomBall(static_cast<BubbleTypes>(1 + i % 4), 0.f, 0.f);
            b->setPathPosition(l->pointAt(t, index), index);
            b->attachToNode(l->m_ballBatch, l->rules().ballZ);
            array->append(b);
        }
        l->m_pathBalls[t] = array;
    }
    static void launch(ChainGameLayer* l, int count) {
        while (l->m_shootBalls->count() < count) {
            Ball* b = Ball::randomBall(BUBBLE_TYPE_B, 100.f, 0.f);
            b->attachToNode(l->m_ballBatch, l->rules().ballZ);
            b->setRadian(0.f);
            l->m_shootBalls->append(b);
        }
    }
    // The flying balls cross the screen again and again along the rows
    // given, one ball a row.
    static void keepFlying(ChainGameLayer* l, const std::vector<float>& rows, float fromX, float toX) {
        size_t i = 0;
        for (Ball* b : *l->m_shootBalls) {
            const float y = rows[i++ % rows.size()];
            if (b->mX > toX || b->mY != y) b->setMXY(fromX, y);
        }
    }
    static int flying(ChainGameLayer* l) { return l->m_shootBalls->count(); }
    // Some points scored, so the goal HUD compares the tally every frame.
    static void setScore(ChainGameLayer* l, int score) { l->m_score = score; }
    static void frame(ChainGameLayer* l, float dt) {
        l->runMapExitAnimation(dt);
        l->attractPath(dt);
        l->cheackPushCollisionPath(dt);
        l->shootBall(dt);
        l->goBackSomeStepsPath(dt);
        l->collision(dt);
        l->checkStar(dt);
        l->ballRollDriverPathOne(dt);
        l->ballRollDriverPathTwo(dt);
    }
};

namespace {

constexpr double kBudget = 1.0 / 60.0;

// A track of five rows from topY down, gap apart, on the screen's upper
// half; a longer track goes on in more blocks of five rows off to the right
// of the screen, at the same heights, so any number of balls stays far from
// the lower half. Long enough for balls balls 24 track points apart.
testing_support::TrackPlan rowTrack(const std::string& name, float topY, int balls, float left, float gap) {
    // About 560 track units a row hold a ball every 47 units.
    const int rows = std::max(5, balls * 48 / 560 + 2);
    testing_support::TrackPlan track{name, {}};
    for (int r = 0; r < rows; ++r) {
        const float y = topY - gap * static_cast<float>(r % 5);
        const float x = left + 1000.f * static_cast<float>(r / 5);
        const bool rightward = r % 2 == 0;
        track.control.push_back({x + (rightward ? 40.f : 600.f), y});
        track.control.push_back({x + (rightward ? 600.f : 40.f), y});
    }
    return track;
}

// Where the three balls fly, and the chains' rows.
struct Flight {
    std::vector<float> rows{250.f, 300.f, 350.f};  // the empty lower half
    float fromX = 100.f, toX = 540.f;
    float rowGap = 100.f;     // of the chains' rows
    float secondLeft = 0.f;   // where the second track's rows start
};

template <class Layer>
void measureFrames(benchmark::State& state, GameModes mode, int balls = 60, const Flight& flight = Flight(),
                   const std::function<void(Level*)>& shape = {}) {
    engine::HeadlessDriver driver;
    const std::string root = driver.writablePath() + "/pack";
    testing_support::writePuzzleAssets(root);
    testing_support::useSearchRoot(root);
    Layout::init();
    AssetsHelper::init();
    AssetsHelper::loadGameScene();
    std::srand(7u);

    testing_support::LevelPlan plan;
    testing_support::writePathFile(root, plan.pathId,
                                   {rowTrack("path1", 1080.f, balls, 0.f, flight.rowGap),
                                    rowTrack("path2", 1030.f, balls, flight.secondLeft, flight.rowGap)});
    plan.modeFolder = mode == GAME_MODE_ARCADE ? "arcade" : "puzzle";
    testing_support::writeLevelFile(root, plan);
    engine::Ptr<Level> level(LevelFactoryRapid::createLevel(mode == GAME_MODE_ARCADE ? mode : GAME_MODE_PUZZLE, plan.id));
    if (shape) shape(level.get());
    engine::Scene* scene = engine::Scene::create();
    Layer* layer = Layer::create(level.get());
    scene->addChild(layer);
    driver.runScene(scene);
    for (int i = 0; i < 600 && layer->getIsRollIn(); ++i) driver.step();
    // From here on only the measured calls move the level.
    layer->pausePlay();
    if (shape) ChainGameLayerTestAccess::setScore(layer, 1);

    using Access = ChainGameLayerTestAccess;
    const float dt = static_cast<float>(kBudget);
    double total = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames % 200 == 0) {
            // The drivers advance and feed the chains each frame: put them
            // back before they reach their exits.
            Access::setChain(layer, ChainGameLayer::PATH_ONE, balls);
            Access::setChain(layer, ChainGameLayer::PATH_TWO, balls);
            Access::launch(layer, 3);
            engine::AutoreleasePool::current().drain();
        }
        Access::keepFlying(layer, flight.rows, flight.fromX, flight.toX);
        const auto t0 = std::chrono::steady_clock::now();
        Access::frame(layer, dt);
        engine::AutoreleasePool::current().drain();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    state.counters["share_of_frame"] = total / static_cast<double>(state.iterations()) / kBudget;
    // The frame measured what it claims: three balls still in flight.
    if (ChainGameLayerTestAccess::flying(layer) != 3) state.SkipWithError("a flying ball left the flight");
}
void BM_PuzzlePlayLogicTwoTracks60BallsThreeInFlight(benchmark::State& state) {
    measureFrames<PuzzleGameLayer>(state, GAME_MODE_PUZZLE);
}
BENCHMARK(BM_PuzzlePlayLogicTwoTracks60BallsThreeInFlight)->Apply(bench::withMin);

// The same frame with the flying balls between the rows of the first chain,
// 70 units from the balls on either side and clear of the bends: just
// beyond the hit test's reach (at 55 they are caught), so every chain ball
// is tested as it is when a shot closes in, and none is hit. The second
// track lies off to the right, so as not to fill the space between rows.
void BM_PuzzlePlayLogicTwoTracks60BallsFlyingBesideTheChains(benchmark::State& state) {
    measureFrames<PuzzleGameLayer>(state, GAME_MODE_PUZZLE, 60, {{1010.f, 870.f, 730.f}, 160.f, 480.f, 140.f, 4000.f});
}
BENCHMARK(BM_PuzzlePlayLogicTwoTracks60BallsFlyingBesideTheChains)->Apply(bench::withMin);

// Growth: 60 to 480 balls a track, the flying balls far from them.
void BM_PuzzlePlayLogicGrowth(benchmark::State& state) {
    measureFrames<PuzzleGameLayer>(state, GAME_MODE_PUZZLE, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PuzzlePlayLogicGrowth)->Arg(60)->Arg(120)->Arg(240)->Arg(480)->Apply(bench::withMin);

void BM_ArcadePlayLogicTwoTracks60BallsThreeInFlight(benchmark::State& state) {
    measureFrames<ArcadeGameLayer>(state, GAME_MODE_ARCADE);
}
BENCHMARK(BM_ArcadePlayLogicTwoTracks60BallsThreeInFlight)->Apply(bench::withMin);

// Challenge: the same frame with the goal tally compared by the HUD every
// frame (three colour goals, two chain goals and a combo, none reached) and
// a time limit.
void BM_ChallengePlayLogicTwoTracks60BallsThreeInFlight(benchmark::State& state) {
    measureFrames<GoalGameLayer>(state, GAME_MODE_CHALLENGE, 60, Flight(), [](Level* level) {
        auto add = [](Level* l, bool chain, int type, int nums) {
            engine::Ptr<TypeNums> goal(new TypeNums());
            goal->release();
            goal->setType(type);
            goal->setNums(nums);
            if (chain) {
                l->addChainGoals(goal.get());
            } else {
                l->addBubbleGoals(goal.get());
            }
        };
        for (int colour = 1; colour <= 3; ++colour) add(level, false, colour, 1000);
        add(level, true, 3, 100);
        add(level, true, 5, 100);
        level->setCombGoal(50);
        level->setMaxTime(600);
    });
}
BENCHMARK(BM_ChallengePlayLogicTwoTracks60BallsThreeInFlight)->Apply(bench::withMin);

}  // namespace

int main(int argc, char** argv) { return bench::main(argc, argv, 5); }
