/*
 * Both builders replace the Director's running scene, draw one frame of 1/60 s before asking for
 * it, and take its first child as the board. A scene without children, or whose first child has
 * another type, gives null.
 */
#include "tests/support/SideGameScenes.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/blocks/GameScene.h"
#include "sidegames/chess/SceneChess.h"

namespace testing_support {

GameScene* blocksBoardFilledTo(int rows) {
    engine::Director* director = engine::Director::instance();
    director->replaceScene(GameScene::createScene());
    director->drawFrame(1.f / 60.f);
    engine::Scene* scene = director->getRunningScene();
    auto* board = scene && scene->getChildrenCount() ? dynamic_cast<GameScene*>(scene->getChildren()[0]) : nullptr;
    if (!board) return nullptr;
    // Nine of 13 columns are filled; the last argument cycles through 0 to 6, so row 2, column 5
    // gets 0.
    for (int row = 0; row < rows; ++row)
        for (int column = 1; column <= 13; ++column)
            if (column < 6 || column > 9) board->settleBlock(column, row, (row + column) % 7);
    // Waits at most 30 frames for a piece; the board is returned either way.
    for (int i = 0; i < 30 && !board->getCurrentShape(); ++i) director->drawFrame(1.f / 60.f);
    return board;
}

SceneChess* chessBoardStarted() {
    engine::Director* director = engine::Director::instance();
    director->replaceScene(SceneChess::scene(true));
    director->drawFrame(1.f / 60.f);
    engine::Scene* scene = director->getRunningScene();
    auto* chess = scene && scene->getChildrenCount() ? dynamic_cast<SceneChess*>(scene->getChildren()[0]) : nullptr;
    if (chess) chess->Start(nullptr);
    return chess;
}

}  // namespace testing_support
