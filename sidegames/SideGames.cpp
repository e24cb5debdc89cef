/*
 * Looks up a side game by name, prepares the view and the file search for it, and swaps in its
 * first scene. open checks the table entry, calls enter for the design area and pack folder, and
 * only then runs the scene factory, whose layers depend on both. Repeated enter calls for one game
 * are harmless, because its pack folder is added once.
 */
#include "sidegames/SideGames.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "sidegames/blocks/GameScene.h"
#include "sidegames/chess/SceneStart.h"
#include "sidegames/bubblegrid/RBubbleGameScene.h"
#include "sidegames/doudizhu/SceneGame.h"
#include "sidegames/runner/GameMain.h"

namespace {

// One line per game: name, first scene, the area its layout was made for.
const std::vector<SideGame> kGames = {
    {"blocks", &GameScene::createScene, {380.f, 480.f}},
    {"chess", &SceneStart::scene, {800.f, 480.f}},
    {"runner", &GameMain::scene, {480.f, 320.f}},
    {"bubbles", &RBubbleGameScene::scene, {720.f, 1280.f}},
    {"cards", &SceneGame::createScene, {1920.f, 1080.f}},
};

// The pack folder of a game under the first root that holds it.
void addPackRoot(const std::string& name) {
    engine::Files& files = engine::Context::current().files();
    const std::string folder = SideGames::packFolder(name);
    std::error_code ec;
    for (const std::string& root : files.searchRoots()) {
        // The size test comes first because the subtraction would wrap for a root shorter than the
        // folder. A root ending in "sidegames/blocks/" means that game was entered earlier.
        if (root.size() >= folder.size() && root.compare(root.size() - folder.size(), folder.size(), folder) == 0)
            return;  // added before
    }
    for (const std::string& root : files.searchRoots()) {
        if (std::filesystem::is_directory(root + folder, ec)) {
            // The true asks for the front of the list, so the game's files win over others of the
            // same name. Return at once: the call changes the roots this loop is walking.
            files.addSearchRoot(root + folder, true);
            return;
        }
    }
    engine::log("[SideGames] no pack folder %s", folder.c_str());
}

}  // namespace

const std::vector<SideGame>& SideGames::all() { return kGames; }

const SideGame* SideGames::find(const std::string& name) {
    for (const SideGame& g : kGames)
        if (name == g.name) return &g;
    return nullptr;
}

std::string SideGames::names() {
    std::string out;
    for (const SideGame& g : kGames) out += (out.empty() ? "" : ", ") + std::string(g.name);
    return out;
}

void SideGames::applyArea(const engine::Size& area) {
    if (engine::View* view = engine::Director::instance()->getView())
        view->setDesignResolutionSize(area.width, area.height, engine::ResolutionPolicy::ShowAll);
}

void SideGames::enter(const std::string& name) {
    const SideGame* game = find(name);
    if (!game) return;
    applyArea(game->area);
    addPackRoot(name);
}

bool SideGames::open(const std::string& name) {
    const SideGame* game = find(name);
    if (!game) {
        engine::log("[SideGames] no side game %s", name.c_str());
        return false;
    }
    if (!game->scene) {
        engine::log("[SideGames] the %s game is not in the game yet", name.c_str());
        return false;
    }
    // Must come before the factory call, since a first scene reads the visible size and opens its
    // pictures while being built.
    enter(name);
    engine::Scene* scene = game->scene();
    // The running scene stays in this case, but the design area and search roots have already been
    // switched.
    if (!scene) return false;
    engine::Director::instance()->replaceScene(scene);
    return true;
}
