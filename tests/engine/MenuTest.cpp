// Menus: hits, the pressed look, activation on release, the order against a
// swallowing layer, items that must not be hit, toggles, and callbacks that
// tear the menu down.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/MenuItemFont.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// A layer that claims every touch, as a play scene does.
class GreedyLayer : public Layer {
public:
    static GreedyLayer* create() { return makeAutoreleased<GreedyLayer>(); }
    // Returns true after recording, so an entry in began proves that the menu let that touch go
    // by, and an empty list proves that the menu took it first.
    bool onTouchBegan(Touch* t) override {
        began.push_back(t->getLocation());
        return true;
    }
    void onButton(Object* sender) { senders.push_back(sender); }
    std::vector<Vec2> began;
    // Raw pointers that own nothing. The tests compare them by address with the item they expect.
    std::vector<Object*> senders;
};

// A plain node with nothing but a size. It is enough for an item's image, since the tests read
// only its visible flag, its parent and its extent.
Node* box(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

// The tree is scene, layer, holder, menu, item, from the root down. The pointers here own nothing:
// the running scene keeps the tree alive, so a test that tears part of it down must not use the
// matching pointer afterwards.
struct MenuTest : ::testing::Test {
    HeadlessDriver driver;
    Scene* scene = nullptr;
    GreedyLayer* layer = nullptr;
    Node* holder = nullptr;  // between the layer and the menu
    Menu* menu = nullptr;
    MenuItemSprite* item = nullptr;  // 100 x 50 around (200, 300)

    // Builds everything from scratch and overwrites each pointer, because the teardown test calls
    // it again for every case.
    void SetUp() override {
        scene = Scene::create();
        layer = GreedyLayer::create();
        layer->registerTouchHooks(true);
        scene->addChild(layer);
        holder = Node::create();
        layer->addChild(holder);
        item = MenuItemSprite::create(box(100, 50), box(100, 50), box(100, 50), layer, &GreedyLayer::onButton);
        item->setPosition(200, 300);
        menu = Menu::create(item);
        // Puts the menu's origin at the window's corner instead of its centre, so an item's
        // position can be used directly as a touch point.
        menu->setPosition(0, 0);
        holder->addChild(menu);
        driver.runScene(scene);
    }

    // The callback keeps the two pointers, not copies, so the log and the name must outlive every
    // tap that can reach the item. The item covers 50 to each side of the given point and 25 above
    // and below it.
    MenuItemSprite* addItem(Vec2 at, int z, std::vector<std::string>* log, const char* name) {
        auto* extra = MenuItemSprite::create(box(100, 50), box(100, 50), [log, name](Object*) {
            log->push_back(name);
        });
        extra->setPosition(at);
        menu->addChild(extra, z);
        return extra;
    }
};

TEST_F(MenuTest, TapOnItemActivatesOnceWithTheSenderAndIsSwallowed) {
    // 30 right of the centre and 10 above it, within the half size of 50 x 25.
    driver.touchBegan({230, 310});
    driver.step();
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_TRUE(layer->senders.empty());  // not before the release

    driver.touchEnded({230, 310});
    driver.step();
    // An assertion that stops the test, since the next line reads the first entry.
    ASSERT_EQ(layer->senders.size(), 1u);
    EXPECT_EQ(layer->senders[0], item);
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_TRUE(layer->began.empty());
}

TEST_F(MenuTest, LeavingTheItemBeforeReleaseCancelsItAndComingBackSelectsAgain) {
    driver.touchBegan({200, 300});
    // 200 away from the centre, where the item reaches only 50. The finger stays down, so this
    // changes the look but does not end the gesture.
    driver.touchMoved({400, 300});
    driver.step();
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    driver.touchEnded({400, 300});
    driver.step();
    EXPECT_TRUE(layer->senders.empty());
    EXPECT_TRUE(layer->began.empty());  // the menu claimed the touch at its start

    driver.touchBegan({200, 300});
    driver.touchMoved({400, 300});
    // Back inside, 10 off the centre on both axes. The item is selected again within the same
    // touch, without a new press.
    driver.touchMoved({210, 290});
    driver.step();
    EXPECT_TRUE(item->isSelected());
    driver.touchEnded({210, 290});
    driver.step();
    // The one call comes from this second gesture; the first, released outside, added none.
    EXPECT_EQ(layer->senders.size(), 1u);

    // Ending off the item without a move in between does not activate it.
    driver.touchBegan({200, 300});
    driver.touchEnded({600, 900});
    driver.step();
    EXPECT_EQ(layer->senders.size(), 1u);
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, LayerBelowGetsTouchesOutsideTheItemsAndCancelUnselects) {
    // Far from the item. The menu does not claim a touch that begins on no item, even though it is
    // asked before the layer.
    driver.tap({500, 900});
    EXPECT_EQ(layer->began.size(), 1u);
    EXPECT_TRUE(layer->senders.empty());

    driver.touchBegan({200, 300});
    // Cancelled while still over the item, so it is the cancel itself, not the place, that keeps
    // the callback from running.
    driver.touchCancelled({200, 300});
    driver.step();
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(layer->senders.empty());
}

TEST_F(MenuTest, ItemsThatMustNotBeHitLetTheTouchFallThrough) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> setUp;
    };
    // Each case switches off one flag. The holder's case shows that the menu's own visible flag is
    // not enough: a hidden node further up also takes its items out of reach.
    const Case cases[] = {
        {"hidden item", [](MenuTest& t) { t.item->setVisible(false); }},
        {"disabled item", [](MenuTest& t) { t.item->setEnabled(false); }},
        {"hidden menu", [](MenuTest& t) { t.menu->setVisible(false); }},
        {"hidden ancestor", [](MenuTest& t) { t.holder->setVisible(false); }},
        {"disabled menu", [](MenuTest& t) { t.menu->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round so that the count of one below belongs to this tap alone. The
        // senders need no clearing, as they must stay empty through all the cases.
        layer->began.clear();
        c.setUp(*this);
        driver.tap({200, 300});
        EXPECT_TRUE(layer->senders.empty());
        EXPECT_EQ(layer->began.size(), 1u);
        EXPECT_FALSE(item->isSelected());
        // Sets back all five flags whichever one the case changed, so that no case carries over
        // into the next.
        item->setVisible(true);
        item->setEnabled(true);
        menu->setVisible(true);
        holder->setVisible(true);
        menu->setEnabled(true);
    }
    // Shows that the misses above came from the flags and not from a wrong tap point.
    driver.tap({200, 300});  // all restored
    EXPECT_EQ(layer->senders.size(), 1u);
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledImage) {
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getDisabledImage()->isVisible());
    // The item is enabled at this point, so the disabled image is dropped while it is not the one
    // on show.
    item->setDisabledImage(nullptr);  // without one, a disabled item shows its normal image
    item->setEnabled(false);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, TopMostOverlappingItemWins) {
    struct Case {
        int zA, zB;
        const char* winner;
    };
    // Only the relative z counts. With 0 and 0 the item added later wins; with 1 against 0, or -1
    // against -2, the first one wins although it was added earlier.
    const Case cases[] = {{0, 0, "b"}, {1, 0, "a"}, {-1, -2, "a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.winner);
        std::vector<std::string> log;
        MenuItemSprite* a = addItem({500, 500}, c.zA, &log, "a");
        MenuItemSprite* b = addItem({520, 510}, c.zB, &log, "b");
        // Inside both items: a spans 450 to 550 by 475 to 525, b spans 470 to 570 by 485 to 535.
        driver.tap({510, 505});
        // Comparing the whole log also checks that the covered item did not fire as well.
        EXPECT_EQ(log, std::vector<std::string>{c.winner});
        // Both go before the log they point to leaves scope, and before the next round puts a new
        // pair at the same place.
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(MenuTest, HitBoxFollowsTheItemTransformAndTheMenuPlace) {
    item->setScale(2.f);  // 200 x 100 around (200, 300)
    // Offset (90, 40) from the centre: inside the scaled half size of 100 x 50, outside the
    // unscaled 50 x 25.
    driver.tap({290, 340});
    EXPECT_EQ(layer->senders.size(), 1u);
    item->setRotation(90.f);  // now 100 x 200
    // The same offset now misses, since the turned item reaches only 50 sideways, and the count
    // stays at one. The next tap, at offset (40, 90), fits the turned box but not the upright one.
    driver.tap({290, 340});
    EXPECT_EQ(layer->senders.size(), 1u);
    driver.tap({240, 390});
    EXPECT_EQ(layer->senders.size(), 2u);

    // At its default place the menu's origin is the window centre.
    Menu* centred = Menu::create();
    std::vector<std::string> log;
    auto* top = MenuItemSprite::create(box(80, 40), box(80, 40), [&](Object*) { log.push_back("top"); });
    auto* bottom = MenuItemSprite::create(box(80, 60), box(80, 60), [&](Object*) { log.push_back("bottom"); });
    centred->addChild(top);
    centred->addChild(bottom);
    // 40 + 10 + 60 puts the outer edges at +55 and -55. The top item then covers 15 to 55 and the
    // bottom one -55 to 5, which leaves 5 to 15 as the gap.
    centred->alignItemsVertically(10.f);  // 110 high: top at +35, bottom at -25
    layer->addChild(centred);
    const Size s = Director::instance()->getVisibleSize();
    driver.tap({s.width / 2, s.height / 2 + 50});
    // 35 sideways is within the half width of 40, and -45 lies in the bottom item but well off its
    // centre.
    driver.tap({s.width / 2 + 35, s.height / 2 - 45});
    driver.tap({s.width / 2, s.height / 2 + 10});  // the gap between them
    EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(MenuTest, ToggleMovesToTheNextStateBeforeCallingBack) {
    std::vector<int> seen;
    Node* on = box(60, 60);
    Node* off = box(60, 60);
    // The cast holds because the toggle passes itself as the sender, not the inner item that is on
    // show.
    auto* toggle = MenuItemToggle::create([&](Object* sender) {
        seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex());
    }, MenuItemSprite::create(on, box(60, 60)), MenuItemSprite::create(off, box(60, 60)));
    ASSERT_NE(toggle, nullptr);
    toggle->setPosition(400, 700);
    menu->addChild(toggle);
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
    // The box's parent is its sprite item, and that item's parent is the toggle while its state is
    // the selected one.
    EXPECT_EQ(on->getParent()->getParent(), toggle);

    driver.tap({400, 700});
    driver.tap({400, 700});
    driver.tap({400, 700});
    // The index starts at 0 and is read inside the callback. Calling back before the change would
    // give 0, 1, 0 instead.
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(off->getParent()->getParent(), toggle);
    // The item that is not on show has no parent, yet it is still reached through its box here, so
    // it has to stay alive outside the tree.
    EXPECT_EQ(on->getParent()->getParent(), nullptr);

    toggle->setSelectedIndex(0);
    toggle->setSelectedIndex(7);  // ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 0);
    toggle->setEnabled(false);
    EXPECT_FALSE(toggle->getSelectedItem()->isEnabled());
    driver.tap({400, 700});
    // Still the three taps from above: neither setting the index from code nor tapping the
    // disabled toggle calls back.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MenuTest, CallbackThatTearsTheMenuDownIsSafe) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> inCallback;
    };
    const Case cases[] = {
        {"remove menu", [](MenuTest& t) { t.menu->removeFromParent(true); }},
        {"remove holder", [](MenuTest& t) { t.holder->removeFromParent(true); }},
        {"replace scene", [](MenuTest& t) { Director::instance()->replaceScene(Scene::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has removed part of the old tree or replaced its scene, so the fixture's
        // pointers must be set anew before they are used.
        SetUp();  // a fresh scene for each case
        int calls = 0;
        // The callback drops the tree that holds the very item whose callback is running, so the
        // menu has to get through the rest of the release without relying on that tree.
        item->setCallback([&](Object*) {
            ++calls;
            c.inCallback(*this);
        });
        driver.tap({200, 300});
        // A few frames let work put off until after the callback, such as the change of scene, run
        // before the second tap.
        driver.step(3);
        EXPECT_EQ(calls, 1);
        driver.tap({200, 300});
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(MenuTest, MissingImageOrLabelFailsWithOneLogLine) {
    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(MenuItemSprite::create(nullptr, box(1, 1)), nullptr);
    EXPECT_EQ(MenuItemSprite::create(box(1, 1), nullptr), nullptr);
    // In this form a null disabled image is a failure too, although an item may be created without
    // naming one at all.
    EXPECT_EQ(MenuItemSprite::create(box(1, 1), box(1, 1), nullptr, MenuItem::Callback()), nullptr);
    EXPECT_EQ(MenuItemLabel::create(nullptr), nullptr);
    EXPECT_EQ(MenuItemToggle::createWithItems({nullptr}, nullptr), nullptr);
    // The sink refers to a local vector, so it must be taken out before the test returns.
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 5u);
}

TEST_F(MenuTest, SettingTheNormalImageLaterSwapsTheChildAndTheSize) {
    // Holds the old image through the swap; without an owner it could be destroyed before its
    // parent is read below.
    Ptr<Node> old(item->getNormalImage());
    Node* fresh = box(120, 70);
    item->setNormalImage(fresh);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(fresh->getParent(), item);
    EXPECT_EQ(item->getContentSize(), Size(120, 70));
    // 58 right of the centre: inside the new half width of 60, outside the old one of 50.
    driver.tap({200 + 58, 300});
    EXPECT_EQ(layer->senders.size(), 1u);
}

TEST_F(MenuTest, LabelItemGrowsWhilePressedAndGreysOutWhenDisabled) {
    Node* label = box(90, 30);
    // Not white, so that enabling the item again must bring back the label's own colour and not a
    // default.
    label->setColor(Color3B(10, 200, 30));
    auto* text = MenuItemLabel::create(label);
    text->setPosition(320, 900);
    text->setScale(0.5f);
    menu->addChild(text);
    driver.touchBegan({320, 900});
    driver.step();
    // Pressing multiplies the item's own scale, 0.5 x 1.2 = 0.6, and the release puts 0.5 back.
    // Starting from a scale other than 1 tells this apart from a fixed pressed scale.
    EXPECT_FLOAT_EQ(text->getScale(), 0.6f);
    driver.touchEnded({320, 900});
    driver.step();
    EXPECT_FLOAT_EQ(text->getScale(), 0.5f);
    text->setEnabled(false);
    EXPECT_EQ(label->getColor(), text->getDisabledColor());
    text->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B(10, 200, 30));
}

TEST_F(MenuTest, ImageItemLoadsItsFilesAndFailsOnAMissingOne) {
    const std::string root = Context::current().files().writablePath();  // ends with a slash
    // Makes the short file names below resolve to the images written here.
    Context::current().files().setSearchRoots({root});
    ASSERT_TRUE(Image(40, 24).savePng(root + "up.png"));
    ASSERT_TRUE(Image(40, 24).savePng(root + "down.png"));

    auto* image = MenuItemImage::create("up.png", "down.png", layer, &GreedyLayer::onButton);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(40, 24));
    EXPECT_EQ(image->getDisabledImage(), nullptr);
    image->setPosition(100, 1000);
    menu->addChild(image);
    driver.tap({110, 1005});
    EXPECT_EQ(layer->senders, std::vector<Object*>{image});

    std::vector<std::string> lines;
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    // The first two files exist, so the failure can come only from the disabled image. The log
    // must name that file.
    EXPECT_EQ(MenuItemImage::create("up.png", "down.png", "gone.png", nullptr), nullptr);
    setLogSink(nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("gone.png"), std::string::npos);
}

TEST_F(MenuTest, TintedSelectionShowsTheNormalFrameDarkened) {
    Sprite* normal = Sprite::createWithSpriteFrame(SpriteFrame::create(nullptr, Rect(0, 0, 30, 20)));
    Node* disabled = box(30, 20);
    auto* tinted = MenuItemSprite::createWithTintedSelection(normal, disabled, layer, &GreedyLayer::onButton);
    ASSERT_NE(tinted, nullptr);
    auto* copy = dynamic_cast<Sprite*>(tinted->getSelectedImage());
    ASSERT_NE(copy, nullptr);
    // A second node is needed: one sprite shared by both states would be darkened in its normal
    // look too.
    EXPECT_NE(copy, normal);
    EXPECT_EQ(copy->getSpriteFrame(), normal->getSpriteFrame());
    EXPECT_EQ(copy->getColor(), Color3B(100, 100, 100));
    EXPECT_EQ(normal->getColor(), Color3B::WHITE);
    EXPECT_EQ(tinted->getDisabledImage(), disabled);
    EXPECT_EQ(MenuItemSprite::createWithTintedSelection(nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, FontItemUsesTheDefaultMenuFontCurrentAtCreation) {
    const std::string oldName = MenuItemFont::getFontName();
    const float oldSize = MenuItemFont::getFontSize();
    MenuItemFont::setFontName("Courier");
    MenuItemFont::setFontSize(20.f);
    auto* start = MenuItemFont::create("Start", layer, &GreedyLayer::onButton);
    // Put back right after the creation and before the first assertion that can leave the test, as
    // these settings are shared by all font items. It also shows that the label keeps the font it
    // was made with.
    MenuItemFont::setFontName(oldName);
    MenuItemFont::setFontSize(oldSize);
    ASSERT_NE(start, nullptr);
    auto* label = dynamic_cast<LabelTTF*>(start->getLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getFontName(), "Courier");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20.f);
    EXPECT_EQ(start->getContentSize(), label->getContentSize());
    const float shortWidth = start->getContentSize().width;
    // A new text measures the label again, and the item's size, hence its hit box, follows.
    start->setString("Start again");
    EXPECT_EQ(start->getString(), "Start again");
    EXPECT_GT(start->getContentSize().width, shortWidth);
    start->setPosition(320, 100);
    menu->addChild(start);
    driver.tap({320, 100});
    EXPECT_EQ(layer->senders, std::vector<Object*>{start});
}

}  // namespace
