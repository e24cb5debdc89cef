/*
 * Sets up the bubble game so that a test can repeat it: pictures are found or written, the game is
 * entered, and a seed fixes what a new game draws. The constructor must finish its search roots
 * before it enters the game; after that a test starts a game, may replace its board, and steps the
 * driver while a shot flies.
 */
#include "tests/support/BubbleGridScenarios.h"

#include <algorithm>

#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/SideGames.h"
#include "tests/support/AssetFixture.h"

namespace testing_support {

void writeBubblePictures(const std::string& root, const std::vector<int>& without) {
    writeTexture(root, "background1.jpg", 720, 1280);
    writeTexture(root, "StartScene_CN.jpg", 720, 1280);
    for (int c = 0; c < 8; ++c)
        if (std::find(without.begin(), without.end(), c) == without.end())
            writeTexture(root, "bubble_" + std::to_string(c) + ".png", 64, 64);
}

BubbleWorld::BubbleWorld(engine::HeadlessDriver::Drawing drawing, const std::string& assets,
                         const std::vector<int>& without)
    : driver({720.f, 1280.f}, drawing) {
    if (assets.empty()) {
        writeBubblePictures(driver.writablePath() + "sidegames/bubbles", without);
        driver.context().files().setSearchRoots({driver.writablePath()});
    } else {
        // With a pack given, nothing is written and the list of colours to leave out has no
        // effect.
        driver.context().files().setSearchRoots({assets});
    }
    SideGames::enter("bubbles");
}

// The clock override set by startGame outlives the game, so it is dropped here for whatever runs
// next in the process.
BubbleWorld::~BubbleWorld() { engine::clearWallClockOverride(); }

RBubbleGameScene* BubbleWorld::startGame(unsigned seed) {
    engine::setWallClockOverride(static_cast<int64_t>(seed));
    engine::Scene* scene = RBubbleGameScene::scene();
    driver.runScene(scene);
    return scene->getChildren().empty() ? nullptr : dynamic_cast<RBubbleGameScene*>(scene->getChildren().front());
}

void BubbleWorld::fillBoard(RBubbleGameScene* game, const std::vector<Cell>& cells) {
    // Walks a copy of the list, so the loop stays valid even if removing a bubble changes
    // placed().
    for (Bubble* b : std::vector<Bubble*>(game->placed())) b->removeFromParent();
    game->clear();
    for (const Cell& c : cells) game->putOnBoard(game->createBubble(static_cast<BUBBLE_COLOR>(c.colour)), c.at);
}

void BubbleWorld::playShot(RBubbleGameScene* game, int frames) {
    for (int i = 0; i < frames && game->isFlying(); ++i) driver.step();
}

}  // namespace testing_support
