/*
 * Extends the Arcade dialog set-up with what the Challenge dialogs load and call, and clears its
 * own hooks and records in TearDown. The two activity methods are answered by callbacks that
 * append "ad" or "rate" to calls, so a test reads there which were made and in what order. Records
 * go through one shared manager, which is purged before and after each test.
 */
#pragma once
// The Arcade dialog context plus the Challenge help sheet, a clean record
// store, and the platform calls (advertisement, rate page) journalled.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/GamePlatform.h"
#include "core/Record.h"
#include "engine/services/HostBridge.h"
#include "tests/modes/arcade/ArcadeDialogFixture.h"

namespace {

class GoalDialogFixture : public ArcadeDialogFixture {
protected:
    void SetUp() override {
        // Runs first, because the help sheet is written under the base's root.
        ArcadeDialogFixture::SetUp();
        ASSERT_TRUE(testing_support::writeSizedSheet(root, "help",
                                                     {{"help1.png", engine::Size(640, 1136)},
                                                      {"help2.png", engine::Size(640, 1136)},
                                                      {"back_normal.png", engine::Size(120, 80)},
                                                      {"back_selected.png", engine::Size(120, 80)}}));
        // The help sheet has to be on disk before it is loaded.
        AssetsHelper::loadHelpScene();
        TextFactory::purge();
        AchivementManager::purgeAchivementManager();
        GamePlatform::sharedInstance()->init();
        // An odd draw: an advert is due after a single play.
        GamePlatform::setRandomSource([]() -> uint32_t { return 1; });
        const char* activity = "net/tarn/rollway/MainActivity";
        engine::HostBridge::registerStaticVoidMethod(activity, "showSpotAd", "()V",
                                                     [this](const std::vector<int32_t>&) { calls.push_back("ad"); });
        engine::HostBridge::registerStaticVoidMethod(activity, "rateMe", "()V",
                                                     [this](const std::vector<int32_t>&) { calls.push_back("rate"); });
    }
    void TearDown() override {
        // The registered callbacks capture this fixture, so they have to go before it does; the
        // base is taken down last, the reverse of SetUp.
        engine::HostBridge::unregisterAll();
        GamePlatform::setRandomSource(nullptr);
        AchivementManager::purgeAchivementManager();
        ArcadeDialogFixture::TearDown();
    }
    static AchivementManager* records() { return AchivementManager::sharedAchivementManager(); }
    static void storeRecord(int id, int stars, int result) {
        records()->save(GAME_MODE_CHALLENGE, id, Record::make(stars, result));
    }

    std::vector<std::string> calls;
};

}  // namespace
