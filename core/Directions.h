#pragma once
// Neighbour directions of the strike helpers, with the offset of a strike
// of distance d.
enum Directions : int {
    DIRECTION_UP_LEFT = 0,     // (-d, +d)
    DIRECTION_UP_RIGHT = 1,    // (+d, +d)
    DIRECTION_LEFT = 2,        // (-d, 0)
    DIRECTION_RIGHT = 3,       // (+d, 0)
    DIRECTION_DOWN_LEFT = 4,   // (-d, -d)
    DIRECTION_DOWN_RIGHT = 5,  // (+d, -d)
};
