#pragma once
// A fresh headless engine per tower-defence test: its own writable folder
// (settings store included) doubling as an asset root, the engine log
// captured, the kit's class-wide counters and random source back at their
// starting values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/services/NullAudioEngine.h"
#include "sidegames/towerdefence/DataManager.h"
#include "sidegames/towerdefence/TdefNumbers.h"

class TdefFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::money_current = 500;
        DataManager::hp_current = 5;
        DataManager::is_audio = true;
        DataManager::val_faster = 1.0f;
        DataManager::val_stronger = 1.0f;
        DataManager::num_monster = 0;
        DataManager::is_perfect = false;
        DataManager::num_kill = 0;
        DataManager::num_win = 0;
        DataManager::level_current = 0;
        tdef::setRandomSource({});
        engine::Context::current().files().setSearchRoots({root()});
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        engine::AutoreleasePool::current().drain();
        tdef::setRandomSource({});
        engine::setLogSink({});
    }

    std::string root() const { return m_driver.writablePath(); }
    engine::NullAudioEngine& audio() {
        return dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
    }

    engine::HeadlessDriver m_driver;
    std::vector<std::string> m_log;
};
