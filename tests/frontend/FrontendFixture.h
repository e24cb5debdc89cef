#pragma once
// A headless game for the front-end screens: a driver, small asset files
// with every frame the screens ask for (at sizes that make taps land), two
// bitmap fonts, the UI text dictionary, and the hop's play targets replaced
// by recording scenes so no level file is needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Geometry.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/Scene.h"
#include "frontend/LoadingScene.h"
#include "frontend/TargetScenes.h"
#include "engine/services/NullAudioEngine.h"
#include "tests/support/Recorder.h"

namespace engine {
class NullAudioEngine;
class Node;
class Sprite;
}

namespace frontend_testing {

struct Frame {
    std::string name;
    float w;
    float h;
};

// Writes root/images/<sheet>.plist and a small texture; every frame reports
// its own size.
void writeSheet(const std::string& root, const std::string& sheet, const std::vector<Frame>& frames);
// A bitmap font with every printable ASCII glyph: 10 wide, 12 apart, lines
// 30 high.
void writeFont(const std::string& root, const std::string& relative);
// root/fonts/text_en.plist with these entries.
void writeTexts(const std::string& root, const std::vector<std::pair<std::string, std::string>>& entries);

// The name of the cached frame a sprite shows; "" when it shows none of them.
std::string frameNameOf(engine::Sprite* sprite);
// The world position of a node's anchor point.
engine::Vec2 worldPositionOf(engine::Node* node);

class FrontendTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director& director() { return driver.director(); }
    engine::NullAudioEngine& audio();
    int count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
    int countStartingWith(const std::string& prefix) const;
    int buttonSounds() const;

    // The screen layer of the scene the director runs (inside a transition
    // too), when it is a T.
    template <class T>
    T* running() const {
        return layerOf<T>(engine::Director::instance()->getRunningScene());
    }
    template <class T>
    static T* layerOf(engine::Scene* scene) {
        if (auto* t = dynamic_cast<engine::TransitionScene*>(scene)) scene = t->getInScene();
        if (!scene || scene->getChildrenCount() < 1) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()[0]);
    }
    // The running scene as a fade transition; null otherwise.
    engine::FadeTransition* runningFade() const;
    // The id the running loading hop was handed; 0 when no hop runs.
    int hopTarget() const;

    void tapAt(engine::Node* node) { driver.tap(worldPositionOf(node)); }
    // A drag with one move in the middle, ended at to.
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Puzzle (mode 1) or Challenge (mode 3) records worth stars in total,
    // three to a level from the season's first level on.
    void storeStars(int mode, int stars, int season = 1);

    // Before the driver: the recording scenes write to it as they die.
    testing_support::Journal journal;
    engine::HeadlessDriver driver;
    std::string root;
    std::vector<std::string> log;
    std::vector<int> playBuilt;  // hop targets built for play scenes
};

}  // namespace frontend_testing
