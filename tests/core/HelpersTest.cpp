#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "core/BoundedFormat.h"
#include "core/GameUtils.h"
#include "core/U.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/services/Clock.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(UTest, SplitCases) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    };
    const Case cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {",", ",", {""}},
        {"1,2,3", ",", {"1", "2", "3"}},
        {"a--b---c", "--", {"a", "b", "-c"}},
        {"abc", "", {"abc"}},  // an empty separator must not loop forever
        {"", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(U::split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
}

TEST(UTest, SubStringCases) {
    struct Case {
        int start, end;
        const char* expected;
    };
    const Case cases[] = {
        {2, 4, "cd"}, {2, 100, "cdef"}, {2, 1, "cdef"}, {0, 6, "abcdef"}, {6, 8, ""},
        {2, 2, ""},   {7, 9, ""},       {-1, 3, ""},    {1, INT_MIN, "bcdef"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U::subString("abcdef", c.start, c.end), c.expected) << c.start << ".." << c.end;
    // The map texture names: what follows the first 12 bytes.
    EXPECT_EQ(U::subString("images/maps/forest", 12, 18), "forest");
    EXPECT_EQ(U::subString("short", 12, 5), "");
}

TEST(UTest, NumbersAsText) {
    EXPECT_EQ(U::parseInt(0), "0");
    EXPECT_EQ(U::parseInt(-42), "-42");
    EXPECT_EQ(U::parseInt(2147483647), "2147483647");
    EXPECT_EQ(U::parseInt(INT_MIN), "-2147483648");
    EXPECT_EQ(U::parseFloat(2.5f), "2.5");
    EXPECT_EQ(U::parseFloat(1234567.f), "1.23457e+06");
    EXPECT_EQ(U::parseFloat(0.f), "0");
}

TEST(BoundedFormatTest, LongTextsAreCutAt99BytesOnACharacterStart) {
    const std::string a98(98, 'a');
    const std::string a99(99, 'a');
    const std::string e = "\xC3\xA9";  // one two-byte character
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"short", "Level 3-7", "Level 3-7"},
        {"exactly 99", a99, a99},
        {"one byte over", a99 + "b", a99},
        {"character across the cut", a98 + e, a98},
        {"character ending at the cut", std::string(97, 'a') + e + "z", std::string(97, 'a') + e},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(boundedFormat("%s", c.text.c_str()), c.expected) << c.name;
    EXPECT_EQ(boundedFormat("%s %d-%d", "Level", 2, 15), "Level 2-15");
}

TEST(UTest, ReplaceAllReplacesEveryOccurrence) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"a,b,c", ",", ";", "a;b;c"}, {"a,b,", ",", ";", "a;b;"}, {"abc", ",", ";", "abc"},
        {",,", ",", "--", "----"},    {"aXXbXX", "XX", "", "ab"}, {"abc", "", ";", "abc"},
        {"", ",", ";", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(U::relaceAll(c.text, c.pattern, c.replacement), c.expected) << '"' << c.text << '"';
}

TEST(UTest, DebugLinesUseTheirFormats) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    U::dout(engine::Vec2(1.5f, -2.f));
    U::dout(engine::Vec2(1.f, 2.f), "p");
    U::dout(engine::Rect(1.f, 2.f, 3.f, 4.f));
    U::dout(engine::Rect(1.f, 2.f, 3.f, 4.f), "r");
    U::dout(engine::Size(5.f, 6.f), "s");
    U::dout(0.25f, "f");
    U::dout("100%s");
    U::dout(std::string("v"), "t");
    U::dout(std::string("plain"));
    U::dout("n", -7);
    U::dout(12);
    engine::setLogSink({});
    const std::vector<std::string> expected = {
        "pos x=1.500000, y=-2.000000",
        "p pos x=1.000000, y=2.000000",
        "rect origin x=1.000000, y=2.000000, width=3.000000, height=4.000000",
        "r rect origin x=1.000000, y=2.000000, width=3.000000, height=4.000000",
        "s size width=5.000000, height=6.000000",
        "f=0.250000",
        "100%s",
        "t=v",
        "plain",
        "n=-7",
        "12",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(U::getHost().rfind("https://", 0), 0u);
}

TEST(UTest, SpriteOfAMissingFrameIsNull) {
    engine::HeadlessDriver driver;
    engine::setLogSink([](const std::string&) {});
    EXPECT_EQ(U::getSpriteOfLocale("no_such_frame.png"), nullptr);
    engine::setLogSink({});
}

// Each draw is a + rand() % n on the next value of the C generator.
TEST(GameUtilsTest, RandomIsOneRandPerCallInTheClosedRange) {
    struct Range {
        int a, b;
    };
    const Range ranges[] = {{1, 100}, {0, 1}, {-5, 5}, {7, 9}, {0, 6}};
    for (const Range& r : ranges) {
        std::srand(1234);
        std::vector<int> expected;
        for (int i = 0; i < 50; ++i) expected.push_back(r.a + std::rand() % (r.b - r.a + 1));
        std::srand(1234);
        std::vector<int> actual;
        for (int i = 0; i < 50; ++i) actual.push_back(GameUtils::random(r.a, r.b));
        EXPECT_EQ(actual, expected) << r.a << ".." << r.b;
    }

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = GameUtils::random(1, 100);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 100);
        seen.insert(GameUtils::random(0, 1));
        ASSERT_EQ(GameUtils::random(5, 5), 5);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

TEST(GameUtilsTest, RandomSurvivesEmptyAndHugeRanges) {
    engine::setLogSink([](const std::string&) {});
    EXPECT_EQ(GameUtils::random(3, 2), 3);  // no division by zero
    EXPECT_EQ(GameUtils::random(0, -1), 0);
    engine::setLogSink({});
    for (int i = 0; i < 100; ++i) {
        const int v = GameUtils::random(INT_MIN, INT_MAX);  // a size past the int range
        (void)v;
        const int w = GameUtils::random(INT_MAX - 1, INT_MAX);
        ASSERT_GE(w, INT_MAX - 1);
    }
}

TEST(GameUtilsTest, InitSeedsFromTheWallClock) {
    engine::setWallClockOverride(424242);
    GameUtils::init();
    const int first = std::rand();
    std::srand(424242);
    EXPECT_EQ(first, std::rand());
    engine::clearWallClockOverride();
}

}  // namespace
