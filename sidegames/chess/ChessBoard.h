#pragma once
// The chess board's logic over its 32 stones, with no sprites: start
// points, who is to move, the selected stone, the move rules of the seven
// types, and the undo stack.
//
// Points are (column 0-8, row 0-9). Rows 0-4 belong to the near side, rows
// 5-9 to the far side; the near side is red when the side flag is true.
// IDs 0-15 are red, 16-31 black; stone i and i + 16 start from the same
// row of the start table, each in its own half.
//
// A move runs in two halves: moveStone checks it, records it and puts the
// stone on its new point; moveComplete (at the end of the stone's slide)
// takes the captured stone and passes the turn. In between the board is
// busy and refuses moves and undos, so a slide can never be overtaken.
#include <array>
#include <cstddef>
#include <vector>

#include "sidegames/chess/Step.h"

class ChessBoard {
public:
    enum Type { JIANG = 0, SHI, XIANG, CHE, MA, PAO, BING };
    static constexpr int kStones = 32;

    struct Piece {
        int type = JIANG;
        int x = 0;
        int y = 0;
        int id = 0;
        bool dead = false;
        bool red = true;
    };
    struct StartPoint {
        int x, y, type;
    };
    static const StartPoint kStartPoints[16];

    enum class MoveResult { Refused, Reselected, Moved };

    explicit ChessBoard(bool sideFlag = true);

    // A stone as made and reset: its type, colour and home point, alive.
    static Piece home(int id, bool sideFlag);
    bool getSideFlag() const { return m_sideFlag; }
    const Piece& stone(int id) const { return m_stones[static_cast<size_t>(id)]; }
    Piece& stone(int id) { return m_stones[static_cast<size_t>(id)]; }
    bool isRedTurn() const { return m_redTurn; }
    int getSelectId() const { return m_selectId; }
    bool isBusy() const { return m_busy; }
    void setBusy(bool busy) { m_busy = busy; }
    const std::vector<Step>& steps() const { return m_steps; }

    // The first live stone (lowest ID) at the point, or -1.
    int getStone(int x, int y) const;
    // -1 for the same point or two points on neither one column nor one
    // row; else the live stones strictly between them.
    int getStoneCount(int x1, int y1, int x2, int y2) const;
    bool canMove(int moveId, int killId, int x, int y) const;
    bool canMoveJiang(int moveId, int killId, int x, int y) const;
    bool canMoveShi(int moveId, int x, int y) const;
    bool canMoveXiang(int moveId, int x, int y) const;
    bool canMoveChe(int moveId, int x, int y) const;
    bool canMoveMa(int moveId, int x, int y) const;
    bool canMovePao(int moveId, int killId, int x, int y) const;
    bool canMoveBing(int moveId, int x, int y) const;

    // Selects a stone of the side to move; false (nothing changes) for -1
    // or a stone of the other side.
    bool setSelectId(int id);
    void clearSelection() { m_selectId = -1; }
    // Refused for a stone of the side not to move. A stone of the mover's
    // own colour at the target takes the selection instead; a legal move is
    // recorded and the stone set on the point.
    MoveResult moveStone(int moveId, int killId, int x, int y);
    // Takes the captured stone (-1: none), clears the selection and passes
    // the turn. True when the captured stone was a general.
    bool moveComplete(int killId);
    // Takes the last move back: the stone returns, a captured stone lives
    // again, the turn goes back and the selection is cleared. False with
    // nothing to undo or while busy.
    bool back();

private:
    bool isNear(const Piece& p) const { return p.red == m_sideFlag; }
    bool inPalace(const Piece& mover, int x, int y) const;
    static int distanceCode(const Piece& p, int x, int y);

    std::array<Piece, kStones> m_stones;
    bool m_sideFlag;
    bool m_redTurn = true;
    int m_selectId = -1;
    bool m_busy = false;
    std::vector<Step> m_steps;
};
