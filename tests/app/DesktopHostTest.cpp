/*
 * Tests the desktop host from outside: how it reads its command line, how large it opens its first
 * window, and what clock a headless run sees. The parsing tests go through a local helper that
 * builds argv from strings. The clock test runs a small application for a fixed number of frames
 * and compares the times it noted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/desktop/DesktopHost.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"

namespace {

// The program name goes in first, as in a real argv. The pointers lead into args, a local copy, so
// they stay valid for the length of the call.
bool parse(std::vector<std::string> args, HostOptions& out, std::string& error) {
    args.insert(args.begin(), "kesh");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return DesktopHost::parse(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(DesktopHostTest, SideGameOptionTakesTheFiveNamesAlongsideTheOthers) {
    for (const char* name : {"blocks", "chess", "runner", "bubbles", "cards"}) {
        HostOptions o;
        std::string error;
        ASSERT_TRUE(parse({"--headless", "--side-game", name, "--frames", "30", "--screenshot", "x.png"}, o, error))
            << name << ": " << error;
        EXPECT_EQ(o.sideGame, name);
        EXPECT_TRUE(o.headless);
        EXPECT_EQ(o.frames, 30);
        EXPECT_EQ(o.screenshot, "x.png");
    }
}

TEST(DesktopHostTest, UnknownOrMissingSideGameIsAUsageErrorListingTheNames) {
    HostOptions o;
    std::string error;
    EXPECT_FALSE(parse({"--side-game", "snake"}, o, error));
    EXPECT_EQ(error, "unknown side game snake (one of: blocks, chess, runner, bubbles, cards)");
    EXPECT_FALSE(parse({"--side-game"}, o, error));
    EXPECT_EQ(error, "--side-game needs a value");
    // The usage text has to list the names in the same order as the error above.
    EXPECT_NE(std::string(DesktopHost::usage()).find("--side-game blocks|chess|runner|bubbles|cards"),
              std::string::npos);
}

TEST(DesktopHostTest, FirstWindowTakesTheGameAspectWithinTheScreen) {
    const engine::Size screen{1920.f, 1080.f};
    struct Case {
        const char* game;
        float w, h;
    };
    // 90 % of the screen height, unless the width would pass 90 % of its width.
    const Case cases[] = {
        {"blocks", 769.f, 972.f}, {"chess", 1620.f, 972.f}, {"runner", 1458.f, 972.f},
        {"bubbles", 546.f, 972.f}, {"cards", 1728.f, 972.f},
    };
    // Sizes come out as whole pixels, so the expected values are exact.
    for (const Case& c : cases) {
        const engine::Size size = DesktopHost::windowSizeFor(SideGames::find(c.game)->area, screen);
        EXPECT_FLOAT_EQ(size.width, c.w) << c.game;
        EXPECT_FLOAT_EQ(size.height, c.h) << c.game;
    }
    // A narrow screen limits a wide game by its width.
    const engine::Size narrow = DesktopHost::windowSizeFor({800.f, 480.f}, {1000.f, 1000.f});
    // 90 % of 1000 is 900 wide, and 900 * 480 / 800 gives 540 high; going by height would need
    // 1500 of width.
    EXPECT_FLOAT_EQ(narrow.width, 900.f);
    EXPECT_FLOAT_EQ(narrow.height, 540.f);
    // The main game keeps its own aspect.
    const engine::Size main = DesktopHost::windowSizeFor({640.f, 1136.f}, screen);
    // 972 * 640 / 1136 is 547.6, cut to 547.
    EXPECT_FLOAT_EQ(main.height, 972.f);
    EXPECT_FLOAT_EQ(main.width, 547.f);
}

// At its fixed frame time a headless run's steady clock (play time, the
// Challenge stars' life) is the frames' time, however fast they are played.
TEST(DesktopHostTest, AHeadlessRunsSteadyClockIsTheTimeOfItsFrames) {
    struct ClockApp : engine::Application {
        std::vector<int64_t> seen;
        bool didFinishLaunching() override {
            engine::Scene* scene = engine::Scene::create();
            // The callback notes the clock in whole seconds each time it is called.
            scene->schedule("clock", [this](float) { seen.push_back(engine::steadySeconds()); });
            engine::Director::instance()->runWithScene(scene);
            return true;
        }
    } app;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("kesh-host-clock-" + std::to_string(::getpid()));
    HostOptions o;
    o.headless = true;
    // From the first to the last of 181 frames there are 180 steps, which is 3 s at 60 frames a
    // second.
    o.frames = 181;
    o.dataDir = data.string();
    EXPECT_EQ(DesktopHost().run(app, o), 0);
    // Removed before the assertions, so a failing one leaves no folder behind.
    std::filesystem::remove_all(data);
    // This also guards front() and back(), which need a vector that is not empty.
    ASSERT_GE(app.seen.size(), 170u);
    EXPECT_EQ(app.seen.back() - app.seen.front(), 3);
}

}  // namespace
