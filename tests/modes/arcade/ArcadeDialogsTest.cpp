/*
 * Builds the Arcade pause, failed, level up and cleared dialogs on the fixture assets and checks
 * their sprites, labels, buttons, depths and hidden start. Where a count or a badge has to move,
 * the dialog first goes into a running scene, because its actions advance as the driver steps.
 * Button callbacks append a name to one shared list, which shows both which callback ran and in
 * what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Config.h"
#include "engine/base/Ptr.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "modes/arcade/ArcadeClearedLayer.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/arcade/ArcadeLevelUpLayer.h"
#include "modes/arcade/ArcadePauseLayer.h"
#include "tests/modes/arcade/ArcadeDialogFixture.h"
#include "tests/support/NodeQueries.h"

namespace {

using testing_support::buttonFaces;
using testing_support::buttonShowing;
using testing_support::childrenOf;
using testing_support::onlyMenu;
using testing_support::spriteShowing;

// Makes the two dialogs that have buttons and collects their presses. The list starts empty for
// each test, since gtest builds a new fixture object every time.
class ArcadeDialogsTest : public ArcadeDialogFixture {
protected:
    // A callback that records its name.
    engine::MenuItem::Callback press(const std::string& name) {
        // The name is captured by value because the callback outlives this call, and with it the
        // reference that was passed in.
        return [this, name](engine::Object*) { pressed.push_back(name); };
    }
    ArcadePauseLayer* pauseLayer(int level, unsigned int best) {
        // The callbacks go in as home, play, sound, music, rank, while the menu holds its items as
        // home, sound, play, music, rank. Keep the two orders apart when a button is added.
        return ArcadePauseLayer::create(level, best,
                                        {press("home"), press("play"), press("sound"), press("music"), press("rank")});
    }
    ArcadeFailedLayer* failedLayer(unsigned int best) {
        return ArcadeFailedLayer::create(best, {press("home"), press("replay"), press("rank")});
    }
    // Hosts a dialog in a running scene so its actions run.
    void host(engine::Node* dialog) {
        // Callers go on using their raw dialog pointer after stepping, which rests on the running
        // scene holding its child.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(dialog);
        driver.runScene(scene);
    }

    std::vector<std::string> pressed;
};

TEST_F(ArcadeDialogsTest, PauseDialogLinesButtonsAndPlaces) {
    struct Case {
        unsigned int best;
        bool soundOn, musicOn;
        const char* bestText;
        const char* soundFace;
        const char* musicFace;
    };
    // The first two rows cross the sound and music switches, so a mix-up of the two shows. A best
    // of 0 means there is none yet: the caption hides and the number is empty. 3000000000 is above
    // the signed 32-bit maximum of 2147483647, so a best that went through an int would come out
    // negative.
    const Case cases[] = {
        {4321, true, false, "4321", "sound_normal.png", "music_disable.png"},
        {0, false, true, "", "sound_disable.png", "music_normal.png"},
        {3000000000u, true, true, "3000000000", "sound_normal.png", "music_normal.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        // Set before the dialog is made, because the faces of the sound and music buttons are
        // expected to match right after creation.
        Config::setSound(c.soundOn);
        Config::setMusic(c.musicOn);
        // Lines from SetUp or an earlier row would otherwise satisfy the logged check below.
        log.clear();
        engine::Ptr<ArcadePauseLayer> pause(pauseLayer(12, c.best));
        ASSERT_TRUE(pause);
        EXPECT_FALSE(pause->isVisible());

        engine::Sprite* background = spriteShowing(pause.get(), "level_layer_bg.png");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(background->getLocalZOrder(), 0);
        EXPECT_EQ(pause->getChildren().back(), background) << "added last";

        engine::LabelBMFont* line = pause->getLevelLine();
        EXPECT_EQ(line->getString(), "Level 12");
        EXPECT_TRUE(logged("[ArcadeScene] level label:Level"));
        EXPECT_FLOAT_EQ(line->getScale(), 0.9f);
        EXPECT_EQ(line->getFntFile(), "fonts/default.fnt");
        // The background is 700 tall and centred at 568, so its top edge is at 918. The line's own
        // top edge lies 85 below that, at 833, and its centre half its height further down.
        EXPECT_FLOAT_EQ(line->getPositionY(), 568.f + 350.f - 85.f - line->getContentSize().height / 2.f);
        engine::LabelBMFont* caption = pause->getBestCaption();
        EXPECT_EQ(caption->getString(), "Best");
        EXPECT_EQ(caption->isVisible(), c.best != 0);
        // The place is checked even in the row where the caption is hidden: 45 to the left of the
        // level line and 19 below its bottom edge.
        EXPECT_EQ(caption->getPosition(),
                  engine::Vec2(line->getPositionX() - 45.f, line->getPositionY() - line->getContentSize().height / 2.f - 19.f));
        EXPECT_EQ(pause->getBestNumber()->getString(), c.bestText);
        for (engine::LabelBMFont* label : {line, caption, pause->getBestNumber()}) EXPECT_EQ(label->getLocalZOrder(), 2);

        engine::Menu* menu = onlyMenu(pause.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLocalZOrder(), 2);
        EXPECT_EQ(buttonFaces(menu, {"home_normal.png", c.soundFace, "play_normal.png", c.musicFace, "rank_normal.png"}),
                  (std::vector<std::string>{"home_normal.png", c.soundFace, "play_normal.png", c.musicFace,
                                            "rank_normal.png"}));
        // 80-wide fixture buttons: home, play; below, sound, music, rank.
        EXPECT_EQ(buttonShowing(pause.get(), "home_normal.png")->getPosition(), engine::Vec2(260, 568));
        EXPECT_EQ(buttonShowing(pause.get(), "play_normal.png")->getPosition(), engine::Vec2(416, 568));
        // The lower row steps by 118 from 205 to 323 to 441, and stands the same 118 below the
        // upper row, 568 to 450.
        EXPECT_EQ(buttonShowing(pause.get(), c.soundFace)->getPosition(), engine::Vec2(205, 450));
        EXPECT_EQ(buttonShowing(pause.get(), c.musicFace)->getPosition(), engine::Vec2(323, 450));
        EXPECT_EQ(buttonShowing(pause.get(), "rank_normal.png")->getPosition(), engine::Vec2(441, 450));
        EXPECT_EQ(pause->getSoundItem(), buttonShowing(pause.get(), c.soundFace));
        EXPECT_EQ(pause->getMusicItem(), buttonShowing(pause.get(), c.musicFace));
    }
}

TEST_F(ArcadeDialogsTest, EachButtonCallsItsOwnCallback) {
    engine::Ptr<ArcadePauseLayer> pause(pauseLayer(1, 0));
    engine::Ptr<ArcadeFailedLayer> failed(failedLayer(0));
    // The cast is unchecked, so this loop relies on the menu holding nothing but menu items.
    for (engine::Node* item : onlyMenu(pause.get())->getChildren()) static_cast<engine::MenuItem*>(item)->activate();
    for (engine::Node* item : onlyMenu(failed.get())->getChildren()) static_cast<engine::MenuItem*>(item)->activate();
    // Five names from the pause menu and then three from the failed one, in menu order, so a
    // callback wired to the wrong button shows up as a swap.
    EXPECT_EQ(pressed, (std::vector<std::string>{"home", "sound", "play", "music", "rank", "home", "replay", "rank"}));
}

TEST_F(ArcadeDialogsTest, LevelUpLayerCountsTheRunScoreAndCanLoseItsBanner) {
    // Kept as a raw pointer, since nothing steps the driver before host puts the layer into a
    // scene.
    ArcadeLevelUpLayer* up = ArcadeLevelUpLayer::create();
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(up->isVisible());
    EXPECT_TRUE(childrenOf<engine::Sprite>(up).size() == 1u) << "no background, only the banner";
    EXPECT_EQ(onlyMenu(up), nullptr);
    engine::Sprite* banner = up->getLevelUpBanner();
    ASSERT_TRUE(testing_support::showsFrame(banner, "level_up.png"));
    EXPECT_EQ(banner->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(banner->getLocalZOrder(), 0);
    engine::LabelBMFont* caption = up->getCaption();
    EXPECT_EQ(caption->getString(), "Run");
    EXPECT_EQ(caption->getFntFile(), "fonts/default.fnt");
    // The banner is 120 tall, so its bottom edge is 60 below its centre. After a gap of 16 the
    // caption's top edge is at 568 - 60 - 16 = 492, and the score follows after another 16.
    EXPECT_EQ(caption->getPosition(), engine::Vec2(320, 568 - 60 - 16 - caption->getContentSize().height / 2.f));
    engine::LabelBMFont* score = up->getLevelUpScoreLabel();
    EXPECT_EQ(score->getString(), "0");
    EXPECT_EQ(score->getFntFile(), "fonts/top_score.fnt");
    EXPECT_FLOAT_EQ(score->getPositionY(), caption->getPositionY() - caption->getContentSize().height / 2.f - 16.f -
                                                score->getContentSize().height / 2.f);
    EXPECT_EQ(caption->getLocalZOrder(), 2);
    EXPECT_EQ(score->getLocalZOrder(), 2);

    host(up);
    up->setVisible(true);
    // Hiding the banner must leave the caption and the count alone: 0.6 seconds later the score
    // has still reached 5432.
    up->hideBanner();
    up->countTo(5432);
    driver.stepSeconds(0.6f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(score->getString(), "5432");
}

TEST_F(ArcadeDialogsTest, GameOverDialogShowsTheBestAndCountsUpFromIt) {
    struct Case {
        unsigned int best;
        const char* bestText;
        const char* finalText;
    };
    // Without a best the best number is empty, but the final score reads 0, because it is the
    // value the count starts from.
    for (const Case& c : {Case{2500, "2500", "2500"}, Case{0, "", "0"}}) {
        SCOPED_TRACE(c.best);
        engine::Ptr<ArcadeFailedLayer> failed(failedLayer(c.best));
        EXPECT_FALSE(failed->isVisible());
        engine::Sprite* background = spriteShowing(failed.get(), "level_layer_bg.png");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getLocalZOrder(), 0);
        engine::Sprite* title = spriteShowing(failed.get(), "game_over.png");
        ASSERT_NE(title, nullptr);
        // 918 is the top edge of the background, 92 the gap below it and 50 half of the 100-tall
        // title, which puts the title's centre at 776.
        EXPECT_EQ(title->getPosition(), engine::Vec2(320, 918 - 92 - 50));
        EXPECT_EQ(title->getLocalZOrder(), 1);
        const char* badges[] = {"top_one.png", "top_two.png", "top_three.png"};
        for (int i = 0; i < 3; ++i) {
            // The badge tags run on from kTopOneTag, so place 1 has the tag itself and place 3 has
            // the tag plus 2. The badge test further down relies on the same run.
            engine::Node* badge = failed->getChildByTag(ArcadeFailedLayer::kTopOneTag + i);
            ASSERT_TRUE(testing_support::showsFrame(badge, badges[i]));
            EXPECT_FALSE(badge->isVisible());
            // The three badges share one spot on the title's bottom edge, 776 - 50 = 726, so two
            // shown together would cover each other.
            EXPECT_EQ(badge->getPosition(), engine::Vec2(320, 776 - 50));
            EXPECT_EQ(badge->getLocalZOrder(), 3);
        }
        EXPECT_EQ(failed->getBestCaption()->getString(), "Best");
        EXPECT_EQ(failed->getBestCaption()->getPosition(), engine::Vec2(320, 618));
        EXPECT_EQ(failed->getBestCaption()->getFntFile(), "fonts/top_score.fnt");
        EXPECT_EQ(failed->getBestNumber()->getString(), c.bestText);
        EXPECT_EQ(failed->getFinalCaption()->getString(), "Result");
        EXPECT_EQ(failed->getFinalCaption()->getFntFile(), "fonts/default.fnt");
        EXPECT_EQ(failed->getFinalScoreLabel()->getString(), c.finalText);
        EXPECT_FLOAT_EQ(failed->getFinalScoreLabel()->getPositionX(), 320.f);
        EXPECT_LT(failed->getFinalScoreLabel()->getPositionY(), failed->getFinalCaption()->getPositionY());
        EXPECT_LT(failed->getFinalCaption()->getPositionY(), failed->getBestCaption()->getPositionY());

        engine::Menu* menu = onlyMenu(failed.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLocalZOrder(), 1);
        EXPECT_EQ(buttonFaces(menu, {"home_normal.png", "replay_normal.png", "rank_normal.png"}),
                  (std::vector<std::string>{"home_normal.png", "replay_normal.png", "rank_normal.png"}));
        // 90 in from the sides and the bottom of the 560 × 700 background.
        EXPECT_EQ(buttonShowing(failed.get(), "home_normal.png")->getPosition(), engine::Vec2(170, 348));
        // The 90 is measured to the button's edge, not its centre. The background's left side is
        // at 320 - 280 = 40, so an 80-wide button is centred at 40 + 90 + 40 = 170; from the
        // bottom side at 218 the same sum gives 348.
        EXPECT_EQ(buttonShowing(failed.get(), "replay_normal.png")->getPosition(), engine::Vec2(320, 348));
        EXPECT_EQ(buttonShowing(failed.get(), "rank_normal.png")->getPosition(), engine::Vec2(470, 348));
    }

    ArcadeFailedLayer* failed = failedLayer(1000);
    host(failed);
    failed->setVisible(true);
    failed->countTo(3000);
    driver.stepSeconds(0.25f);
    // After 0.25 seconds the count must be under way, strictly between its start of 1000 and its
    // goal of 3000. The next 0.3 seconds must finish it.
    const int midway = std::stoi(failed->getFinalScoreLabel()->getString());
    EXPECT_GT(midway, 1000);
    EXPECT_LT(midway, 3000);
    driver.stepSeconds(0.3f);
    EXPECT_EQ(failed->getFinalScoreLabel()->getString(), "3000");
}

TEST_F(ArcadeDialogsTest, TheBadgeOfThePlaceDropsInAndBursts) {
    // Places 0 and 4 lie just outside the three that have a badge and must show none.
    for (int place : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(place);
        ArcadeFailedLayer* failed = failedLayer(0);
        host(failed);
        // Taken before showBadge, because the burst is added as a child of the dialog: an
        // unchanged count proves that a place without a badge adds nothing.
        const size_t children = failed->getChildrenCount();
        failed->showBadge(place);
        for (int i = 1; i <= 3; ++i) {
            engine::Node* badge = failed->getChildByTag(ArcadeFailedLayer::kTopOneTag + i - 1);
            EXPECT_EQ(badge->isVisible(), i == place);
            if (i != place) continue;
            // The drop starts at (370, 636) with scale 3 and ends at (320, 686) with scale 1.3, so
            // the badge goes 50 left and 50 up while it shrinks. It does not end at the 726 where
            // it was built.
            EXPECT_EQ(badge->getPosition(), engine::Vec2(370, 726 - 90));
            EXPECT_FLOAT_EQ(badge->getScale(), 3.f);
            driver.stepSeconds(0.75f);
            EXPECT_EQ(badge->getPosition(), engine::Vec2(320, 726 - 40));
            EXPECT_FLOAT_EQ(badge->getScale(), 1.3f);
            // The landing leaves a single burst at the badge's final place, at z 1 and so behind
            // the badge at z 3.
            std::vector<engine::ParticleSystem*> bursts = childrenOf<engine::ParticleSystem>(failed);
            ASSERT_EQ(bursts.size(), 1u);
            EXPECT_EQ(bursts[0]->getPosition(), badge->getPosition());
            EXPECT_EQ(bursts[0]->getLocalZOrder(), 1);
        }
        if (place < 1 || place > 3) {
            EXPECT_EQ(failed->getChildrenCount(), children);
        }
    }
}

TEST_F(ArcadeDialogsTest, LevelClearedDialogIsBuiltHidden) {
    engine::Ptr<ArcadeClearedLayer> cleared(ArcadeClearedLayer::create());
    EXPECT_FALSE(cleared->isVisible());
    engine::Node* mark = cleared->getChildByTag(ArcadeClearedLayer::kHighScoreMarkTag);
    ASSERT_TRUE(testing_support::showsFrame(mark, "new_highscore.png"));
    // The mark is hidden in its own right and not just through its hidden parent, so it has a
    // switch separate from the dialog's.
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(mark->getPosition(), engine::Vec2(320, 918 - 55));
    EXPECT_EQ(mark->getLocalZOrder(), 3);
    engine::Sprite* title = spriteShowing(cleared.get(), "level_cleared.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Vec2(320, 918 - 92 - 50));
    std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(cleared.get());
    // This has to be an ASSERT, since the lines below index the vector. They also rely on the
    // caption coming before the score among the children.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getString(), "Result");
    EXPECT_EQ(labels[0]->getFntFile(), "fonts/default_small.fnt");
    EXPECT_EQ(labels[0]->getPosition(), engine::Vec2(320, 638));
    EXPECT_EQ(labels[1], cleared->getClearedScoreLabel());
    EXPECT_EQ(labels[1]->getString(), "0");
    EXPECT_EQ(labels[1]->getFntFile(), "fonts/top_score.fnt");
    EXPECT_EQ(labels[1]->getLocalZOrder(), 2);
}

}  // namespace
