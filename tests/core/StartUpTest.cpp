/*
 * Drives the app's launch, background and shut-down hooks on a headless engine, then checks what
 * they leave behind and in which order they worked. The main fixture owns the driver and routes
 * log lines into a journal, which stamps each with the audio call count and two globals as they
 * stand at that moment, so one list shows the order across log, platform and sound. Tests first
 * put shared state into values that the code under test must change, then call a hook and read the
 * state back. The log sink and host bridge are process-wide, so the fixture clears them around
 * each test. A second fixture repeats the launch for several screen sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/ActivityCall.h"
#include "core/AppDelegate.h"
#include "core/ArcadeAchivementManager.h"
#include "core/AssetsHelper.h"
#include "core/Config.h"
#include "core/AudioManager.h"
#include "core/GameConfig.h"
#include "core/GameModule.h"
#include "core/Layout.h"
#include "core/NativeStartUp.h"
#include "core/PlatformUtils.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/base/Ptr.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "engine/services/HostBridge.h"
#include "engine/services/NullAudioEngine.h"
#include "engine/services/SettingsStore.h"
#include "frontend/SplashScene.h"
#include "modes/arcade/ArcadeSceneBridge.h"
#include "modes/arcade/ArcadeSessionManager.h"

namespace {

using Lines = std::vector<std::string>;

// Asks the current context on each call instead of caching the engine. The reference cast throws
// std::bad_cast if another audio engine is installed, which fails the test at once.
engine::NullAudioEngine& nullAudio() {
    return dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
}

// One journal for log lines and activity calls, each noted with the number
// of audio calls made so far, so the order across the three shows.
struct Journal {
    struct Entry {
        std::string text;
        size_t audioCalls;
        int halfWidth;            // Layout::HALF_WIDTH at that moment
        bool assetNamesSet;       // AssetsHelper::SPLASH_PLIST at that moment
    };
    std::vector<Entry> entries;
    void note(const std::string& text) {
        // The globals are copied now because later start-up steps change them; reading them after
        // the run would show just their final values.
        entries.push_back({text, nullAudio().calls().size(), Layout::HALF_WIDTH, AssetsHelper::SPLASH_PLIST != nullptr});
    }
    // Returns the first match or null. The pointer goes into the vector, so a later note() may
    // invalidate it: look entries up after the code under test has run.
    const Entry* find(const std::string& text) const {
        for (const Entry& e : entries) {
            if (e.text == text) return &e;
        }
        return nullptr;
    }
    // A missing text gives entries.size(), one past the last index. In "a before b" checks a
    // missing a therefore fails, but a missing b would pass, so b's presence needs its own check.
    size_t indexOf(const std::string& text) const {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].text == text) return i;
        }
        return entries.size();
    }
};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostBridge::unregisterAll();
        // The sink captures this fixture, so it must be taken out before the journal is destroyed.
        engine::setLogSink([this](const std::string& line) { journal.note(line); });
    }
    void TearDown() override {
        // Goes first, so lines logged by the shut-down below no longer reach the journal.
        engine::setLogSink({});
        engine::HostBridge::unregisterAll();
        // Runs even when the test made no delegate or has already shut down, so it must cope with
        // having nothing to delete.
        NativeStartUp::shutDown();
    }

    engine::Director& director() { return driver.director(); }

    engine::HeadlessDriver driver;
    Journal journal;
};

TEST_F(StartUpTest, ContextAttributesAreRgba8Depth24Stencil8WithoutMultisampling) {
    // Each field starts at a value other than the expected one (1 against 8 or 24, 4 against 0),
    // so a field left unset shows up.
    engine::View::setContextAttributes(engine::ContextAttributes{1, 1, 1, 1, 1, 1, 4});
    AppDelegate app;
    app.setUpContextAttributes();
    const engine::ContextAttributes& a = engine::View::getContextAttributes();
    EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.multisamplingCount}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

TEST_F(StartUpTest, NativeStartUpLeavesExactlyOneDelegate) {
    NativeStartUp::start(nullptr);
    AppDelegate* first = NativeStartUp::delegate();
    ASSERT_NE(first, nullptr);
    // A repeated start must keep the existing delegate; the pointer comparisons below would catch
    // a replacement.
    NativeStartUp::start(nullptr);
    EXPECT_EQ(NativeStartUp::delegate(), first);
    EXPECT_EQ(engine::Application::instance(), first);
    EXPECT_NE(journal.find("[main] native start-up"), nullptr);
    NativeStartUp::shutDown();
    EXPECT_EQ(NativeStartUp::delegate(), nullptr);
    EXPECT_EQ(engine::Application::instance(), nullptr);
}

TEST_F(StartUpTest, LaunchKeepsAPresentViewAndSetsItUp) {
    engine::View* hostView = director().getView();
    ASSERT_NE(hostView, nullptr);
    // Statistics on and a 0.5 s interval are the opposite of what launch should leave, so the
    // checks below prove that it wrote both.
    director().setDisplayStats(true);
    director().setAnimationInterval(0.5);
    AppDelegate app;
    EXPECT_TRUE(app.didFinishLaunching());
    EXPECT_EQ(director().getView(), hostView);
    EXPECT_FALSE(director().isDisplayStats());
    // Compared exactly: the interval is a float 1/60 widened to double, which differs in its low
    // digits from 1.0 / 60 computed in double.
    EXPECT_EQ(director().getAnimationInterval(), static_cast<double>(1.0f / 60));
    EXPECT_EQ(hostView->getDesignResolutionSize().width, 640.f);
    EXPECT_EQ(hostView->getDesignResolutionSize().height, 1136.f);
}

TEST_F(StartUpTest, LaunchMakesTheViewWhenThereIsNone) {
    director().setView(nullptr);
    AppDelegate app;
    app.didFinishLaunching();
    engine::View* view = director().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getWindowName(), "Kesh");
    EXPECT_EQ(view->getVisibleSize().width, 640.f);
    EXPECT_EQ(view->getVisibleSize().height, 1136.f);
}

struct Screen {
    engine::Size drawable;
    float scale;
};

// Separate from StartUpTest because the driver must be built with the drawable size of the current
// parameter. Log lines are discarded here.
class ScreenFitTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { engine::setLogSink([](const std::string&) {}); }
    void TearDown() override { engine::setLogSink({}); }
    // The test framework sets the parameter before it constructs the fixture, so GetParam()
    // already works in a member initializer.
    engine::HeadlessDriver driver{GetParam().drawable};
};

TEST_P(ScreenFitTest, WholeDesignAreaShowsAndLayoutReadsTheScale) {
    driver.director().setView(nullptr);  // the launch hook makes one for this screen
    AppDelegate app;
    app.didFinishLaunching();
    engine::View* view = driver.director().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getScaleX(), GetParam().scale);
    EXPECT_FLOAT_EQ(view->getScaleY(), GetParam().scale);
    EXPECT_EQ(view->getVisibleSize().width, 640.f);
    EXPECT_EQ(view->getVisibleSize().height, 1136.f);
    // Layout must pick up the scale of the view just made, while its width stays in design units.
    EXPECT_FLOAT_EQ(Layout::SCALE_HEIGHT, GetParam().scale);
    EXPECT_EQ(Layout::WIDTH, 640);
}

// The expected scale is the smaller of width / 640 and height / 1136. For 1080 x 1920 these are
// 1.6875 and about 1.690, so width decides; for 1136 x 1136 they are 1.775 and 1, so height
// decides.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFitTest,
                         ::testing::Values(Screen{{640.f, 1136.f}, 1.f}, Screen{{1280.f, 2272.f}, 2.f},
                                           Screen{{1080.f, 1920.f}, 1080.f / 640.f},
                                           Screen{{1136.f, 1136.f}, 1.f}));

TEST_F(StartUpTest, InitLoadStartsTheServicesInOrder) {
    int askedWith = -1;
    // The stub adds its own journal entry, which places the platform query among the log lines.
    engine::HostBridge::registerStaticMethod(ActivityCall::ACTIVITY_CLASS, "getPlatformVersion", "(I)I",
                                             [&](const std::vector<int32_t>& args) {
                                                 askedWith = args[0];
                                                 journal.note("getPlatformVersion");
                                                 return 31;
                                             });
    // Stand for a process that has not started yet.
    Layout::HALF_WIDTH = 0;
    AssetsHelper::SPLASH_PLIST = nullptr;
    // Makes the count start at zero, so the 18 calls checked below all come from initLoad().
    nullAudio().clearCalls();

    GameModule::initLoad();

    const Journal::Entry* version = journal.find("getPlatformVersion");
    const Journal::Entry* debug = journal.find("[GameModule] Debug level: 1");
    const Journal::Entry* size = journal.find("[GameModule] View width,height: 640, 1136");
    // The entries are dereferenced below, so a missing one has to stop the test here.
    ASSERT_NE(version, nullptr);
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(size, nullptr);
    EXPECT_LT(journal.indexOf("getPlatformVersion"), journal.indexOf("[GameModule] Debug level: 1"));
    // The two lines must be neighbours: nothing else may be logged or queried between them.
    EXPECT_EQ(journal.indexOf("[GameModule] Debug level: 1") + 1,
              journal.indexOf("[GameModule] View width,height: 640, 1136"));
    // 320 is half the design width of 640. It was reset to 0 above, so layout must have been set
    // up before the platform was asked.
    EXPECT_EQ(version->halfWidth, 320) << "layout first";
    EXPECT_FALSE(version->assetNamesSet) << "the platform before the asset names";
    EXPECT_TRUE(debug->assetNamesSet);
    EXPECT_EQ(size->audioCalls, 0u) << "sounds come last";
    EXPECT_EQ(nullAudio().calls().size(), 18u);
    // Starts at -1, so 0 proves both that the stub was called and which argument it got.
    EXPECT_EQ(askedWith, 0);
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), 31);
}

TEST_F(StartUpTest, LaunchRunsTheSplashAfterTheServices) {
    AppDelegate app;
    app.didFinishLaunching();
    driver.step(1);
    engine::Scene* running = director().getRunningScene();
    ASSERT_NE(running, nullptr);
    // The splash is the single child of a wrapping scene, not the running scene itself.
    ASSERT_EQ(running->getChildrenCount(), 1);
    EXPECT_NE(dynamic_cast<SplashScene*>(running->getChildren()[0]), nullptr);
    EXPECT_LT(journal.indexOf("[GameModule] View width,height: 640, 1136"), journal.indexOf("SplashScene init"));
    // Shows that the splash line was really logged; the comparison above would also pass without
    // it.
    EXPECT_LT(journal.indexOf("SplashScene init"), journal.entries.size());
}

TEST_F(StartUpTest, BackgroundOnlyStopsTheFrameLoop) {
    AppDelegate app;
    app.didFinishLaunching();
    // Music has to be enabled and playing beforehand, or the check that it survives going to the
    // background would prove nothing.
    Config::setMusic(true);
    AudioManager::stopMusic();
    AudioManager::playMenuMusic();
    driver.step(3);
    engine::Scene* running = director().getRunningScene();
    const int flushes = engine::Context::current().settings().flushCount();

    app.didEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(nullAudio().isBackgroundMusicPlaying()) << "nothing is paused besides the loop";
    EXPECT_EQ(engine::Context::current().settings().flushCount(), flushes) << "nothing is saved";

    app.willEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    driver.step(1);
    EXPECT_EQ(director().getRunningScene(), running) << "the scene goes on, not rebuilt";
}

TEST_F(StartUpTest, EndPurgesTheSingletonsAndEndsTheAudio) {
    // The first round leaves the arcade singletons uncreated, so end() must also work with those
    // slots empty.
    for (bool arcadePlayed : {false, true}) {
        SCOPED_TRACE(arcadePlayed ? "Arcade played" : "Arcade never played");
        ArcadeSceneBridge::purge();
        ArcadeSessionManager::purgeArcadeSessionManager();
        // These references keep the old objects alive past end(). A new object then cannot reuse
        // an old address, which makes the pointer comparisons below reliable.
        engine::Ptr<ArcadeSceneBridge> bridge;
        engine::Ptr<ArcadeSessionManager> session;
        if (arcadePlayed) {
            bridge = ArcadeSceneBridge::sharedInstance();
            session = ArcadeSessionManager::sharedArcadeSessionManager();
        }
        engine::Ptr<AchivementManager> records = AchivementManager::sharedAchivementManager();
        engine::Ptr<ArcadeAchivementManager> arcadeRecords = ArcadeAchivementManager::sharedArcadeAchivementManager();
        GameConfig::setArcadeSession("kept");
        engine::SettingsStore& store = engine::Context::current().settings();
        // Taken after the setting is stored, so any later difference comes from end().
        const int flushes = store.flushCount();

        GameModule::end();

        // Each slot was emptied: only the test's own reference is left, and
        // the next getter makes a new object.
        EXPECT_EQ(records->referenceCount(), 1);
        EXPECT_EQ(arcadeRecords->referenceCount(), 1);
        EXPECT_NE(AchivementManager::sharedAchivementManager(), records.get());
        EXPECT_NE(ArcadeAchivementManager::sharedArcadeAchivementManager(), arcadeRecords.get());
        if (arcadePlayed) {
            EXPECT_EQ(bridge->referenceCount(), 1);
            EXPECT_EQ(session->referenceCount(), 1);
            EXPECT_NE(ArcadeSceneBridge::sharedInstance(), bridge.get());
            EXPECT_NE(ArcadeSessionManager::sharedArcadeSessionManager(), session.get());
        }
        EXPECT_TRUE(nullAudio().hasEnded());
        EXPECT_EQ(store.flushCount(), flushes) << "nothing is written at shut-down";
        EXPECT_EQ(GameConfig::getArcadeSession(), "kept");
    }
    // A second shut-down with nothing left is harmless.
    ArcadeSceneBridge::purge();
    ArcadeSessionManager::purgeArcadeSessionManager();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    // The purges have emptied the four slots and the audio has already ended. Nothing is checked
    // afterwards: returning normally is the whole test.
    GameModule::end();
}

}  // namespace
