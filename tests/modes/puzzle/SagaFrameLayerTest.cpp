/*
 * Checks the puzzle HUD, with its score bar and labels, and the relay that passes score and level
 * changes on to it. The relay is one shared instance with slots for the scene, the play layer and
 * the HUD; a forward does nothing while a slot it needs is empty. The HUD sets its bar at once but
 * lets the score label count up for half a second, so tests step the driver before they read that
 * label. Several tests fill the slots by hand.
 */
#include <gtest/gtest.h>

#include "core/GameModule.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "model/LevelFactoryRapid.h"
#include "modes/puzzle/SagaFrameLayer.h"
#include "tests/modes/puzzle/PuzzleSceneFixture.h"

namespace {

class SagaFrameLayerTest : public PuzzleSceneFixture {
protected:
    // The frames are loaded before any HUD is built, and an empty scene has to be running so that
    // HUDs added to it get their time from the driver.
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        AssetsHelper::loadGameScene();
        driver.runScene(engine::Scene::create());
    }
    SagaFrameLayer* runningHud() {
        SagaFrameLayer* hud = SagaFrameLayer::create();
        driver.director().getRunningScene()->addChild(hud);
        return hud;
    }
    // Compares frame objects, not names, looks at direct children alone and returns the first
    // match.
    engine::Sprite* childWithFrame(engine::Node* parent, const char* frame) {
        engine::SpriteFrame* f = engine::Context::current().spriteFrames().spriteFrameByName(frame);
        for (engine::Node* child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getSpriteFrame() == f) return sprite;
        }
        return nullptr;
    }
};

TEST_F(SagaFrameLayerTest, BarAndLabelsWhereTheBottomBarWantsThem) {
    SagaFrameLayer* hud = runningHud();
    engine::Sprite* bottom = childWithFrame(hud, "bottom_bg.png");
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getPosition(), engine::Vec2(320, 60));  // half of its 120 height: on the bottom edge
    EXPECT_EQ(bottom->getLocalZOrder(), 1);
    engine::Sprite* empty = childWithFrame(hud, "progress_empty.png");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getPosition(), engine::Vec2(320, 38));
    EXPECT_EQ(empty->getLocalZOrder(), 25);

    engine::ProgressBar* bar = hud->getProgressBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPosition(), engine::Vec2(320, 38));
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.f);
    EXPECT_EQ(bar->getLocalZOrder(), 25);

    engine::LabelBMFont* level = hud->getLbLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "0");
    EXPECT_EQ(level->getPosition(), engine::Vec2(42, 32));
    // Anchored at the middle of its left edge, so a longer level name grows to the right from x =
    // 42.
    EXPECT_EQ(level->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_FLOAT_EQ(level->getScale(), 0.9f);
    engine::LabelBMFont* score = hud->getLbScore();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getString(), "0");
    EXPECT_EQ(score->getPosition(), engine::Vec2(545, 32));
    EXPECT_EQ(score->getFntFile(), "fonts/default.fnt");
}

TEST_F(SagaFrameLayerTest, ScoreCountsUpAndTheBarFollowsTheTarget) {
    struct Case {
        int score, levelScore;
        float bar;
    };
    // 250 of 1000 is 25 percent; 1500 of 1000 would be 150 and is cut to 100, and a negative score
    // to 0. A target of 0 cannot be divided by, so it has a rule of its own.
    const Case cases[] = {
        {250, 1000, 25.f},  {1000, 1000, 100.f}, {1500, 1000, 100.f},  // above the target: full
        {0, 0, 0.f},        {10, 0, 100.f},      // no target: full once anything is scored
        {-5, 1000, 0.f},    {333, 999, 33.33333f},
    };
    for (const Case& c : cases) {
        // A new HUD per case, so that each count-up starts from 0.
        SagaFrameLayer* hud = runningHud();
        hud->updateFrameLayer({10, 10}, c.score, c.levelScore);
        EXPECT_NEAR(hud->getTimeBarPercentage(), c.bar, 1e-3) << c.score << "/" << c.levelScore;
        EXPECT_EQ(hud->getLevelScore(), c.levelScore);
        // A little over the half second of the count-up, so the label has reached the score.
        driver.stepSeconds(0.55f);
        EXPECT_EQ(hud->getLbScore()->getString(), std::to_string(c.score));
    }
}

TEST_F(SagaFrameLayerTest, TimeBarUsesTheStoredTargetAndUpdatesRestartFromTheShownNumber) {
    SagaFrameLayer* hud = runningHud();
    hud->updateFrameLayer({0, 0}, 200, 400);
    driver.step(16);  // a first step, then 0.25 s
    EXPECT_EQ(hud->getLbScore()->getString(), "100");
    // The second argument has no effect on the bar: 400 of 99999 would show 0.4 percent. The label
    // stands at 100, half way to 200, and the new count-up starts there: 100 + 300 / 2 = 250.
    hud->updateTimeBar(400, 99999);
    EXPECT_FLOAT_EQ(hud->getTimeBarPercentage(), 100.f);  // 400 of the stored 400
    driver.step(16);  // the new count-up, half way from 100 to 400
    EXPECT_EQ(hud->getLbScore()->getString(), "250");
    driver.stepSeconds(0.3f);
    EXPECT_EQ(hud->getLbScore()->getString(), "400");

    hud->setTimeBarPercentage();
    EXPECT_FLOAT_EQ(hud->getTimeBarPercentage(), 0.f);
    hud->updateLevelName("Level 7");
    EXPECT_EQ(hud->getLbLevel()->getString(), "Level 7");
    hud->updateEndingScore(1234);
    EXPECT_EQ(hud->getLbScore()->getString(), "1234");  // at once
}

TEST_F(SagaFrameLayerTest, RelayForwardsNothingToEmptySlots) {
    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    // All slots are empty here, so the calls must simply return, and the getters answer 0 and
    // null.
    relay->updateFrameLayer({0, 0}, 10, 100);
    relay->updateTimeBar(10, 100);
    relay->setBarPercentage();
    relay->updateLevelName("x");
    relay->levelCleared();
    relay->updateFrameScore(3);
    EXPECT_FLOAT_EQ(relay->getBarPercentage(), 0.f);
    EXPECT_EQ(relay->getLbScore(), nullptr);

    // With a HUD but no play layer, the score forwards still wait.
    SagaFrameLayer* hud = runningHud();
    relay->m_frameLayer = hud;
    relay->updateFrameLayer({0, 0}, 10, 100);
    relay->updateFrameScore(10);
    EXPECT_FLOAT_EQ(hud->getTimeBarPercentage(), 0.f);
    EXPECT_EQ(hud->getLbScore()->getString(), "0");
    // The HUD never got a target, as the forward above stopped short of it; with a target of 0,
    // any score fills the bar.
    relay->updateTimeBar(50, 0);  // the level-end total needs no play layer
    EXPECT_FLOAT_EQ(hud->getTimeBarPercentage(), 100.f);
    EXPECT_EQ(relay->getLbScore(), hud->getLbScore());
    relay->updateLevelName("Level 3");
    EXPECT_EQ(hud->getLbLevel()->getString(), "Level 3");
}

TEST_F(SagaFrameLayerTest, ScoreUpdatesWaitForAScore) {
    writeLevel(1);
    PuzzleGameLayer* layer = PuzzleGameLayer::create(LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 1));
    ASSERT_NE(layer, nullptr);
    driver.director().getRunningScene()->addChild(layer);
    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    ASSERT_NE(relay->m_frameLayer, nullptr);  // the play layer's HUD
    relay->m_gameLayer = layer;

    // What decides is the play layer's own score, still 0, and not the 500 passed in. Once the
    // layer's score is set, the same call goes through: 500 of 1000 is 50 percent.
    relay->updateFrameLayer({0, 0}, 500, 1000);
    EXPECT_FLOAT_EQ(relay->getBarPercentage(), 0.f);
    LayerPeek::setScore(layer, 500);
    relay->updateFrameLayer({0, 0}, 500, 1000);
    EXPECT_FLOAT_EQ(relay->getBarPercentage(), 50.f);
    // Read back without a step in between: this forward sets the label without a count-up.
    relay->updateFrameScore(700);
    EXPECT_EQ(relay->getLbScore()->getString(), "700");
    relay->setBarPercentage();
    EXPECT_FLOAT_EQ(relay->getBarPercentage(), 0.f);
}

TEST_F(SagaFrameLayerTest, SlotsAreEmptiedOnlyForTheObjectTheyStillHold) {
    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    SagaFrameLayer* older = runningHud();
    SagaFrameLayer* newer = runningHud();
    relay->m_frameLayer = newer;
    older->removeFromParent();  // the old HUD goes after the new one took the slot
    driver.step(1);
    EXPECT_EQ(relay->m_frameLayer, newer);
    newer->removeFromParent();
    driver.step(1);
    EXPECT_EQ(relay->m_frameLayer, nullptr);

    // Made-up addresses will do as long as the relay just stores and compares them; a call through
    // such a slot would crash.
    auto* sceneA = reinterpret_cast<PuzzleScene*>(0x10);
    auto* sceneB = reinterpret_cast<PuzzleScene*>(0x20);
    relay->m_scene = sceneB;
    PuzzleSceneBridge::forgetScene(sceneA);
    EXPECT_EQ(relay->m_scene, sceneB);
    PuzzleSceneBridge::forgetScene(sceneB);
    EXPECT_EQ(relay->m_scene, nullptr);

    // Forgetting never makes a relay.
    PuzzleSceneBridge::purge();
    PuzzleSceneBridge::forgetFrameLayer(reinterpret_cast<SagaFrameLayer*>(0x30));
    relay = PuzzleSceneBridge::sharedInstance();
    EXPECT_EQ(relay->m_frameLayer, nullptr);
    // Running init on a relay already in use must empty the slot again.
    relay->m_frameLayer = reinterpret_cast<SagaFrameLayer*>(0x30);
    EXPECT_TRUE(relay->init());
    EXPECT_EQ(relay->m_frameLayer, nullptr);
}

TEST_F(SagaFrameLayerTest, ShutDownPurgesTheRelay) {
    PuzzleSceneBridge* relay = PuzzleSceneBridge::sharedInstance();
    // A filled slot, so that finding it null afterwards shows the relay was replaced and not
    // reused.
    relay->m_scene = reinterpret_cast<PuzzleScene*>(0x10);
    relay->retain();  // keep the old one alive to tell it from a new one
    GameModule::end();
    PuzzleSceneBridge* fresh = PuzzleSceneBridge::sharedInstance();
    EXPECT_NE(fresh, relay);
    EXPECT_EQ(fresh->m_scene, nullptr);
    EXPECT_EQ(relay->referenceCount(), 1);  // only our reference is left
    relay->release();
}

}  // namespace
