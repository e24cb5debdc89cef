// Every TTF and system-font label and text menu item of the side games, as
// the games build them from the generated pack and rendered with the fonts
// the pack ships: each stands at its place and size, set in the font file
// it resolves to, and its text box lies inside the panel our pictures draw
// under it and inside the game's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/blocks/GameScene.h"
#include "sidegames/blocks/MainMenu.h"
#include "sidegames/bubblegrid/StartLayer.h"
#include "sidegames/chess/SceneChess.h"
#include "sidegames/doudizhu/CardStrings.h"
#include "sidegames/doudizhu/Player.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "sidegames/numbertile/Card.h"
#include "sidegames/runner/GameAbout.h"
#include "tools/content/SidePanels.h"

using engine::LabelTTF;
using engine::Node;
using engine::Vec2;

namespace {

const char* const kMarker = "fonts/Marker Felt.ttf";
const char* const kSans = "fonts/Arial.ttf";
const char* const kMono = "fonts/Consolas.ttf";

// What one label should be: its text, the pack file its font resolves to,
// its font size, where it stands in its parent (or, in a menu item, where
// the item stands in the menu) and the panel it stands on: a fixed one, or
// the picture the label is a child of.
struct Expected {
    std::string text;
    const char* font;
    float size;
    Vec2 place;
    SidePanel panel;
    bool onParentPicture = false;
};

struct Found {
    LabelTTF* label;
    Node* holder;  // the menu item holding the label, or the label itself
};

// The labels players can see: hidden ones, and those under a hidden node,
// are left out.
void collect(Node* node, std::vector<Found>& out) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<LabelTTF*>(node)) {
        Node* parent = label->getParent();
        out.push_back({label, dynamic_cast<engine::MenuItem*>(parent) ? parent : label});
    }
    for (Node* child : node->getChildren()) collect(child, out);
}

// The world box around rectangles of a node's own space, through every
// scale and turn of its parents.
SidePanel worldBox(const Node* node, const std::vector<engine::Rect>& rects) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Rect& r : rects) {
        for (const Vec2& corner : {Vec2(r.minX(), r.minY()), Vec2(r.maxX(), r.minY()), Vec2(r.minX(), r.maxY()),
                                   Vec2(r.maxX(), r.maxY())}) {
            const Vec2 w = node->convertToWorldSpace(corner);
            x0 = std::min(x0, w.x);
            y0 = std::min(y0, w.y);
            x1 = std::max(x1, w.x);
            y1 = std::max(y1, w.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The rendered text: every line.
SidePanel textBox(const LabelTTF* label) {
    std::vector<engine::Rect> lines;
    for (int i = 0; i < label->getLineCount(); ++i) lines.push_back(label->getLineRect(i));
    return worldBox(label, lines);
}

// A picture's own box.
SidePanel pictureBox(const Node* node) { return worldBox(node, {engine::Rect(Vec2::ZERO, node->getContentSize())}); }

bool inside(const SidePanel& box, const SidePanel& panel) {
    const float e = 0.01f;
    return box.x >= panel.x - e && box.y >= panel.y - e && box.right() <= panel.right() + e &&
           box.top() <= panel.top() + e;
}

std::string describe(const SidePanel& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "x %.1f-%.1f, y %.1f-%.1f", r.x, r.right(), r.y, r.top());
    return buffer;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class SideGameLabelsTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::clearWallClockOverride();
        engine::AutoreleasePool::current().drain();
    }

    // A software-drawing driver at the area over the generated pack.
    void start(const engine::Size& area) {
        driver = std::make_unique<engine::HeadlessDriver>(area, engine::HeadlessDriver::Drawing::Software);
        driver->context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
        engine::setWallClockOverride(1000);
        std::srand(1);
        this->area = {0.f, 0.f, area.width, area.height};
    }
    Node* running() { return driver->director().getRunningScene(); }

    // Every label under root matches one expected line and every expected
    // line is found.
    void check(Node* root, const std::vector<Expected>& expected) {
        ASSERT_NE(root, nullptr);
        std::vector<Found> found;
        collect(root, found);
        std::vector<bool> seen(expected.size(), false);
        for (const Found& f : found) {
            const std::string text = f.label->getString();
            SCOPED_TRACE("\"" + text + "\"");
            size_t i = 0;
            while (i < expected.size() && (seen[i] || expected[i].text != text)) ++i;
            if (i == expected.size()) {
                ADD_FAILURE() << "a label no line of the table expects";
                continue;
            }
            seen[i] = true;
            const Expected& e = expected[i];
            EXPECT_TRUE(endsWith(f.label->getResolvedFontPath(), e.font))
                << "font " << f.label->getFontName() << " resolves to \"" << f.label->getResolvedFontPath()
                << "\", not the pack's " << e.font;
            EXPECT_EQ(f.label->getFontSize(), e.size);
            EXPECT_NEAR(f.holder->getPosition().x, e.place.x, 0.01f);
            EXPECT_NEAR(f.holder->getPosition().y, e.place.y, 0.01f);
            const SidePanel box = textBox(f.label);
            EXPECT_GT(box.w, 0.f) << "nothing rendered";
            const SidePanel panel = e.onParentPicture ? pictureBox(f.label->getParent()) : e.panel;
            EXPECT_TRUE(inside(box, panel)) << "text " << describe(box) << " leaves its panel " << describe(panel);
            EXPECT_TRUE(inside(box, area)) << "text " << describe(box) << " leaves the area " << describe(area);
        }
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(seen[i]) << "no label \"" << expected[i].text << "\"";
    }

    std::unique_ptr<engine::HeadlessDriver> driver;
    SidePanel area{};
};

TEST_F(SideGameLabelsTest, FallingBlocksBoardPauseGameOverAndStartMenu) {
    const engine::Size size = SideGames::find("blocks")->area;
    start(size);
    const float w = size.width, h = size.height;
    const SidePanel column = SidePanels::BLOCKS_COLUMN;
    ASSERT_TRUE(SideGames::open("blocks"));
    driver->step();
    auto* board = dynamic_cast<GameScene*>(running()->getChildren().front());
    ASSERT_NE(board, nullptr);
    std::vector<Expected> labels = {
        {"Level", kMarker, 30, {6 * w / 7, 8 * h / 13}, column}, {"1", kMarker, 30, {6 * w / 7, 7 * h / 13}, column},
        {"Score", kMarker, 30, {6 * w / 7, 6 * h / 14}, column}, {"0", kMarker, 30, {6 * w / 7, 5 * h / 14}, column},
        {"Pause", kSans, 32, {6 * w / 7, h / 9}, column},        {"Back", kSans, 32, {6 * w / 7, 2 * h / 9}, column},
    };
    {
        SCOPED_TRACE("board");
        check(running(), labels);
    }
    {
        // The top level, and a long score.
        SCOPED_TRACE("board late in a game");
        dynamic_cast<LabelTTF*>(board->getChildByTag(GameScene::TAG_LEVEL))->setString("10");
        dynamic_cast<LabelTTF*>(board->getChildByTag(GameScene::TAG_SCORE))->setString("9999999");
        labels[1].text = "10";
        labels[3].text = "9999999";
        check(running(), labels);
    }
    {
        SCOPED_TRACE("paused");
        driver->tap({6 * w / 7, h / 9});
        ASSERT_TRUE(driver->director().isPaused());
        std::vector<Expected> paused = labels;
        paused.push_back({"Pause", kMarker, 80, {w / 2, h / 2}, area});
        paused.push_back({"Continue", kSans, 32, {w / 2, h / 4}, area});
        check(running(), paused);
        driver->tap({w / 2, h / 4});
        ASSERT_FALSE(driver->director().isPaused());
    }
    {
        SCOPED_TRACE("game over");
        board->gameOver();
        driver->step();
        std::vector<Expected> over = labels;
        over.push_back({"GAME OVER", kSans, 50, {w / 2, h / 2}, area});
        check(running(), over);
    }
    {
        SCOPED_TRACE("start menu");
        driver->runScene(MainMenu::createScene());
        check(running(), {{"Lodra", kMarker, 100, {w / 2, 0.6f * h}, area},
                          {"GAME BY Quillmaker", kMarker, 100, {w / 2, h / 2}, area},
                          {"Start", kSans, 32, {w / 2, 0.3f * h}, area}});
    }
}

TEST_F(SideGameLabelsTest, ChessVoiceLabelStandsOnTheButtonPanel) {
    const engine::Size size = SideGames::find("chess")->area;
    start(size);
    driver->runScene(SceneChess::scene(false));
    check(running(), {{"Voice", kSans, 25, {size.width / 2 + 120, size.height / 2 - 120}, SidePanels::CHESS_BUTTONS}});
}

TEST_F(SideGameLabelsTest, RunnerCreditsStandOnTheirCard) {
    start(SideGames::find("runner")->area);
    driver->runScene(GameAbout::scene());
    check(running(), {{GameAbout::credits(), kMarker, 20, {100, 260}, SidePanels::RUNNER_CREDITS}});
}

TEST_F(SideGameLabelsTest, BubbleGridTitleLayer) {
    const engine::Size size = SideGames::find("bubbles")->area;
    start(size);
    SideGames::enter("bubbles");
    driver->runScene(StartLayer::scene());
    check(running(), {{"New Game", kSans, 48, {size.width / 2, size.height / 2}, area},
                      {"Orbit Fox 2014", kSans, 72, {size.width / 2, size.height - 50}, area}});
}

// The number tile has no area of its own: its label stays inside the tile,
// at every value of the table (the last two scaled to 0.7) and past it.
TEST_F(SideGameLabelsTest, NumberTileValuesStayInsideTheirTile) {
    start({640.f, 1136.f});
    engine::Scene* scene = engine::Scene::create();
    Card* card = nullptr;
    for (int i = 0; i < 100 && !card; ++i) {
        Card* made = Card::create();
        if (made->getNum() == 2) card = made;
    }
    ASSERT_NE(card, nullptr);
    scene->addChild(card);
    card->move(0, 0);
    driver->runScene(scene);
    const SidePanel tile{Card::OFFSET, Card::OFFSET, Card::SIZE, Card::SIZE};
    area = tile;
    const Vec2 centre(Card::SIZE / 2, Card::SIZE / 2);  // in the tile's colour layer
    for (int value = 2; value <= 16384; value *= 2) {
        SCOPED_TRACE(value);
        check(card, {{std::to_string(value), kMono, 60, centre, tile}});
        card->doubleNum();
        driver->stepSeconds(0.5f);
    }
}

// The card table's seats (name and score on the felt, the card count on
// its card back, the human's tip) and, after a hand, the result panel.
TEST_F(SideGameLabelsTest, CardTableSeatsAndResultPanel) {
    start(SideGames::find("cards")->area);
    s_runtimeData = RunTimeData{};
    ASSERT_TRUE(SideGames::open("cards"));
    driver->step(2);
    auto* table = dynamic_cast<SceneGame*>(running()->getChildren().front());
    ASSERT_NE(table, nullptr);
    const char* const kCards = "fonts/FZCuYuan-M03S.ttf";
    auto seats = [&] {
        std::vector<Expected> labels;
        for (int id = 1; id <= 3; ++id) {
            Player* p = table->seat(id);
            labels.push_back({p->GetName(), kCards, 28.8f, {0, -112}, area});
            labels.push_back({p->GetScoreString(), kCards, 28.8f, {160, -112}, area});
            labels.push_back({std::to_string(p->handCards().size()), kCards, 208.f, {112, 176}, {}, true});
        }
        return labels;
    };
    {
        SCOPED_TRACE("before Ready, the human's tip shown");
        table->seat(1)->tipLabel()->setVisible(true);
        std::vector<Expected> labels = seats();
        labels.push_back({CardStrings::text("tipinfo"), kCards, 38.4f, {880, 80}, area});
        check(running(), labels);
        table->seat(1)->tipLabel()->setVisible(false);
    }
    table->menuReadyCallback(nullptr);
    for (int i = 0; i < 400 && !table->bidMenu()->isVisible(); ++i) driver->step();
    table->menuQiangCallback(nullptr);
    driver->step();
    {
        SCOPED_TRACE("dealt, the human the landlord");
        check(running(), seats());
    }
    {
        SCOPED_TRACE("result panel");
        table->gameover(1);
        driver->stepSeconds(1.2f);
        std::vector<Expected> labels = seats();
        labels.push_back({CardStrings::text("name"), kCards, 38.4f, {240, 480}, {}, true});
        labels.push_back({CardStrings::text("score"), kCards, 38.4f, {560, 480}, {}, true});
        const int deltas[3] = {player1_delta_score, player2_delta_score, player3_delta_score};
        for (int id = 1; id <= 3; ++id) {
            const float y = 480.f - 80.f * static_cast<float>(id);
            char delta[16];
            std::snprintf(delta, sizeof delta, "%+d", deltas[id - 1]);
            labels.push_back({table->seat(id)->GetName(), kCards, 38.4f, {240, y}, {}, true});
            labels.push_back({table->seat(id)->GetScoreString(), kCards, 38.4f, {560, y}, {}, true});
            labels.push_back({delta, kCards, 38.4f, {768, y}, {}, true});
        }
        check(running(), labels);
    }
}

}  // namespace
