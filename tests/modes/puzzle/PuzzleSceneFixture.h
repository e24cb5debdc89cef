#pragma once
// A headless context with the Puzzle fixture pack (the dialog words of
// testing_support::dialogWords as its dictionary) and a fixture level on
// the search path, the services a play scene starts with, and a few reads
// and writes of the play layer's state that the scene tests set directly.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/AchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/Config.h"
#include "core/GamePlatform.h"
#include "core/Layout.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "engine/services/HostBridge.h"
#include "modes/puzzle/PuzzleGameLayer.h"
#include "modes/puzzle/PuzzleSceneBridge.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/PuzzleFixtures.h"
#include "tests/support/ServiceReset.h"

namespace {

// Reaches the play layer's own fields the way a derived class may.
struct LayerPeek : PuzzleGameLayer {
    static void setCleared(PuzzleGameLayer* l, bool on) { l->*(&LayerPeek::m_isCleared) = on; }
    static void setFailed(PuzzleGameLayer* l, bool on) { l->*(&LayerPeek::m_isFailed) = on; }
    static void setScore(PuzzleGameLayer* l, int score) { l->*(&LayerPeek::m_score) = score; }
    static void setStarMap(PuzzleGameLayer* l, std::map<int, bool> stars) {
        l->*(&LayerPeek::m_collectStarMap) = std::move(stars);
    }
};

class PuzzleSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameServices();
        engine::setWallClockOverride(1700000000);
        root = driver.writablePath() + "assets";
        ASSERT_TRUE(testing_support::writePuzzleAssets(root));
        ASSERT_TRUE(testing_support::writeTextDictionary(root, testing_support::dialogWords()));
        testing_support::useSearchRoot(root);
        Layout::init();
        AssetsHelper::init();
        AchivementManager::purgeAchivementManager();
        PuzzleSceneBridge::purge();
        GamePlatform::sharedInstance()->init();
        // An odd draw: an advert is due after a single play.
        GamePlatform::setRandomSource([]() -> uint32_t { return 1; });
        const char* activity = "net/tarn/rollway/MainActivity";
        engine::HostBridge::registerStaticVoidMethod(activity, "showSpotAd", "()V",
                                                     [this](const std::vector<int32_t>&) { calls.push_back("ad"); });
        engine::HostBridge::registerStaticVoidMethod(activity, "rateMe", "()V",
                                                     [this](const std::vector<int32_t>&) { calls.push_back("rate"); });
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::HostBridge::unregisterAll();
        GamePlatform::setRandomSource(nullptr);
        engine::clearWallClockOverride();
        // Pending call-backs hold their scene; stop them before the context
        // goes, as a scene change would.
        if (engine::Scene* scene = driver.director().getRunningScene()) scene->cleanup();
        driver.director().purge();
        testing_support::resetGameServices();
    }

    // Writes a one-track level (and its straight track) under id and makes
    // it the current level.
    void writeLevel(int id, testing_support::LevelPlan plan = {}) {
        plan.id = id;
        plan.pathId = std::to_string(id);
        ASSERT_TRUE(testing_support::writeLevelFile(root, plan));
        ASSERT_TRUE(testing_support::writePathFile(root, plan.pathId, {testing_support::straightTrack()}));
        Config::setCurrentLevel(id);
    }

    bool logged(const std::string& line) const {
        for (const std::string& l : log) {
            if (l == line) return true;
        }
        return false;
    }

    engine::HeadlessDriver driver;
    std::string root;
    std::vector<std::string> calls;
    std::vector<std::string> log;
};

}  // namespace
