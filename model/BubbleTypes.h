#pragma once
// Ball colours 1 to 7 (sprite letters a to g) and the colourless laser ball.
// The underlying type is fixed, so any int read from a file is a value.
enum BubbleTypes : int {
    BUBBLE_TYPE_A = 1,
    BUBBLE_TYPE_B = 2,
    BUBBLE_TYPE_C = 3,
    BUBBLE_TYPE_D = 4,
    BUBBLE_TYPE_E = 5,
    BUBBLE_TYPE_F = 6,
    BUBBLE_TYPE_G = 7,
    BUBBLE_TYPE_LASER = 8,
};
