/*
 * Checks which calls the game's platform classes send to the host activity, and with what
 * arguments. GamePlatform, GameCenterUtils and PlatformUtils look a method up on HostBridge by
 * class, name and signature; an ActivityRecorder registers handlers under those names, and its
 * list of calls is what the tests compare. The bridge table, the random source and the record
 * manager are reached through static functions, so the fixture sets them before a test and clears
 * them after it. Tests that need a method to be absent simply create no recorder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/ActivityCall.h"
#include "core/Config.h"
#include "core/DesktopActivity.h"
#include "core/GameCenterUtils.h"
#include "core/GameConfig.h"
#include "core/GamePlatform.h"
#include "core/PlatformUtils.h"
#include "core/Record.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/services/HostBridge.h"

using engine::HostBridge;

namespace {

// A test sets this before showSpotAD, which takes its random number from scriptedDraw. Nothing
// resets it between tests, so a test that depends on the draw has to set it.
uint32_t s_draw = 0;
uint32_t scriptedDraw() { return s_draw; }

// Registers every activity method the game calls; each call is written down
// as "name(arg,arg)".
class ActivityRecorder {
public:
    // The handlers registered here hold a plain pointer to this recorder, so it must live as long
    // as calls can reach them. Code that goes on after a recorder's scope clears the bridge first.
    explicit ActivityRecorder(int version = 77) {
        const char* cls = ActivityCall::ACTIVITY_CLASS;
        HostBridge::registerStaticMethod(cls, "getPlatformVersion", "(I)I", [this, version](const Args& a) {
            note("getPlatformVersion", a);
            return version;
        });
        voidMethod("submitScore", "(II)V");
        voidMethod("unlockAchievement", "(I)V");
        for (const char* name : {"doMoreGames", "openLeaderboard", "openAchievement", "showSpotAd", "rateMe"})
            voidMethod(name, "()V");
    }
    std::vector<std::string> calls;

    // Only the unlockAchievement ids, in order.
    std::vector<int> unlocked() const {
        std::vector<int> ids;
        for (const std::string& c : calls) {
            // The prefix with its bracket is 18 characters long, so substr(18) starts at the
            // number. For "unlockAchievement(13)" that leaves "13)", and stoi stops at the bracket
            // and gives 13.
            if (c.rfind("unlockAchievement(", 0) == 0) ids.push_back(std::stoi(c.substr(18)));
        }
        return ids;
    }

private:
    using Args = std::vector<int32_t>;
    void note(const std::string& name, const Args& args) {
        std::string line = name + "(";
        for (size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + std::to_string(args[i]);
        calls.push_back(line + ")");
    }
    void voidMethod(const char* name, const char* sig) {
        // Each handler gets its own copy of the name, since it runs long after this function has
        // returned.
        std::string n = name;
        HostBridge::registerStaticVoidMethod(ActivityCall::ACTIVITY_CLASS, name, sig,
                                             [this, n](const Args& a) { note(n, a); });
    }
};

class PlatformBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Handlers registered earlier in the process would otherwise still answer, and tests of
        // missing methods count on an empty bridge.
        HostBridge::unregisterAll();
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
        // The record service outlives a test's engine context; read this one's store.
        AchivementManager::purgeAchivementManager();
        GamePlatform::sharedInstance()->init();
        GamePlatform::setRandomSource(&scriptedDraw);
    }
    // Runs before the fixture's members are destroyed. The log sink captures this fixture and
    // writes to log, so it must be replaced while log still exists; the random source must not
    // stay scripted for later tests.
    void TearDown() override {
        GamePlatform::setRandomSource(nullptr);
        AchivementManager::purgeAchivementManager();
        engine::setLogSink({});
        HostBridge::unregisterAll();
    }

    // Every level gets the same score of 10, so both totals follow from the arguments: 100 levels
    // of 3 stars add 300 stars and 1000 points.
    void storePuzzleStars(int firstLevel, int count, int stars) {
        for (int id = firstLevel; id < firstLevel + count; ++id)
            AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, id, Record::make(stars, 10));
    }

    // Being a member, the driver is built before SetUp runs and destroyed after TearDown, so the
    // engine context is there for both. It stands before log and so also outlives it.
    engine::HeadlessDriver driver;
    std::vector<std::string> log;
};

TEST_F(PlatformBridgeTest, PlatformVersionIsAskedOnceWithZeroAndCached) {
    {
        ActivityRecorder activity(23);
        PlatformUtils::init();
        EXPECT_EQ(PlatformUtils::getPlatformVersion(), 23);
        // One entry after both init and getPlatformVersion shows that the getter answers from the
        // value init stored.
        EXPECT_EQ(activity.calls, (std::vector<std::string>{"getPlatformVersion(0)"}));
    }
    // Without the method, or under another signature, the version stays -1.
    HostBridge::unregisterAll();
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);
    // The bridge matches the signature as well as the name: a method registered as "()I" is not
    // found by a lookup for "(I)I", so the 5 never comes back.
    HostBridge::registerStaticMethod(ActivityCall::ACTIVITY_CLASS, "getPlatformVersion", "()I",
                                     [](const std::vector<int32_t>&) { return 5; });
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);
    EXPECT_TRUE(log.empty()) << "a missing method is skipped without a log line";
}

TEST_F(PlatformBridgeTest, AdvertisementRuleByDrawAndPlayCount) {
    struct Case {
        uint32_t draw;
        int plays;
        bool shown;
    };
    // With a draw of 1 a single play is enough, while a draw of 2 needs two plays. Without any
    // play nothing is shown, whatever the draw in these rows.
    const Case cases[] = {
        {1, 0, false}, {1, 1, true}, {1, 2, true}, {3, 3, true},
        {2, 0, false}, {2, 1, false}, {2, 2, true}, {0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw) + ", plays " + std::to_string(c.plays));
        // The recorder of the previous pass is already destroyed here, so its handlers have to go
        // before anything can call them.
        HostBridge::unregisterAll();
        ActivityRecorder activity;
        GamePlatform* platform = GamePlatform::sharedInstance();
        platform->init();
        for (int i = 0; i < c.plays; ++i) platform->addPlayTimes(GAME_MODE_PUZZLE);
        s_draw = c.draw;
        platform->showSpotAD();
        EXPECT_EQ(activity.calls.size(), c.shown ? 1u : 0u);
        // Showing spends all plays at once, while a refusal leaves them to add up: draw 2 with one
        // play keeps the count at 1.
        EXPECT_EQ(platform->getPlayTimes(), c.shown ? 0 : c.plays);
    }
}

TEST_F(PlatformBridgeTest, ThreePlaysGiveOneAdvertisementThenNone) {
    ActivityRecorder activity;
    GamePlatform* platform = GamePlatform::sharedInstance();
    for (GameModes mode : {GAME_MODE_PUZZLE, GAME_MODE_ARCADE, GAME_MODE_CHALLENGE}) platform->addPlayTimes(mode);
    // With this draw one play would do, so the silence of the second call can only come from the
    // counter being back at zero.
    s_draw = 1;
    platform->showSpotAD();
    platform->showSpotAD();
    EXPECT_EQ(activity.calls, (std::vector<std::string>{"showSpotAd()"}));
}

// No recorder exists here, so the call has nowhere to go. Two plays with a draw of 2 pass the
// rule, and the plays are spent even though no advertisement can appear.
TEST_F(PlatformBridgeTest, MissingAdvertisementMethodStillResetsTheCounter) {
    GamePlatform* platform = GamePlatform::sharedInstance();
    platform->addPlayTimes(GAME_MODE_PUZZLE);
    platform->addPlayTimes(GAME_MODE_PUZZLE);
    s_draw = 2;
    platform->showSpotAD();
    EXPECT_EQ(platform->getPlayTimes(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(PlatformBridgeTest, RatePromptAndMoreGamesAreSingleCalls) {
    ActivityRecorder activity;
    GamePlatform::sharedInstance()->rateMe();
    GameCenterUtils::doMoreGames();
    // The score is unsigned in the game but travels as a signed 32-bit argument. The bits stay the
    // same, so 4000000000 arrives as 4000000000 - 4294967296 = -294967296.
    GameCenterUtils::submitScore(2, 4000000000u);
    GameCenterUtils::unlockAchievement(9);
    EXPECT_EQ(activity.calls, (std::vector<std::string>{"rateMe()", "doMoreGames()", "submitScore(2,-294967296)",
                                                         "unlockAchievement(9)"}));
}

TEST_F(PlatformBridgeTest, LeaderboardSubmitsTheThreeBoardsFirst) {
    storePuzzleStars(1, 2, 3);  // 6 stars, 20 points
    storePuzzleStars(101, 1, 2);  // 2 stars, 10 points
    // Only the score reaches a board; the 7 appears in none of the submissions below.
    GameConfig::setArcadeBestScore(5400, 7);
    ActivityRecorder activity;
    GameCenterUtils::openLeaderboard();
    // Board 1 gets the stars of all puzzle levels (6 + 2), board 2 their points (20 + 10) and
    // board 3 the arcade best. They go out before the leaderboard opens.
    EXPECT_EQ(activity.calls, (std::vector<std::string>{"submitScore(1,8)", "submitScore(2,30)",
                                                         "submitScore(3,5400)", "openLeaderboard()"}));
}

TEST_F(PlatformBridgeTest, AchievementRulesAtTheirBoundaries) {
    struct Case {
        const char* what;
        const char* key;  // an int key of the store, or null for the star cases
        int value;
        int fullWorlds;    // worlds 1.. with 100 levels of 3 stars
        int extraStars;    // stars in world 4 on top (level 301..)
        std::vector<int> ids;
    };
    // Rows come in pairs around a threshold where they can, so an off-by-one in a comparison shows
    // up. Ball counts must exceed the round number (1000 fails, 1001 passes), while stars must
    // only reach it (49 fails, 50 passes). A higher value also earns the ids of the lower steps.
    const std::vector<Case> cases = {
        {"nothing", nullptr, 0, 0, 0, {}},
        {"world 1 at level 99", "max_puzzle_level_1", 99, 0, 0, {}},
        {"world 1 at level 100", "max_puzzle_level_1", 100, 0, 0, {4}},
        {"world 3 past the end", "max_puzzle_level_3", 120, 0, 0, {6}},
        {"arcade level 5", "arcade_best_level", 5, 0, 0, {}},
        {"arcade level 6", "arcade_best_level", 6, 0, 0, {13}},
        {"arcade level 16", "arcade_best_level", 16, 0, 0, {13, 14, 15}},
        {"arcade level 20", "arcade_best_level", 20, 0, 0, {13, 14, 15, 16}},
        {"1000 balls", "clear_bubble_count", 1000, 0, 0, {}},
        {"1001 balls", "clear_bubble_count", 1001, 0, 0, {17}},
        {"100001 balls", "clear_bubble_count", 100001, 0, 0, {17, 18, 19}},
        {"6059 s", "play_game_time", 6059, 0, 0, {}},
        {"6060 s", "play_game_time", 6060, 0, 0, {20}},
        {"300060 s", "play_game_time", 300060, 0, 0, {20, 21, 22}},
        // The total is read as unsigned: a negative store counts as very long.
        {"negative play time", "play_game_time", -5, 0, 0, {20, 21, 22}},
        {"49 stars", nullptr, 0, 0, 49, {}},
        {"50 stars", nullptr, 0, 0, 50, {10}},
        {"world 1 with every star", nullptr, 0, 1, 0, {7, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh install's values.
        for (const char* key : {"max_puzzle_level_1", "max_puzzle_level_3", "arcade_best_level"})
            Config::setIntegerForKey(key, 1);
        for (const char* key : {"clear_bubble_count", "play_game_time"}) Config::setIntegerForKey(key, 0);
        GameConfig::setPuzzleAchivement("");
        // The manager keeps its records in memory, so it is dropped once the stored text has been
        // replaced. Otherwise the 49 stars of one case would still count in the next.
        AchivementManager::purgeAchivementManager();
        if (c.key) Config::setIntegerForKey(c.key, c.value);
        for (int w = 0; w < c.fullWorlds; ++w) storePuzzleStars(100 * w + 1, 100, 3);
        // Spreads the stars over levels of at most 3: 49 becomes sixteen levels of 3 and one of 1,
        // at ids 301 to 317. That is far from a full world, so only the star total can unlock
        // something.
        for (int s = c.extraStars, id = 301; s > 0; s -= 3, ++id)
            AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, id, Record::make(s >= 3 ? 3 : s, 1));
        HostBridge::unregisterAll();
        ActivityRecorder activity;
        GameCenterUtils::unlockAllAchievements();
        EXPECT_EQ(activity.unlocked(), c.ids);
    }
}

TEST_F(PlatformBridgeTest, WorldStarAchievementNeedsAllThreeHundred) {
    storePuzzleStars(101, 99, 3);
    // Level 200 is the last of world 2. With 99 * 3 + 2 = 299 stars the ids that depend on the
    // total are earned, but the one for the full world is not.
    AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, 200, Record::make(2, 1));
    ActivityRecorder activity;
    GameCenterUtils::unlockAllAchievements();
    EXPECT_EQ(activity.unlocked(), (std::vector<int>{10, 11, 12}));  // 299 stars: no 8
    AchivementManager::sharedAchivementManager()->save(GAME_MODE_PUZZLE, 200, Record::make(3, 1));
    // The recorder only appends, so the first round's ids must go before the second is compared.
    activity.calls.clear();
    GameCenterUtils::unlockAllAchievements();
    EXPECT_EQ(activity.unlocked(), (std::vector<int>{8, 10, 11, 12}));
}

// Nothing remembers which ids were already sent: each opening works them out again and sends them
// before the screen opens. Level 11 is enough for 13 and 14 but not for 15.
TEST_F(PlatformBridgeTest, OpeningAchievementsTwiceSendsTheSameIdsTwice) {
    Config::setIntegerForKey("arcade_best_level", 11);
    ActivityRecorder activity;
    GameCenterUtils::openAchievement();
    GameCenterUtils::openAchievement();
    const std::vector<std::string> once = {"unlockAchievement(13)", "unlockAchievement(14)", "openAchievement()"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(activity.calls, twice);
}

TEST_F(PlatformBridgeTest, DesktopStandInAnswersTheVersionAndLogsTheRest) {
    DesktopActivity::registerMethods();
    PlatformUtils::init();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), DesktopActivity::PLATFORM_VERSION);
    // No play was added in this test, yet the call goes out: the direct variant does not wait for
    // the play count.
    GamePlatform::sharedInstance()->showSpotAdDirect();
    GamePlatform::sharedInstance()->rateMe();
    GameCenterUtils::submitScore(1, 250);
    GameCenterUtils::unlockAchievement(4);
    GameCenterUtils::doMoreGames();
    // The version query from init leaves no line, so the log starts with the advertisement.
    EXPECT_EQ(log, (std::vector<std::string>{"[MainActivity] showSpotAd", "[MainActivity] rateMe",
                                             "[MainActivity] submitScore 1 250", "[MainActivity] unlockAchievement 4",
                                             "[MainActivity] doMoreGames"}));
}

}  // namespace
