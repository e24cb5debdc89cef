#pragma once
// A headless Arcade play scene on a fixture level: the dialog fixture's
// pack, a one-track level stored as the current Arcade level, the loading
// hop's menu and records targets recorded instead of built, and reads and
// writes of the chain layer's own state for the flags the scene polls.
#include <string>
#include <vector>

#include "core/ArcadeAchivementManager.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "frontend/TargetSceneBuilders.h"
#include "frontend/TargetScenes.h"
#include "modes/arcade/ArcadeGameLayer.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "tests/modes/arcade/ArcadeDialogFixture.h"

namespace {

// The chain layer's fields, reached the way a derived class may.
struct ArcadePeek : ArcadeGameLayer {
    static void setCleared(ArcadeGameLayer* l, bool on) { l->*(&ArcadePeek::m_isCleared) = on; }
    static void setAllScore(ArcadeGameLayer* l, unsigned int score) { l->*(&ArcadePeek::m_allScore) = score; }
};

class ArcadeSceneFixture : public ArcadeDialogFixture {
protected:
    void SetUp() override {
        ArcadeDialogFixture::SetUp();
        engine::setWallClockOverride(1700000000);
        ArcadeSceneBridge::purge();
        ArcadeSessionManager::purgeArcadeSessionManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        GamePlatform::sharedInstance()->init();
        GamePlatform::setRandomSource([]() -> uint32_t { return 2u; });
        for (int id : {SCENE_MENU, SCENE_ARCADE_ACHIVEMENT}) {
            TargetSceneBuilders::setBuilder(id, [this, id] {
                hops.push_back(id);
                return engine::Scene::create();
            });
        }
    }
    void TearDown() override {
        TargetSceneBuilders::restoreDefaults();
        if (engine::Scene* scene = driver.director().getRunningScene()) scene->cleanup();
        driver.director().purge();
        ArcadeSceneBridge::purge();
        ArcadeSessionManager::purgeArcadeSessionManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        GamePlatform::setRandomSource(nullptr);
        engine::clearWallClockOverride();
        ArcadeDialogFixture::TearDown();
    }

    // Writes a one-track Arcade level under id (and its track).
    void writeLevel(int id) {
        testing_support::LevelPlan plan;
        plan.id = id;
        plan.pathId = std::to_string(id);
        plan.modeFolder = "arcade";
        ASSERT_TRUE(testing_support::writeLevelFile(root, plan));
        ASSERT_TRUE(testing_support::writePathFile(root, plan.pathId, {testing_support::straightTrack()}));
    }
    // Stores id as the run's level and runs its scene.
    ArcadeScene* start(int id) {
        writeLevel(id);
        GameConfig::setArcadeCurrentLevel(id);
        driver.runScene(ArcadeScene::scene());
        return running();
    }
    ArcadeScene* running() {
        engine::Scene* scene = driver.director().getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<ArcadeScene*>(scene->getChildren()[0]);
    }
    void finishRollIn(ArcadeScene* scene) {
        for (int i = 0; i < 3000 && scene->getGameLayer()->getIsRollIn(); ++i) driver.step(1);
        ASSERT_FALSE(scene->getGameLayer()->getIsRollIn());
    }

    std::vector<int> hops;
};

}  // namespace
