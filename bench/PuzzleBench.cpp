// Puzzle and Arcade play logic: one frame of every callback of the mode's
// chain layer (both roll drivers ticking, gap and push checks, the flight
// of three balls with their hit tests, the recoil step, the cover and level
// checks) on two tracks of 60 balls each, without drawing, as a share of
// the 1/60 s frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Scene.h"
#include "model/LevelFactoryRapid.h"
#include "modes/arcade/ArcadeGameLayer.h"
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
    // The flying balls cross the empty lower half of the screen, again and
    // again, far from every chain.
    static void keepFlying(ChainGameLayer* l) {
        float y = 250.f;
        for (Ball* b : *l->m_shootBalls) {
            if (b->mX > 540.f || b->mY != y) b->setMXY(100.f, y);
            y += 50.f;
        }
    }
    static int flying(ChainGameLayer* l) { return l->m_shootBalls->count(); }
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

template <class Layer>
void measureFrames(benchmark::State& state, GameModes mode) {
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
                                   {testing_support::snakeTrack("path1", 1080.f, 6),
                                    testing_support::snakeTrack("path2", 1050.f, 6)});
    plan.modeFolder = mode == GAME_MODE_PUZZLE ? "puzzle" : "arcade";
    testing_support::writeLevelFile(root, plan);
    engine::Ptr<Level> level(LevelFactoryRapid::createLevel(mode, plan.id));
    engine::Scene* scene = engine::Scene::create();
    Layer* layer = Layer::create(level.get());
    scene->addChild(layer);
    driver.runScene(scene);
    for (int i = 0; i < 600 && layer->getIsRollIn(); ++i) driver.step();
    // From here on only the measured calls move the level.
    layer->pausePlay();

    using Access = ChainGameLayerTestAccess;
    const float dt = static_cast<float>(kBudget);
    double total = 0.0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames % 200 == 0) {
            // The drivers advance and feed the chains each frame: put them
            // back before they reach their exits.
            Access::setChain(layer, ChainGameLayer::PATH_ONE, 60);
            Access::setChain(layer, ChainGameLayer::PATH_TWO, 60);
            Access::launch(layer, 3);
            engine::AutoreleasePool::current().drain();
        }
        Access::keepFlying(layer);
        const auto t0 = std::chrono::steady_clock::now();
        Access::frame(layer, dt);
        engine::AutoreleasePool::current().drain();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    state.counters["share_of_1/60s"] = total / static_cast<double>(state.iterations()) / kBudget;
    // The frame measured what it claims: three balls still in flight.
    if (ChainGameLayerTestAccess::flying(layer) != 3) state.SkipWithError("a flying ball left the flight");
}
void BM_PuzzlePlayFrameTwoTracks60BallsThreeInFlight(benchmark::State& state) {
    measureFrames<PuzzleGameLayer>(state, GAME_MODE_PUZZLE);
}
BENCHMARK(BM_PuzzlePlayFrameTwoTracks60BallsThreeInFlight);

void BM_ArcadePlayFrameTwoTracks60BallsThreeInFlight(benchmark::State& state) {
    measureFrames<ArcadeGameLayer>(state, GAME_MODE_ARCADE);
}
BENCHMARK(BM_ArcadePlayFrameTwoTracks60BallsThreeInFlight);

}  // namespace

BENCHMARK_MAIN();
