/*
 * Drives the arcade records screen on the headless driver and checks its ranking rows, paging,
 * play item, back key and music switch. Each test opens the screen through openRecords, which also
 * steps time forward, and then finds most nodes by type, position or layer order. Results are read
 * from the nodes themselves and from what the fixture collects: log lines, audio calls and the
 * list of play scenes built. Records must be saved before the screen opens, since the rows are
 * checked right after it.
 */
#include <map>
#include <string>
#include <vector>

#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "frontend/ArcadeAchivementScene.h"
#include "frontend/MenuScene.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using frontend_testing::FrontendTest;
using frontend_testing::frameNameOf;

class ArcadeAchivementSceneTest : public FrontendTest {
protected:
    // The default half second lets the slide-in finish; a shorter settle, such as 0.1, returns
    // while the layers still move. The result is null when the running scene's first child is
    // another kind of layer.
    ArcadeAchivementScene* openRecords(float settle = 0.5f) {
        driver.runScene(ArcadeAchivementScene::scene());
        driver.stepSeconds(settle);
        return running<ArcadeAchivementScene>();
    }
    // The play item of the front layer's menu.
    engine::Node* playItem(ArcadeAchivementScene* records) {
        // Takes the last child of the first Menu found, so it depends on the order in which the
        // screen adds its menu items.
        for (engine::Node* child : records->getFrontLayer()->getChildren()) {
            if (dynamic_cast<engine::Menu*>(child)) return child->getChildren().back();
        }
        return nullptr;
    }
    // Positions are compared exactly, without a tolerance, and only direct children of the page
    // layer are searched. Null means no label stands at that point.
    engine::LabelBMFont* labelAt(ArcadeAchivementScene* records, engine::Vec2 at) {
        for (engine::Node* child : records->getPageLayer()->getChildren()) {
            auto* label = dynamic_cast<engine::LabelBMFont*>(child);
            if (label && label->getPosition() == at) return label;
        }
        return nullptr;
    }
};

TEST_F(ArcadeAchivementSceneTest, AFreshInstallShowsTwentyRowsOnTwoPagesWithThreeBadges) {
    // The smaller run is saved first but expected in the second row, so the rows cannot simply
    // follow the order of saving.
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(12, 4800));
    // A run scores in unsigned points; the record's int field holds them as they wrap.
    ArcadeAchivementManager::sharedArcadeAchivementManager()->save(
        ArcadeRecord::make(40, static_cast<int>(3000000000u)));
    ArcadeAchivementScene* records = openRecords();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->getLastPage(), 1);
    struct Row {
        int i;
        engine::Vec2 rank;
        std::string level;
        std::string score;
    };
    // Ten rows fill a page, 58 apart downwards, and the second page starts 640 to the right. Row i
    // thus stands at x = 150 + 640 * (i / 10), y = 808 - 58 * (i % 10): row 19 gives 790 and 286.
    const Row rows[] = {{0, {150, 808}, "Level-40", "3000000000"},
                        {1, {150, 750}, "Level-12", "4800"},
                        {3, {150, 634}, "Level-1", "0"},
                        {9, {150, 286}, "Level-1", "0"},
                        {10, {790, 808}, "Level-1", "0"},
                        {19, {790, 286}, "Level-1", "0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.i);
        engine::LabelBMFont* rank = labelAt(records, r.rank);
        ASSERT_NE(rank, nullptr);
        EXPECT_EQ(rank->getString(), std::to_string(r.i + 1));
        EXPECT_EQ(rank->getLocalZOrder(), 2);
        // The first three rank numbers exist but are hidden, because badges take their places.
        EXPECT_EQ(rank->isVisible(), r.i >= 3);
        ASSERT_NE(labelAt(records, r.rank + engine::Vec2(130, 0)), nullptr);
        EXPECT_EQ(labelAt(records, r.rank + engine::Vec2(130, 0))->getString(), r.level);
        EXPECT_EQ(labelAt(records, r.rank + engine::Vec2(320, 0))->getString(), r.score);
    }
    // One badge each on the first three rank places.
    std::map<std::string, engine::Vec2> badges;
    for (engine::Node* child : records->getPageLayer()->getChildren()) {
        // Children that are not sprites cast to null and give an empty name, so the prefix test
        // skips the labels too.
        const std::string frame = frameNameOf(dynamic_cast<engine::Sprite*>(child));
        if (frame.rfind("top_", 0) != 0) continue;
        // emplace reports false for a name already in the map, which catches a badge drawn twice.
        EXPECT_TRUE(badges.emplace(frame, child->getPosition()).second) << frame;
    }
    const std::map<std::string, engine::Vec2> places{
        {"top_one.png", {150, 808}}, {"top_two.png", {150, 750}}, {"top_three.png", {150, 692}}};
    EXPECT_EQ(badges, places);
    EXPECT_EQ(records->getDotLayer()->getPosition(), engine::Vec2(300, 0));
    EXPECT_EQ(records->getDotLayer()->getChildrenCount(), 3) << "two dots and the marker";
}

TEST_F(ArcadeAchivementSceneTest, SwipesTurnBetweenTheTwoPagesAndATouchKeepsThePage) {
    ArcadeAchivementScene* records = openRecords();
    // A tap without movement must log index 0 against a last page of 1 and leave the page alone.
    driver.tap({320, 600});
    driver.stepSeconds(0.3f);
    EXPECT_EQ(records->getCurrentPage(), 0);
    EXPECT_EQ(count("index1:0, underPage1:1"), 1);
    EXPECT_EQ(count("index2:0, underPage2:1"), 1);
    // A drag of 200 to the left turns one page, which moves the page layer by a full 640.
    drag({500, 600}, {300, 600});
    driver.stepSeconds(0.3f);
    EXPECT_EQ(records->getCurrentPage(), 1);
    EXPECT_EQ(records->getPageLayer()->getPosition(), engine::Vec2(-640, 0));
    drag({500, 600}, {300, 600});
    driver.stepSeconds(0.3f);
    EXPECT_EQ(records->getCurrentPage(), 1) << "no page after the last";
    drag({300, 600}, {500, 600});
    driver.stepSeconds(0.3f);
    EXPECT_EQ(records->getCurrentPage(), 0);
}

TEST_F(ArcadeAchivementSceneTest, PlayDuringTheSlideInOpensArcadePlayThroughTheHopOnce) {
    // After 0.1 seconds the front layer is still more than 100 off its place; tapAt follows the
    // item to where it is at that moment.
    ArcadeAchivementScene* records = openRecords(0.1f);
    // Starting from Puzzle mode makes the later Arcade check prove that the play item changed it.
    GameConfig::setCurrentGameMode(GAME_MODE_PUZZLE);
    audio().clearCalls();
    ASSERT_GT(records->getFrontLayer()->getPositionX(), 100.f);
    tapAt(playItem(records));  // still sliding in
    driver.stepSeconds(0.2f);
    // The second tap and the BACK key come after play was already chosen; one button sound and one
    // built scene show that they added nothing.
    tapAt(playItem(records));
    driver.pressKey(engine::KeyCode::BACK);
    EXPECT_EQ(hopTarget(), 0);
    driver.stepSeconds(0.3f);
    ASSERT_NE(runningFade(), nullptr);
    EXPECT_FLOAT_EQ(runningFade()->getDuration(), 0.1f);
    EXPECT_EQ(hopTarget(), SCENE_ARCADE);
    EXPECT_EQ(GameConfig::getCurrentGameMode(), GAME_MODE_ARCADE);
    EXPECT_EQ(buttonSounds(), 1);
    EXPECT_EQ(count("index=0"), 1);
    driver.stepSeconds(0.5f);
    EXPECT_EQ(playBuilt, std::vector<int>{SCENE_ARCADE});
}

TEST_F(ArcadeAchivementSceneTest, BackSlidesOutToTheMenuWithoutATransition) {
    ArcadeAchivementScene* records = openRecords();
    // Leaving from the second page makes the logged index 1, which tells it apart from the default
    // page.
    drag({500, 600}, {300, 600});
    driver.stepSeconds(0.3f);
    driver.pressKey(engine::KeyCode::BACK);
    EXPECT_TRUE(records->isLeavingToMenu());
    EXPECT_EQ(count("index:1"), 1);
    driver.stepSeconds(0.55f);
    EXPECT_NE(running<MenuScene>(), nullptr);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_TRUE(playBuilt.empty());
}

TEST_F(ArcadeAchivementSceneTest, TheMusicSwitchActsAsTheMenusDoes) {
    // Sets a known starting state, so the first tap has to switch the music off and the second on
    // again.
    Config::setMusic(true);
    ArcadeAchivementScene* records = openRecords();
    tapAt(records->getMusicItem());
    EXPECT_FALSE(Config::isMusicOn());
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    EXPECT_EQ(frameNameOf(dynamic_cast<engine::Sprite*>(records->getMusicItem()->getNormalImage())),
              "music_disable.png");
    tapAt(records->getMusicItem());
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // The same layer pointer shows that the switch did not rebuild the screen.
    EXPECT_EQ(running<ArcadeAchivementScene>(), records);
}

}  // namespace
