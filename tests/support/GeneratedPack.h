#pragma once
// The content pack the build generates (data files and art) in
// <build>/assets, found beside the running test or benchmark program
// (<build>/tests or <build>/bench).
#include <string>

namespace testing_support {

class GeneratedPack {
public:
    GeneratedPack() = delete;

    // The pack's folder, or "" when the build has not made it (no Puzzle
    // level 1 there).
    static std::string root();
    // Whether the pack holds the art as well (the game's sprite sheets).
    static bool hasArt();

    // Why a test that needs the pack (and, with art, its sprite sheets)
    // cannot run; "" when it can.
    static std::string missing(bool withArt);
    // Whether a missing pack fails a test instead of skipping it: CI (CI set
    // to "true" or "1") builds every test program with its pack, so there a
    // skip would only hide a broken build.
    static bool requiredHere();
};

}  // namespace testing_support

// Skips the running test when the generated pack (withArt: and its art) is
// missing, or fails it when CI runs. In SetUp it keeps the test body from
// running too.
#define KESH_NEEDS_GENERATED_PACK(withArt)                                                  \
    do {                                                                                    \
        const std::string kesh_missing_ = testing_support::GeneratedPack::missing(withArt); \
        if (!kesh_missing_.empty()) {                                                       \
            if (testing_support::GeneratedPack::requiredHere()) FAIL() << kesh_missing_;    \
            GTEST_SKIP() << kesh_missing_;                                                  \
        }                                                                                   \
    } while (0)
