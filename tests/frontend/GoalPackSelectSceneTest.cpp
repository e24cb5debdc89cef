/*
 * Checks the Challenge pack selection: which packs the earned stars open, where pictures, names
 * and lock hints stand, and how the screen leaves for a pack or the menu. Progress is prepared
 * either as star records or as a stored highest pack, before openPacks starts the scene. Both
 * exits slide first, so the tests look once during the slide and once after it, and send extra
 * input in between to show that it has no effect.
 */
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "frontend/GoalLevelScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/MenuScene.h"
#include "tests/frontend/FrontendFixture.h"

namespace {

using frontend_testing::FrontendTest;
using frontend_testing::frameNameOf;

class GoalPackSelectSceneTest : public FrontendTest {
protected:
    GoalPackSelectScene* openPacks() {
        driver.runScene(GoalPackSelectScene::scene());
        driver.stepSeconds(0.5f);
        return running<GoalPackSelectScene>();
    }
    // Collects the texts of direct child labels in child order, so comparing the whole list also
    // rules out extra labels.
    std::vector<std::string> labels(engine::Node* layer) {
        std::vector<std::string> texts;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child)) texts.push_back(label->getString());
        }
        return texts;
    }
};

TEST_F(GoalPackSelectSceneTest, ChallengeStarsOpenPacks) {
    struct Case {
        int stars;
        int open;
    };
    // The cases stand on both sides of each limit: 49 stars leave one pack open, 50 open the
    // second, 99 change nothing more, and 100 open the third.
    for (const Case& c : {Case{0, 1}, Case{49, 1}, Case{50, 2}, Case{99, 2}, Case{100, 3}}) {
        SCOPED_TRACE(c.stars);
        // All cases share one test, so the highest pack stored by the round before has to be put
        // back to 1.
        Config::setIntegerForKey("max_classical_season", 1);
        storeStars(GAME_MODE_CHALLENGE, c.stars);
        storeStars(GAME_MODE_PUZZLE, 300);  // Puzzle stars open no pack
        GoalPackSelectScene* packs = openPacks();
        ASSERT_NE(packs, nullptr);
        EXPECT_EQ(GameConfig::getGoalMaxSeason(), c.open);
        EXPECT_EQ(count("maxUnlockSeason:" + std::to_string(c.open)), 1);
        // Two cases in a row expect the same log line; without clearing, the second would count it
        // twice.
        log.clear();
        for (int pack = 2; pack <= 3; ++pack) {
            // Hints carry the tag 1000 + pack and exist only for locked packs: at 50 stars 1002 is
            // absent and 1003 present.
            EXPECT_EQ(packs->getPageLayer()->getChildByTag(1000 + pack) != nullptr, pack > c.open) << pack;
        }
        EXPECT_EQ(labels(packs->getFrontLayer()), std::vector<std::string>{std::to_string(c.stars) + "/900"});
        EXPECT_EQ(labels(packs->getPageLayer()), (std::vector<std::string>{"Beginner", "Medium", "Advanced"}))
            << "no star counts on the packs";
    }
}

TEST_F(GoalPackSelectSceneTest, PicturesStandLowerAndNamesSitOnThem) {
    // No stars are stored here, so the second pack is locked and has a hint to measure.
    GoalPackSelectScene* packs = openPacks();
    ASSERT_EQ(packs->getTapList().size(), 3u);
    EXPECT_EQ(packs->getTapList()[1]->getPosition(), engine::Vec2(1020, 498));
    engine::Node* hint = packs->getPageLayer()->getChildByTag(1002);
    ASSERT_NE(hint, nullptr);
    // Inside its card, 364 under the top; the lock's shade level with the top.
    EXPECT_EQ(hint->getPosition(), engine::Vec2(1020, 498 + 300 - 364 - 30));
    const engine::Rect card = packs->getTapList()[1]->getBoundingBox(), box = hint->getBoundingBox();
    // Both rectangles are upright, so two opposite corners inside the card mean that the whole
    // hint is inside.
    EXPECT_TRUE(card.containsPoint(box.origin) && card.containsPoint({box.maxX(), box.maxY()}));
    for (engine::Node* child : packs->getPageLayer()->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child); label && label->getString() == "Medium") {
            EXPECT_EQ(label->getPosition(), engine::Vec2(1020, 462));
            EXPECT_FLOAT_EQ(label->getScale(), 1.2f);
            EXPECT_EQ(label->getLocalZOrder(), 2);
        }
    }
    EXPECT_EQ(packs->getDotLayer()->getPosition(), engine::Vec2(260, 0));
}

TEST_F(GoalPackSelectSceneTest, AnOpenPackSlidesToItsLevelsAndALockedOnePulsesItsHint) {
    // Opens the second pack through the stored value alone, without any stars.
    Config::setIntegerForKey("max_classical_season", 2);
    GoalPackSelectScene* packs = openPacks();
    drag({500, 300}, {300, 300});
    drag({500, 300}, {300, 300});
    driver.stepSeconds(0.3f);
    ASSERT_EQ(packs->getCurrentPage(), 2);
    driver.tap({320, 498});  // "Advanced" is locked
    // A locked pack answers the tap with a pulse that ends within half a second, and the screen
    // stays.
    EXPECT_TRUE(packs->isHintPulsing());
    driver.stepSeconds(0.5f);
    EXPECT_FALSE(packs->isHintPulsing());
    EXPECT_EQ(running<GoalPackSelectScene>(), packs);

    drag({300, 300}, {500, 300});
    driver.stepSeconds(0.3f);
    // The picture now spans 70 to 570 across and 198 to 798 upwards, so this point lies just 12
    // above its lower edge.
    driver.tap({420, 210});  // low on "Medium"'s picture, beside the back item
    EXPECT_EQ(GameConfig::getCurrentSeason(), 2);
    // The next scene is already set when the slide begins, though the director still runs this
    // one.
    ASSERT_NE(packs->getNextScene(), nullptr);
    driver.stepSeconds(0.25f);
    EXPECT_EQ(running<GoalPackSelectScene>(), packs) << "slides first";
    EXPECT_GT(packs->getFrontLayer()->getPositionX(), 0.f);
    driver.tap({320, 498});   // ignored during the slide
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.3f);
    LevelScene* levels = running<LevelScene>();
    ASSERT_NE(dynamic_cast<GoalLevelScene*>(levels), nullptr);
    EXPECT_EQ(levels->getSeason(), 2);
    EXPECT_EQ(count("GoalLevelScene: onEnter"), 1);
    // No menu was created, so the BACK key pressed during the slide was ignored as well.
    EXPECT_EQ(count("MenuScene init"), 0);
}

TEST_F(GoalPackSelectSceneTest, BackSlidesOutToTheMenu) {
    GoalPackSelectScene* packs = openPacks();
    // From here the sound count covers only the way out.
    audio().clearCalls();
    driver.pressKey(engine::KeyCode::BACK);
    driver.stepSeconds(0.25f);
    EXPECT_EQ(running<GoalPackSelectScene>(), packs) << "not at once, as the world selection does";
    driver.tap({320, 248});  // the back item during the slide
    driver.stepSeconds(0.3f);
    EXPECT_NE(running<MenuScene>(), nullptr);
    EXPECT_EQ(count("MenuScene onEnter"), 1);
    // The BACK key and the later tap on the back item together give one sound and one entry into
    // the menu.
    EXPECT_EQ(buttonSounds(), 1);
}

}  // namespace
