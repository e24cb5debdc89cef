/*
 * Runs the puzzle scene under a test driver and checks its pause, cleared, failed and rate-me
 * dialogs: what they hold, where it stands, and what a tap on their buttons does. Nodes are found
 * by sprite frame, tag or child order, so the checks depend on the order in which a dialog adds
 * its labels. A test stores levels, scores and unlocks first, then starts the scene and reads the
 * dialogs, in some tests after forcing the level to end. Time moves only when the driver steps, so
 * the waits between actions are part of each check. Hops to the menu or the world select are
 * caught by replacement scene builders that record the scene id.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "core/Record.h"
#include "core/TextFactory.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frontend/TargetSceneBuilders.h"
#include "modes/chain/ClearedScoreColumn.h"
#include "modes/puzzle/PuzzleScene.h"
#include "tests/modes/puzzle/PuzzleSceneFixture.h"

namespace {

bool writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // The stream turns false if the open or the write failed, so callers can assert on the result.
    return static_cast<bool>(out);
}

// Looks in the cache of the current context, so the result depends on which context is active at
// the call.
engine::SpriteFrame* frame(const char* name) { return engine::Context::current().spriteFrames().spriteFrameByName(name); }

// Compares frame pointers, not names: the sprite must hold the very frame object the cache
// returns. A null node or one of another type gives false, because the cast then yields null.
bool shows(engine::Node* node, const char* name) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getSpriteFrame() == frame(name);
}

// The face of a sprite button.
bool face(engine::Node* item, const char* name) {
    // Looks at the image currently set as normal, so a switch that changes its picture when tapped
    // matches its new face afterwards.
    auto* button = dynamic_cast<engine::MenuItemSprite*>(item);
    return button && shows(button->getNormalImage(), name);
}

// Collects direct children only, in the parent's child order. Tests index into the result
// (labels[0], labels[1] and so on), so adding a label to a dialog or reordering its labels shifts
// those indexes.
template <class T>
std::vector<T*> childrenOf(engine::Node* parent) {
    std::vector<T*> out;
    for (engine::Node* child : parent->getChildren()) {
        if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
    }
    return out;
}

// Null for no menu as well as for two or more, so a second menu in a dialog makes the lookups fail
// instead of picking one at random.
engine::Menu* menuOf(engine::Node* dialog) {
    std::vector<engine::Menu*> menus = childrenOf<engine::Menu>(dialog);
    return menus.size() == 1 ? menus[0] : nullptr;
}

// The menu's items by their face, in menu order.
std::vector<std::string> faces(engine::Menu* menu, const std::vector<const char*>& names) {
    // The result follows the menu, not the order of names, which is what lets a test check the
    // item order. An item whose face is not among the names adds nothing to the list.
    std::vector<std::string> out;
    for (engine::Node* item : menu->getChildren()) {
        for (const char* name : names) {
            if (face(item, name)) out.push_back(name);
        }
    }
    return out;
}

// Gives the first match, and null both when the face is absent and when the dialog has no single
// menu. Tests use that null to show that a button is missing.
engine::Node* itemWithFace(engine::Node* dialog, const char* name) {
    engine::Menu* menu = menuOf(dialog);
    if (!menu) return nullptr;
    for (engine::Node* item : menu->getChildren()) {
        if (face(item, name)) return item;
    }
    return nullptr;
}

engine::Sprite* spriteWithFrame(engine::Node* dialog, const char* name) {
    for (engine::Sprite* sprite : childrenOf<engine::Sprite>(dialog)) {
        if (shows(sprite, name)) return sprite;
    }
    return nullptr;
}

class PuzzleDialogsTest : public PuzzleSceneFixture {
protected:
    // The base fixture is set up first. Then the builders for the two target scenes are swapped
    // for ones that note the id and return an empty scene, so a hop can be checked without
    // building the real target.
    void SetUp() override {
        PuzzleSceneFixture::SetUp();
        for (int id : {SCENE_MENU, SCENE_WORLD_SELECT}) {
            TargetSceneBuilders::setBuilder(id, [this, id] {
                hops.push_back(id);
                return engine::Scene::create();
            });
        }
    }
    // The replaced builders capture this test object, so they are taken out before it goes away;
    // left in place, they would write to a dead hops list.
    void TearDown() override {
        TargetSceneBuilders::restoreDefaults();
        PuzzleSceneFixture::TearDown();
    }

    // The id goes only to writeLevel, so the level has to be written before the scene is created.
    // The dialogs exist as soon as this returns, and tests read them without a further step.
    PuzzleScene* start(int id) {
        writeLevel(id);
        driver.runScene(PuzzleScene::scene());
        return running();
    }
    // The puzzle scene is the first child of the engine scene that runs. After a hop the running
    // scene is an empty one, and the result is null.
    PuzzleScene* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<PuzzleScene*>(scene->getChildren()[0]);
    }
    void finishRollIn(PuzzleScene* scene) {
        // The step limit turns a roll-in that never finishes into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 2000 && scene->getGameLayer()->getIsRollIn(); ++i) driver.step(1);
        ASSERT_FALSE(scene->getGameLayer()->getIsRollIn());
    }
    // Ends the level cleared with score, the given stars marked collected;
    // the cleared dialog has popped in and its show has started.
    void clearWith(PuzzleScene* scene, int score, int stars, std::map<int, bool> collected) {
        PuzzleGameLayer* layer = scene->getGameLayer();
        // Score, stars and star map are set before the cleared flag, so they are in place when the
        // next steps let the scene notice the end of the level.
        LayerPeek::setScore(layer, score);
        layer->setStars(stars);
        LayerPeek::setStarMap(layer, std::move(collected));
        LayerPeek::setCleared(layer, true);
        driver.stepSeconds(0.25f);
        // ASSERT macros return from the function they stand in, which is why these helpers return
        // void. A failure here ends the helper, not the calling test.
        ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_CLEARED);
        // Reaching the cleared state is not the end of the sequence: the bridge is told
        // separately, and the steps after it cover the pop-in.
        PuzzleSceneBridge::sharedInstance()->levelCleared();
        driver.stepSeconds(0.55f);
    }
    // Needs just the failed flag and time, with no call to the bridge. The score must be set
    // before this is called if the dialog is to show it.
    void fail(PuzzleScene* scene) {
        LayerPeek::setFailed(scene->getGameLayer(), true);
        driver.stepSeconds(0.25f);
        ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_FAILED);
        driver.stepSeconds(1.6f);  // the wait, the pop-in
    }
    // A tap where a dialog button stands while its dialog is open (the
    // dialogs then lie at the origin, unscaled).
    void tapOn(engine::Node* item) {
        ASSERT_NE(item, nullptr);
        driver.tap(item->getPosition());
    }

    // Ids of the replaced scenes in the order they were built. An empty list means that neither
    // the menu nor the world select was entered.
    std::vector<int> hops;
};

TEST_F(PuzzleDialogsTest, PauseDialogWithABestScore) {
    // The best score is saved before the start because the dialog's labels are checked right after
    // it, without a step in between.
    AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, 115, Record::make(2, 4321));
    PuzzleScene* scene = start(115);
    engine::Layer* pause = scene->getPauseLayer();

    engine::Sprite* background = spriteWithFrame(pause, "level_layer_bg.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(background->getLocalZOrder(), 0);
    EXPECT_EQ(pause->getChildren().back(), background);  // added last

    std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(pause);
    ASSERT_EQ(labels.size(), 3u);
    engine::LabelBMFont* title = labels[0];
    engine::LabelBMFont* caption = labels[1];
    engine::LabelBMFont* best = labels[2];
    // Levels are numbered through all worlds with 100 to a world, so 115 is level 15 of world 2.
    EXPECT_EQ(title->getString(), "Level 2-15");
    EXPECT_TRUE(logged("[PuzzleScene] level label:Level"));
    EXPECT_FLOAT_EQ(title->getScale(), 0.9f);
    // 85 below the top of the 700-high background.
    EXPECT_FLOAT_EQ(title->getPositionY(), 568.f + 350.f - 85.f - title->getContentSize().height / 2.f);
    EXPECT_EQ(title->getFntFile(), "fonts/default.fnt");
    EXPECT_EQ(caption->getString(), "Best");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_FLOAT_EQ(caption->getScale(), 0.8f);
    EXPECT_EQ(best->getString(), "4321");
    // The caption hangs under the title, the value to its right.
    EXPECT_FLOAT_EQ(caption->getPositionY(), title->getPositionY() - title->getContentSize().height / 2.f - 19.f);
    EXPECT_FLOAT_EQ(caption->getPositionX(), title->getPositionX() - 45.f);
    EXPECT_GT(best->getPositionX(), caption->getPositionX());

    engine::Menu* menu = menuOf(pause);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getLocalZOrder(), 2);
    EXPECT_EQ(faces(menu, {"home_normal.png", "select_level_normal.png", "replay_normal.png", "sound_normal.png",
                           "play_normal.png", "music_disable.png"}),
              (std::vector<std::string>{"home_normal.png", "select_level_normal.png", "replay_normal.png",
                                        "sound_normal.png", "play_normal.png", "music_disable.png"}));
    // Two rows of three around the centre: home, replay, play; sound,
    // select level, music. The fixture buttons are 80 wide, 38 apart.
    engine::Node* replay = itemWithFace(pause, "replay_normal.png");
    // The step between centres is one button width plus the gap, 80 + 38 = 118, both across and
    // down. Replay sits on the centre itself.
    EXPECT_EQ(replay->getPosition(), engine::Vec2(320, 568));
    EXPECT_EQ(itemWithFace(pause, "home_normal.png")->getPosition(), engine::Vec2(320 - 118, 568));
    EXPECT_EQ(itemWithFace(pause, "play_normal.png")->getPosition(), engine::Vec2(320 + 118, 568));
    EXPECT_EQ(itemWithFace(pause, "sound_normal.png")->getPosition(), engine::Vec2(320 - 118, 568 - 118));
    EXPECT_EQ(itemWithFace(pause, "select_level_normal.png")->getPosition(), engine::Vec2(320, 568 - 118));
    EXPECT_EQ(itemWithFace(pause, "music_disable.png")->getPosition(), engine::Vec2(320 + 118, 568 - 118));
}

TEST_F(PuzzleDialogsTest, PauseDialogWithoutABestAndWithSoundOff) {
    Config::toggleSound();
    // Guards the premise: if sound had been off beforehand, the toggle would have switched it on
    // and the face checks below would test the wrong state.
    ASSERT_FALSE(Config::isSoundOn());
    PuzzleScene* scene = start(7);
    engine::Layer* pause = scene->getPauseLayer();
    std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(pause);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0]->getString(), "Level 1-7");
    // The title moves 23 lower into the room of the missing best line.
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 568.f + 350.f - 108.f - labels[0]->getContentSize().height / 2.f);
    // The best caption and value still exist without a record, one hidden and the other empty, so
    // the label count stays at three and the indexes hold.
    EXPECT_FALSE(labels[1]->isVisible());
    EXPECT_EQ(labels[2]->getString(), "");
    EXPECT_NE(itemWithFace(pause, "sound_disable.png"), nullptr);
    EXPECT_EQ(itemWithFace(pause, "sound_normal.png"), nullptr);
}

TEST_F(PuzzleDialogsTest, ALongLevelWordIsCutAt99BytesOnACharacterStart) {
    // "A", then 40 three-byte characters: byte 99 falls inside a character,
    // so the cut backs off to byte 97.
    std::string euros;
    // The word comes to 1 + 40 * 3 = 121 bytes. Characters start at bytes 1, 4, ... 97, 100, so a
    // cut at 99 would split the one that starts at 97. What remains is "A" and 32 whole
    // characters, 96 bytes of them, and the level number is lost with the rest.
    for (int i = 0; i < 40; ++i) euros += "\xE2\x82\xAC";
    struct Case {
        std::string word;
        std::string title;
    };
    const Case cases[] = {
        {"Level", "Level 2-15"},
        {"A" + euros, "A" + euros.substr(0, 96)},
    };
    // The other tests read the fixture's own dictionary.
    struct PutBackTexts {
        std::string root;
        // Done in a destructor so that the dictionary is put back even when an ASSERT leaves the
        // test early.
        ~PutBackTexts() {
            testing_support::writeTextDictionary(root, testing_support::dialogWords());
            TextFactory::purge();
        }
    } putBack{root};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.size());
        ASSERT_TRUE(testing_support::writeTextDictionary(root, {{"level_label", c.word}}));
        // The purge follows the write, so the scene started next reads its texts from the new file
        // and not from those already loaded.
        TextFactory::purge();
        PuzzleScene* scene = start(115);
        std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(scene->getPauseLayer());
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels[0]->getString(), c.title);
    }
}

TEST_F(PuzzleDialogsTest, ClearedDialogContents) {
    PuzzleScene* scene = start(42);
    engine::Layer* cleared = scene->getLevelClearedLayer();
    EXPECT_TRUE(shows(cleared->getChildren().front(), "level_layer_bg.png"));  // added first

    // Tags 101 to 103 are the grey stars from left to right and 104 is the new-best mark. The mark
    // starts hidden; the star show reveals it.
    engine::Node* mark = cleared->getChildByTag(104);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(shows(mark, "new_highscore.png"));
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(mark->getLocalZOrder(), 3);
    EXPECT_EQ(mark->getPosition(), engine::Vec2(320, 568 + 350 - 55));
    ASSERT_NE(spriteWithFrame(cleared, "level_cleared.png"), nullptr);
    EXPECT_EQ(spriteWithFrame(cleared, "level_cleared.png")->getPosition(), engine::Vec2(320, 568 + 350 - 92 - 50));

    // Grey stars left, middle, right, 30 apart (the fixture star is 64 wide).
    const float xs[] = {320 - 94, 320, 320 + 94};
    for (int k = 1; k <= 3; ++k) {
        engine::Node* star = cleared->getChildByTag(100 + k);
        ASSERT_NE(star, nullptr) << k;
        EXPECT_TRUE(shows(star, "large_star_black.png"));
        EXPECT_EQ(star->getPosition(), engine::Vec2(xs[k - 1], 568 + 70)) << k;
        EXPECT_EQ(star->getLocalZOrder(), 2);
    }

    std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(cleared);
    // Captions have the even indexes and their values the odd ones; the loops in the next test
    // rely on this pairing.
    ASSERT_EQ(labels.size(), 6u);
    // Best caption and value, final caption and value, time caption and value.
    EXPECT_EQ(labels[0]->getString(), "Record");
    EXPECT_EQ(labels[2]->getString(), "Result");
    EXPECT_EQ(labels[4]->getString(), "Clock");
    EXPECT_EQ(labels[1]->getString(), "");
    EXPECT_EQ(labels[1]->getFntFile(), "fonts/top_score.fnt");
    EXPECT_FLOAT_EQ(labels[2]->getScale(), 0.85f);
    EXPECT_EQ(labels[3]->getString(), "0");
    EXPECT_EQ(labels[5]->getString(), "0");
    EXPECT_GT(labels[0]->getPositionY(), labels[2]->getPositionY());
    EXPECT_GT(labels[2]->getPositionY(), labels[4]->getPositionY());

    engine::Menu* menu = menuOf(cleared);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(faces(menu, {"select_level_normal.png", "replay_normal.png", "next_level_normal.png"}),
              (std::vector<std::string>{"select_level_normal.png", "replay_normal.png", "next_level_normal.png"}));
    // Bottom left, bottom centre, bottom right of the background.
    const float bottom = 568 - 350 + 90 + 40;
    // The background runs from x = 40 to 600. The same margin and half button inwards give 170 on
    // the left and 470 on the right.
    EXPECT_EQ(itemWithFace(cleared, "select_level_normal.png")->getPosition(), engine::Vec2(40 + 90 + 40, bottom));
    EXPECT_EQ(itemWithFace(cleared, "replay_normal.png")->getPosition(), engine::Vec2(320, bottom));
    EXPECT_EQ(itemWithFace(cleared, "next_level_normal.png")->getPosition(), engine::Vec2(600 - 90 - 40, bottom));

    engine::Layer* rate = scene->getRateMeLayer();
    ASSERT_NE(spriteWithFrame(rate, "rate_bg.png"), nullptr);
    EXPECT_EQ(itemWithFace(rate, "rate_me.png")->getPosition(), engine::Vec2(430, 428));
    // From one centre to the other: half a button, the gap and half a button, 100 + 38 + 100 =
    // 238, so the left one is at 192.
    EXPECT_EQ(itemWithFace(rate, "no_thanks.png")->getPosition(), engine::Vec2(430 - 100 - 38 - 100, 428));
}

TEST_F(PuzzleDialogsTest, ClearedValuesGrowAroundTheirPlacedPoints) {
    PuzzleScene* scene = start(42);
    engine::Layer* cleared = scene->getLevelClearedLayer();
    std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(cleared);
    ASSERT_EQ(labels.size(), 6u);
    // Each value at its caption's height. The time value: the caption's right
    // edge, 38, then half the value's first width. The best and final values
    // share one column that leaves room for seven digits right of both
    // captions.
    std::vector<engine::Vec2> placed;
    // The positions are kept here, before a score arrives, to be compared once the texts have
    // grown. With the anchor in the middle, a longer text widens to both sides of the same point.
    for (int k = 0; k < 3; ++k) {
        engine::LabelBMFont* caption = labels[2 * k];
        engine::LabelBMFont* value = labels[2 * k + 1];
        EXPECT_EQ(value->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << k;
        EXPECT_FLOAT_EQ(value->getPositionY(), caption->getPositionY()) << k;
        placed.push_back(value->getPosition());
    }
    EXPECT_FLOAT_EQ(labels[5]->getPositionX(), labels[4]->getPositionX() + labels[4]->getContentSize().width / 2.f +
                                                   labels[5]->getContentSize().width / 2.f + 38.f);
    EXPECT_FLOAT_EQ(labels[1]->getPositionX(), labels[3]->getPositionX());
    const std::string first = labels[1]->getString();
    // Seven digits are put in just long enough to measure where the widest expected value would
    // begin; the old text goes back before the scene runs on.
    labels[1]->setString("8888888");
    const float sevenDigitsFrom = labels[1]->getBoundingBox().minX();
    labels[1]->setString(first);
    for (int k = 0; k < 2; ++k) {
        // The final value shares the best value's x, so measuring one column against both captions
        // covers both rows. The small allowance absorbs float rounding.
        EXPECT_GE(sevenDigitsFrom - labels[2 * k]->getBoundingBox().maxX(), ClearedScoreColumn::kGap - 0.01f) << k;
    }
    finishRollIn(scene);
    clearWith(scene, 123456, 1, {{1, true}});
    driver.stepSeconds(1.f);
    // Shows that the final value really changed; otherwise the unchanged positions below would
    // prove nothing.
    EXPECT_NE(labels[3]->getString(), "0");
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(labels[2 * k + 1]->getPosition(), placed[k]) << k;
        EXPECT_EQ(labels[2 * k + 1]->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << k;
    }
}

TEST_F(PuzzleDialogsTest, NextLevelButtonTable) {
    // Unlocks only rise, so the cases open ever more.
    struct Case {
        int id;
        int openWorlds, openInWorld;  // highest open world, highest open level of the level's world
        bool inCleared, inFailed;
    };
    // In these cases the cleared dialog offers the next level inside a world even while it is
    // locked, but not at a world's last level. The failed dialog goes by what is open already: 42
    // has the button once 43 is open, and 100 has it once world 2 is.
    const Case cases[] = {
        {42, 1, 42, true, false},    // the next level is still locked
        {100, 1, 100, false, false}, // the last of world 1, world 2 still shut
        {42, 1, 43, true, true},
        {100, 2, 100, false, true},  // level 101 opens with its world
        {599, 6, 600, true, true},
        {600, 6, 600, false, false}, // the last level of all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Unlocks are set before the start because the buttons are looked up in the freshly built
        // dialogs.
        GameConfig::setPuzzleMaxSeason(c.openWorlds);
        GameConfig::setPuzzleSeasonMaxLevel(c.openInWorld);
        PuzzleScene* scene = start(c.id);
        EXPECT_EQ(itemWithFace(scene->getLevelClearedLayer(), "next_level_normal.png") != nullptr, c.inCleared);
        EXPECT_EQ(itemWithFace(scene->getLevelFailedLayer(), "next_level_normal.png") != nullptr, c.inFailed);
        // Two buttons are there in either case; the next-level button is the third.
        EXPECT_EQ(menuOf(scene->getLevelFailedLayer())->getChildrenCount(), c.inFailed ? 3 : 2);
    }
}

TEST_F(PuzzleDialogsTest, FailedDialogContents) {
    PuzzleScene* scene = start(12);
    engine::Layer* failed = scene->getLevelFailedLayer();
    std::vector<engine::LabelBMFont*> labels = childrenOf<engine::LabelBMFont>(failed);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0]->getString(), "Result");
    EXPECT_FLOAT_EQ(labels[0]->getScale(), 1.1f);
    // The background's lower edge, 218, plus 285 gives 503, and half the caption's height lifts
    // its centre above that line.
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 568.f - 350.f + 285.f + labels[0]->getContentSize().height / 2.f);
    EXPECT_EQ(labels[1]->getString(), "0");
    EXPECT_LT(labels[1]->getPositionY(), labels[0]->getPositionY());
    ASSERT_NE(spriteWithFrame(failed, "level_failed.png"), nullptr);
    EXPECT_EQ(spriteWithFrame(failed, "level_failed.png")->getLocalZOrder(), 1);

    // The score is set after the dialog was built with "0", so this shows that the value is filled
    // in when the level fails. The label pointers stay in use across that change.
    LayerPeek::setScore(scene->getGameLayer(), 340);
    fail(scene);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(labels[1]->getString(), "340");
}

// The star show: which grey stars and landed stars get a burst, in which
// order, and that the show always ends with its final step (the mark, for a
// new best).
TEST_F(PuzzleDialogsTest, StarShowTable) {
    struct Case {
        const char* name;
        int stars;
        std::map<int, bool> collected;
        bool newBest;
        std::vector<int> bursts;  // grey star k, or 4 for the mark
    };
    // A repeated number means two bursts at the same place: with all three stars the first place
    // bursts twice, then the second, the third and the mark, giving 1, 1, 2, 3, 4. "one and three"
    // has no 4 because its stored best is not beaten.
    const std::vector<Case> cases = {
        {"none", 0, {}, true, {4}},
        {"one", 1, {{1, true}}, true, {1, 4}},
        {"two", 1, {{2, true}}, true, {2, 4}},
        {"three", 1, {{3, true}}, true, {3, 4}},
        {"one and three", 2, {{1, true}, {2, false}, {3, true}}, false, {1, 3}},
        {"one and two", 2, {{1, true}, {2, true}}, true, {1, 1, 4}},
        {"two and three", 2, {{2, true}, {3, true}}, true, {2, 2, 3, 4}},
        {"all", 3, {{1, true}, {2, true}, {3, true}}, true, {1, 1, 2, 3, 4}},
        // Counted but none marked: the show still ends with the mark.
        {"counted, none marked", 2, {}, true, {4}},
    };
    // Bursts that burn on, so every one of the show is still there at its end.
    ASSERT_TRUE(writeFile(root + "/effects/star_exploding.plist",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                          "<key>maxParticles</key><integer>4</integer>\n<key>duration</key><real>-1</real>\n"
                          "<key>particleLifespan</key><real>0.5</real>\n</dict>\n</plist>\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::setPuzzleAchivement("");
        // The manager is dropped between cases so that an earlier best does not carry over: the
        // 999999 of one case could otherwise keep the 2000 points of the next from being a new
        // best.
        AchivementManager::purgeAchivementManager();
        AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, 44,
                                                           Record::make(0, c.newBest ? 1 : 999999));
        PuzzleScene* scene = start(44);
        engine::Layer* dialog = scene->getLevelClearedLayer();
        std::vector<engine::Vec2> places;
        // Places are read before the show starts: indexes 0 to 2 are the grey stars, 3 is the
        // mark. The mark is compared with its place again at the end.
        for (int k = 1; k <= 3; ++k) places.push_back(dialog->getChildByTag(100 + k)->getPosition());
        places.push_back(dialog->getChildByTag(104)->getPosition());

        clearWith(scene, 2000, c.stars, c.collected);
        driver.stepSeconds(4.f);
        std::vector<int> bursts;
        for (engine::ParticleSystem* p : childrenOf<engine::ParticleSystem>(dialog)) {
            EXPECT_EQ(p->getLocalZOrder(), 100);
            auto at = std::find(places.begin(), places.end(), p->getPosition());
            // The index plus one is the number used in the table, so a burst at the mark, index 3,
            // becomes 4. A burst anywhere else becomes 0, which no case expects, so it fails the
            // comparison.
            bursts.push_back(at == places.end() ? 0 : static_cast<int>(at - places.begin()) + 1);
        }
        EXPECT_EQ(bursts, c.bursts);

        // Each collected star has landed on its grey star at full size.
        int landed = 0;
        for (engine::Sprite* sprite : childrenOf<engine::Sprite>(dialog)) {
            // The grey stars use another frame, large_star_black.png, so only the landed ones are
            // counted.
            if (!shows(sprite, "large_star.png")) continue;
            ++landed;
            EXPECT_FLOAT_EQ(sprite->getScale(), 1.f);
            // The search covers the first three places only; a star that ended up on the mark
            // would not pass.
            EXPECT_NE(std::find(places.begin(), places.begin() + 3, sprite->getPosition()), places.begin() + 3);
        }
        int marked = 0;
        // Counts the true entries, not the map's size or the star total: "one and three" has three
        // entries and two marked, and the last case has a total of 2 with none marked.
        for (const auto& entry : c.collected) marked += entry.second ? 1 : 0;
        EXPECT_EQ(landed, marked);
        engine::Node* mark = dialog->getChildByTag(104);
        EXPECT_EQ(mark->isVisible(), c.newBest);
        EXPECT_EQ(mark->getPosition(), places[3]);
        EXPECT_FLOAT_EQ(mark->getScale(), 1.f);
    }
}

// The buttons, tapped where they stand on screen.
TEST_F(PuzzleDialogsTest, PauseButtonsByTouch) {
    PuzzleScene* scene = start(20);
    finishRollIn(scene);
    driver.tap({static_cast<float>(640 - 45), 112.f});  // the pause button
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_PAUSED);
    driver.stepSeconds(0.3f);
    // Play resumes.
    tapOn(itemWithFace(scene->getPauseLayer(), "play_normal.png"));
    // The state is back to playing right after the tap, while the dialog gets a further 0.3
    // seconds before it must be hidden.
    EXPECT_EQ(scene->getGameState(), PuzzleScene::STATE_PLAYING);
    driver.stepSeconds(0.3f);
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    // The hidden dialog's buttons take no touch: the tap fires a shot.
    tapOn(itemWithFace(scene->getPauseLayer(), "home_normal.png"));
    driver.stepSeconds(0.5f);
    EXPECT_TRUE(hops.empty());
    // Comparing the scene itself also rules out a restart, which the empty hop list alone would
    // not show.
    EXPECT_EQ(running(), scene);

    driver.tap({static_cast<float>(640 - 45), 112.f});
    ASSERT_EQ(scene->getGameState(), PuzzleScene::STATE_PAUSED);
    driver.stepSeconds(0.3f);
    tapOn(itemWithFace(scene->getPauseLayer(), "home_normal.png"));
    driver.stepSeconds(0.5f);
    EXPECT_EQ(hops, std::vector<int>{SCENE_MENU});
}

TEST_F(PuzzleDialogsTest, PauseSelectLevelAndSwitchesByTouch) {
    PuzzleScene* scene = start(21);
    finishRollIn(scene);
    scene->menuPauseCallback(nullptr);
    driver.stepSeconds(0.3f);
    // The item is looked up once and kept, because after the tap it no longer carries the face it
    // was found by.
    engine::Node* sound = itemWithFace(scene->getPauseLayer(), "sound_normal.png");
    tapOn(sound);
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_TRUE(face(sound, "sound_disable.png"));
    // Music is off at the start, unlike sound, so this tap switches it on.
    engine::Node* music = itemWithFace(scene->getPauseLayer(), "music_disable.png");
    tapOn(music);
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(face(music, "music_normal.png"));
    tapOn(itemWithFace(scene->getPauseLayer(), "select_level_normal.png"));
    driver.stepSeconds(0.5f);
    EXPECT_EQ(hops, std::vector<int>{SCENE_WORLD_SELECT});
}

TEST_F(PuzzleDialogsTest, ClearedButtonsByTouch) {
    struct Case {
        const char* button;
        std::vector<int> hops;
        int levelAfter;  // 0: a hop, no new level
    };
    const Case cases[] = {
        {"next_level_normal.png", {}, 51},
        {"replay_normal.png", {}, 50},
        {"select_level_normal.png", {SCENE_WORLD_SELECT}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        hops.clear();
        // Level 51 has to exist for the next-level case. It is written before the start so that
        // level 50 is the last one written when the scene is created.
        writeLevel(51);
        PuzzleScene* scene = start(50);
        clearWith(scene, 100, 0, {});
        driver.stepSeconds(1.f);
        tapOn(itemWithFace(scene->getLevelClearedLayer(), c.button));
        // Read while the scene is still there, since the steps that follow may replace it and its
        // pointer must not be used after that. For a replay the level id is 50 both before and
        // after, so the serial is what tells the new scene from the old.
        const uint64_t before = scene->serial();
        driver.stepSeconds(1.2f);
        EXPECT_EQ(hops, c.hops);
        // Zero marks the case that leaves for the world select, where no puzzle scene is running
        // to compare.
        if (c.levelAfter) {
            ASSERT_NE(running(), nullptr);
            EXPECT_NE(running()->serial(), before);
            EXPECT_EQ(running()->getLevel()->getId(), c.levelAfter);
        }
    }
}

TEST_F(PuzzleDialogsTest, FailedAndRateMeButtonsByTouch) {
    PuzzleScene* scene = start(31);
    clearWith(scene, 100, 0, {});
    ASSERT_TRUE(scene->getRateMeLayer()->isVisible());
    driver.stepSeconds(1.1f);
    tapOn(itemWithFace(scene->getRateMeLayer(), "rate_me.png"));
    EXPECT_FALSE(scene->getRateMeLayer()->isVisible());
    EXPECT_EQ(calls, std::vector<std::string>{"rate"});
    // Opened a second time to try the other button. The call list must still hold a single "rate"
    // afterwards, so declining adds none.
    scene->showRateMeLayer();
    driver.stepSeconds(1.1f);
    tapOn(itemWithFace(scene->getRateMeLayer(), "no_thanks.png"));
    EXPECT_FALSE(scene->getRateMeLayer()->isVisible());
    EXPECT_FALSE(scene->getRateMaskLayer()->isVisible());
    EXPECT_EQ(calls, std::vector<std::string>{"rate"});

    // The failed dialog offers the next level only if that level is open, so 61 is unlocked before
    // level 60 starts and builds its dialogs.
    GameConfig::setPuzzleSeasonMaxLevel(61);
    writeLevel(61);
    PuzzleScene* other = start(60);
    fail(other);
    tapOn(itemWithFace(other->getLevelFailedLayer(), "next_level_normal.png"));
    driver.stepSeconds(0.5f);
    ASSERT_NE(running(), nullptr);
    // The new id shows that the tap led on to the next level and did not repeat level 60.
    EXPECT_EQ(running()->getLevel()->getId(), 61);
}

}  // namespace
