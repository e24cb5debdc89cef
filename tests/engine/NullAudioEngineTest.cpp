/*
 * Checks the audio engine that makes no sound but keeps the state a real one would have. The first
 * test walks one engine through a table of music calls, so each row starts from the state the row
 * before it left. The others cover effect ids, volume limits and the behaviour after end(). Two
 * shared aids back the checks: the engine's own list of calls, which also holds calls that had no
 * effect, and a log sink that collects lines into a local vector.
 */
#include "engine/services/NullAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

using engine::NullAudioEngine;

namespace {

TEST(NullAudioEngineTest, BackgroundMusicFollowsPlayPauseResumeStop) {
    // One row is one call and the state expected right after it. The order of the rows matters:
    // "pause after stop" only means something because "stop" came just before.
    struct Step {
        const char* what;
        std::function<void(NullAudioEngine&)> act;
        bool playing;
        bool paused;
        const char* track;
    };
    // Paused and playing are never both true in the table, and the track outlives a stop: after
    // "stop" both flags are false while the path still reads bgm/b.mp3.
    const std::vector<Step> steps = {
        {"pause before anything plays", [](NullAudioEngine& a) { a.pauseBackgroundMusic(); }, false, false, ""},
        {"resume without pause", [](NullAudioEngine& a) { a.resumeBackgroundMusic(); }, false, false, ""},
        {"play", [](NullAudioEngine& a) { a.playBackgroundMusic("bgm/a.mp3", true); }, true, false, "bgm/a.mp3"},
        {"resume while playing", [](NullAudioEngine& a) { a.resumeBackgroundMusic(); }, true, false, "bgm/a.mp3"},
        {"pause", [](NullAudioEngine& a) { a.pauseBackgroundMusic(); }, false, true, "bgm/a.mp3"},
        {"pause again", [](NullAudioEngine& a) { a.pauseBackgroundMusic(); }, false, true, "bgm/a.mp3"},
        {"resume", [](NullAudioEngine& a) { a.resumeBackgroundMusic(); }, true, false, "bgm/a.mp3"},
        {"pause for restart", [](NullAudioEngine& a) { a.pauseBackgroundMusic(); }, false, true, "bgm/a.mp3"},
        {"play while paused", [](NullAudioEngine& a) { a.playBackgroundMusic("bgm/b.mp3", false); }, true, false,
         "bgm/b.mp3"},
        {"stop", [](NullAudioEngine& a) { a.stopBackgroundMusic(); }, false, false, "bgm/b.mp3"},
        {"pause after stop", [](NullAudioEngine& a) { a.pauseBackgroundMusic(); }, false, false, "bgm/b.mp3"},
        {"resume after stop", [](NullAudioEngine& a) { a.resumeBackgroundMusic(); }, false, false, "bgm/b.mp3"},
        {"play empty path", [](NullAudioEngine& a) { a.playBackgroundMusic("", true); }, false, false, "bgm/b.mp3"},
    };
    std::vector<std::string> log;
    // The sink holds a reference to the local vector, so it has to be taken out before the test
    // returns; otherwise a later log line would write into a dead object.
    engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    NullAudioEngine audio;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(audio);
        EXPECT_EQ(audio.isBackgroundMusicPlaying(), s.playing);
        EXPECT_EQ(audio.isBackgroundMusicPaused(), s.paused);
        EXPECT_EQ(audio.backgroundMusicPath(), s.track);
    }
    engine::setLogSink({});
    EXPECT_EQ(log.size(), 1u);  // only the empty path
    // The last accepted play was bgm/b.mp3 with loop false. The refused empty path asked for loop
    // true, so a true here would mean that a refused call still changed the state.
    EXPECT_FALSE(audio.isBackgroundMusicLooping());
    // Stop keeps what was loaded.
    EXPECT_TRUE(audio.isBackgroundMusicLoaded("bgm/a.mp3"));
    EXPECT_TRUE(audio.isBackgroundMusicLoaded("bgm/b.mp3"));
    // Each row makes one recorded call, the refused ones included, and the getters add none. Index
    // 2 is therefore the third row, "play", and index 4 the fifth, "pause".
    EXPECT_EQ(audio.calls().size(), steps.size());
    EXPECT_EQ(audio.calls()[2], "playBackgroundMusic bgm/a.mp3 loop=1");
    EXPECT_EQ(audio.calls()[4], "pauseBackgroundMusic");
}

TEST(NullAudioEngineTest, EffectsGetRisingIdsAndStopPauseIndividuallyOrAll) {
    NullAudioEngine audio;
    audio.preloadEffect("sfx/pop.wav");
    EXPECT_TRUE(audio.isEffectLoaded("sfx/pop.wav"));

    const unsigned a = audio.playEffect("sfx/pop.wav");
    // Pan is limited to -1 at the left end, so -3 is stored as -1, while pitch and gain are kept
    // as given.
    const unsigned b = audio.playEffect("sfx/chain.wav", true, 1.5f, -3.0f, 0.5f);
    const unsigned c = audio.playEffect("sfx/pop.wav");
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);
    // Fatal on purpose, since the next lines dereference the pointer.
    ASSERT_NE(audio.effect(b), nullptr);
    EXPECT_TRUE(audio.effect(b)->loop);
    EXPECT_FLOAT_EQ(audio.effect(b)->pitch, 1.5f);
    EXPECT_FLOAT_EQ(audio.effect(b)->pan, -1.0f);
    EXPECT_FLOAT_EQ(audio.effect(b)->gain, 0.5f);
    EXPECT_EQ(audio.calls().back(), "playEffect sfx/pop.wav loop=0 pitch=1 pan=0 gain=1");

    audio.stopEffect(b);
    audio.stopEffect(99);  // unknown ids are ignored
    EXPECT_EQ(audio.effect(b), nullptr);
    EXPECT_EQ(audio.activeEffectCount(), 2u);

    audio.pauseAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    // Pausing all touches the effects alive at that moment, not later ones: d starts after it and
    // plays at once.
    const unsigned d = audio.playEffect("sfx/new.wav");
    EXPECT_TRUE(audio.isEffectPlaying(d));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(c));

    audio.stopAllEffects();
    EXPECT_EQ(audio.activeEffectCount(), 0u);
    // Ids are never reused.
    EXPECT_EQ(audio.playEffect("sfx/pop.wav"), 5u);
}

TEST(NullAudioEngineTest, VolumesAreClampedAndNaNIsIgnored) {
    struct Case {
        float requested;
        float expected;
    };
    // The order counts here too. NaN follows 0.25 and must leave 0.25 standing, which a first row
    // with NaN could not tell from the default of 1.
    const std::vector<Case> cases = {
        {0.25f, 0.25f}, {std::nanf(""), 0.25f}, {-0.5f, 0.0f}, {2.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f},
    };
    std::vector<std::string> log;
    engine::setLogSink([&](const std::string& line) { log.push_back(line); });
    NullAudioEngine audio;
    EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        audio.setBackgroundMusicVolume(c.requested);
        audio.setEffectsVolume(c.requested);
        EXPECT_FLOAT_EQ(audio.backgroundMusicVolume(), c.expected);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), c.expected);
    }
    engine::setLogSink({});
    // One NaN row times two setters gives two lines; clamping -0.5 or 2 is silent.
    EXPECT_EQ(log.size(), 2u);
}

TEST(NullAudioEngineTest, NothingWorksAfterEnd) {
    NullAudioEngine audio;
    audio.playBackgroundMusic("bgm/a.mp3", true);
    const unsigned before = audio.playEffect("sfx/pop.wav", true);
    audio.setEffectsVolume(0.5f);
    audio.end();

    EXPECT_TRUE(audio.hasEnded());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.effect(before), nullptr);

    audio.playBackgroundMusic("bgm/b.mp3", true);
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Zero means that no effect was started; real ids begin at 1.
    EXPECT_EQ(audio.playEffect("sfx/pop.wav"), 0u);
    EXPECT_EQ(audio.activeEffectCount(), 0u);
    audio.setEffectsVolume(0.1f);
    EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.5f);
    audio.preloadEffect("sfx/x.wav");
    EXPECT_FALSE(audio.isEffectLoaded("sfx/x.wav"));

    // Calls are still recorded so a test can spot use after end.
    EXPECT_EQ(audio.calls()[3], "end");
    // Four calls up to and including end, then five refused ones: play, resume, playEffect,
    // setEffectsVolume and preloadEffect.
    EXPECT_EQ(audio.calls().size(), 9u);
    audio.clearCalls();
    EXPECT_TRUE(audio.calls().empty());
}

}  // namespace
