/*
 * Builds the Challenge dialogs from plain numbers and recording callbacks, then checks what they
 * show, where it stands and which callback each button runs. Dialogs are searched by picture and
 * by text, so a test finds a button through its face and not through a member. Pressed buttons
 * leave their names in one shared list, which gives both the wiring and the order. Most tests look
 * at a dialog as built, without running it; the star show needs frames, so its tests put the
 * dialog into a scene and step the driver.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/base/Ptr.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "modes/arcade/ArcadeFailedLayer.h"
#include "modes/challenge/GoalClearedLayer.h"
#include "modes/challenge/GoalFailedLayer.h"
#include "modes/challenge/GoalHelpLayer.h"
#include "modes/challenge/GoalPauseLayer.h"
#include "modes/challenge/GoalRateLayer.h"
#include "tests/modes/challenge/GoalDialogFixture.h"
#include "tests/support/NodeQueries.h"

namespace {

using testing_support::buttonFaces;
using testing_support::buttonShowing;
using testing_support::childrenOf;
using testing_support::labelReading;
using testing_support::onlyMenu;
using testing_support::spriteShowing;

// The next-level button comes last, so a dialog without it is expected to show this row less its
// last entry.
const std::vector<std::string> kRow = {"select_level_normal.png", "replay_normal.png", "next_level_normal.png"};

class GoalDialogsTest : public GoalDialogFixture {
protected:
    engine::MenuItem::Callback press(const std::string& name) {
        // The name is copied into the callback, which runs after press has returned. The fixture
        // is captured by pointer, so buttons can be pressed only while it lives.
        return [this, name](engine::Object*) { pressed.push_back(name); };
    }
    GoalPauseLayer* pauseLayer(int id, int best) {
        // The layer takes its callbacks by position, so the order given here has to match the
        // order of its buttons.
        return GoalPauseLayer::create(
            id, best, {press("home"), press("select"), press("replay"), press("sound"), press("play"), press("music")});
    }
    GoalClearedLayer* clearedLayer(int id, int maxTime, int maxShoots) {
        return GoalClearedLayer::create(id, maxTime, maxShoots, {press("select"), press("replay"), press("next")});
    }
    GoalFailedLayer* failedLayer(int id) {
        return GoalFailedLayer::create(id, {press("select"), press("replay"), press("next")});
    }
    // The dialog's actions advance only in a running scene that the driver steps.
    void host(engine::Node* dialog) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(dialog);
        driver.runScene(scene);
    }
    std::vector<std::string> pressed;
};

TEST_F(GoalDialogsTest, PauseDialogShowsPackLevelAndBestResult) {
    struct Case {
        int id, best;
        bool soundOn;
        const char* line;
        const char* number;
        const char* soundFace;
    };
    // Levels are numbered from 1 and come 100 to a pack: 105 gives (105 - 1) / 100 + 1 = 2 and
    // (105 - 1) % 100 + 1 = 5, and 300 is still 3-100, not 4-0. A best result of 0 means no
    // record.
    const Case cases[] = {
        {105, 37, true, "Level 2-5", "37", "sound_normal.png"},
        {300, 0, false, "Level 3-100", "", "sound_disable.png"},
        {1, 12, true, "Level 1-1", "12", "sound_normal.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Config::setSound(c.soundOn);
        // Music is always set opposite to sound, so a dialog that mixed up the two settings would
        // show the wrong faces.
        Config::setMusic(!c.soundOn);
        log.clear();
        engine::Ptr<GoalPauseLayer> pause(pauseLayer(c.id, c.best));
        ASSERT_TRUE(pause);
        EXPECT_FALSE(pause->isVisible());
        engine::Sprite* background = spriteShowing(pause.get(), "level_layer_bg.png");
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getPosition(), engine::Vec2(320, 568));

        engine::LabelBMFont* line = pause->getLevelLine();
        EXPECT_EQ(line->getString(), c.line);
        EXPECT_TRUE(logged("[GoalScene] level label:Level"));
        // 85 below the background's top, 23 more without a record.
        const float drop = c.best == 0 ? 108.f : 85.f;
        // 568 + 350 = 918 is the background's top edge. The line's position is its middle, so half
        // its height comes off as well as the drop.
        EXPECT_FLOAT_EQ(line->getPositionY(), 568.f + 350.f - drop - line->getContentSize().height / 2.f);
        EXPECT_EQ(pause->getBestCaption()->getString(), "Best");
        EXPECT_EQ(pause->getBestCaption()->isVisible(), c.best != 0);
        EXPECT_EQ(pause->getBestNumber()->getString(), c.number);

        engine::Menu* menu = onlyMenu(pause.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLocalZOrder(), 2);
        const std::vector<std::string> faces = {"home_normal.png", "select_level_normal.png", "replay_normal.png",
                                                c.soundFace,       "play_normal.png",
                                                c.soundOn ? "music_disable.png" : "music_normal.png"};
        EXPECT_EQ(buttonFaces(menu, faces), faces);
        // 80-wide fixture buttons: home, replay, play; below, sound, select, music.
        const engine::Vec2 places[] = {{202, 553}, {320, 435}, {320, 553}, {202, 435}, {438, 553}, {438, 435}};
        for (size_t i = 0; i < faces.size(); ++i) {
            EXPECT_EQ(buttonShowing(pause.get(), faces[i])->getPosition(), places[i]) << faces[i];
        }
    }
}

TEST_F(GoalDialogsTest, ClearedDialogLinesSlotsAndLimitByKind) {
    struct Case {
        int id, maxTime, maxShoots;
        const char* limitCaption;
        const char* limitNumber;
        bool next;
    };
    // A time limit above 0 wins over a shot limit, as in level 99 with 60 and 25; without one the
    // shot limit is shown, even when it is 0. The next button is missing at 100, 200 and 300, the
    // last level of each pack.
    const Case cases[] = {
        {5, 90, 0, "Time limit", "90", true},       {99, 60, 25, "Time limit", "60", true},
        {100, 0, 30, "Shot limit", "30", false},    {200, 0, 0, "Shot limit", "0", false},
        {300, 45, 0, "Time limit", "45", false},    {101, 0, 12, "Shot limit", "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Ptr<GoalClearedLayer> cleared(clearedLayer(c.id, c.maxTime, c.maxShoots));
        ASSERT_TRUE(cleared);
        EXPECT_FALSE(cleared->isVisible());
        engine::Node* mark = cleared->getChildByTag(GoalClearedLayer::kNewRecordTag);
        ASSERT_TRUE(testing_support::showsFrame(mark, "new_highscore.png"));
        EXPECT_FALSE(mark->isVisible());
        EXPECT_EQ(mark->getLocalZOrder(), 3);
        ASSERT_NE(spriteShowing(cleared.get(), "level_cleared.png"), nullptr);
        // The slots are 94 apart around the middle at 320 and carry consecutive tags from left to
        // right.
        const float slotX[] = {226, 320, 414};
        for (int k = 0; k < 3; ++k) {
            engine::Node* slot = cleared->getChildByTag(GoalClearedLayer::kFirstSlotTag + k);
            ASSERT_TRUE(testing_support::showsFrame(slot, "large_star_black.png"));
            EXPECT_EQ(slot->getPosition(), engine::Vec2(slotX[k], 638)) << k;
            EXPECT_EQ(slot->getLocalZOrder(), 2);
        }
        engine::LabelBMFont* record = labelReading(cleared.get(), "Record");
        engine::LabelBMFont* result = labelReading(cleared.get(), "Result");
        ASSERT_NE(record, nullptr);
        ASSERT_NE(result, nullptr);
        EXPECT_FLOAT_EQ(result->getScale(), 0.91f);
        EXPECT_LT(result->getPositionY(), record->getPositionY());
        EXPECT_EQ(cleared->getHistoryScoreLabel()->getString(), "");
        EXPECT_EQ(cleared->getClearedScoreLabel()->getString(), "0");
        EXPECT_EQ(cleared->getClearedScoreLabel()->getFntFile(), "fonts/top_score.fnt");
        EXPECT_EQ(cleared->getLimitCaption()->getString(), c.limitCaption);
        EXPECT_EQ(cleared->getLimitNumber()->getString(), c.limitNumber);
        EXPECT_LT(cleared->getLimitCaption()->getPositionY(), result->getPositionY());

        engine::Menu* menu = onlyMenu(cleared.get());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLocalZOrder(), 0);
        std::vector<std::string> row = kRow;
        if (!c.next) row.pop_back();
        EXPECT_EQ(buttonFaces(menu, kRow), row);
    }
}

TEST_F(GoalDialogsTest, FailedDialogOffersAnOpenNextLevelOnly) {
    // Open levels are kept by pack and have to be set before the dialog is built. Level 7 leads to
    // 8, which is open, and 8 to 9, which is not; 100 leads over the pack's edge to 101; 199 leads
    // to 200, which is not open, and 299 to 300, which is. After 300 there is nothing to offer.
    Config::setIntegerForKey("max_classical_season", 3);
    GameConfig::setClassicalSeasonMaxLevel(8);
    Config::setIntegerForKey("max_classical_level_3", 100);
    struct Case {
        int id;
        bool next;
    };
    for (const Case& c : {Case{7, true}, Case{8, false}, Case{100, true}, Case{199, false}, Case{299, true}, Case{300, false}}) {
        SCOPED_TRACE(c.id);
        engine::Ptr<GoalFailedLayer> failed(failedLayer(c.id));
        ASSERT_TRUE(failed);
        EXPECT_FALSE(failed->isVisible());
        ASSERT_NE(spriteShowing(failed.get(), "level_failed.png"), nullptr);
        engine::LabelBMFont* again = labelReading(failed.get(), "Try it again !");
        ASSERT_NE(again, nullptr);
        EXPECT_FLOAT_EQ(again->getScale(), 1.3f);
        EXPECT_EQ(again->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(again->getLocalZOrder(), 0);
        std::vector<std::string> row = kRow;
        if (!c.next) row.pop_back();
        EXPECT_EQ(buttonFaces(onlyMenu(failed.get()), kRow), row);
        EXPECT_EQ(onlyMenu(failed.get())->getLocalZOrder(), 1);
    }
}

TEST_F(GoalDialogsTest, ResultDialogsShareTheirBottomRowAndEachButtonCallsItsOwn) {
    engine::Ptr<GoalClearedLayer> cleared(clearedLayer(5, 60, 0));
    engine::Ptr<GoalFailedLayer> failed(failedLayer(5));
    // The failed dialog settles its buttons when it is created: failed was built while level 6 was
    // closed and keeps two buttons, failedOpen gets all three. The cleared dialog has its next
    // button without this setting.
    GameConfig::setClassicalSeasonMaxLevel(6);
    engine::Ptr<GoalFailedLayer> failedOpen(failedLayer(5));
    engine::Ptr<ArcadeFailedLayer> arcade(ArcadeFailedLayer::create(0, {press("x"), press("x"), press("x")}));
    const char* arcadeRow[] = {"home_normal.png", "replay_normal.png", "rank_normal.png"};
    for (int i = 0; i < 3; ++i) {
        const engine::Vec2 place = buttonShowing(arcade.get(), arcadeRow[i])->getPosition();
        EXPECT_EQ(buttonShowing(cleared.get(), kRow[i])->getPosition(), place) << kRow[i];
        EXPECT_EQ(buttonShowing(failedOpen.get(), kRow[i])->getPosition(), place) << kRow[i];
    }
    pressed.clear();
    engine::Ptr<GoalPauseLayer> pause(pauseLayer(5, 0));
    for (engine::Node* dialog : {static_cast<engine::Node*>(pause.get()), static_cast<engine::Node*>(cleared.get()),
                                 static_cast<engine::Node*>(failed.get())}) {
        for (engine::Node* item : onlyMenu(dialog)->getChildren()) static_cast<engine::MenuItem*>(item)->activate();
    }
    // Six names from the pause dialog, three from the cleared one and two from the failed one,
    // which has no next button.
    EXPECT_EQ(pressed, (std::vector<std::string>{"home", "select", "replay", "sound", "play", "music", "select",
                                                 "replay", "next", "select", "replay"}));
}

TEST_F(GoalDialogsTest, RatePromptAndHelpPicture) {
    engine::Ptr<GoalRateLayer> rate(GoalRateLayer::create({press("rate"), press("no")}));
    ASSERT_TRUE(rate);
    EXPECT_FALSE(rate->isVisible());
    ASSERT_NE(spriteShowing(rate.get(), "rate_bg.png"), nullptr);
    EXPECT_EQ(spriteShowing(rate.get(), "rate_bg.png")->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(buttonShowing(rate.get(), "rate_me.png")->getPosition(), engine::Vec2(430, 428));
    EXPECT_EQ(buttonShowing(rate.get(), "no_thanks.png")->getPosition(), engine::Vec2(192, 428));
    EXPECT_EQ(onlyMenu(rate.get())->getLocalZOrder(), 2);
    for (engine::Node* item : onlyMenu(rate.get())->getChildren()) static_cast<engine::MenuItem*>(item)->activate();
    EXPECT_EQ(pressed, (std::vector<std::string>{"rate", "no"}));

    struct Case {
        int id;
        const char* picture;  // null: an empty layer
    };
    // Levels 1 and 20 have a help picture; their neighbours 2 and 21 still get a layer, only an
    // empty one.
    for (const Case& c : {Case{1, "help1.png"}, Case{20, "help2.png"}, Case{2, nullptr}, Case{21, nullptr}}) {
        SCOPED_TRACE(c.id);
        engine::Ptr<GoalHelpLayer> help(GoalHelpLayer::create(c.id, press("back")));
        ASSERT_TRUE(help);
        EXPECT_FALSE(help->isVisible());
        EXPECT_EQ(GoalHelpLayer::hasHelp(c.id), c.picture != nullptr);
        if (!c.picture) {
            EXPECT_TRUE(help->isEmpty());
            continue;
        }
        engine::Sprite* picture = spriteShowing(help.get(), c.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), engine::Vec2(320, 568));
        EXPECT_EQ(picture->getLocalZOrder(), 0);
        engine::MenuItemSprite* back = buttonShowing(help.get(), "back_normal.png");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getPosition(), engine::Vec2(335, 100));
        EXPECT_EQ(onlyMenu(help.get())->getLocalZOrder(), 2);
    }
}

// The star show as phases of 0.7 s flights: in each phase the bursts at
// star slots ("b1".."b3") and the star that sets off ("s1".."s3"); "end"
// where the show ended.
TEST_F(GoalDialogsTest, StarShowFollowsTheCollectedStars) {
    struct Case {
        std::map<int, bool> collected;
        int stars;
        std::vector<std::string> phases;
    };
    // Each string is one phase. A first star 1 or 2 bursts at its own slot as it sets off, while
    // star 3 bursts on landing. With all three, a star setting off goes with a burst at the slot
    // of the one just landed: s2 with b1, s3 with b2. An entry that is false counts as not
    // collected.
    const Case cases[] = {
        {{}, 0, {"end"}},
        {{{1, true}}, 1, {"b1 s1", "end"}},
        {{{1, false}, {2, true}}, 1, {"b2 s2", "end"}},
        {{{3, true}}, 1, {"s3", "b3 end"}},
        {{{1, true}, {3, true}}, 2, {"b1 s1", "s3", "b3 end"}},
        {{{1, true}, {2, true}, {3, true}}, 3, {"b1 s1", "b1 s2", "b2 s3", "b3 end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phases.front() + " / " + std::to_string(c.collected.size()));
        GoalClearedLayer* cleared = clearedLayer(5, 60, 0);
        host(cleared);
        cleared->setVisible(true);
        std::map<float, int> slotAt;  // slot x → star number
        // Star k's slot has the tag 100 + k. The x values serve as exact keys; one that matches no
        // slot reads as star 0, so a misplaced node shows up as "b0" or "s0".
        for (int k = 1; k <= 3; ++k) slotAt[cleared->getChildByTag(100 + k)->getPositionX()] = k;
        std::set<engine::Node*> seen;
        std::vector<engine::Ptr<engine::Node>> keep;  // so no address is reused
        // What is there before the show is marked as seen, so only nodes added by the show are
        // reported.
        for (engine::Node* child : cleared->getChildren()) seen.insert(child);
        std::vector<std::string> phases(1);
        auto add = [&](const std::string& event) { phases.back() += (phases.back().empty() ? "" : " ") + event; };
        auto poll = [&] {
            // Two lists, so that bursts come before flights in the text whatever the order of the
            // children.
            std::vector<std::string> bursts, flights;
            for (engine::Node* child : cleared->getChildren()) {
                if (seen.count(child)) continue;
                if (dynamic_cast<engine::ParticleSystem*>(child)) {
                    bursts.push_back("b" + std::to_string(slotAt[child->getPositionX()]));
                } else if (testing_support::showsFrame(child, "large_star.png")) {
                    // A flying star first appears 50 to the left of its slot.
                    flights.push_back("s" + std::to_string(slotAt[child->getPositionX() + 50.f]));
                } else {
                    continue;
                }
                seen.insert(child);
                keep.emplace_back(child);
            }
            for (const std::string& e : bursts) add(e);
            for (const std::string& e : flights) add(e);
        };
        bool ended = false;
        cleared->startStarShow(c.collected, c.stars, false, [&] { ended = true; });
        poll();
        // Phases change half-way through each flight, between landings.
        for (int f = 1; f <= 42 * 5 && !ended; ++f) {
            // A flight of 0.7 s is 42 frames, so phases begin at frames 21, 63, 105 and so on,
            // while landings fall near 42, 84 and 126. A frame more or less in a landing leaves it
            // in the same phase.
            if (f % 42 == 21) phases.emplace_back();
            driver.step();
            poll();
        }
        // Added after the last poll, so a burst in the final frame is listed before it, as in "b3
        // end".
        if (ended) add("end");
        EXPECT_EQ(phases, c.phases);
    }
}

TEST_F(GoalDialogsTest, NewRecordMarkDropsInAfterTheShow) {
    for (bool isNew : {true, false}) {
        SCOPED_TRACE(isNew);
        GoalClearedLayer* cleared = clearedLayer(5, 60, 0);
        host(cleared);
        engine::Node* mark = cleared->getChildByTag(GoalClearedLayer::kNewRecordTag);
        // Read before the show, which moves the mark.
        const engine::Vec2 place = mark->getPosition();
        bool ended = false;
        bool shownAtEnd = false;
        float scaleAtEnd = 0.f;
        engine::Vec2 placeAtEnd;
        // The mark is read inside the callback, because it starts to drop right afterwards and the
        // frames up to the checks below would already have moved it.
        cleared->startStarShow({{2, true}}, 1, isNew, [&] {
            ended = true;
            shownAtEnd = mark->isVisible();
            scaleAtEnd = mark->getScale();
            placeAtEnd = mark->getPosition();
        });
        EXPECT_FALSE(mark->isVisible()) << "not before the star has landed";
        // 0.75 s is just past the flight of 0.7 s. The same time again is enough for the mark to
        // drop from three times its size to its own.
        driver.stepSeconds(0.75f);
        EXPECT_TRUE(ended);
        EXPECT_EQ(shownAtEnd, isNew);
        if (!isNew) continue;
        EXPECT_FLOAT_EQ(scaleAtEnd, 3.f);
        EXPECT_EQ(placeAtEnd, place + engine::Vec2(50, -50));
        driver.stepSeconds(0.75f);
        EXPECT_FLOAT_EQ(mark->getScale(), 1.f);
        EXPECT_EQ(mark->getPosition(), place);
    }
}

}  // namespace
