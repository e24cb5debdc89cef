#pragma once
// A headless context whose asset root is a fresh folder the test fills with
// data files (written by the game's own writer), and a capture of the
// engine log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataWriteUtil.h"
#include "tests/support/ServiceReset.h"

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameServices();
        m_root = m_driver.writablePath() + "assets/";
        engine::Context::current().files().setSearchRoots({m_root});
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        engine::AutoreleasePool::current().drain();
        engine::setLogSink({});
        testing_support::resetGameServices();
    }

    // Writes bytes under the asset root; returns the full path.
    std::string writeRaw(const std::string& relative, const std::vector<uint8_t>& bytes) {
        std::string full = m_root + relative;
        EXPECT_TRUE(DataWriteUtil::writeFile(full, bytes));
        return full;
    }
    std::string writeText(const std::string& relative, const std::string& text) {
        return writeRaw(relative, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // A data file as the content generator writes it.
    std::string writeData(const std::string& relative, const std::string& json, int type) {
        return writeRaw(relative, DataWriteUtil::encode(relative, json, type));
    }
    bool logged(const std::string& line) const {
        for (const std::string& l : m_log) {
            if (l == line) return true;
        }
        return false;
    }

    engine::HeadlessDriver m_driver;
    std::string m_root;
    std::vector<std::string> m_log;
};
