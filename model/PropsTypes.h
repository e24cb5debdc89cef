#pragma once
// Prop markers a ball can carry (no running code hands one out).
enum PropsTypes : int {
    PROPS_PUSH_UP = 2,
    PROPS_PULL_DOWN = 3,
    PROPS_DOUBLE_SCORE = 4,
};
