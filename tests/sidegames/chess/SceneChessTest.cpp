// The chess scenes played headless by taps on the board's points and its
// buttons: the intro's hand-over, a short game that takes a general, undo,
// New, taps before Start, a selection across Undo and New, a tap during a
// slide, and the music switch across scenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "engine/services/NullAudioEngine.h"
#include "sidegames/SideGames.h"
#include "sidegames/chess/SceneChess.h"
#include "sidegames/chess/SceneStart.h"

namespace {

// The buttons' places: the menu at the area's centre (400, 240), x + 190.
const engine::Vec2 kNew(590, 420), kStart(590, 360), kUndo(590, 300), kVoice(590, 120);

class SceneChessTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.context().files().addSearchRoot(std::string(KESH_ASSETS) + "/", true);
        SceneChess::setSoundFlag(0);
        std::srand(7);
    }
    void TearDown() override { SceneChess::setSoundFlag(0); }

    template <class T>
    T* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        return scene && scene->getChildrenCount() ? dynamic_cast<T*>(scene->getChildren()[0]) : nullptr;
    }
    SceneChess* openBoard() {
        driver.runScene(SceneChess::scene(false));
        return running<SceneChess>();
    }
    // Select the stone on one point, tap another, let the stone slide.
    void play(SceneChess* chess, int x1, int y1, int x2, int y2) {
        driver.tap(chess->getStonePos(x1, y1));
        driver.tap(chess->getStonePos(x2, y2));
        driver.stepSeconds(0.6f);
    }

    // Black (near) and red (far) clear the centre file; black's general then
    // flies along it and takes red's. The win picture comes only then.
    void takeRedGeneral(SceneChess* chess) {
        play(chess, 4, 6, 4, 5);  // red soldier forward
        play(chess, 4, 3, 4, 4);  // black soldier forward
        play(chess, 4, 5, 4, 4);  // red soldier takes it
        play(chess, 0, 3, 0, 4);  // black soldier forward
        play(chess, 4, 4, 3, 4);  // red soldier across the river, sideways
        EXPECT_FALSE(chess->getWinPicture()->isVisible());
        play(chess, 4, 0, 4, 9);  // the black general takes the red one
    }

    engine::HeadlessDriver driver{{800.f, 480.f}};
};

TEST_F(SceneChessTest, IntroSlidesTogetherAndHandsOverOnTheWayOrOnATap) {
    ASSERT_TRUE(SideGames::open("chess"));
    driver.step();
    SceneStart* intro = running<SceneStart>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(driver.director().getVisibleSize(), engine::Size(800, 480));
    EXPECT_EQ(intro->getFirstPicture()->getPositionY(), 240.f);
    const float width = intro->getFirstPicture()->getContentSize().width;
    ASSERT_GT(width, 0.f);
    ASSERT_LT(width, 200.f) << "the pictures start further apart than the first is wide";
    // 200 apart, closing at 200 units a second: the hand-over comes once
    // they are no further apart than the first picture's width.
    const float handOver = (200.f - width) / 200.f;
    driver.stepSeconds(handOver - 0.05f);
    EXPECT_EQ(running<SceneStart>(), intro);
    driver.stepSeconds(0.1f);
    driver.step();
    SceneChess* chess = running<SceneChess>();
    ASSERT_NE(chess, nullptr);
    EXPECT_FALSE(chess->board().getSideFlag()) << "the intro's side flag stays false";
    EXPECT_EQ(chess->board().stone(4).y, 9) << "red starts on the far rows";

    driver.runScene(SceneStart::scene());
    ASSERT_NE(running<SceneStart>(), nullptr);
    driver.tap({100, 100});
    driver.step();
    EXPECT_NE(running<SceneChess>(), nullptr) << "a tap hands over at once";
}

TEST_F(SceneChessTest, BoardOpensWithHiddenStonesThatStartSlidesHome) {
    SceneChess* chess = openBoard();
    ASSERT_NE(chess, nullptr);
    for (int id = 0; id < ChessBoard::kStones; ++id) {
        Stone* s = chess->stoneSprite(id);
        EXPECT_FALSE(s->isVisible());
        EXPECT_FLOAT_EQ(s->getScale(), 0.8f);
        EXPECT_TRUE(s->getPositionX() >= 0 && s->getPositionX() < 800 && s->getPositionY() >= 0 && s->getPositionY() < 480);
    }
    EXPECT_EQ(chess->getStonePos(0, 0), engine::Vec2(60, 33));
    EXPECT_EQ(chess->getStonePos(8, 9), engine::Vec2(428, 447));
    int x = -1, y = -1;
    EXPECT_TRUE(chess->getClickPos({60 + 46 * 3 + 20, 33 + 46 * 2 - 10}, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
    EXPECT_FALSE(chess->getClickPos({60 + 23, 33 + 23}, x, y)) << "between points";

    driver.tap(kStart);
    driver.stepSeconds(0.5f);
    EXPECT_TRUE(chess->board().isBusy()) << "the stones are still sliding home";
    driver.stepSeconds(0.6f);
    EXPECT_FALSE(chess->board().isBusy());
    for (int id = 0; id < ChessBoard::kStones; ++id) {
        const ChessBoard::Piece& p = chess->board().stone(id);
        EXPECT_TRUE(chess->stoneSprite(id)->isVisible());
        EXPECT_EQ(chess->stoneSprite(id)->getPosition(), chess->getStonePos(p.x, p.y)) << id;
    }
}

TEST_F(SceneChessTest, AShortGameTakesAGeneralUndoBringsItBackAndNewUndoesAll) {
    SceneChess* chess = openBoard();
    driver.tap(kStart);
    driver.stepSeconds(1.1f);
    const ChessBoard& board = chess->board();
    ASSERT_TRUE(board.isRedTurn());

    takeRedGeneral(chess);
    const int takenSoldier = 16 + 13;  // the black soldier of start row 13
    EXPECT_TRUE(board.stone(takenSoldier).dead);
    EXPECT_FALSE(chess->stoneSprite(takenSoldier)->isVisible());
    EXPECT_TRUE(board.stone(4).dead);
    EXPECT_TRUE(chess->getWinPicture()->isVisible());
    EXPECT_EQ(chess->getWinPicture()->getLocalZOrder(), 1000);
    EXPECT_EQ(board.steps().size(), 6u);
    EXPECT_TRUE(board.isRedTurn()) << "play goes on";

    // Start again shows live stones only: the taken ones stay off.
    driver.tap(kStart);
    driver.stepSeconds(1.1f);
    EXPECT_FALSE(chess->stoneSprite(4)->isVisible());
    EXPECT_FALSE(chess->stoneSprite(takenSoldier)->isVisible());

    driver.tap(kUndo);
    EXPECT_FALSE(board.stone(4).dead);
    EXPECT_TRUE(chess->stoneSprite(4)->isVisible());
    EXPECT_FALSE(chess->getWinPicture()->isVisible()) << "the general is back";
    EXPECT_EQ(chess->stoneSprite(4)->getPosition(), chess->getStonePos(4, 9));
    EXPECT_EQ(chess->stoneSprite(20)->getPosition(), chess->getStonePos(4, 0));
    EXPECT_FALSE(board.isRedTurn()) << "black's move again";

    driver.tap(kNew);
    EXPECT_TRUE(board.steps().empty());
    EXPECT_TRUE(board.isRedTurn());
    for (int id = 0; id < ChessBoard::kStones; ++id) {
        const ChessBoard::Piece home = ChessBoard::home(id, false);
        EXPECT_FALSE(board.stone(id).dead) << id;
        EXPECT_EQ(board.stone(id).x, home.x) << id;
        EXPECT_EQ(board.stone(id).y, home.y) << id;
        EXPECT_FALSE(chess->stoneSprite(id)->isVisible()) << id;
    }
}

TEST_F(SceneChessTest, TapsUndoAndNewDuringASlideAreRefused) {
    SceneChess* chess = openBoard();
    driver.tap(kStart);
    driver.step();
    driver.tap(chess->getStonePos(4, 6));  // during Start's slide
    EXPECT_EQ(chess->board().getSelectId(), -1);
    driver.stepSeconds(1.1f);

    driver.tap(chess->getStonePos(4, 6));
    ASSERT_EQ(chess->board().getSelectId(), 13);
    EXPECT_TRUE(chess->getSelectedMarker()->isVisible());
    driver.tap(chess->getStonePos(4, 5));
    ASSERT_TRUE(chess->board().isBusy());
    // Mid-slide: another move, an undo and New change nothing.
    driver.tap(chess->getStonePos(4, 3));
    driver.tap(chess->getStonePos(4, 4));
    driver.tap(kUndo);
    driver.tap(kNew);
    EXPECT_EQ(chess->board().steps().size(), 1u);
    EXPECT_TRUE(chess->board().isRedTurn());
    EXPECT_TRUE(chess->stoneSprite(13)->isVisible());
    driver.stepSeconds(0.6f);
    EXPECT_FALSE(chess->board().isRedTurn());
    EXPECT_EQ(chess->stoneSprite(13)->getPosition(), chess->getStonePos(4, 5));
    EXPECT_FALSE(chess->getSelectedMarker()->isVisible());
    EXPECT_EQ(chess->stoneSprite(13)->getLocalZOrder(), 0);
}

TEST_F(SceneChessTest, NewHidesTheWinPicture) {
    SceneChess* chess = openBoard();
    driver.tap(kStart);
    driver.stepSeconds(1.1f);
    takeRedGeneral(chess);
    ASSERT_TRUE(chess->getWinPicture()->isVisible());
    driver.tap(kNew);
    EXPECT_FALSE(chess->getWinPicture()->isVisible());
}

// Hidden stones stand on their points unseen: before Start, and from New to
// the next Start, a select-and-move tap pair changes nothing.
TEST_F(SceneChessTest, BoardTapsWaitForStartToShowTheStones) {
    SceneChess* chess = openBoard();
    const ChessBoard& board = chess->board();
    const auto trySoldierForward = [&] {
        driver.tap(chess->getStonePos(4, 6));
        const int selected = board.getSelectId();
        const bool marker = chess->getSelectedMarker()->isVisible();
        driver.tap(chess->getStonePos(4, 5));
        driver.stepSeconds(0.6f);
        return std::make_tuple(selected, marker, board.steps().size());
    };
    EXPECT_EQ(trySoldierForward(), std::make_tuple(-1, false, size_t{0})) << "before Start";

    driver.tap(kStart);
    driver.stepSeconds(1.1f);
    EXPECT_EQ(trySoldierForward(), std::make_tuple(13, true, size_t{1})) << "after Start";

    driver.tap(kNew);
    EXPECT_EQ(trySoldierForward(), std::make_tuple(-1, false, size_t{0})) << "after New";
    EXPECT_TRUE(board.isRedTurn());

    driver.tap(kStart);
    driver.stepSeconds(1.1f);
    EXPECT_EQ(trySoldierForward(), std::make_tuple(13, true, size_t{1})) << "after the next Start";
}

// A selection kept past Undo or New would let its side move out of turn.
TEST_F(SceneChessTest, UndoAndNewDropTheSelectionSoNoSideMovesTwice) {
    SceneChess* chess = openBoard();
    const ChessBoard& board = chess->board();
    driver.tap(kStart);
    driver.stepSeconds(1.1f);
    play(chess, 4, 6, 4, 5);  // red soldier forward: black to move

    driver.tap(chess->getStonePos(0, 3));  // a black soldier
    ASSERT_EQ(board.getSelectId(), 16 + 11);
    driver.tap(kUndo);  // red to move again
    EXPECT_EQ(board.getSelectId(), -1);
    EXPECT_FALSE(chess->getSelectedMarker()->isVisible());
    driver.tap(chess->getStonePos(0, 4));  // where the black soldier would go
    driver.stepSeconds(0.6f);
    EXPECT_TRUE(board.steps().empty());
    EXPECT_EQ(board.getStone(0, 3), 16 + 11);
    EXPECT_TRUE(board.isRedTurn());

    // The scene's own move call checks the turn too.
    chess->moveStone(16 + 11, -1, 0, 4);
    EXPECT_TRUE(board.steps().empty());
    EXPECT_EQ(board.getStone(0, 3), 16 + 11);

    driver.tap(chess->getStonePos(4, 6));
    ASSERT_EQ(board.getSelectId(), 13);
    driver.tap(kNew);
    EXPECT_EQ(board.getSelectId(), -1);
    EXPECT_FALSE(chess->getSelectedMarker()->isVisible());
}

TEST_F(SceneChessTest, VoiceToggleShowsTheSharedSwitchAfterReEntry) {
    auto& audio = dynamic_cast<engine::NullAudioEngine&>(driver.context().audio());
    SceneChess* chess = openBoard();
    EXPECT_EQ(chess->getVoiceItem()->getSelectedIndex(), 0);
    driver.tap(kVoice);
    EXPECT_EQ(SceneChess::soundFlag(), 1);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    const uint64_t before = chess->serial();
    SceneChess* again = openBoard();
    ASSERT_NE(again->serial(), before);
    EXPECT_EQ(again->getVoiceItem()->getSelectedIndex(), 1);
    driver.tap(kVoice);
    EXPECT_EQ(SceneChess::soundFlag(), 0);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(again->getVoiceItem()->getSelectedIndex(), 0);
}

}  // namespace
