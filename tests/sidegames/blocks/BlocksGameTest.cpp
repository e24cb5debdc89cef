// The falling-blocks game played headless: a pinned wall clock picks the
// pieces, key events move them, the fixed frame time drops them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/blocks/GameScene.h"
#include "sidegames/blocks/MainMenu.h"
#include "sidegames/blocks/Pause.h"
#include "sidegames/blocks/ShapeTable.h"

using engine::KeyCode::DOWN_ARROW;
using engine::KeyCode::LEFT_ARROW;
using engine::KeyCode::RIGHT_ARROW;
using engine::KeyCode::UP_ARROW;

namespace {

// These numbers are the piece types of ShapeTable, the same ones that lead each row of pictures
// below.
constexpr int kBar = 0, kSquare = 3;

// A wall-clock second at which the re-seeded generator draws this type.
int64_t secondFor(int type) {
    // Tries seeds upwards until the first draw modulo 7 gives the wanted type. Searching at run
    // time, rather than listing seeds, keeps the tests independent of the platform's rand
    // sequence.
    for (int64_t s = 1000;; ++s) {
        std::srand(static_cast<unsigned>(s));
        if (std::rand() % 7 == type) return s;
    }
}

class BlocksGameTest : public ::testing::Test {
protected:
    void SetUp() override { driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true); }
    // The pinned time is not part of the driver, so it is lifted here to keep it from reaching the
    // next test.
    void TearDown() override { engine::clearWallClockOverride(); }

    // A new board whose first piece is of type first and whose preview then
    // shows type next; plays until the first piece falls.
    GameScene* start(int first, int next = kSquare) {
        // The order matters. The preview is drawn while the scene is being created, so the first
        // second must be pinned before that. When the preview becomes the falling piece a new
        // preview is drawn, and the second pin must be in place by then.
        engine::setWallClockOverride(secondFor(first));
        driver.runScene(GameScene::createScene());
        engine::setWallClockOverride(secondFor(next));
        GameScene* board = running<GameScene>();
        waitForPiece(board);
        return board;
    }
    template <class T>
    T* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        // Gives null when no scene runs, when it has no children, or when its first child is
        // another type, so a test can ask which screen is up.
        return scene && scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren()[0]) : nullptr;
    }
    void waitForPiece(GameScene* board) {
        // Gives up after 20 frames without failing, so a test that depends on the piece checks the
        // pointer itself.
        for (int i = 0; i < 20 && !board->getCurrentShape(); ++i) driver.step();
    }
    // Plays a frame at a time until the piece has settled (and no longer).
    void dropToSettle(GameScene* board) {
        // One press starts the fast drop. The loop ends on the first frame without a piece, which
        // leaves the caller inside the short gap before the next one arrives; the limit of 60
        // frames keeps a stuck piece from hanging the test.
        driver.pressKey(DOWN_ARROW);
        for (int i = 0; i < 60 && board->getCurrentShape(); ++i) driver.step();
    }
    void press(int key, int times = 1) {
        for (int i = 0; i < times; ++i) driver.pressKey(key);
    }
    static std::vector<std::pair<int, int>> cellsOf(Shape* s) {
        std::vector<std::pair<int, int>> out;
        // Blocks store their place inside the 4 by 4 box, so the box's own column and row are
        // added to get board cells.
        for (const auto& b : s->getBlocks()) out.emplace_back(s->getColumn() + b->getColumn(), s->getRow() + b->getRow());
        return out;
    }
    // The map and the settled list hold the same cells.
    static ::testing::AssertionResult agree(GameScene* board) {
        // Columns count from 1 to 13 and rows from 0 to 27, bottom up.
        for (int c = 1; c <= 13; ++c)
            for (int r = 0; r < 28; ++r) {
                bool listed = false;
                for (const auto& b : board->getSettledBlocks()) listed |= b->getColumn() == c && b->getRow() == r;
                // Compared both ways: a block missing from the map and a map cell without a block
                // are each reported with their cell.
                if (listed != board->isOccupied(c, r))
                    return ::testing::AssertionFailure() << "cell " << c << "," << r << (listed ? " listed, not mapped" : " mapped, not listed");
            }
        // A block that was renumbered but not moved on screen would pass the check above, so its
        // position is compared too, at 16 units a cell.
        for (const auto& b : board->getSettledBlocks())
            if (b->getPosition() != engine::Vec2(16.f * b->getColumn(), 16.f * b->getRow()))
                return ::testing::AssertionFailure() << "block drawn off its cell";
        return ::testing::AssertionSuccess();
    }
    static std::string labelText(GameScene* board, int tag) {
        auto* label = dynamic_cast<engine::LabelTTF*>(board->getChildByTag(tag));
        // The placeholder can't be mistaken for a number, so a missing label fails the text
        // comparison.
        return label ? label->getString() : "<none>";
    }
    static void fillRow(GameScene* board, int row, int gapColumn) {
        // Passing 0 as the gap fills the whole row, because columns start at 1. Settling blocks
        // this way neither scores nor clears the row.
        for (int c = 1; c <= 13; ++c)
            if (c != gapColumn) board->settleBlock(c, row, 6);
    }

    // Must stay declared above the driver: members are built in this order and the driver is
    // constructed from the area.
    const engine::Size area = SideGames::find("blocks")->area;
    engine::HeadlessDriver driver{area};
};

TEST(ShapeTableTest, EveryRotationDecodesTopLeftFirstInBitOrder) {
    // Pictures of the boxes, top row first.
    const std::vector<std::pair<int, std::vector<std::string>>> pictures = {
        {0, {"..../XXXX/..../....", "..X./..X./..X./..X.", "..../..../XXXX/....", ".X../.X../.X../.X.."}},
        {1, {".X../.X../XX../....", "X.../XXX./..../....", ".XX./.X../.X../....", "..../XXX./..X./...."}},
        {2, {".X../.X../.XX./....", "..../XXX./X.../....", "XX../.X../.X../....", "..X./XXX./..../...."}},
        {3, {"XX../XX../..../....", "XX../XX../..../....", "XX../XX../..../....", "XX../XX../..../...."}},
        {4, {"..../.XX./XX../....", "X.../XX../.X../....", ".XX./XX../..../....", ".X../.XX./..X./...."}},
        {5, {"..../XXX./.X../....", ".X../XX../.X../....", ".X../XXX./..../....", ".X../.XX./.X../...."}},
        {6, {"..../XX../.XX./....", ".X../XX../X.../....", "XX../.XX./..../....", "..X./.XX./.X../...."}},
    };
    for (const auto& [type, rotations] : pictures) {
        for (int rotation = 0; rotation < 4; ++rotation) {
            const std::string& picture = rotations[static_cast<size_t>(rotation)];
            std::vector<ShapeTable::Cell> expected;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c)
                    if (picture[static_cast<size_t>(r * 5 + c)] == 'X') expected.push_back({c, 3 - r});
            EXPECT_EQ(ShapeTable::cells(ShapeTable::mask(type, rotation)), expected) << type << "/" << rotation;
        }
    }
    // A type or rotation just past the end gives an empty mask instead of a read beyond the table.
    EXPECT_EQ(ShapeTable::mask(7, 0), 0);
    EXPECT_EQ(ShapeTable::mask(0, 4), 0);
}

TEST_F(BlocksGameTest, BoardOpensWithLabelsPreviewAndTheFirstPieceAfterATenthOfASecond) {
    engine::setWallClockOverride(secondFor(kBar));
    driver.runScene(GameScene::createScene());
    GameScene* board = running<GameScene>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(driver.director().getVisibleSize(), area);
    EXPECT_EQ(labelText(board, GameScene::TAG_LEVEL), "1");
    EXPECT_EQ(labelText(board, GameScene::TAG_SCORE), "0");
    // The labels are placed by fractions of the area, so a tolerance is used in place of an exact
    // match.
    EXPECT_NEAR(board->getChildByTag(GameScene::TAG_LEVEL)->getPositionX(), 6.f * area.width / 7, 1e-3);
    EXPECT_NEAR(board->getChildByTag(GameScene::TAG_SCORE)->getPositionY(), 5.f * 480 / 14, 1e-3);
    ASSERT_NE(board->getNextShape(), nullptr);
    EXPECT_EQ(board->getNextShape()->getType(), kBar);
    // The preview stands at column 17, row 23 in 16-unit cells, to the right of the 13 board
    // columns; its fourth cell is three further on, 272 + 48 = 320.
    EXPECT_EQ(board->getNextShape()->getPosition(), engine::Vec2(272, 368));
    // The flat bar's fourth cell lies at x 320-336: inside the area, as is
    // the board from its bottom edge up.
    EXPECT_EQ(board->getNextShape()->getBlocks()[3]->convertToWorldSpace({0, 0}).x, 320.f);
    EXPECT_LE(320.f + 16.f, area.width);
    // 448 is the height of 28 rows of 16.
    EXPECT_LE(448.f, area.height);
    EXPECT_EQ(board->getCurrentShape(), nullptr);

    driver.stepSeconds(0.1f);
    // A tenth of a second need not end exactly on a frame, so a few more frames are allowed.
    waitForPiece(board);
    ASSERT_NE(board->getCurrentShape(), nullptr);
    EXPECT_EQ(board->getCurrentShape()->getType(), kBar);
    // Position and cell must agree: 6 * 16 = 96 and 24 * 16 = 384.
    EXPECT_EQ(board->getCurrentShape()->getPosition(), engine::Vec2(96, 384));
    EXPECT_EQ(board->getCurrentShape()->getColumn(), 6);
    EXPECT_EQ(board->getCurrentShape()->getRow(), 24);
    EXPECT_TRUE(board->isScheduled(&GameScene::dropDown));
    // Draws in the same second repeat the type: the generator is re-seeded.
    engine::setWallClockOverride(secondFor(kBar));
    // Called directly to draw another preview within the same pinned second.
    board->createNextShape();
    EXPECT_EQ(board->getNextShape()->getType(), kBar);
}

TEST_F(BlocksGameTest, WallsAndFloorStopThePiece) {
    struct Case {
        const char* what;
        int type;
        int turns;
        int leftmost, rightmost;  // box columns
        int lowest;               // box row on the floor
    };
    // Box columns may leave the board because only the filled cells count. The upright bar fills
    // column 2 of its box, so box column -1 puts it on column 1 and box column 11 on column 13.
    // The flat bar fills box row 2, so it rests on row 0 when the box is at row -2.
    const Case cases[] = {
        {"flat bar", kBar, 0, 1, 10, -2},
        {"upright bar", kBar, 1, -1, 11, 0},
        {"square", kSquare, 0, 1, 12, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameScene* board = start(c.type);
        Shape* piece = board->getCurrentShape();
        press(UP_ARROW, c.turns);
        // Fifteen presses are more than the board is wide, so the piece ends against the wall; the
        // surplus presses must change nothing.
        press(LEFT_ARROW, 15);
        EXPECT_EQ(piece->getColumn(), c.leftmost);
        // The argument picks the direction: 1 asks about going down, 2 left and 3 right, and false
        // means that the way is blocked.
        EXPECT_FALSE(board->checkBorder(2));
        press(RIGHT_ARROW, 15);
        EXPECT_EQ(piece->getColumn(), c.rightmost);
        EXPECT_FALSE(board->checkBorder(3));
        EXPECT_TRUE(board->checkBorder(1));
        driver.pressKey(DOWN_ARROW);
        // Stops on the frame in which the piece reaches its lowest row, as running on would let it
        // settle and leave no falling piece to question.
        for (int i = 0; i < 40 && piece->getRow() > c.lowest; ++i) driver.step();
        EXPECT_EQ(piece->getRow(), c.lowest);
        EXPECT_FALSE(board->checkBorder(1));
        EXPECT_FALSE(board->checkBorder(4));
        EXPECT_EQ(piece->getPosition(), engine::Vec2(16.f * piece->getColumn(), 16.f * piece->getRow()));
    }
}

TEST_F(BlocksGameTest, TurnsStopAtTheWallButMayOverlapSettledCells) {
    GameScene* board = start(kBar);
    Shape* bar = board->getCurrentShape();
    press(UP_ARROW);  // upright: column 2 of the box
    // The upright bar fills box column 2, so it stands on column 13 when its box is at 11.
    press(RIGHT_ARROW, 15);
    ASSERT_EQ(bar->getColumn(), 11);
    EXPECT_FALSE(bar->canRoate()) << "flat, it would reach column 14";
    press(UP_ARROW);
    // The refused turn leaves the rotation as it was.
    EXPECT_EQ(bar->getRotation(), 1);
    // One step left makes room: from box column 10 the flat bar covers 10 to 13.
    press(LEFT_ARROW);
    ASSERT_TRUE(bar->canRoate());

    // Flat at box (10, 24) the bar lies on row 25, columns 10-13: a settled
    // block there does not stop the turn (kept as the game has it).
    board->settleBlock(12, 25, kSquare);
    press(UP_ARROW);
    EXPECT_EQ(bar->getRotation(), 2);
    bool overlaps = false;
    // Read from the piece's own cells, since the map doesn't tell a settled block from one that a
    // falling piece covers.
    for (auto [c, r] : cellsOf(bar)) overlaps |= c == 12 && r == 25;
    EXPECT_TRUE(overlaps);
    EXPECT_TRUE(agree(board));
}

// Rows 3 and 6 full but for column 13; an upright bar dropped there fills
// both. Row 3 goes first, so row 6 is handled as row 5.
TEST_F(BlocksGameTest, TwoRowsClearedAtOnceMoveTheRestDownInStep) {
    // The bar is to fill column 13 of rows 3 to 6. It completes rows 3 and 6 only, which leaves
    // its two middle cells to move down with the rest.
    GameScene* board = start(kBar);
    // The gap in column 1 keeps these three rows from being full, while their column 13 holds the
    // bar up so that it comes to rest on row 3.
    for (int r = 0; r < 3; ++r) fillRow(board, r, 1);  // column 13 filled below
    fillRow(board, 3, 13);
    fillRow(board, 6, 13);
    // Three markers for three distances: (4,4) and (5,5) lie between the cleared rows and sink by
    // one, and (7,9) lies above both and sinks by two.
    board->settleBlock(4, 4, 1);
    board->settleBlock(5, 5, 2);
    board->settleBlock(7, 9, 4);
    press(UP_ARROW);
    press(RIGHT_ARROW, 15);
    ASSERT_EQ(board->getCurrentShape()->getColumn(), 11);
    dropToSettle(board);

    // Both rows are counted in a single settle: 200 points for two lines on the first level.
    EXPECT_EQ(board->getScore(), 200);
    EXPECT_EQ(board->getClearedLines(), 2);
    EXPECT_EQ(labelText(board, GameScene::TAG_SCORE), "200");
    EXPECT_TRUE(board->getFullRows().empty());
    EXPECT_TRUE(agree(board));
    EXPECT_TRUE(board->isOccupied(4, 3));
    EXPECT_TRUE(board->isOccupied(5, 4));
    EXPECT_TRUE(board->isOccupied(7, 7));
    // The bar's cells of rows 4 and 5 are now rows 3 and 4; nothing is left on 5-6 of column 13.
    EXPECT_TRUE(board->isOccupied(13, 3));
    EXPECT_TRUE(board->isOccupied(13, 4));
    EXPECT_FALSE(board->isOccupied(13, 5));
    // Column 1 was filled in row 3 before the clear, so a leftover of that row would show here.
    EXPECT_FALSE(board->isOccupied(1, 3));
    // The unfinished rows below the cleared ones keep their gaps and don't move.
    for (int r = 0; r < 3; ++r) EXPECT_FALSE(board->isOccupied(1, r));
    // The next piece comes 0.1 s after the settle.
    EXPECT_FALSE(board->getCurrentShape());
    driver.stepSeconds(0.1f);
    waitForPiece(board);
    EXPECT_NE(board->getCurrentShape(), nullptr);
}

TEST_F(BlocksGameTest, BlockClearRenumbersTheLaterRowsOfItsList) {
    GameScene* board = start(kSquare);
    // Gap 0 means no gap, so rows 3 and 7 are complete at once.
    fillRow(board, 3, 0);
    fillRow(board, 7, 0);
    // One marker in each row that must move: those in rows 4 to 6 sink by one, and the one in row
    // 8 by two.
    for (int r : {4, 5, 6, 8}) board->settleBlock(r, r, 0);
    // Counting also fills the list of full rows that blockClear then works through, so it has to
    // be called first.
    ASSERT_EQ(board->calClearNum(), 2);
    EXPECT_EQ(board->getFullRows(), (std::vector<int>{3, 7}));
    // Removing row 3 brings the old row 7 down to row 6. Unless the later entry in the list is
    // lowered as well, the wrong row would be cleared and the old one left standing.
    board->blockClear();
    EXPECT_TRUE(board->getFullRows().empty());
    // Of the 30 blocks settled, the 26 in the two full rows are gone and the four markers remain.
    EXPECT_EQ(board->getSettledBlocks().size(), 4u);
    for (auto [c, r] : std::vector<std::pair<int, int>>{{4, 3}, {5, 4}, {6, 5}, {8, 6}}) EXPECT_TRUE(board->isOccupied(c, r)) << c;
    EXPECT_TRUE(agree(board));
}

TEST_F(BlocksGameTest, ScoreLevelAndIntervalFollowTheClearedLinesUpTo99) {
    GameScene* board = start(kSquare);
    board->addScore(4);
    EXPECT_EQ(board->getScore(), 2400);
    // Five calls of four lines make 20, and 20 / 10 + 1 is level 3.
    for (int i = 0; i < 4; ++i) board->addScore(4);  // 20 lines: level 3
    ASSERT_EQ(board->getLevel(), 3);
    // Taken as a difference to leave out the points earned on the way. Four lines bring 4800 on
    // level 3, twice the 2400 of level 1.
    const int before = board->getScore();
    board->addScore(4);
    EXPECT_EQ(board->getScore() - before, 4800);
    EXPECT_EQ(labelText(board, GameScene::TAG_SCORE), std::to_string(board->getScore()));

    // Seconds between two steps down, indexed by level - 1: 30 lines give level 4 and 0.4.
    const float intervals[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.05f, 0.01f, 0.005f, 0.0001f};
    // This board is never run as a scene; score, level and labels work without it.
    GameScene* fresh = GameScene::create();
    for (int lines = 1; lines <= 120; ++lines) {
        fresh->addScore(1);
        // Level 10 is reached at 90 lines. From 100 lines on the division would give 11 or more,
        // so it is held at 10, while the line count itself runs on to 120.
        const int level = std::min(lines / 10 + 1, 10);
        ASSERT_EQ(fresh->getLevel(), level) << lines;
        EXPECT_FLOAT_EQ(fresh->getInterval(), intervals[level - 1]) << lines;
        EXPECT_EQ(labelText(fresh, GameScene::TAG_LEVEL), std::to_string(level));
    }
    EXPECT_EQ(fresh->getClearedLines(), 120);
}

TEST_F(BlocksGameTest, FastLevelsFallAsTheSchedulerFiresAtMostEightTimesAFrame) {
    struct Case {
        int level;
        int rowsIn3Frames;
    };
    // The counts fit frames of a sixtieth of a second, three of them making 0.05 s. Intervals of
    // 0.05, 0.01 and 0.005 s then give 1, 5 and 10 rows. Level 10, at 0.0001 s, would ask for 500
    // but gets eight a frame, 24 in all.
    const Case cases[] = {{7, 1}, {8, 5}, {9, 10}, {10, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The start helper isn't used because it waits for the first piece; here the level is
        // raised before that piece begins to fall.
        engine::setWallClockOverride(secondFor(kBar));
        driver.runScene(GameScene::createScene());
        GameScene* board = running<GameScene>();
        while (board->getLevel() < c.level) board->addScore(1);
        waitForPiece(board);
        ASSERT_NE(board->getCurrentShape(), nullptr);
        const int row = board->getCurrentShape()->getRow();
        // The flat bar has 26 rows from its entry at row 24 to the floor at -2, so it can fall 24
        // rows and still be the current piece.
        driver.step(3);
        EXPECT_EQ(row - board->getCurrentShape()->getRow(), c.rowsIn3Frames);
    }
}

TEST_F(BlocksGameTest, KeysBetweenPiecesAreIgnored) {
    engine::setWallClockOverride(secondFor(kSquare));
    driver.runScene(GameScene::createScene());
    GameScene* board = running<GameScene>();
    // No piece exists yet. The column of 6 checked below shows that the press was dropped and not
    // saved up for the first piece.
    press(LEFT_ARROW);  // before the first piece
    waitForPiece(board);
    ASSERT_EQ(board->getCurrentShape()->getColumn(), 6);
    dropToSettle(board);
    ASSERT_EQ(board->getCurrentShape(), nullptr);
    // Pressed in the gap after a settle; the next piece must still enter at its usual column and
    // unturned.
    press(LEFT_ARROW);
    press(UP_ARROW);
    waitForPiece(board);
    ASSERT_NE(board->getCurrentShape(), nullptr);
    EXPECT_EQ(board->getCurrentShape()->getColumn(), 6);
    EXPECT_EQ(board->getCurrentShape()->getRotation(), 0);
}

TEST_F(BlocksGameTest, PauseStopsTheClockNotTheKeysAndBackLeavesItRunning) {
    GameScene* board = start(kBar);
    Shape* bar = board->getCurrentShape();
    // Menu items are tapped by position, using the same fractions of the screen that lay them out.
    const engine::Vec2 pauseItem(6.f * area.width / 7, 480.f / 9);
    const engine::Vec2 backItem(6.f * area.width / 7, 2.f * 480 / 9);
    driver.tap(pauseItem);
    ASSERT_TRUE(driver.director().isPaused());
    // Counted with the pause layer already up, so a second layer would raise the number.
    const int children = board->getChildrenCount();
    driver.tap(pauseItem);
    EXPECT_EQ(board->getChildrenCount(), children) << "no second pause layer";

    // Kept: the key listener still moves the piece while paused.
    press(LEFT_ARROW);
    EXPECT_EQ(bar->getColumn(), 5);
    // The fast drop is requested during the pause and takes effect only after it: the row holds
    // for a full second here and goes down once the game continues.
    const int row = bar->getRow();
    driver.pressKey(DOWN_ARROW);
    driver.stepSeconds(1.f);
    EXPECT_EQ(bar->getRow(), row) << "nothing falls while paused";

    // Continue removes the layer; its empty scene node stays on the board.
    driver.tap({160.f, 120.f});
    EXPECT_FALSE(driver.director().isPaused());
    // The layer sits inside a scene node of its own. Only the layer is taken away, so the board's
    // number of children is the same as during the pause.
    EXPECT_EQ(board->getChildrenCount(), children);
    engine::Node* left = board->getChildren().back();
    EXPECT_NE(dynamic_cast<engine::Scene*>(left), nullptr);
    EXPECT_EQ(left->getChildrenCount(), 0);
    driver.step(2);
    EXPECT_LT(bar->getRow(), row) << "the fast drop goes on";

    // Back while paused: the start menu runs with its timers going.
    driver.tap(pauseItem);
    ASSERT_TRUE(driver.director().isPaused());
    driver.tap(backItem);
    driver.step();
    // Leaving through Back has to lift the pause too, or the menu and a board started from it
    // would stand still.
    EXPECT_NE(running<MainMenu>(), nullptr);
    EXPECT_FALSE(driver.director().isPaused());
    driver.tap({160.f, 144.f});  // Start
    driver.step();
    GameScene* again = running<GameScene>();
    ASSERT_NE(again, nullptr);
    waitForPiece(again);
    // A piece can only arrive if the timers run, so this also proves that the pause did not carry
    // over.
    EXPECT_NE(again->getCurrentShape(), nullptr) << "a new board plays";
}

TEST_F(BlocksGameTest, ANewPieceOnSettledCellsEndsTheGame) {
    GameScene* board = start(kSquare, kSquare);
    // The square at box (6, 24) takes columns 6-7, rows 26-27.
    board->settleBlock(7, 26, kBar);
    // Once the first square has settled, the next one enters at the same box and meets the cell
    // placed above.
    dropToSettle(board);
    driver.stepSeconds(0.1f);
    driver.step();
    Shape* last = board->getCurrentShape();
    ASSERT_NE(last, nullptr);
    engine::LabelTTF* over = nullptr;
    // The label is found by its text among the board's direct children.
    for (engine::Node* child : board->getChildren())
        if (auto* l = dynamic_cast<engine::LabelTTF*>(child); l && l->getString() == "GAME OVER") over = l;
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->getLocalZOrder(), 3);
    EXPECT_EQ(over->getPosition(), engine::Vec2(area.width / 2, area.height / 2));
    EXPECT_EQ(over->getColor(), engine::Color3B(255, 0, 0));
    // The end of the game takes away three things: the fall timer, the timer that brings in the
    // next piece and the key listener.
    EXPECT_FALSE(board->isScheduled(&GameScene::dropDown));
    EXPECT_FALSE(board->isScheduled(&GameScene::pushNextShape));
    EXPECT_EQ(board->getKeyListener(), nullptr);
    // The last piece and the new preview stay on show; keys do nothing.
    EXPECT_EQ(last->getParent(), board);
    EXPECT_EQ(board->getNextShape()->getParent(), board);
    press(LEFT_ARROW);
    // Two seconds would be enough for several steps down at the opening speed, so an unchanged row
    // means that the fall has stopped.
    driver.stepSeconds(2.f);
    EXPECT_EQ(last->getColumn(), 6);
    EXPECT_EQ(last->getRow(), 24);
}

TEST_F(BlocksGameTest, OnlyThePieceTypesGetAPicture) {
    SideGames::enter("blocks");
    // 0 and 6 are the ends of the valid range, the others lie outside it. An outside type is still
    // stored and read back, but the block gets no child to show.
    for (int type : {0, 6, 7, 8, -1}) {
        Block* block = Block::create();
        block->setBlockType(type);
        EXPECT_EQ(block->getBlockType(), type);
        EXPECT_EQ(block->getChildrenCount(), type >= 0 && type <= 6 ? 1 : 0) << type;
    }
}

}  // namespace
