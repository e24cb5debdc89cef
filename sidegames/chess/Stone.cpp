/*
 * Creates a stone's sprite and keeps a copy of its board record. The picture and the first record
 * both come from ChessBoard::home, so sprite and board agree from the start.
 */
#include "sidegames/chess/Stone.h"

Stone* Stone::create(int id, bool sideFlag) {
    auto* s = new Stone();
    if (!s->init(id, sideFlag)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

const char* Stone::imageOf(bool red, int type) {
    // Both tables follow the order of ChessBoard::Type, so a change there must be made here too:
    // red with type 5, PAO, gives "rpao.png".
    static const char* const reds[7] = {"rshuai.png", "rshi.png", "rxiang.png", "rche.png",
                                        "rma.png",    "rpao.png", "rbing.png"};
    static const char* const blacks[7] = {"bjiang.png", "bshi.png", "bxiang.png", "bche.png",
                                          "bma.png",    "bpao.png", "bzu.png"};
    if (type < 0 || type > 6) return "";
    return red ? reds[type] : blacks[type];
}

bool Stone::init(int id, bool sideFlag) {
    const ChessBoard::Piece home = ChessBoard::home(id, sideFlag);
    // A missing picture leaves an empty sprite: the stone still plays.
    if (!initWithFile(imageOf(home.red, home.type)) && !engine::Sprite::init()) return false;
    m_id = id;
    m_red = home.red;
    m_type = home.type;
    setScale(0.8f);
    // m_id must be set by now, as reset looks up the home by it; with the default 0, each stone
    // would take the record of stone 0.
    reset(sideFlag);
    return true;
}

void Stone::reset(bool sideFlag) { setRecord(ChessBoard::home(m_id, sideFlag)); }

void Stone::setRecord(const ChessBoard::Piece& piece) {
    m_type = piece.type;
    m_x = piece.x;
    m_y = piece.y;
    m_id = piece.id;
    m_dead = piece.dead;
    m_red = piece.red;
}
