#pragma once
// The scenes the loading hop can go on to. There is no 6; 0, 6 and every
// value not listed are invalid ids.
enum TargetScenes : int {
    SCENE_MENU = 1,
    SCENE_ARCADE_ACHIVEMENT = 2,
    SCENE_PUZZLE = 3,
    SCENE_GOAL = 4,
    SCENE_ARCADE = 5,
    SCENE_WORLD_SELECT = 7,
    SCENE_GOAL_PACK_SELECT = 8,
};
