// Every screen of the game built on the generated pack: each text a screen
// looks up must be in the pack's dictionary. A key the dictionary lacks
// reads "Undefined", so no label of any screen (hidden dialogs included,
// they are built with their scene) may show that word, and no line the
// screens log may carry it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/GameModes.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "frontend/AchivementScene.h"
#include "frontend/ArcadeAchivementScene.h"
#include "frontend/GoalLevelScene.h"
#include "frontend/GoalPackSelectScene.h"
#include "frontend/HelpScene.h"
#include "frontend/LevelScene.h"
#include "frontend/MenuScene.h"
#include "frontend/WorldSelectScene.h"
#include "model/Level.h"
#include "model/LevelFactoryRapid.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace {

using testing_support::ScriptedPlay;

const char kUndefined[] = "Undefined";

// Labels under node (itself included), with the path of tree indices that
// leads to each.
void collectLabels(engine::Node* node, const std::string& path,
                   std::vector<std::pair<std::string, engine::LabelBMFont*>>& out) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(node)) out.emplace_back(path, label);
    int i = 0;
    for (engine::Node* child : node->getChildren()) collectLabels(child, path + "/" + std::to_string(i++), out);
}

// The first Challenge level with a time limit (timed) or with a shot limit
// only; 0 when the pack has none.
int challengeLevel(bool timed) {
    for (int id = 2; id <= 60; ++id) {
        engine::Ptr<Level> level = LevelFactoryRapid::createLevel(GAME_MODE_CHALLENGE, id);
        if (level && (level->getMaxTime() >= 1) == timed && (timed || level->getMaxShoots() >= 1)) return id;
    }
    return 0;
}

struct Screen {
    const char* name;
    // Builds the screen on the running driver; false when it cannot.
    std::function<bool(engine::HeadlessDriver&)> open;
};

bool play(engine::HeadlessDriver& driver, const ScriptedPlay::PlayMode& mode) {
    ScriptedPlay player(driver, ScriptedPlay::Options(), mode);
    return player.start() && player.playScene() != nullptr;
}

bool show(engine::HeadlessDriver& driver, engine::Scene* scene) {
    driver.runScene(scene);
    driver.stepSeconds(1.f);
    return driver.director().getRunningScene() != nullptr;
}

TEST(ScreenTextsTest, EveryTextAScreenReadsIsInTheDictionary) {
    KESH_NEEDS_GENERATED_PACK(true);
    const Screen screens[] = {
        {"menu", [](engine::HeadlessDriver& d) { return show(d, MenuScene::scene()); }},
        {"world select", [](engine::HeadlessDriver& d) { return show(d, WorldSelectScene::scene()); }},
        {"level select", [](engine::HeadlessDriver& d) { return show(d, LevelScene::scene()); }},
        {"pack select", [](engine::HeadlessDriver& d) { return show(d, GoalPackSelectScene::scene()); }},
        {"challenge level select", [](engine::HeadlessDriver& d) { return show(d, GoalLevelScene::scene()); }},
        {"statistics", [](engine::HeadlessDriver& d) { return show(d, AchivementScene::scene()); }},
        {"arcade records", [](engine::HeadlessDriver& d) { return show(d, ArcadeAchivementScene::scene()); }},
        {"help", [](engine::HeadlessDriver& d) { return show(d, HelpScene::scene()); }},
        {"puzzle level",
         [](engine::HeadlessDriver& d) {
             Config::setCurrentLevel(2);
             return play(d, ScriptedPlay::puzzle());
         }},
        {"arcade level",
         [](engine::HeadlessDriver& d) {
             GameConfig::setArcadeCurrentLevel(2);
             return play(d, ScriptedPlay::arcade());
         }},
        // The cleared dialog names the level's limit: time or shots.
        {"challenge level with a time limit",
         [](engine::HeadlessDriver& d) {
             const int id = challengeLevel(true);
             GameConfig::setClassicalCurrentLevel(id);
             return id != 0 && play(d, ScriptedPlay::challenge());
         }},
        {"challenge level with a shot limit",
         [](engine::HeadlessDriver& d) {
             const int id = challengeLevel(false);
             GameConfig::setClassicalCurrentLevel(id);
             return id != 0 && play(d, ScriptedPlay::challenge());
         }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        std::vector<std::string> lines;
        engine::HeadlessDriver driver;
        engine::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
        ScriptedPlay::prepareServices(driver, testing_support::GeneratedPack::root());
        const bool opened = screen.open(driver);
        std::vector<std::pair<std::string, engine::LabelBMFont*>> labels;
        if (opened) collectLabels(driver.director().getRunningScene(), "", labels);
        EXPECT_TRUE(opened);
        for (const auto& [path, label] : labels) {
            EXPECT_EQ(label->getString().find(kUndefined), std::string::npos)
                << "the label at " << path << " reads \"" << label->getString() << "\"";
        }
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find(kUndefined), std::string::npos) << "logged \"" << line << "\"";
        }
        ScriptedPlay::releaseServices(driver);
        engine::setLogSink({});
    }
}

}  // namespace
