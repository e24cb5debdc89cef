/*
 * Maps a scene id to a function that makes the scene. A lookup first rejects ids outside the enum,
 * then takes an override if one is set, and otherwise falls back on the fixed switch. Overrides
 * sit in one table shared by the whole process, so they stay until restoreDefaults empties it.
 */
#include "frontend/TargetSceneBuilders.h"

#include <map>

#include "frontend/ArcadeAchivementScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/MenuScene.h"
#include "frontend/WorldSelectScene.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/challenge/GoalScene.h"
#include "modes/puzzle/PuzzleScene.h"

namespace {

// The game's own builders. A screen that has not landed yet has none; the
// hop and the splash then say so in the log and stay where they are.
TargetSceneBuilders::Builder gameBuilder(int id) {
    switch (id) {
        case SCENE_MENU:               return &MenuScene::scene;
        case SCENE_ARCADE_ACHIVEMENT:  return &ArcadeAchivementScene::scene;
        case SCENE_PUZZLE:             return &PuzzleScene::scene;
        case SCENE_GOAL:               return &GoalScene::scene;
        case SCENE_ARCADE:             return &ArcadeScene::scene;
        case SCENE_WORLD_SELECT:       return &WorldSelectScene::scene;
        case SCENE_GOAL_PACK_SELECT:   return &GoalPackSelectScene::scene;
        default:                       return {};
    }
}

std::map<int, TargetSceneBuilders::Builder>& overrides() {
    static std::map<int, TargetSceneBuilders::Builder> table;
    return table;
}

}  // namespace

bool TargetSceneBuilders::isValid(int id) {
    // This list and the switch in gameBuilder must name the same ids: one added only there is
    // still refused here, and one added only here gets an empty builder.
    switch (id) {
        case SCENE_MENU:
        case SCENE_ARCADE_ACHIVEMENT:
        case SCENE_PUZZLE:
        case SCENE_GOAL:
        case SCENE_ARCADE:
        case SCENE_WORLD_SELECT:
        case SCENE_GOAL_PACK_SELECT:
            return true;
        default:
            return false;
    }
}

TargetSceneBuilders::Builder TargetSceneBuilders::builderFor(int id) {
    if (!isValid(id)) return {};
    auto it = overrides().find(id);
    // Presence in the table decides, not whether the function is empty, so an empty override does
    // not fall through to the game's builder.
    if (it != overrides().end()) return it->second;
    return gameBuilder(id);
}

bool TargetSceneBuilders::setBuilder(int id, Builder builder) {
    if (!isValid(id)) return false;
    overrides()[id] = std::move(builder);
    return true;
}

void TargetSceneBuilders::restoreDefaults() { overrides().clear(); }
