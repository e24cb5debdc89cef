#pragma once
// Shared set-up of the Puzzle play layer tests: a headless driver, the
// fixture pack in its writable folder, a level and path file per test, and
// a look inside the layer (its chains, shooter and flags).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/GameModes.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Ptr.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/LevelFactoryRapid.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "tests/support/PuzzleFixtures.h"
#include "tests/support/ServiceReset.h"

// Read and write access to the layer's state for the tests.
struct PuzzleGameLayerTestAccess {
    using BallArray = PuzzleGameLayer::BallArray;
    static BallArray* chain(PuzzleGameLayer* l, const std::string& t) { return l->chainOf(t); }
    static BallArray* shootBalls(PuzzleGameLayer* l) { return l->m_shootBalls.get(); }
    static Ball* current(PuzzleGameLayer* l) { return l->m_currentBall; }
    static Ball* next(PuzzleGameLayer* l) { return l->m_nextBall; }
    static engine::Sprite* shooter(PuzzleGameLayer* l) { return l->m_shooter; }
    static float angle(PuzzleGameLayer* l) { return l->m_shooterAngle; }
    static Path* track(PuzzleGameLayer* l, const std::string& t) { return l->trackOf(t); }
    static int trackLength(PuzzleGameLayer* l, const std::string& t) { return l->trackLength(t); }
    static engine::Vec2 point(PuzzleGameLayer* l, const std::string& t, int i) { return l->pointAt(t, i); }
    static int rollInCount(PuzzleGameLayer* l) { return l->m_rollInCount; }
    static int& combCount(PuzzleGameLayer* l) { return l->m_combCount; }
    static int& score(PuzzleGameLayer* l) { return l->m_score; }
    static int& levelScore(PuzzleGameLayer* l) { return l->m_levelScore; }
    static int& backSteps(PuzzleGameLayer* l) { return l->m_backSteps; }
    static int mapIndex(PuzzleGameLayer* l) { return l->m_mapIndex; }
    static bool singleTexture(PuzzleGameLayer* l) { return l->m_isSingleTexture; }
    static bool shotLocked(PuzzleGameLayer* l) { return l->m_isShotLocked; }
    static bool swapping(PuzzleGameLayer* l) { return l->m_isSwapping; }
    static bool rollOut(PuzzleGameLayer* l) { return l->m_isRollOut; }
    static bool exitOneOpen(PuzzleGameLayer* l) { return l->m_isExitOneOpen; }
    static bool exitTwoOpen(PuzzleGameLayer* l) { return l->m_isExitTwoOpen; }
    static engine::Sprite* exitOne(PuzzleGameLayer* l) { return l->m_exitOne; }
    static engine::Sprite* exitTwo(PuzzleGameLayer* l) { return l->m_exitTwo; }
    static const std::map<std::string, int>& backIndexes(PuzzleGameLayer* l) { return l->m_backIndexes; }
    static const std::map<std::string, int>& pathSteps(PuzzleGameLayer* l) { return l->m_pathSteps; }
    static BallArray* attracted(PuzzleGameLayer* l, const std::string& t) {
        auto it = l->m_attractedBalls.find(t);
        return it == l->m_attractedBalls.end() ? nullptr : it->second.get();
    }
    static std::map<std::string, int>& backIndexesOf(PuzzleGameLayer* l) { return l->m_backIndexes; }
    // Makes moving and ahead the track's pair waiting for room, as an
    // insertion does.
    static void setPushPair(PuzzleGameLayer* l, const std::string& t, Ball* moving, Ball* ahead) {
        engine::Ptr<BallArray> pair(BallArray::create());
        pair->append(moving);
        pair->append(ahead);
        l->m_pushPairs[t] = pair;
    }
    static BallArray* pushPair(PuzzleGameLayer* l, const std::string& t) {
        auto it = l->m_pushPairs.find(t);
        return it == l->m_pushPairs.end() ? nullptr : it->second.get();
    }
    static int insertingCount(PuzzleGameLayer* l) { return l->m_insertingBalls->count(); }
    static bool& backSkill(PuzzleGameLayer* l) { return l->m_isBackSkill; }
    static int& backSkillTicksOne(PuzzleGameLayer* l) { return l->m_backSkillTicksOne; }
    static std::array<engine::Sprite*, 3>& mapStars(PuzzleGameLayer* l) { return l->m_mapStars; }
    static std::array<bool, 3>& starReady(PuzzleGameLayer* l) { return l->m_isMapStarReady; }
    static std::array<int64_t, 3>& starTimes(PuzzleGameLayer* l) { return l->m_mapStarTimes; }
    static std::array<bool, 3>& starDone(PuzzleGameLayer* l) { return l->m_isStarDone; }
    static engine::SpriteBatchNode* batch(PuzzleGameLayer* l) { return l->m_ballBatch; }
    static const std::set<int>& boardColors(PuzzleGameLayer* l) { return l->m_boardColors; }
    static void rebuildBoardColors(PuzzleGameLayer* l) { l->rebuildBoardColors(); }

    // Replaces the chain of track t by balls of the given colours at the
    // given track indices (chain order: index 0 first). Balls join the
    // layer's batch like fed balls.
    static void setChain(PuzzleGameLayer* l, const std::string& t, const std::vector<std::pair<int, int>>& balls) {
        engine::Ptr<BallArray> array(BallArray::create());
        if (BallArray* old = l->chainOf(t)) {
            for (Ball* b : *old) b->setVisible(false);
        }
        for (const auto& [colour, index] : balls) {
            Ball* b = Ball::randomBall(static_cast<BubbleTypes>(colour), 0.f, 0.f);
            b->setPathPosition(l->pointAt(t, index), index);
            b->attachToNode(l->m_ballBatch, 22);
            array->append(b);
        }
        l->m_pathBalls[t] = array;
    }
    // Stops the roll drivers and the roll-in so a test moves the chains
    // alone; the other callbacks keep running.
    static void holdDrivers(PuzzleGameLayer* l) {
        l->unschedule(&PuzzleGameLayer::ballRollIn);
        l->stopSagaRollDriver(PuzzleGameLayer::PATH_ONE);
        l->stopSagaRollDriver(PuzzleGameLayer::PATH_TWO);
        // The level check would start the fast feed of a short chain.
        l->unschedule(&PuzzleGameLayer::checkStar);
        l->m_isRollIn = false;
    }
    static void setCurrentColour(PuzzleGameLayer* l, int colour) {
        Ball* b = l->m_currentBall;
        Ball* fresh = Ball::randomBall(static_cast<BubbleTypes>(colour), b->mX, b->mY);
        fresh->attachToNode(l->m_ballBatch, 22);
        b->setVisible(false);
        l->m_currentBall = fresh;
    }
};

using Access = PuzzleGameLayerTestAccess;

// The track indices of a chain, index 0 first.
inline std::vector<int> indicesOf(PuzzleGameLayer::BallArray* chain) {
    std::vector<int> out;
    if (chain) {
        for (Ball* b : *chain) out.push_back(b->pathIndex);
    }
    return out;
}

inline std::vector<int> coloursOf(PuzzleGameLayer::BallArray* chain) {
    std::vector<int> out;
    if (chain) {
        for (Ball* b : *chain) out.push_back(b->type);
    }
    return out;
}

class PuzzleLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameServices();
        m_root = driver.writablePath() + "/pack";
        ASSERT_TRUE(testing_support::writePuzzleAssets(m_root));
        testing_support::useSearchRoot(m_root);
        Layout::init();
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        std::srand(20240601u);
    }
    void TearDown() override {
        // Pending call-backs hold their scene; stop them before the context goes.
        if (engine::Scene* scene = driver.director().getRunningScene()) scene->cleanup();
        driver.director().purge();
        testing_support::resetGameServices();
    }

    // Writes the level and its tracks, builds the layer in a running scene
    // and plays the scene's first frame.
    PuzzleGameLayer* start(const testing_support::LevelPlan& plan,
                           const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        EXPECT_TRUE(testing_support::writePathFile(m_root, plan.pathId, tracks));
        EXPECT_TRUE(testing_support::writeLevelFile(m_root, plan));
        m_level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, plan.id);
        engine::Scene* scene = engine::Scene::create();
        PuzzleGameLayer* layer = PuzzleGameLayer::create(m_level.get());
        scene->addChild(layer);
        driver.runScene(scene);
        return layer;
    }

    // Plays frames until the roll-in has ended (at most limit frames).
    void finishRollIn(PuzzleGameLayer* layer, int limit = 600) {
        for (int i = 0; i < limit && layer->getIsRollIn(); ++i) driver.step();
        ASSERT_FALSE(layer->getIsRollIn());
    }

    engine::HeadlessDriver driver;
    std::string m_root;
    engine::Ptr<Level> m_level;
};
