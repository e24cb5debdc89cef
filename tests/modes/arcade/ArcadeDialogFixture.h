/*
 * Prepares a headless game for dialog tests and keeps its log. SetUp writes the assets under the
 * driver's writable path and makes them the search root before layout and sheets are loaded from
 * there. The dictionary follows, then the log sink, whose lines the tests look up by exact match.
 */
#pragma once
// A headless context with the Puzzle fixture pack plus the frames only the
// Arcade scene and its dialogs show, its sheets loaded, the dialog words
// (testing_support::dialogWords) as its dictionary, and the log kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "core/Layout.h"
#include "core/TextFactory.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "tests/support/AssetFixture.h"
#include "tests/support/PuzzleFixtures.h"

namespace {

std::vector<testing_support::PuzzleFrame> arcadeFrames() {
    return {{"rank_normal.png", engine::Size(80, 80)},  {"rank_selected.png", engine::Size(80, 80)},
            {"level_up.png", engine::Size(400, 120)},   {"game_over.png", engine::Size(400, 100)},
            {"top_one.png", engine::Size(120, 60)},     {"top_two.png", engine::Size(120, 60)},
            {"top_three.png", engine::Size(120, 60)},   {"live.png", engine::Size(48, 48)},
            {"live_black.png", engine::Size(48, 48)}};
}

class ArcadeDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root = driver.writablePath() + "assets";
        ASSERT_TRUE(testing_support::writePuzzleAssets(root, arcadeFrames()));
        testing_support::useSearchRoot(root);
        Layout::init();
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        ASSERT_TRUE(testing_support::writeTextDictionary(root, testing_support::dialogWords()));
        // Purged once the dictionary is on disk, so words held from an earlier test cannot stand
        // in for the ones just written.
        TextFactory::purge();
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this and must go first: log is destroyed before driver, so a line
        // logged while the driver shuts down would reach a dead vector.
        engine::setLogSink({});
        TextFactory::purge();
    }
    bool logged(const std::string& line) const {
        for (const std::string& l : log) {
            if (l == line) return true;
        }
        return false;
    }

    engine::HeadlessDriver driver;
    std::string root;
    std::vector<std::string> log;
};

}  // namespace
