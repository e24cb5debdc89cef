/*
 * Runs the statistics and help scenes through a simulated driver and checks the texts they show
 * and how they lead back to the menu. The statistics tests write texts or stored totals first,
 * then open the scene, then read its labels back as a map from height to text. The navigation
 * tests send keys and taps, step time forward, and count scene log entries and button sounds.
 * Those counts are what tells leaving once from leaving twice.
 */
#include <map>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "frontend/AchivementScene.h"
#include "frontend/HelpScene.h"
#include "frontend/MenuScene.h"
#include "tests/frontend/FrontendFixture.h"
#include "tests/support/NodeQueries.h"

namespace {

using frontend_testing::FrontendTest;

class AchivementSceneTest : public FrontendTest {
protected:
    // Half a second is stepped before the scene is looked up, so the pointer returned is that of
    // the scene running by then.
    AchivementScene* openStatistics() {
        driver.runScene(AchivementScene::scene());
        driver.stepSeconds(0.5f);
        return running<AchivementScene>();
    }
    // Label texts of the front layer by their place: left column captions,
    // right column values, keyed by y.
    std::map<float, std::string> column(AchivementScene* stats, bool right) {
        // Heights serve as exact keys, which works because the rows sit at whole numbers. Two
        // labels at one height in the same column would leave just the later one.
        std::map<float, std::string> rows;
        for (engine::Node* child : stats->getFrontLayer()->getChildren()) {
            auto* label = dynamic_cast<engine::LabelBMFont*>(child);
            if (!label || label->getScale() != 1.f) continue;  // the title is scaled
            // The comparison with right picks the side: x above 320 counts as the value column,
            // everything else as captions.
            if ((label->getPositionX() > 320.f) == right) rows[label->getPositionY()] = label->getString();
        }
        return rows;
    }
};

TEST_F(AchivementSceneTest, AFreshInstallReadsZeroExceptTheArcadeBestLevel) {
    // No text is given for the caption of the lowest row, and it is expected to read "Undefined".
    // The rows are 50 apart, from 758 down to 358.
    frontend_testing::writeTexts(root, {{"my_achivement", "Statistics"},
                                        {"clear_bubbles", "Cleared"},
                                        {"shoot_bubbles", "Shot"},
                                        {"arcade_best_score", "Arcade best"},
                                        {"arcade_best_level", "Arcade level"},
                                        {"puzzle_all_score", "Puzzle score"},
                                        {"puzzle_all_star", "Puzzle stars"},
                                        {"play_game_time", "Time"},
                                        {"best_comb_count", "Combo"}});
    AchivementScene* stats = openStatistics();
    ASSERT_NE(stats, nullptr);
    // Row 0 at the dialog's middle less 60, a line (30) and 20 per row.
    const std::map<float, std::string> captions{{758, "Puzzle stars"}, {708, "Puzzle score"}, {658, "Arcade level"},
                                                {608, "Arcade best"},  {558, "Shot"},         {508, "Cleared"},
                                                {458, "Time"},         {408, "Combo"},        {358, "Undefined"}};
    EXPECT_EQ(column(stats, false), captions);
    const std::map<float, std::string> values{{758, "0"}, {708, "0"}, {658, "1"},    {608, "0"}, {558, "0"},
                                              {508, "0"}, {458, "0min"}, {408, "0"}, {358, "0"}};
    EXPECT_EQ(column(stats, true), values);
    for (engine::LabelBMFont* label : testing_support::childrenOf<engine::LabelBMFont>(stats->getFrontLayer())) {
        EXPECT_EQ(label->getLocalZOrder(), 5) << label->getString();
    }
    // Captions 84 inside the dialog's left edge.
    engine::LabelBMFont* cleared = testing_support::labelReading(stats->getFrontLayer(), "Cleared");
    ASSERT_NE(cleared, nullptr);
    // The label is placed by its centre, so half its width is added to keep the left edge at 104
    // however long the text is.
    EXPECT_FLOAT_EQ(cleared->getPositionX(), 20 + 84 + cleared->getContentSize().width / 2);
    engine::LabelBMFont* title = testing_support::labelReading(stats->getFrontLayer(), "Statistics");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->getScale(), 1.3f);
    EXPECT_FLOAT_EQ(title->getPositionY(), 568 + 450 - 15 - 100);
    EXPECT_FALSE(stats->getCenterMenu()->isVisible()) << "leaderboards and achievements stay hidden";
}

TEST_F(AchivementSceneTest, StoredTotalsAreShown) {
    // Time is shown in whole minutes, rounded down: 119 is 1 minute and 59 seconds and reads
    // "1min".
    Config::setIntegerForKey("play_game_time", 119);
    Config::setIntegerForKey("shoot_bubble_count", 345);
    Config::setIntegerForKey("best_link_count", 6);
    // Totals are unsigned; the store keeps their bits in an int.
    Config::setIntegerForKey("clear_bubble_count", static_cast<int>(3000000000u));
    GameConfig::setArcadeBestScore(4000000000u, 17);
    storeStars(GAME_MODE_PUZZLE, 7);  // three records of score 100
    const std::map<float, std::string> values{{758, "7"}, {708, "300"}, {658, "17"},   {608, "4000000000"},
                                              {558, "345"}, {508, "3000000000"},  {458, "1min"}, {408, "0"},
                                              {358, "6"}};
    // The scene is opened after all values are stored, and the column shows a total from each
    // source: plain keys, the arcade record and the sum over the puzzle records.
    EXPECT_EQ(column(openStatistics(), true), values);
}

TEST_F(AchivementSceneTest, BackSlidesOutToTheMenuOnce) {
    AchivementScene* stats = openStatistics();
    // Forgets the sounds made so far, so that the count at the end covers just the way back.
    audio().clearCalls();
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.25f);
    EXPECT_EQ(running<AchivementScene>(), stats);
    // The second key press and the tap arrive while the scene is already sliding out. Both must be
    // ignored, or the menu would be created twice and the button sound played again.
    driver.pressKey(engine::KeyCode::BACK);
    driver.tap({320, 230});  // the back item
    // Together with the earlier quarter second this makes 0.55 seconds, by which time the menu
    // runs and no fade is left.
    driver.stepSeconds(0.3f);
    EXPECT_NE(running<MenuScene>(), nullptr);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_EQ(count("MenuScene init"), 1);
    EXPECT_EQ(buttonSounds(), 1);
}

TEST_F(AchivementSceneTest, HelpIgnoresTheBackKeyAndItsButtonReturnsAtOnce) {
    driver.runScene(HelpScene::scene());
    HelpScene* help = running<HelpScene>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(count("HelpScene init"), 1);
    driver.pressKey(engine::KeyCode::BACK);
    driver.step(5);
    // The same scene object is still running five steps after the key, so Back neither left the
    // scene nor opened a new one.
    EXPECT_EQ(running<HelpScene>(), help);
    audio().clearCalls();
    driver.tap({335, 100});
    // No time is stepped after the tap, so the menu must have taken over within the tap itself.
    EXPECT_NE(running<MenuScene>(), nullptr);
    EXPECT_EQ(runningFade(), nullptr);
    EXPECT_EQ(buttonSounds(), 0) << "no sound on the way back";
    // The help scene has been destroyed by now, so help must not be used from here on.
    EXPECT_EQ(count("~HelpScene"), 1);
}

}  // namespace
