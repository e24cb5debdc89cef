// The Arcade HUD and its relay: the life icons of the stored lives, the bar
// and its stored percentage, and the relay's forwards without a target.
#include <gtest/gtest.h>

#include "core/AssetsHelper.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ptr.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "modes/arcade/ArcadeFrameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "tests/support/PuzzleFixtures.h"

namespace {

int showing(engine::Node* parent, const char* frame) {
    engine::SpriteFrame* wanted = engine::Context::current().spriteFrames().spriteFrameByName(frame);
    int n = 0;
    for (engine::Node* child : parent->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Frames are compared by pointer, so a sprite counts when it holds the very object the
        // cache gives for this name. If the cache has no such frame, wanted is null and the result
        // is 0 instead of a match with sprites that have no frame.
        n += sprite && wanted && sprite->getSpriteFrame() == wanted;
    }
    return n;
}

}  // namespace

class ArcadeFrameLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = driver.writablePath() + "/pack";
        ASSERT_TRUE(testing_support::writePuzzleAssets(
            root, {{"live.png", engine::Size(40.f, 40.f)}, {"live_black.png", engine::Size(40.f, 40.f)}}));
        testing_support::useSearchRoot(root);
        Layout::init();
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        // The bridge is shared by the whole process, so a HUD named by an earlier test would still
        // be in it. Purging before and after keeps the tests independent.
        ArcadeSceneBridge::purge();
    }
    void TearDown() override { ArcadeSceneBridge::purge(); }

    engine::HeadlessDriver driver;
};

TEST_F(ArcadeFrameLayerTest, LifeIconsFollowTheStoredLives) {
    struct Case {
        int lives, full, grey;
    };
    // From 0 to 3 lives the full and grey icons add up to three. Outside that range, at -1 and 4,
    // neither kind is shown.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 3}, {1, 1, 2}, {2, 2, 1}, {3, 3, 0}, {4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        // Stored before create, because the icons are counted straight after the HUD is built.
        GameConfig::setPlayLive(c.lives);
        engine::Ptr<ArcadeFrameLayer> hud(ArcadeFrameLayer::create());
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(showing(hud.get(), "live.png"), c.full);
        EXPECT_EQ(showing(hud.get(), "live_black.png"), c.grey);
    }
}

TEST_F(ArcadeFrameLayerTest, TheBarShowsAndStoresTheLevelScoreAgainstItsTarget) {
    struct Case {
        int score, levelScore;
        float shown;
        int stored;
    };
    // A target of 0 counts as met; past the target the store keeps the value.
    const Case cases[] = {{2500, 5000, 50.f, 50}, {100, 0, 100.f, 100}, {7500, 5000, 100.f, 150}};
    engine::Ptr<ArcadeFrameLayer> hud(ArcadeFrameLayer::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // The total of 9000 plays no part in the bar, which sets the level's score against its
        // target: 2500 of 5000 gives 50, and 7500 of 5000 gives 150, shown as 100.
        hud->updateLbScoreAndBar(9000u, c.score, c.levelScore);
        EXPECT_FLOAT_EQ(hud->getTimeBarPercentage(), c.shown);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(Config::getIntegerForKey("arcade_current_bar", -1), c.stored);
    }
    // A new HUD starts from the stored bar, shown full.
    engine::Ptr<ArcadeFrameLayer> next(ArcadeFrameLayer::create());
    // Depends on the row order above: the last row left 150 in the store, so another last row may
    // change what is expected here.
    EXPECT_FLOAT_EQ(next->getTimeBarPercentage(), 100.f);
}

TEST_F(ArcadeFrameLayerTest, RelayForwardsDoNothingWithoutTheirTarget) {
    auto forwardAll = [] {
        // Fetched again on each run, since a pointer kept from before a purge could name a bridge
        // that is gone.
        ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
        bridge->updateLbScoreAndBar(10u, 10, 100);
        bridge->updateLevelName("Level 3");
        bridge->updateFrameScore(10);
        bridge->updateFrameLayer(engine::Vec2(), 10, 100);
        bridge->updateLbScore(10u);
        bridge->updateBar(10, 100);
        bridge->levelCleared();
        EXPECT_EQ(bridge->getLbScore(), nullptr);
        EXPECT_FLOAT_EQ(bridge->getBarPercentage(), 0.f);
    };
    // Before any scene.
    forwardAll();
    // After the HUD it named has gone.
    {
        engine::Ptr<ArcadeFrameLayer> hud(ArcadeFrameLayer::create());
        ArcadeSceneBridge::sharedInstance()->m_frameLayer = hud.get();
        ArcadeSceneBridge::sharedInstance()->updateLevelName("Level 3");
        EXPECT_NE(ArcadeSceneBridge::sharedInstance()->getLbScore(), nullptr);
    }
    // The Ptr gave up its reference at the end of the block. Draining the pool drops what create
    // may have left there, so the HUD is really gone before the slot is read.
    engine::AutoreleasePool::current().drain();
    // A HUD clears the slot as it goes; otherwise the forwards below would call into a destroyed
    // object.
    EXPECT_EQ(ArcadeSceneBridge::sharedInstance()->m_frameLayer, nullptr);
    forwardAll();
    // After purge.
    ArcadeSceneBridge::purge();
    forwardAll();
    // A slot another HUD took over stays.
    engine::Ptr<ArcadeFrameLayer> newer(ArcadeFrameLayer::create());
    {
        engine::Ptr<ArcadeFrameLayer> older(ArcadeFrameLayer::create());
        // The slot moves on to newer while older is still alive, so when older goes the slot no
        // longer names it and has to be left as it is.
        ArcadeSceneBridge::sharedInstance()->m_frameLayer = newer.get();
    }
    // Here older goes, while newer outlives the drain because its Ptr still holds a reference.
    engine::AutoreleasePool::current().drain();
    EXPECT_EQ(ArcadeSceneBridge::sharedInstance()->m_frameLayer, newer.get());
}
