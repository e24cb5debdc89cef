#pragma once
// One chess stone as drawn: its picture by colour and type at scale 0.8,
// and the fields of its board record (type, point, ID, dead, red), which
// the board scene copies in after every change of the board.
#include "engine/scene/Sprite.h"
#include "sidegames/chess/ChessBoard.h"

class Stone : public engine::Sprite {
public:
    enum TYPE { JIANG = ChessBoard::JIANG, SHI, XIANG, CHE, MA, PAO, BING };

    static Stone* create(int id, bool sideFlag);
    bool init(int id, bool sideFlag);
    // Alive at its home point.
    void reset(bool sideFlag);
    void setRecord(const ChessBoard::Piece& piece);
    // The picture of a stone: "rshuai.png" ... for red, "bjiang.png" ... for black.
    static const char* imageOf(bool red, int type);

    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual int getX() const { return m_x; }
    virtual void setX(int x) { m_x = x; }
    virtual int getY() const { return m_y; }
    virtual void setY(int y) { m_y = y; }
    virtual int getID() const { return m_id; }
    virtual void setID(int id) { m_id = id; }
    virtual bool getDead() const { return m_dead; }
    virtual void setDead(bool dead) { m_dead = dead; }
    virtual bool getRed() const { return m_red; }
    virtual void setRed(bool red) { m_red = red; }

private:
    Stone() = default;
    int m_type = JIANG;
    int m_x = 0;
    int m_y = 0;
    int m_id = 0;
    bool m_dead = false;
    bool m_red = true;
};
