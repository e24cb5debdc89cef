#pragma once
// What a skill ball does when it goes with a run; 0 is a plain ball.
enum BubbleSkills : int {
    SKILL_NONE = 0,
    SKILL_BACK = 1,
    SKILL_BOMB = 2,
    SKILL_STOP = 3,
    SKILL_SLOW = 4,
    SKILL_LASER = 5,
    SKILL_COLOR = 6,  // tested for by the play layers; has no frame of its own
};
