/*
 * Converts between map units and cells: the point (95, 50) falls in cell (2, 1), whose point() is
 * (80, 40), so the place within the cell is lost.
 */
#include "sidegames/towerdefence/Pos.h"

#include "engine/base/Object.h"
#include "sidegames/towerdefence/TdefNumbers.h"

Pos* Pos::create(int x, int y) { return engine::makeAutoreleased<Pos>(x, y); }

// The argument type decides the meaning: create(2, 1) is a cell, create(2.f, 1.f) a point in cell
// (0, 0).
Pos* Pos::create(float x, float y) { return engine::makeAutoreleased<Pos>(x, y); }

Pos::Pos(float x, float y)
    : posx(tdef::truncToInt(static_cast<double>(x) / CELL)), posy(tdef::truncToInt(static_cast<double>(y) / CELL)) {}

engine::Vec2 Pos::point() const {
    return {CELL * static_cast<float>(posx), CELL * static_cast<float>(posy)};
}
