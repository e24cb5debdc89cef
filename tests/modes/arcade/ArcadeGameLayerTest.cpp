// The Arcade chain layer's own rules: the run score and its HUD report, a
// life taken once per rolled-out level, levels it cannot play, the hidden
// laser ball, the remaining-score show's end, and a short level played to
// its clear with aimed shots.
#include <cmath>

#include "core/Config.h"
#include "engine/base/Log.h"
#include "modes/arcade/ArcadeScene.h"
#include "tests/modes/chain/ChainLayerTestKit.h"

using testing_support::LevelPlan;

struct ArcadeGameLayerTestAccess {
    static engine::ParticleSystem* spark(ArcadeGameLayer* l) { return l->m_sparkParticle; }
    static engine::ParticleSystem* trackTwo(ArcadeGameLayer* l) { return l->m_trackTwoParticle; }
};

namespace {

const char* P1 = ChainGameLayer::PATH_ONE;

// Stands in for the play scene: counts the relay's level-end calls.
class SceneSpy : public ArcadeScene {
public:
    static SceneSpy* create() {
        auto* spy = new SceneSpy();
        // A layer is all the relay needs: the play scene's own set-up
        // would build a second level.
        spy->engine::Layer::init();
        spy->autorelease();
        return spy;
    }
    void levelCleared() override { ++calls; }
    int calls = 0;
};

}  // namespace

class ArcadeGameLayerTest : public ChainLayerTest {
protected:
    ArcadeGameLayer* arcade(const LevelPlan& plan = LevelPlan{},
                            const std::vector<testing_support::TrackPlan>& tracks = {testing_support::straightTrack()}) {
        return static_cast<ArcadeGameLayer*>(ready(Mode::Arcade, plan, tracks));
    }
};

TEST_F(ArcadeGameLayerTest, EveryPointCountsIntoTheRunScoreAndReachesTheHudThroughTheRelay) {
    GameConfig::setArcadeCurrentScore(1000);
    ArcadeGameLayer* layer = arcade();
    ASSERT_EQ(layer->getAllScore(), 1000u);
    // A link of the shot: its 100 count at once, the run's 60 on arrival.
    Core::linkCount(layer) = 1;
    Core::setChain(layer, P1, touchingBalls({1, 1, 1, 2}, 200));
    layer->clearCheack(P1, 0, true);
    EXPECT_EQ(layer->getScore(), 100);
    EXPECT_EQ(layer->getAllScore(), 1100u);
    EXPECT_EQ(Config::getIntegerForKey("arcade_current_bar", -1), 2);  // 100 of 5000
    for (int i = 0; i < 600 && layer->getPendingScore() > 0; ++i) driver.step();
    EXPECT_EQ(layer->getScore(), 160);
    EXPECT_EQ(layer->getAllScore(), 1160u);
    layer->save();
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 1160u);
}

TEST_F(ArcadeGameLayerTest, ARolledOutLevelTakesOneLifeOnce) {
    struct Case {
        int lives;
        bool lifeLost, gameOver;
    };
    const Case cases[] = {{2, true, false}, {0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        GameConfig::setPlayLive(c.lives);
        ArcadeGameLayer* layer = arcade();
        std::vector<std::string> lines;
        engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
        Core::setChain(layer, P1, {});
        layer->setIsExitClosed(true);
        layer->schedule(&ChainGameLayer::checkStar);
        driver.step(3);
        layer->exitFinished(nullptr);
        engine::setLogSink({});
        EXPECT_EQ(GameConfig::getPlayLive(), c.lives - 1);
        EXPECT_EQ(layer->m_isLifeLost, c.lifeLost);
        EXPECT_EQ(layer->m_isGameOver, c.gameOver);
        EXPECT_FALSE(layer->isCleared());
        EXPECT_FALSE(layer->isScheduled(&ChainGameLayer::checkStar));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "playLive:" + std::to_string(c.lives - 1)), 1);
    }
}

TEST_F(ArcadeGameLayerTest, ALevelItCannotPlayIsReportedWithoutReadingOutsideATrack) {
    struct Case {
        const char* what;
        std::vector<testing_support::TrackPlan> tracks;
        bool noShooter;
        int speed;
        bool playable;
    };
    const Case cases[] = {
        {"a good level", {testing_support::straightTrack()}, false, 40, true},
        {"no path1", {testing_support::straightTrack("path3")}, false, 40, false},
        {"path1 too short", {{"path1", {{120.f, 1060.f}, {120.f, 1040.f}}}}, false, 40, false},
        {"no shooter point", {testing_support::straightTrack()}, true, 40, false},
        {"speed 0", {testing_support::straightTrack()}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelPlan plan;
        plan.speed = c.speed;
        if (c.noShooter) plan.shooters.clear();
        auto* layer = static_cast<ArcadeGameLayer*>(start(Mode::Arcade, plan, c.tracks));
        EXPECT_EQ(layer->canPlay(), c.playable);
        driver.step(30);
        EXPECT_FALSE(layer->m_isLifeLost || layer->m_isGameOver || layer->isCleared());
    }
}

TEST_F(ArcadeGameLayerTest, TheHiddenLaserBallTakesOneBallPerContactFrameAndClosesTheGapWhenItLeaves) {
    ArcadeGameLayer* layer = arcade();
    Core::setChain(layer, P1, touchingBalls({1, 2, 2, 1}, 100));
    ChainGameLayer::BallArray* chain = Core::chain(layer, P1);
    // Flying left across the track between the two middle balls.
    const engine::Vec2 between = (Core::point(layer, P1, 124) + Core::point(layer, P1, 148)) * 0.5f;
    Ball* laser = Ball::randomBall(BUBBLE_TYPE_LASER, between.x + 60.f, between.y);
    laser->attachToNode(Core::batch(layer), 21);
    laser->setVisible(false);
    laser->setRadian(static_cast<float>(M_PI));
    laser->setMXY(between.x + 60.f, between.y);
    Core::shootBalls(layer)->append(laser);
    std::vector<int> counts;
    for (int i = 0; i < 120 && Core::shootBalls(layer)->contains(laser); ++i) {
        driver.step();
        counts.push_back(chain->count());
    }
    ASSERT_FALSE(Core::shootBalls(layer)->contains(laser));
    // One ball in each of two frames of contact, none after.
    ASSERT_GE(counts.size(), 3u);
    const auto firstTake = std::find(counts.begin(), counts.end(), 3);
    ASSERT_NE(firstTake, counts.end());
    EXPECT_EQ(*(firstTake + 1), 2);
    EXPECT_EQ(counts.back(), 2);
    EXPECT_EQ(layer->getScore(), 0);
    // The two colour-1 balls left face each other: the gap closes on them.
    ChainGameLayer::BallArray* gaps = Core::attracted(layer, P1);
    driver.step(40);
    EXPECT_TRUE(gaps == nullptr || gaps->empty());
    EXPECT_EQ(trackIndices(chain)[1] - trackIndices(chain)[0], Layout::BALL_RADIUS);
}

TEST_F(ArcadeGameLayerTest, TheRemainingScoreShowEndsOnTheLayerAfterItsLabelsAndOneSecond) {
    ArcadeGameLayer* layer = arcade();
    engine::Ptr<SceneSpy> spy(SceneSpy::create());
    ArcadeSceneBridge::sharedInstance()->m_scene = spy.get();
    layer->showScore(60, engine::Vec2(100.f, 1000.f));
    Core::restIndexOne(layer) = 20;
    Core::restLengthOne(layer) = 400;  // 9 labels, 0.1 s apart
    Core::cleared(layer) = true;
    layer->showRestScore();
    driver.stepSeconds(1.85f);
    EXPECT_EQ(spy->calls, 0);
    driver.stepSeconds(0.1f);
    EXPECT_EQ(spy->calls, 1);
    // Every label and the flying text counted before the scene heard.
    EXPECT_EQ(layer->getScore(), 960);
    EXPECT_EQ(layer->getPendingScore(), 0);

    // With no stretch left the end comes at once.
    ArcadeGameLayer* bare = arcade();
    ArcadeSceneBridge::sharedInstance()->m_scene = spy.get();
    Core::restLengthOne(bare) = 0;
    Core::cleared(bare) = true;
    bare->showRestScore();
    EXPECT_EQ(spy->calls, 2);
    ArcadeSceneBridge::sharedInstance()->m_scene = nullptr;
}

TEST_F(ArcadeGameLayerTest, ParticlesOfBallsOutsideTheColoursAreTheSparkAndTheSecondTrail) {
    ArcadeGameLayer* layer = arcade();
    ASSERT_NE(ArcadeGameLayerTestAccess::spark(layer), nullptr);
    EXPECT_EQ(Core::burst(layer, BUBBLE_TYPE_LASER), ArcadeGameLayerTestAccess::spark(layer));
    ASSERT_NE(ArcadeGameLayerTestAccess::trackTwo(layer), nullptr);
    EXPECT_EQ(Core::trail(layer, BUBBLE_TYPE_LASER), ArcadeGameLayerTestAccess::trackTwo(layer));
}

TEST_F(ArcadeGameLayerTest, AShortLevelPlayedWithAimedShotsEndsClearedWithTheRunScoreGrown) {
    GameConfig::setArcadeCurrentScore(500);
    LevelPlan plan;
    plan.colours = {{1, 100}};
    plan.levelScore = 60;
    ArcadeGameLayer* layer = static_cast<ArcadeGameLayer*>(start(Mode::Arcade, plan));
    finishRollIn(layer);
    engine::Ptr<SceneSpy> spy(SceneSpy::create());
    ArcadeSceneBridge::sharedInstance()->m_scene = spy.get();
    // Every ball is of the one colour: each shot at the lead ball makes a run.
    for (int frame = 0; frame < 60 * 60 && !layer->isCleared(); ++frame) {
        ChainGameLayer::BallArray* chain = Core::chain(layer, P1);
        if (frame % 30 == 0 && chain && chain->count() > 0) {
            Ball* lead = chain->last();
            layer->shoot(lead->mX, lead->mY);
        }
        driver.step();
    }
    ASSERT_TRUE(layer->isCleared());
    EXPECT_FALSE(layer->m_isLifeLost || layer->m_isGameOver);
    layer->showRestScore();
    for (int i = 0; i < 600 && spy->calls == 0; ++i) driver.step();
    EXPECT_EQ(spy->calls, 1);
    EXPECT_GE(layer->getScore(), plan.levelScore);
    EXPECT_EQ(layer->getAllScore(), 500u + static_cast<unsigned>(layer->getScore()));
    ArcadeSceneBridge::sharedInstance()->m_scene = nullptr;
}
