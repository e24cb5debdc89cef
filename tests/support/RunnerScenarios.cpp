/*
 * Sets up the runner in a headless driver, on plain generated pictures or on a given pack, and
 * starts runs in it. Constructing a RunnerWorld prepares the files and enters the side game;
 * startRun can then be called, and runnerJumpTimes tells a test when to touch.
 */
#include "tests/support/RunnerScenarios.h"

#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "sidegames/runner/GameMain.h"
#include "sidegames/SideGames.h"
#include "tests/support/AssetFixture.h"

namespace testing_support {

void writeRunnerPictures(const std::string& root) {
    struct Picture {
        const char* name;
        int w, h;
    };
    const Picture pictures[] = {
        {"back_1.png", 960, 640}, {"back_2.png", 100, 200}, {"back_5.png", 960, 300}, {"road_1.png", 102, 230},
        {"road_2.png", 128, 230}, {"road_3.png", 128, 60},  {"road_4.png", 102, 60},  {"road_5.png", 128, 230},
        {"enemy.png", 110, 170},   {"star.png", 73, 71},     {"shu.png", 260, 31},     {"score.png", 160, 40},
        {"s_1.png", 170, 180},    {"s_2.png", 170, 180},    {"s_3.png", 170, 180},    {"s_4.png", 170, 180},
        {"s_5.png", 170, 180},    {"s_6.png", 170, 180},    {"s_hurt.png", 170, 180}, {"s_jump.png", 170, 180},
        {"gameover.png", 400, 120}, {"back.png", 160, 64},  {"MainMenu.png", 960, 640}, {"newGameA.png", 200, 60},
        {"newGameB.png", 200, 60}, {"continueA.png", 200, 60}, {"continueB.png", 200, 60}, {"aboutA.png", 200, 60},
        {"aboutB.png", 200, 60},  {"sound-on-A.png", 64, 64}, {"sound-on-B.png", 64, 64}, {"sound-off-A.png", 64, 64},
        {"sound-off-B.png", 64, 64}, {"tb.png", 560, 880},  {"about.png", 200, 50},   {"backA.png", 48, 48},
        {"backB.png", 48, 48},
    };
    for (const Picture& p : pictures) writeTexture(root, p.name, p.w, p.h);
}

RunnerWorld::RunnerWorld(engine::HeadlessDriver::Drawing drawing, const std::string& assets, engine::Size drawable)
    : driver(drawable, drawing) {
    if (assets.empty()) {
        // Where the pack keeps them: the game's own folder under the root.
        writeRunnerPictures(driver.writablePath() + "sidegames/runner");
        // The root is the writable folder itself, one level above "sidegames/runner" where the
        // pictures lie. The path above is joined without a slash, so writablePath() has to end
        // with one.
        driver.context().files().setSearchRoots({driver.writablePath()});
    } else {
        driver.context().files().setSearchRoots({assets});
    }
    // Comes after the search roots are set, so that files looked up from here on are found in
    // them.
    SideGames::enter("runner");
}

// Gives null when the scene has no children or its first child is not a GameMain.
GameMain* RunnerWorld::startRun() {
    engine::Scene* scene = GameMain::scene();
    driver.runScene(scene);
    return scene->getChildren().empty() ? nullptr : dynamic_cast<GameMain*>(scene->getChildren().front());
}

// Each time leads its gap so that the 2.5 s jump spans it: a touch at 2.3 lasts until 4.8 and
// covers 3.25 to 4.58. The jump at 9.8 ends at 12.3, just 0.2 s before the next touch at 12.5, so
// there is little room to shift either.
const std::vector<float>& runnerJumpTimes() {
    // Gaps pass under the hero (x 100) from 3.25 to 4.58 s (background 1,
    // tile 4), 10.58 to 11.92 and 13.25 to 14.58 (background 2, tiles 2 and
    // 4), 17.92 to 19.25 (background 1, tile 0, back at x 480) and 23.25 to
    // 24.58 (tile 4 again).
    static const std::vector<float> times{2.3f, 9.8f, 12.5f, 17.f, 22.3f};
    return times;
}

}  // namespace testing_support
