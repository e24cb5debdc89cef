// The runner's menu and credits: items enabled once the menu has grown in,
// the sound switch, and the page turns between the three scenes with the
// depth test on during each turn and off when the new scene has come in.
#include <gtest/gtest.h>

#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/NullAudioEngine.h"
#include "sidegames/runner/GameAbout.h"
#include "sidegames/runner/GameMain.h"
#include "sidegames/runner/GameMenu.h"
#include "tests/support/RunnerScenarios.h"

using namespace engine;

namespace {

// Drives the menu and credits scenes headless, with taps at fixed screen points and stepped frame
// time, then checks the layer that is running. The fixture puts a new menu scene on for each test,
// and the tests reach its layer as the first child of the running scene, getting null when that
// child is of another type. A tap on the menu counts only after its grow-in, so half a second or
// more is stepped before one is meant to work. turnTo plays one tap through a whole page turn and
// returns the layer it lands on.
template <class T>
T* runningLayer() {
    Scene* scene = Director::instance()->getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(scene->getChildren().front());
}

// Gives an empty string for a null node, a node that is no sprite or a sprite without a texture,
// so a name search in it fails the check instead of crashing.
std::string pictureOf(Node* image) {
    auto* sprite = dynamic_cast<Sprite*>(image);
    return sprite && sprite->getTexture() ? sprite->getTexture()->name() : "";
}

struct RunnerMenusTest : ::testing::Test {
    testing_support::RunnerWorld world;
    // Both references are taken from world, so world must stay declared before them: members are
    // initialised in order of declaration.
    HeadlessDriver& driver = world.driver;
    Director& director = driver.director();

    void SetUp() override { driver.runScene(GameMenu::scene()); }

    // Taps, checks the turn runs with the depth test on, and plays it out.
    template <class T>
    T* turnTo(Vec2 tapAt) {
        driver.tap(tapAt);
        EXPECT_TRUE(director.isInTransition());
        EXPECT_TRUE(director.isDepthTest());
        // The two steps bracket the end of the turn: it must still be running after 0.45 s and be
        // over after 0.55 s.
        driver.stepSeconds(0.45f);
        EXPECT_TRUE(director.isDepthTest());
        driver.stepSeconds(0.1f);
        EXPECT_FALSE(director.isInTransition());
        EXPECT_FALSE(director.isDepthTest());
        return runningLayer<T>();
    }
};

TEST_F(RunnerMenusTest, ItemsAreEnabledOnceTheMenuHasGrownIn) {
    GameMenu* menu = runningLayer<GameMenu>();
    ASSERT_NE(menu, nullptr);
    std::vector<MenuItem*> items;
    for (Node* child : menu->getMenu()->getChildren()) items.push_back(dynamic_cast<MenuItem*>(child));
    ASSERT_EQ(items.size(), 4u);
    for (MenuItem* item : items) EXPECT_FALSE(item->isEnabled());
    // The page turn test starts a run from this same point, so no turn here means a disabled item
    // and not a missed one.
    driver.tap({280.f, 140.f});  // new game, still disabled
    EXPECT_FALSE(director.isInTransition());
    driver.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(menu->getMenu()->getScale(), 1.f);
    for (MenuItem* item : items) EXPECT_TRUE(item->isEnabled());
}

TEST_F(RunnerMenusTest, TheSoundSwitchSwapsItsPicturesAndStopsTheMusic) {
    auto& audio = dynamic_cast<NullAudioEngine&>(Context::current().audio());
    // Music has to be playing first, or the check that the switch stops it would prove nothing.
    audio.playBackgroundMusic("any.mp3", true);
    GameMenu* menu = runningLayer<GameMenu>();
    driver.stepSeconds(0.5f);
    MenuItemImage* sound = menu->getSoundItem();
    driver.tap({40.f, 40.f});
    EXPECT_FALSE(menu->isSound());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_NE(pictureOf(sound->getNormalImage()).find("sound-off-A.png"), std::string::npos);
    EXPECT_NE(pictureOf(sound->getDisabledImage()).find("sound-off-B.png"), std::string::npos);
    driver.tap({40.f, 40.f});
    EXPECT_TRUE(menu->isSound());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());  // not started again
    EXPECT_NE(pictureOf(sound->getNormalImage()).find("sound-on-A.png"), std::string::npos);
    EXPECT_NE(pictureOf(sound->getDisabledImage()).find("sound-on-B.png"), std::string::npos);
}

TEST_F(RunnerMenusTest, PagesTurnBetweenMenuRunAndCredits) {
    driver.stepSeconds(0.5f);
    ASSERT_NE(turnTo<GameMain>({280.f, 140.f}), nullptr);  // new game

    director.replaceScene(GameMenu::scene());
    // A new menu starts with its items disabled again, so it must grow in before the next tap.
    driver.stepSeconds(0.6f);
    ASSERT_NE(turnTo<GameMain>({280.f, 100.f}), nullptr);  // continue

    director.replaceScene(GameMenu::scene());
    driver.stepSeconds(0.6f);
    GameAbout* about = turnTo<GameAbout>({280.f, 60.f});
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->getBackItem()->isEnabled());
    LabelTTF* credits = about->getCredits();
    EXPECT_EQ(credits->getString(), GameAbout::credits());
    EXPECT_EQ(credits->getLineCount(), 9);
    EXPECT_EQ(credits->getContentSize(), Size(400.f, 400.f));
    EXPECT_EQ(credits->getColor(), Color3B::BLACK);
    // Top-left corner at (100, 260): the first line starts there.
    const Rect first = credits->getLineRect(0);
    // With y growing upwards, the origin's y plus the height is the line's top edge.
    EXPECT_EQ(credits->convertToWorldSpace(Vec2(first.origin.x, first.origin.y + first.size.height)), Vec2(100.f, 260.f));

    ASSERT_NE(turnTo<GameMenu>({460.f, 300.f}), nullptr);  // back
}

}  // namespace
