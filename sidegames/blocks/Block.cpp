/*
 * Makes one board cell and hangs the picture for its piece type under it.
 */
#include "sidegames/blocks/Block.h"

#include <cstdio>

#include "sidegames/blocks/ShapeTable.h"

Block* Block::create() {
    auto* b = new Block();
    if (!b->init()) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

bool Block::init() {
    if (!engine::Sprite::init()) return false;
    m_column = 0;
    m_row = 0;
    return true;
}

void Block::setBlockType(int type) {
    m_type = type;
    if (type < 0 || type >= ShapeTable::kTypes) return;
    char name[16];
    std::snprintf(name, sizeof name, "%d.png", type + 1);
    if (engine::Sprite* cell = engine::Sprite::create(name)) {
        // With a bottom-left anchor, the picture's corner sits exactly on the block's position.
        cell->setAnchorPoint({0.f, 0.f});
        cell->setPosition(0.f, 0.f);
        addChild(cell);
    }
}
