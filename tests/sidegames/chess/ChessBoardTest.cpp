// The chess rules on a bare board: each case sets a few stones and asks one
// move, once with red on the near side and once with black there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sidegames/chess/ChessBoard.h"

namespace {

using T = ChessBoard::Type;

struct Pt {
    int x, y;
};
// A further stone for a case. A dead one still gets its point, so that a case can show that a
// taken stone does not block.
struct Other {
    int type;
    bool near;  // on the near side's colour
    Pt at;
    bool dead = false;
};
// One move and its expected verdict. The near side is the one on rows 0 to 4, whichever colour
// sits there, so the same entry serves both side flags. A live stone in others that stands on the
// target point is the one the move would take.
struct MoveCase {
    const char* what;
    int type;
    bool near;
    Pt from, to;
    std::vector<Other> others;
    bool legal;
};

// A board with only the given stones alive (every other stone is taken).
class BareBoard {
public:
    // Marking the stones dead does not move them off their start points, so the cases rely on dead
    // stones being passed over: the chariot's run from (0, 0) to (0, 9) crosses the dead soldiers
    // on (0, 3) and (0, 6).
    explicit BareBoard(bool sideFlag) : board(sideFlag), m_sideFlag(sideFlag) {
        for (int id = 0; id < ChessBoard::kStones; ++id) board.stone(id).dead = true;
    }
    // Takes the first unused stone of the type and colour, writes its point directly without
    // asking the rules, and returns its id. If the type has run out, the test is marked as failed
    // and -1 comes back.
    int place(int type, bool near, Pt at, bool dead = false) {
        // Red is near when the flag is true, so the stone is red when both values agree: near with
        // true, or far with false. Red has ids 0 to 15, black 16 to 31.
        const bool red = near == m_sideFlag;
        for (int id = red ? 0 : 16; id < (red ? 16 : 32); ++id) {
            // Without m_used, a second request for the same type and colour would move the stone
            // placed first instead of adding another.
            if (board.stone(id).type != type || m_used.count(id)) continue;
            m_used.insert(id);
            ChessBoard::Piece& p = board.stone(id);
            p.x = at.x;
            p.y = at.y;
            p.dead = dead;
            return id;
        }
        ADD_FAILURE() << "no stone left of type " << type;
        return -1;
    }
    ChessBoard board;

private:
    bool m_sideFlag;
    std::set<int> m_used;
};

TEST(ChessBoardTest, MoveRulesPerTypeOnBothSideFlags) {
    const Other generalFar{T::JIANG, false, {4, 9}};
    // The palaces cover x 3 to 5 on rows 0 to 2 and 7 to 9, and the river lies between rows 4 and
    // 5. Many refusals differ from a legal entry in a single point: the horse may go from (1, 0)
    // to (2, 2) until a live stone stands on its leg at (1, 1).
    const MoveCase cases[] = {
        // General: single straight steps inside its palace.
        {"general up", T::JIANG, true, {4, 0}, {4, 1}, {}, true},
        {"general sideways", T::JIANG, true, {4, 0}, {5, 0}, {}, true},
        {"general out of the palace", T::JIANG, true, {3, 2}, {3, 3}, {}, false},
        {"general beside the palace", T::JIANG, true, {5, 1}, {6, 1}, {}, false},
        {"general diagonal", T::JIANG, true, {4, 1}, {5, 2}, {}, false},
        {"general two steps", T::JIANG, true, {4, 0}, {4, 2}, {{T::BING, false, {4, 2}}}, false},
        {"far general in its palace", T::JIANG, false, {4, 9}, {4, 8}, {}, true},
        {"far general leaving it", T::JIANG, false, {4, 7}, {4, 6}, {}, false},
        {"flying general on an open file", T::JIANG, true, {4, 0}, {4, 9}, {generalFar}, true},
        {"flying general blocked", T::JIANG, true, {4, 0}, {4, 9}, {generalFar, {T::BING, true, {4, 5}}}, false},
        {"flying general over a taken stone", T::JIANG, true, {4, 0}, {4, 9}, {generalFar, {T::BING, true, {4, 5}, true}}, true},
        {"flying general off the file", T::JIANG, true, {4, 0}, {5, 9}, {{T::JIANG, false, {5, 9}}}, false},
        // Advisor: one diagonal step inside the palace.
        {"advisor to the centre", T::SHI, true, {3, 0}, {4, 1}, {}, true},
        {"advisor to the corner", T::SHI, true, {4, 1}, {5, 2}, {}, true},
        {"advisor out of the palace", T::SHI, true, {5, 2}, {6, 3}, {}, false},
        {"advisor straight", T::SHI, true, {4, 1}, {4, 2}, {}, false},
        {"far advisor", T::SHI, false, {4, 8}, {3, 9}, {}, true},
        {"far advisor out", T::SHI, false, {3, 7}, {2, 6}, {}, false},
        // Elephant: two diagonal steps, an open eye, its own half.
        {"elephant", T::XIANG, true, {2, 0}, {4, 2}, {}, true},
        {"elephant eye blocked", T::XIANG, true, {2, 0}, {4, 2}, {{T::BING, false, {3, 1}}}, false},
        {"elephant eye on a taken stone", T::XIANG, true, {2, 0}, {4, 2}, {{T::BING, false, {3, 1}, true}}, true},
        {"elephant to the river bank", T::XIANG, true, {4, 2}, {2, 4}, {}, true},
        {"elephant across the river", T::XIANG, true, {2, 4}, {4, 6}, {}, false},
        {"elephant one step", T::XIANG, true, {2, 0}, {3, 1}, {}, false},
        {"far elephant", T::XIANG, false, {2, 9}, {4, 7}, {}, true},
        {"far elephant across", T::XIANG, false, {2, 5}, {4, 3}, {}, false},
        // Chariot: any distance along an open line.
        {"chariot along a file", T::CHE, true, {0, 0}, {0, 9}, {}, true},
        {"chariot blocked", T::CHE, true, {0, 0}, {0, 9}, {{T::BING, true, {0, 5}}}, false},
        {"chariot over a taken stone", T::CHE, true, {0, 0}, {0, 9}, {{T::BING, true, {0, 5}, true}}, true},
        {"chariot takes", T::CHE, true, {0, 0}, {0, 6}, {{T::BING, false, {0, 6}}}, true},
        {"chariot diagonal", T::CHE, true, {0, 0}, {1, 1}, {}, false},
        // Horse: one straight and one diagonal step, an open leg.
        {"horse", T::MA, true, {1, 0}, {2, 2}, {}, true},
        {"horse leg blocked", T::MA, true, {1, 0}, {2, 2}, {{T::BING, false, {1, 1}}}, false},
        {"horse leg on a taken stone", T::MA, true, {1, 0}, {2, 2}, {{T::BING, false, {1, 1}, true}}, true},
        {"horse wide", T::MA, true, {1, 0}, {3, 1}, {}, true},
        {"horse wide leg blocked", T::MA, true, {1, 0}, {3, 1}, {{T::XIANG, true, {2, 0}}}, false},
        {"horse straight", T::MA, true, {1, 0}, {1, 2}, {}, false},
        // Cannon: no screen to move, exactly one to take.
        {"cannon moves", T::PAO, true, {1, 2}, {1, 6}, {}, true},
        {"cannon moves over a screen", T::PAO, true, {1, 2}, {1, 6}, {{T::BING, true, {1, 4}}}, false},
        {"cannon takes over one screen", T::PAO, true, {1, 2}, {1, 7}, {{T::BING, true, {1, 4}}, {T::MA, false, {1, 7}}}, true},
        {"cannon takes with no screen", T::PAO, true, {1, 2}, {1, 7}, {{T::MA, false, {1, 7}}}, false},
        {"cannon takes over two screens", T::PAO, true, {1, 2}, {1, 7},
         {{T::BING, true, {1, 4}}, {T::BING, false, {1, 5}}, {T::MA, false, {1, 7}}}, false},
        // Soldier: forward, sideways only once across the river, never back.
        {"soldier forward", T::BING, true, {0, 3}, {0, 4}, {}, true},
        {"soldier sideways at home", T::BING, true, {0, 3}, {1, 3}, {}, false},
        {"soldier back", T::BING, true, {0, 3}, {0, 2}, {}, false},
        {"soldier on row 4 crosses", T::BING, true, {0, 4}, {0, 5}, {}, true},
        {"soldier on row 4 sideways", T::BING, true, {2, 4}, {3, 4}, {}, false},
        {"soldier across sideways", T::BING, true, {2, 5}, {3, 5}, {}, true},
        {"soldier across back", T::BING, true, {2, 5}, {2, 4}, {}, false},
        {"soldier two steps", T::BING, true, {2, 5}, {2, 7}, {}, false},
        {"far soldier forward", T::BING, false, {0, 6}, {0, 5}, {}, true},
        {"far soldier sideways at home", T::BING, false, {0, 6}, {1, 6}, {}, false},
        {"far soldier across sideways", T::BING, false, {2, 4}, {3, 4}, {}, true},
        {"far soldier back", T::BING, false, {2, 4}, {2, 5}, {}, false},
    };
    for (bool sideFlag : {true, false}) {
        for (const MoveCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (sideFlag ? " (red near)" : " (black near)"));
            BareBoard s(sideFlag);
            const int mover = s.place(c.type, c.near, c.from);
            int kill = -1;
            for (const Other& o : c.others) {
                const int id = s.place(o.type, o.near, o.at, o.dead);
                // The -1 stands for a move to an empty point. In "cannon takes over one screen"
                // the horse on (1, 7) becomes kill, while the soldier on (1, 4) is off the target
                // and stays a mere screen.
                if (!o.dead && o.at.x == c.to.x && o.at.y == c.to.y) kill = id;
            }
            // canMove judges the move without regard to the turn: far black stones are allowed to
            // move here on a new board, where red is first. The turn is checked by moveStone and
            // setSelectId.
            EXPECT_EQ(s.board.canMove(mover, kill, c.to.x, c.to.y), c.legal);
        }
    }
}

TEST(ChessBoardTest, StartPointsAndLineCounts) {
    struct Case {
        bool sideFlag;
        int id;
        int x, y, type;
        bool red;
    };
    // Black's stone n has id 16 + n, and the far side is the near side turned half round, so (x,
    // y) becomes (8 - x, 9 - y). Stone 27 is soldier 11, near home (0, 3), hence (8, 6) when black
    // is far. With the flag false black is near, and stone 31 stands on (8, 3) unturned.
    const Case cases[] = {
        {true, 4, 4, 0, T::JIANG, true},   {true, 20, 4, 9, T::JIANG, false}, {true, 0, 0, 0, T::CHE, true},
        {true, 16, 8, 9, T::CHE, false},   {true, 9, 1, 2, T::PAO, true},     {true, 27, 8, 6, T::BING, false},
        {false, 4, 4, 9, T::JIANG, true},  {false, 20, 4, 0, T::JIANG, false}, {false, 0, 8, 9, T::CHE, true},
        {false, 16, 0, 0, T::CHE, false},  {false, 10, 1, 7, T::PAO, true},   {false, 31, 8, 3, T::BING, false},
    };
    for (const Case& c : cases) {
        ChessBoard board(c.sideFlag);
        const ChessBoard::Piece& p = board.stone(c.id);
        EXPECT_EQ(p.x, c.x) << c.id;
        EXPECT_EQ(p.y, c.y) << c.id;
        EXPECT_EQ(p.type, c.type) << c.id;
        EXPECT_EQ(p.red, c.red) << c.id;
        EXPECT_EQ(board.getStone(c.x, c.y), c.id);
    }
    ChessBoard board(true);
    EXPECT_EQ(board.getStoneCount(0, 0, 0, 0), -1) << "the same point";
    EXPECT_EQ(board.getStoneCount(0, 0, 1, 2), -1) << "no shared line";
    // The end points are not counted: the horses on (1, 0) and (1, 9) are left out and the cannons
    // on (1, 2) and (1, 7) make 2. In the soldiers' row those at x = 0 and 8 are the ends, so 2, 4
    // and 6 make 3.
    EXPECT_EQ(board.getStoneCount(1, 0, 1, 9), 2) << "both cannons' file: cannons";
    EXPECT_EQ(board.getStoneCount(0, 3, 8, 3), 3) << "the soldiers' row";
    // Stone 13 is the soldier on (4, 3). Once dead it drops out of both the count and the point
    // lookup, though its coordinates are left as they were.
    board.stone(13).dead = true;
    EXPECT_EQ(board.getStoneCount(0, 3, 8, 3), 2) << "a taken stone does not count";
    EXPECT_EQ(board.getStone(4, 3), -1);
}

TEST(ChessBoardTest, TurnsSelectionBusyAndUndo) {
    ChessBoard board(true);
    EXPECT_TRUE(board.isRedTurn());
    EXPECT_FALSE(board.setSelectId(20)) << "black is not to move";
    EXPECT_FALSE(board.setSelectId(-1));
    // Black's cannon 25 at (7, 7) may go to (7, 6), but not on red's turn.
    EXPECT_EQ(board.moveStone(25, -1, 7, 6), ChessBoard::MoveResult::Refused);
    // Stone 26 is black's other cannon, on (1, 7). Naming a stone of the mover's own colour as the
    // target asks for a reselection, as with 9 and 10 below, but the turn rules it out and the
    // selection stays empty.
    EXPECT_EQ(board.moveStone(25, 16 + 10, 1, 7), ChessBoard::MoveResult::Refused) << "nor reselect";
    EXPECT_EQ(board.getSelectId(), -1);
    ASSERT_TRUE(board.setSelectId(9));
    // A tap on another red stone moves the selection to it.
    EXPECT_EQ(board.moveStone(9, 10, 7, 2), ChessBoard::MoveResult::Reselected);
    EXPECT_EQ(board.getSelectId(), 10);
    // Cannon 10 at (7, 2) takes the black horse 17 at (7, 9) over the black cannon.
    ASSERT_EQ(board.moveStone(10, 17, 7, 9), ChessBoard::MoveResult::Moved);
    // Moved means accepted, not finished: the board stays busy until moveComplete is called, and
    // until then it refuses both another move and an undo.
    EXPECT_TRUE(board.isBusy());
    EXPECT_EQ(board.moveStone(4, -1, 4, 1), ChessBoard::MoveResult::Refused) << "busy";
    EXPECT_FALSE(board.back()) << "busy";
    EXPECT_FALSE(board.moveComplete(17));
    EXPECT_TRUE(board.stone(17).dead);
    EXPECT_FALSE(board.isRedTurn());
    EXPECT_EQ(board.getSelectId(), -1);
    EXPECT_EQ(board.getStone(7, 9), 10);

    // Black selects before the undo so that back has a selection to drop; if kept, it would name a
    // black stone while red is to move.
    ASSERT_TRUE(board.setSelectId(16 + 3));  // black's advisor, black to move
    ASSERT_TRUE(board.back());
    EXPECT_EQ(board.getSelectId(), -1) << "the selection was black's; red moves now";
    EXPECT_FALSE(board.stone(17).dead);
    // The cannon took the horse on (7, 9), so the undo has to send the cannon back to (7, 2) as
    // well as revive the horse before this lookup can give 17.
    EXPECT_EQ(board.getStone(7, 9), 17);
    EXPECT_EQ(board.getStone(7, 2), 10);
    EXPECT_TRUE(board.isRedTurn());
    EXPECT_TRUE(board.steps().empty());
    EXPECT_FALSE(board.back()) << "nothing left";
}

}  // namespace
