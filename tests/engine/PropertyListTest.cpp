/*
 * Checks the reader that turns property list XML into maps and arrays of typed values, both from
 * text and from files. Good input is read back value by value with its type. Bad input must give
 * an empty container and exactly one log line, never a partial result. The tests count those lines
 * in m_log, which the base fixture fills, and clear it before each new case.
 */
#include "engine/resources/PropertyList.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/ResourceTestSupport.h"

using engine::PropertyList;
using engine::Value;
using engine::ValueMap;
using engine::valueAt;

namespace {

class PropertyListTest : public resource_tests::ResourceTest {};

TEST_F(PropertyListTest, ReadsEveryKindNested) {
    const ValueMap root = PropertyList::readFile(files(), "kinds.plist");
    EXPECT_TRUE(m_log.empty());
    // Ten plain or list entries and one nested map. The key "absent" used at the end is not among
    // them and reads as null.
    ASSERT_EQ(root.size(), 11u);

    EXPECT_EQ(valueAt(root, "name").asString(), "Level & more");
    EXPECT_TRUE(valueAt(root, "empty").isString());
    EXPECT_EQ(valueAt(root, "empty").asString(), "");
    EXPECT_EQ(valueAt(root, "count").type(), Value::Type::Integer);
    EXPECT_EQ(valueAt(root, "count").asInt(), -42);
    // Too large for 32 bits, so it has to be read through the 64-bit getter.
    EXPECT_EQ(valueAt(root, "big").asInt64(), 9000000000LL);
    EXPECT_EQ(valueAt(root, "speed").type(), Value::Type::Real);
    EXPECT_DOUBLE_EQ(valueAt(root, "speed").asDouble(), 1.25);
    EXPECT_EQ(valueAt(root, "on").type(), Value::Type::Bool);
    EXPECT_TRUE(valueAt(root, "on").asBool());
    EXPECT_EQ(valueAt(root, "off").type(), Value::Type::Bool);
    EXPECT_FALSE(valueAt(root, "off").asBool());
    // Dates and data blocks have no type of their own here; both come back as strings.
    EXPECT_EQ(valueAt(root, "when").asString(), "2024-05-01T10:00:00Z");
    EXPECT_EQ(valueAt(root, "blob").asString(), "AAEC");

    const engine::ValueVector& list = valueAt(root, "list").asVector();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].asInt(), 1);
    EXPECT_EQ(list[1].asString(), "two");
    // Goes through three levels: a map as the third list item, and in it another array.
    const engine::ValueVector& deep = valueAt(list[2].asMap(), "deep").asVector();
    ASSERT_EQ(deep.size(), 1u);
    EXPECT_DOUBLE_EQ(deep[0].asDouble(), 3.5);

    EXPECT_TRUE(valueAt(valueAt(valueAt(root, "nested").asMap(), "inner").asMap(), "flag").asBool());
    EXPECT_TRUE(valueAt(root, "absent").isNull());
}

TEST_F(PropertyListTest, ArrayRoot) {
    const engine::ValueVector list =
        PropertyList::parseArray("<plist><array><string>Ann</string><string>Bo</string></array></plist>");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].asString(), "Bo");
    // The plist wrapper is optional.
    EXPECT_EQ(valueAt(PropertyList::parse("<dict><key>k</key><integer>7</integer></dict>"), "k").asInt(), 7);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PropertyListTest, ValuesWithoutKeysAreSkipped) {
    const ValueMap root = PropertyList::parse(
        "<plist><dict><string>orphan</string><key>a</key><integer>1</integer><key>dangling</key></dict></plist>");
    // The orphan string has no key before it and the dangling key has no value after it. Both are
    // dropped without harm to the pair between them.
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(valueAt(root, "a").asInt(), 1);
}

TEST_F(PropertyListTest, BadInputGivesEmptyAndOneLogLine) {
    struct Case {
        const char* name;
        std::string xml;
        bool wantArray;
    };
    // Well formed but nested past any real asset: must not exhaust the stack.
    std::string deep;
    // As many closing tags as opening ones, so the nesting depth is the only thing to object to.
    for (int i = 0; i < 5000; ++i) deep += "<array>";
    for (int i = 0; i < 5000; ++i) deep += "</array>";
    // The flag picks the entry point: parseArray where an array is wanted, parse where a map is. A
    // root of the wrong kind counts as bad input, just like broken XML.
    const Case cases[] = {
        {"empty text", "", false},
        {"unclosed", "<plist><dict><key>a</key><string>x</string>", false},
        {"not xml", "{\"a\": 1}", false},
        {"array where a dict is wanted", "<plist><array><string>x</string></array></plist>", false},
        {"string root", "<plist><string>x</string></plist>", false},
        {"empty plist", "<plist/>", false},
        {"dict where an array is wanted", "<plist><dict/></plist>", true},
        {"hostile nesting", "<plist>" + deep + "</plist>", true},
    };
    for (const Case& c : cases) {
        m_log.clear();
        if (c.wantArray) {
            EXPECT_TRUE(PropertyList::parseArray(c.xml).empty()) << c.name;
        } else {
            EXPECT_TRUE(PropertyList::parse(c.xml).empty()) << c.name;
        }
        EXPECT_EQ(m_log.size(), 1u) << c.name;
    }
}

TEST_F(PropertyListTest, UnreadableFilesGiveEmptyAndOneLogLine) {
    resource_tests::writeFile(scratch() + "broken.plist", "<plist><dict><key>a</key>");
    for (const char* path : {"missing.plist", "broken.plist"}) {
        m_log.clear();
        EXPECT_TRUE(PropertyList::readFile(files(), path).empty()) << path;
        EXPECT_TRUE(PropertyList::readArrayFile(files(), path).empty()) << path;
        // Two reads, one line each. Fatal, because the next line looks into the first entry.
        ASSERT_EQ(m_log.size(), 2u) << path;
        EXPECT_NE(m_log[0].find(path), std::string::npos) << m_log[0];
    }
    m_log.clear();
    // The file itself is fine, as the first test shows, but its root is a map, so reading it as an
    // array fails with one line.
    EXPECT_TRUE(PropertyList::readArrayFile(files(), "kinds.plist").empty());
    EXPECT_EQ(m_log.size(), 1u);
}

}  // namespace
