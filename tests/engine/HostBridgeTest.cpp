/*
 * Exercises a static registry that maps a class, method and signature to a C++ handler taking
 * 32-bit integers. Tests register lambdas, call them through the bridge and look at three things:
 * the arguments the handler saw, the value returned and the lines logged. A call that matches
 * nothing is skipped quietly, while a wrong argument count or a malformed signature leaves a log
 * line. Since registry and log sink outlive a single test, the fixture resets both around each
 * one.
 */
#include "engine/services/HostBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::HostBridge;

namespace {

const char* const kActivity = "net/tarn/rollway/MainActivity";

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostBridge::unregisterAll();
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be gone before the fixture is destroyed.
        engine::setLogSink({});
        HostBridge::unregisterAll();
    }
    std::vector<std::string> m_log;
};

TEST_F(HostBridgeTest, RegisteredMethodsReceiveTheirArguments) {
    std::vector<int32_t> seen;
    // The handler holds references to locals of this test, so it may be called only while they
    // live. The unregisterAll calls, here and in TearDown, remove it.
    HostBridge::registerStaticMethod(kActivity, "addTwice", "(II)I", [&](const std::vector<int32_t>& args) {
        seen = args;
        return args[0] + 2 * args[1];
    });
    HostBridge::registerStaticMethod(kActivity, "getPlatformVersion", "()I",
                                     [](const std::vector<int32_t>&) { return 33; });
    int voidCalls = 0;
    HostBridge::registerStaticVoidMethod(kActivity, "vibrate", "(IZ)V", [&](const std::vector<int32_t>& args) {
        seen = args;
        ++voidCalls;
    });

    EXPECT_TRUE(HostBridge::findStaticMethod(kActivity, "addTwice", "(II)I"));
    // The handler computes 5 + 2 * (-3) = -1, which would differ if the arguments arrived swapped.
    EXPECT_EQ(HostBridge::callStaticIntMethod(kActivity, "addTwice", "(II)I", 5, -3), -1);
    EXPECT_EQ(seen, (std::vector<int32_t>{5, -3}));
    EXPECT_EQ(HostBridge::callStaticIntMethod(kActivity, "getPlatformVersion", "()I"), 33);

    // Wider integers are cut to 32 bits; bools become 0/1.
    EXPECT_TRUE(HostBridge::callStaticVoidMethod(kActivity, "vibrate", "(IZ)V", int64_t{0x100000007}, true));
    // 0x100000007 keeps only its low 32 bits, which are 7, and true arrives as 1.
    EXPECT_EQ(seen, (std::vector<int32_t>{7, 1}));
    EXPECT_EQ(voidCalls, 1);

    // A later registration replaces the handler.
    HostBridge::registerStaticMethod(kActivity, "getPlatformVersion", "()I",
                                     [](const std::vector<int32_t>&) { return 34; });
    EXPECT_EQ(HostBridge::callStaticIntMethod(kActivity, "getPlatformVersion", "()I"), 34);
    // Replacing a handler is normal use and logs nothing.
    EXPECT_TRUE(m_log.empty());

    HostBridge::unregisterAll();
    EXPECT_FALSE(HostBridge::findStaticMethod(kActivity, "addTwice", "(II)I"));
}

TEST_F(HostBridgeTest, UnmatchedCallsAreSkippedSilently) {
    int calls = 0;
    HostBridge::registerStaticMethod(kActivity, "getLevel", "(I)I", [&](const std::vector<int32_t>&) {
        ++calls;
        return 1;
    });
    struct Case {
        const char* cls;
        const char* method;
        const char* sig;
    };
    // The first four entries each differ from the registered method in one part: class, letter
    // case of the name, parameter type, return type. A match therefore needs all three strings to
    // be exactly equal.
    const std::vector<Case> cases = {
        {"net/tarn/rollway/Other", "getLevel", "(I)I"},
        {kActivity, "getlevel", "(I)I"},
        {kActivity, "getLevel", "(J)I"},
        {kActivity, "getLevel", "(I)V"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method + c.sig);
        EXPECT_FALSE(HostBridge::findStaticMethod(c.cls, c.method, c.sig));
        // An int call reports "no such method" as nullopt, so a handler remains free to return any
        // integer.
        EXPECT_EQ(HostBridge::callStaticIntMethod(c.cls, c.method, c.sig, 1), std::nullopt);
        EXPECT_FALSE(HostBridge::callStaticVoidMethod(c.cls, c.method, c.sig, 1));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(HostBridgeTest, WrongArgumentCountIsLoggedAndSkipped) {
    int calls = 0;
    HostBridge::registerStaticMethod(kActivity, "getLevel", "(I)I", [&](const std::vector<int32_t>& args) {
        ++calls;
        return args.at(0);
    });
    // The signature asks for one argument. This call passes none and the next passes two, and both
    // must be stopped before the handler runs, where args.at(0) would throw on an empty list.
    EXPECT_EQ(HostBridge::callStaticIntMethod(kActivity, "getLevel", "(I)I"), std::nullopt);
    EXPECT_FALSE(HostBridge::callStaticVoidMethod(kActivity, "getLevel", "(I)I", 1, 2));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(HostBridgeTest, SignaturesAreParsedForTheirParameterCount) {
    struct Case {
        const char* sig;
        int count;
    };
    // An object type runs up to its ';' and counts once, and array brackets belong to the type
    // after them, so "([I[[B)[I" has 2 parameters. A count of -1 marks a malformed signature: a
    // missing bracket, an empty class name, an unknown letter, void as a parameter, or anything
    // after the return type.
    const std::vector<Case> cases = {
        {"()V", 0},        {"(I)I", 1},        {"(IZJ)V", 3},   {"(Ljava/lang/String;I)I", 2},
        {"([I[[B)[I", 2},  {"(Lx;)Lx;", 1},    {"", -1},        {"I)I", -1},
        {"(I", -1},        {"(I)", -1},        {"(V)V", -1},    {"(L;)V", -1},
        {"(Lx)V", -1},     {"(Q)V", -1},       {"(I)II", -1},   {"([)V", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(HostBridge::parameterCount(c.sig), c.count) << c.sig;

    // A malformed signature is refused at registration.
    HostBridge::registerStaticMethod(kActivity, "bad", "(I", [](const std::vector<int32_t>&) { return 0; });
    EXPECT_FALSE(HostBridge::findStaticMethod(kActivity, "bad", "(I"));
    EXPECT_EQ(m_log.size(), 1u);
}

}  // namespace
