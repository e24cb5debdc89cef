/*
 * Holds the state of a chess game and decides which moves are legal. canMove checks ranges and
 * passes the question to the rule for the stone's type; those rules share a distance code and a
 * count of the stones between two points. An accepted moveStone leaves the board busy until
 * moveComplete ends the turn, so the two must run as a pair. Accepted moves pile up as steps, from
 * which back() restores the position before.
 */
#include "sidegames/chess/ChessBoard.h"

#include <algorithm>
#include <cstdlib>

const ChessBoard::StartPoint ChessBoard::kStartPoints[16] = {
    {0, 0, CHE},  {1, 0, MA},  {2, 0, XIANG}, {3, 0, SHI},  {4, 0, JIANG}, {5, 0, SHI},
    {6, 0, XIANG}, {7, 0, MA}, {8, 0, CHE},   {1, 2, PAO},  {7, 2, PAO},   {0, 3, BING},
    {2, 3, BING}, {4, 3, BING}, {6, 3, BING}, {8, 3, BING},
};

ChessBoard::ChessBoard(bool sideFlag) : m_sideFlag(sideFlag) {
    for (int id = 0; id < kStones; ++id) m_stones[static_cast<size_t>(id)] = home(id, sideFlag);
}

// Stone 25 shows the mirroring: 25 % 16 is 9, the PAO at (1, 2). With a true side flag black is
// far, so it starts at (8 - 1, 9 - 2) = (7, 7).
ChessBoard::Piece ChessBoard::home(int id, bool sideFlag) {
    Piece p;
    const StartPoint& start = kStartPoints[id % 16];
    p.id = id;
    p.red = id < 16;
    p.type = start.type;
    p.dead = false;
    // Each colour starts from its own row of the table in its own half.
    const bool near = p.red == sideFlag;
    p.x = near ? start.x : 8 - start.x;
    p.y = near ? start.y : 9 - start.y;
    return p;
}

int ChessBoard::getStone(int x, int y) const {
    for (const Piece& p : m_stones)
        if (!p.dead && p.x == x && p.y == y) return p.id;
    return -1;
}

int ChessBoard::getStoneCount(int x1, int y1, int x2, int y2) const {
    // The move rules compare the result with 0 or 1, so -1 refuses a slanted move or a stay in
    // place without a check of their own.
    if ((x1 == x2 && y1 == y2) || (x1 != x2 && y1 != y2)) return -1;
    int n = 0;
    if (x1 == x2) {
        for (int y = std::min(y1, y2) + 1; y < std::max(y1, y2); ++y) n += getStone(x1, y) != -1;
    } else {
        for (int x = std::min(x1, x2) + 1; x < std::max(x1, x2); ++x) n += getStone(x, y1) != -1;
    }
    return n;
}

// Packs both distances into one number, columns as tens and rows as units: (1, 0) to (2, 2) gives
// 12. Rows on the board differ by 9 at most, so two different pairs cannot share a code.
int ChessBoard::distanceCode(const Piece& p, int x, int y) { return 10 * std::abs(p.x - x) + std::abs(p.y - y); }

bool ChessBoard::inPalace(const Piece& mover, int x, int y) const {
    if (x < 3 || x > 5) return false;
    return isNear(mover) ? (y >= 0 && y <= 2) : (y >= 7 && y <= 9);
}

bool ChessBoard::canMoveJiang(int moveId, int killId, int x, int y) const {
    const Piece& p = stone(moveId);
    // The flying general: one general takes the other along an open line.
    if (killId != -1 && stone(killId).type == JIANG) return getStoneCount(p.x, p.y, x, y) == 0;
    const int code = distanceCode(p, x, y);
    return (code == 1 || code == 10) && inPalace(p, x, y);
}

bool ChessBoard::canMoveShi(int moveId, int x, int y) const {
    const Piece& p = stone(moveId);
    return distanceCode(p, x, y) == 11 && inPalace(p, x, y);
}

bool ChessBoard::canMoveXiang(int moveId, int x, int y) const {
    const Piece& p = stone(moveId);
    // Two columns and two rows, so both sums below are even and the midpoint is exact: (2, 0) to
    // (4, 2) has its eye at (3, 1).
    if (distanceCode(p, x, y) != 22) return false;
    if (getStone((p.x + x) / 2, (p.y + y) / 2) != -1) return false;  // the eye
    return isNear(p) ? y <= 4 : y >= 5;
}

bool ChessBoard::canMoveChe(int moveId, int x, int y) const {
    const Piece& p = stone(moveId);
    return getStoneCount(p.x, p.y, x, y) == 0;
}

// From (1, 0), a move to (3, 1) has code 21 and needs (2, 0) empty; a move to (2, 2) has code 12
// and needs (1, 1) empty.
bool ChessBoard::canMoveMa(int moveId, int x, int y) const {
    const Piece& p = stone(moveId);
    const int code = distanceCode(p, x, y);
    // The leg: the point next to the horse on the long side of its move.
    if (code == 21) return getStone((p.x + x) / 2, p.y) == -1;
    if (code == 12) return getStone(p.x, (p.y + y) / 2) == -1;
    return false;
}

bool ChessBoard::canMovePao(int moveId, int killId, int x, int y) const {
    const Piece& p = stone(moveId);
    const int n = getStoneCount(p.x, p.y, x, y);
    // A plain move needs a clear line; a capture needs exactly one stone, of either colour, in
    // between.
    return killId == -1 ? n == 0 : n == 1;
}

bool ChessBoard::canMoveBing(int moveId, int x, int y) const {
    const Piece& p = stone(moveId);
    const int code = distanceCode(p, x, y);
    if (code != 1 && code != 10) return false;
    const bool near = isNear(p);
    if (near ? y < p.y : y > p.y) return false;  // never back
    // Judged by the row the stone leaves: a near stone on row 4 can only step on to row 5, and
    // from there it may also go sideways.
    const bool crossed = near ? p.y > 4 : p.y < 5;
    if (!crossed && y == p.y) return false;  // sideways only across the river
    return true;
}

bool ChessBoard::canMove(int moveId, int killId, int x, int y) const {
    // Runs before moveId is used as an index. killId has to be -1 or the ID of the stone on the
    // target point, since the JIANG and PAO rules choose their case by it.
    if (moveId < 0 || moveId >= kStones || x < 0 || x > 8 || y < 0 || y > 9) return false;
    switch (stone(moveId).type) {
        case JIANG: return canMoveJiang(moveId, killId, x, y);
        case SHI: return canMoveShi(moveId, x, y);
        case XIANG: return canMoveXiang(moveId, x, y);
        case CHE: return canMoveChe(moveId, x, y);
        case MA: return canMoveMa(moveId, x, y);
        case PAO: return canMovePao(moveId, killId, x, y);
        case BING: return canMoveBing(moveId, x, y);
        default: return false;
    }
}

bool ChessBoard::setSelectId(int id) {
    if (id < 0 || id >= kStones || stone(id).red != m_redTurn) return false;
    m_selectId = id;
    return true;
}

ChessBoard::MoveResult ChessBoard::moveStone(int moveId, int killId, int x, int y) {
    if (m_busy || moveId < 0 || moveId >= kStones) return MoveResult::Refused;
    // Only the side to move moves, whatever selection a caller kept.
    if (stone(moveId).red != m_redTurn) return MoveResult::Refused;
    if (killId >= 0 && killId < kStones && stone(killId).red == stone(moveId).red) {
        return setSelectId(killId) ? MoveResult::Reselected : MoveResult::Refused;
    }
    if (!canMove(moveId, killId, x, y)) return MoveResult::Refused;
    Piece& p = stone(moveId);
    // p refers to the stone itself, so its old point must be recorded before the next lines
    // overwrite it.
    m_steps.push_back(Step{moveId, killId, p.x, p.y, x, y});
    p.x = x;
    p.y = y;
    m_busy = true;
    return MoveResult::Moved;
}

bool ChessBoard::moveComplete(int killId) {
    bool general = false;
    if (killId >= 0 && killId < kStones) {
        // Only the dead mark changes. The stone keeps its point, so back() can revive it where it
        // stood.
        stone(killId).dead = true;
        general = stone(killId).type == JIANG;
    }
    m_selectId = -1;
    m_redTurn = !m_redTurn;
    m_busy = false;
    return general;
}

bool ChessBoard::back() {
    if (m_busy || m_steps.empty()) return false;
    const Step step = m_steps.back();
    Piece& p = stone(step.moveid);
    p.x = step.xFrom;
    p.y = step.yFrom;
    if (step.killid != -1) stone(step.killid).dead = false;
    m_redTurn = !m_redTurn;
    m_steps.pop_back();
    // A selection made on the turn taken back belongs to the other side.
    m_selectId = -1;
    return true;
}
