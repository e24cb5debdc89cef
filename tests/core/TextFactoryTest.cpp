/*
 * Checks how the text table is loaded from its dictionary asset and what a lookup gives when the
 * key or the whole asset is missing. Each test writes an asset, or leaves it out, before the first
 * sharedInstance() call, because that call does the reading. Captured log lines show whether a
 * read took place.
 */
#include "core/TextFactory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"

namespace {

class TextFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // Drops the shared table, so the next test's first use reads its own asset instead of
        // keeping these texts.
        TextFactory::purge();
        engine::setLogSink({});
    }
    // Writes the dictionary asset under the driver's own folder and makes
    // that folder an asset root.
    void writeTexts(const std::string& entries) {
        const std::filesystem::path dir = std::filesystem::path(m_driver.writablePath()) / "assets";
        std::filesystem::create_directories(dir / "fonts");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it.
        std::ofstream(dir / "fonts" / "text_en.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            << entries << "</dict>\n</plist>\n";
        engine::Context::current().files().addSearchRoot(dir.string(), true);
    }

    engine::HeadlessDriver m_driver;
    std::vector<std::string> m_log;
};

TEST_F(TextFactoryTest, LooksUpKeysAndReadsMissingOnesAsUndefined) {
    writeTexts("<key>test</key><string>Hello %s %n</string>\n"
               "<key>high_score</key><string>Best</string>\n"
               "<key>level_label</key><string>Level</string>\n");
    TextFactory* texts = TextFactory::sharedInstance();
    // The first use reads the asset and logs its test text as plain text.
    EXPECT_EQ(m_log, (std::vector<std::string>{"[TextFactory] Read file", "[TextFactory] Hello %s %n"}));
    EXPECT_STREQ(texts->get("high_score"), "Best");
    EXPECT_STREQ(texts->get(std::string("level_label")), "Level");
    EXPECT_STREQ(texts->get("goal_max_time"), "Undefined");
    // The cast selects the C-string overload, which must accept null.
    EXPECT_STREQ(texts->get(static_cast<const char*>(nullptr)), "Undefined");

    m_log.clear();
    EXPECT_EQ(TextFactory::sharedInstance(), texts);
    // An empty log shows that the second call did not read the asset again.
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TextFactoryTest, MissingAssetGivesUndefinedEverywhere) {
    TextFactory* texts = TextFactory::sharedInstance();
    // A failed read may log further lines in between, so just the first and last are pinned.
    ASSERT_GE(m_log.size(), 2u);
    EXPECT_EQ(m_log.front(), "[TextFactory] Read file");
    EXPECT_EQ(m_log.back(), "[TextFactory] Undefined");
    EXPECT_STREQ(texts->get("test"), "Undefined");
    EXPECT_STREQ(texts->get("high_score"), "Undefined");
}

TEST_F(TextFactoryTest, AssetWithoutTestKeyLogsUndefined) {
    // The asset loads, but its test text is absent: the log falls back while other keys still
    // work.
    writeTexts("<key>time</key><string>Time</string>\n");
    TextFactory* texts = TextFactory::sharedInstance();
    EXPECT_EQ(m_log, (std::vector<std::string>{"[TextFactory] Read file", "[TextFactory] Undefined"}));
    EXPECT_STREQ(texts->get("time"), "Time");
}

}  // namespace
