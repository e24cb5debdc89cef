/*
 * Checks which calls AudioManager passes on to the audio engine, by comparing the text record kept
 * by NullAudioEngine with an expected list. The fixture resets the game services, turns both
 * switches on and empties the record before each test, so a test sees its own calls alone. Log
 * lines are caught in a second list, since effects are logged even when they do not reach the
 * engine. AudioManager is driven through static calls and its paused mark outlasts a single call,
 * so a test that runs several cases must undo that state between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/MusicTypes.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/services/NullAudioEngine.h"
#include "tests/support/ServiceReset.h"

namespace {

using Calls = std::vector<std::string>;

// The driver is a member, so it exists before SetUp runs and still exists in TearDown, the span in
// which audio() looks up the current context.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::resetGameServices();
        Config::setMusic(true);
        Config::setSound(true);
        // Emptied after the switches are set, so nothing the set-up itself causes can end up in a
        // test's expected list.
        audio().clearCalls();
        engine::setLogSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this and writes to log, so it has to go before the fixture is
        // destroyed; a later log line would write into a dead vector.
        engine::setLogSink({});
        testing_support::resetGameServices();
    }

    // A reference cast throws std::bad_cast if the context holds another kind of engine, so a
    // wrong set-up fails the test at once.
    engine::NullAudioEngine& audio() {
        return dynamic_cast<engine::NullAudioEngine&>(engine::Context::current().audio());
    }

    engine::HeadlessDriver driver;
    Calls log;
};

// Whole record entries compared as text: a change of path, spacing or loop flag breaks the match.
const char* const kPlayMenu = "playBackgroundMusic sounds/bgm_menu.mp3 loop=1";
const char* const kPlayGame = "playBackgroundMusic sounds/bgm_game.mp3 loop=1";

TEST_F(AudioManagerTest, InitPreloadsEverySoundInOrder) {
    AudioManager::init();
    // Vector equality covers order and number too, so a sound preloaded twice or moved also fails.
    EXPECT_EQ(audio().calls(),
              (Calls{"preloadEffect sounds/button.ogg", "preloadEffect sounds/shoot.ogg", "preloadEffect sounds/bomb.ogg",
                     "preloadEffect sounds/prop_stop.ogg", "preloadEffect sounds/prop_back.ogg",
                     "preloadEffect sounds/win.ogg", "preloadEffect sounds/lose.ogg", "preloadEffect sounds/star.ogg",
                     "preloadBackgroundMusic sounds/bgm_menu.mp3", "preloadBackgroundMusic sounds/bgm_game.mp3",
                     "preloadEffect sounds/collision.ogg", "preloadEffect sounds/rolling.ogg",
                     "preloadEffect sounds/comb0.ogg", "preloadEffect sounds/comb1.ogg", "preloadEffect sounds/comb2.ogg",
                     "preloadEffect sounds/comb3.ogg", "preloadEffect sounds/comb4.ogg",
                     "preloadEffect sounds/path_point.ogg"}));
}

TEST_F(AudioManagerTest, MusicRuleSequences) {
    using Step = std::function<void()>;
    const Step menu = [] { AudioManager::playMenuMusic(); };
    const Step game = [] { AudioManager::playGameMusic(); };
    const Step pause = [] { AudioManager::pauseMusic(); };
    const Step stop = [] { AudioManager::stopMusic(); };
    const Step musicOff = [] { Config::setMusic(false); };
    const Step musicOn = [] { Config::setMusic(true); };
    // Music that stops behind AudioManager's back (the paused mark stays).
    const Step engineStop = [this] { audio().stopBackgroundMusic(); };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Calls calls;  // what reached the engine, engineStop's own call included
        const char* track;
        bool playing;
    };
    // The last row traced: menu plays, pause sets the mark, game resumes the menu track. After
    // engineStop the mark still stands, so the second game asks for a resume instead of playing
    // bgm_game, and with the track stopped nothing plays, hence false.
    const std::vector<Case> cases = {
        {"switch off: nothing at all", {musicOff, menu, game}, {}, "", false},
        {"menu starts, looping", {menu}, {kPlayMenu}, "sounds/bgm_menu.mp3", true},
        {"a playing track is never replaced", {menu, game}, {kPlayMenu}, "sounds/bgm_menu.mp3", true},
        {"pause then game resumes the menu track",
         {menu, pause, game},
         {kPlayMenu, "pauseBackgroundMusic", "resumeBackgroundMusic"},
         "sounds/bgm_menu.mp3",
         true},
        {"pause with nothing playing changes nothing", {pause, game}, {kPlayGame}, "sounds/bgm_game.mp3", true},
        {"stop clears the pause: game starts afresh",
         {menu, pause, stop, game},
         {kPlayMenu, "pauseBackgroundMusic", "stopBackgroundMusic", kPlayGame},
         "sounds/bgm_game.mp3",
         true},
        {"switch off leaves a paused track paused, and the mark",
         {menu, pause, musicOff, game, musicOn, game},
         {kPlayMenu, "pauseBackgroundMusic", "resumeBackgroundMusic"},
         "sounds/bgm_menu.mp3",
         true},
        {"resuming keeps the mark",
         {menu, pause, game, engineStop, game},
         {kPlayMenu, "pauseBackgroundMusic", "resumeBackgroundMusic", "stopBackgroundMusic", "resumeBackgroundMusic"},
         "sounds/bgm_menu.mp3",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows share one AudioManager and one engine. stopMusic drops a paused mark left by the
        // row before, and the switch goes back on because the first row leaves it off. The record
        // is emptied last, so these stops do not count as calls of the row.
        AudioManager::stopMusic();
        Config::setMusic(true);
        audio().stopBackgroundMusic();
        audio().clearCalls();
        for (const Step& step : c.steps) step();
        EXPECT_EQ(audio().calls(), c.calls);
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), c.playing);
        // A row without calls starts no track, so it has no path of its own to compare.
        if (!c.calls.empty()) {
            EXPECT_EQ(audio().backgroundMusicPath(), c.track);
        }
    }
}

TEST_F(AudioManagerTest, PlayMusicFollowsTheMusicType) {
    AudioManager::playMusic();
    EXPECT_TRUE(audio().calls().empty()) << "type 0 plays nothing";
    AudioManager::setMusicType(MUSIC_TYPE_GAME);
    AudioManager::playMusic();
    // Needed between the types: a playing track is never replaced, so without this stop the menu
    // call would leave no entry.
    AudioManager::stopMusic();
    AudioManager::setMusicType(MUSIC_TYPE_MENU);
    AudioManager::playMusic();
    AudioManager::stopMusic();
    // A type that is neither constant adds nothing, so the expected list ends with the second
    // stop.
    AudioManager::setMusicType(1002);
    AudioManager::playMusic();
    EXPECT_EQ(audio().calls(), (Calls{kPlayGame, "stopBackgroundMusic", kPlayMenu, "stopBackgroundMusic"}));
}

TEST_F(AudioManagerTest, EffectsLogTheirFileAndPlayOnlyWithTheSoundOn) {
    struct Player {
        void (*play)();
        const char* file;
        bool loop;
    };
    // playBomb is overloaded, so the cast picks the version without arguments. The lambdas capture
    // nothing and therefore convert to the plain function pointer of the struct.
    const Player players[] = {
        {&AudioManager::playButton, "sounds/button.ogg", false},
        {&AudioManager::playShoot, "sounds/shoot.ogg", false},
        {static_cast<void (*)()>(&AudioManager::playBomb), "sounds/bomb.ogg", false},
        {&AudioManager::playPropStop, "sounds/prop_stop.ogg", false},
        {&AudioManager::playPropBack, "sounds/prop_back.ogg", false},
        {&AudioManager::playWin, "sounds/win.ogg", false},
        {&AudioManager::playLose, "sounds/lose.ogg", false},
        {&AudioManager::playStar, "sounds/star.ogg", false},
        {&AudioManager::playCollision, "sounds/collision.ogg", false},
        {&AudioManager::playRolling, "sounds/rolling.ogg", false},
        {&AudioManager::playComb0, "sounds/comb0.ogg", false},
        {&AudioManager::playComb1, "sounds/comb1.ogg", false},
        {&AudioManager::playComb2, "sounds/comb2.ogg", false},
        {&AudioManager::playComb3, "sounds/comb3.ogg", false},
        {&AudioManager::playComb4, "sounds/comb4.ogg", false},
        {&AudioManager::playPathPoint, "sounds/path_point.ogg", true},
        {[] { AudioManager::playBomb(true); }, "sounds/bomb.ogg", true},
        {[] { AudioManager::playSound("sounds/other.ogg", false); }, "sounds/other.ogg", false},
    };
    for (const Player& p : players) {
        SCOPED_TRACE(p.file);
        for (bool soundOn : {true, false}) {
            Config::setSound(soundOn);
            audio().clearCalls();
            // Cleared after setSound, so the one line expected is the player's own; it must appear
            // with the sound off too.
            log.clear();
            p.play();
            EXPECT_EQ(log, (Calls{p.file}));
            // For playPathPoint this gives "playEffect sounds/path_point.ogg loop=1 pitch=1 pan=0
            // gain=1".
            const std::string played = std::string("playEffect ") + p.file + " loop=" + (p.loop ? "1" : "0") +
                                       " pitch=1 pan=0 gain=1";
            EXPECT_EQ(audio().calls(), soundOn ? Calls{played} : Calls{});
        }
    }
}

TEST_F(AudioManagerTest, StopSoundsKeepsTheMusicAndEndStopsEverything) {
    AudioManager::playMenuMusic();
    AudioManager::playShoot();
    // A looping effect, so stopSounds has to end a sound that would not run out by itself.
    AudioManager::playPathPoint();
    AudioManager::stopSounds();
    EXPECT_EQ(audio().activeEffectCount(), 0u);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    AudioManager::end();
    EXPECT_TRUE(audio().hasEnded());
    // Once the engine has ended, a further effect must not become active.
    AudioManager::playShoot();
    EXPECT_EQ(audio().activeEffectCount(), 0u);
}

}  // namespace
