#pragma once
// The play area the generator keeps levels inside: the 640 x 1136 design
// screen above the bottom HUD bar (score bar, stars or lives, pause
// button), which reaches up to y 150.
struct ScreenLimits {
    static constexpr float WIDTH = 640.f;
    static constexpr float HEIGHT = 1136.f;
    static constexpr float HUD_TOP = 150.f;
    // A track point is a ball's centre: the whole ball stays in the area.
    static constexpr float BALL_MARGIN = 24.f;
    // Stretches closer than a ball's diameter would overlap their balls.
    static constexpr float CROSSING_DISTANCE = 48.f;
    // On one track, points closer than this many indices belong to the
    // same stretch (half a turn around a ball at the track spacing).
    static constexpr int SAME_STRETCH = 80;
    // The coloured band under a track reaches a ball's radius and a little
    // more to each side; a turn tighter than this folds its inner edge.
    static constexpr float MIN_TURN_RADIUS = 36.f;
};
