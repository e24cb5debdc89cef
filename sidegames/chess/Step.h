#pragma once
// One move on the undo stack: which stone moved from where to where, and
// which stone it took (-1 for none). A plain value, so the board's logic
// runs without the engine's object pool.
struct Step {
    int moveid = -1;
    int killid = -1;
    int xFrom = 0;
    int yFrom = 0;
    int xTo = 0;
    int yTo = 0;
};
