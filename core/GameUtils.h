#pragma once
// The game's one random source: the C library generator, seeded once from
// the clock at start-up. Every random choice of the game goes through here.
class GameUtils {
public:
    GameUtils() = delete;

    // Seeds rand() with the current wall-clock time in seconds.
    static void init();
    // An integer from a to b, both included: a + rand() % (b - a + 1), one
    // rand() per call. A range with b < a gives a (and a log line).
    static int random(int a, int b);
};
