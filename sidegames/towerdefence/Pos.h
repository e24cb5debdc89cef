#pragma once
// A cell of the tower-defence map; one cell is 40 units square.
#include "engine/scene/Node.h"

class Pos : public engine::Node {
public:
    static constexpr float CELL = 40.f;

    static Pos* create(int x, int y);
    // The cell holding the point.
    static Pos* create(float x, float y);

    Pos(int x, int y) : posx(x), posy(y) {}
    Pos(float x, float y);

    int GetPosx() const { return posx; }
    int GetPosy() const { return posy; }
    // The cell's corner in map units.
    engine::Vec2 point() const;

private:
    int posx;
    int posy;
};
