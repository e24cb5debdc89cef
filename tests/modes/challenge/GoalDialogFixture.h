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

const char* const kWords[][2] = {{"level_label", "Level"},          {"high_score", "Best"},
                                 {"history_high_score", "Record"},   {"final_score_name", "Result"},
                                 {"goal_max_time", "Time limit"},    {"goal_max_shoot", "Shot limit"}};

class GoalDialogFixture : public ArcadeDialogFixture {
protected:
    void SetUp() override {
        ArcadeDialogFixture::SetUp();
        ASSERT_TRUE(testing_support::writeSizedSheet(root, "help",
                                                     {{"help1.png", engine::Size(640, 1136)},
                                                      {"help2.png", engine::Size(640, 1136)},
                                                      {"back_normal.png", engine::Size(120, 80)},
                                                      {"back_selected.png", engine::Size(120, 80)}}));
        AssetsHelper::loadHelpScene();
        // Words of their own, so each caption can be told by its text.
        std::ofstream words(root + "/fonts/text_en.plist");
        words << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& w : kWords) words << "<key>" << w[0] << "</key><string>" << w[1] << "</string>\n";
        words << "</dict>\n</plist>\n";
        words.close();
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
