/*
 * Exercises the tower-defence data side without a window: JSON lists, saved records, new-game
 * values and the sound switch. JSON goes from fixture files through ReaderJson, either directly or
 * by way of Info, and is flattened to tagged text so that one comparison covers type, value and
 * order. Records travel from DataManager's static counters through RecordManager into the settings
 * store and back. Sound is judged by the null audio engine's list of calls, in order. Because the
 * counters are shared by the whole process, the tests lean on the fixture's reset before they
 * change them.
 */
#include <string>
#include <vector>

#include "sidegames/towerdefence/DataManager.h"
#include "sidegames/towerdefence/Info.h"
#include "sidegames/towerdefence/ReaderJson.h"
#include "sidegames/towerdefence/RecordManager.h"
#include "sidegames/towerdefence/SceneManager.h"
#include "sidegames/towerdefence/TdefAudioManager.h"
#include "engine/services/SettingsStore.h"
#include "tests/sidegames/TdefFixture.h"

namespace {

using engine::Value;
using engine::ValueVector;
using Calls = std::vector<std::string>;

std::string fixture(const std::string& name) { return std::string(KESH_FIXTURES) + "/towerdefence/" + name; }

// Values as text, "i:" for integers and "s:" for strings.
std::vector<std::string> describe(const ValueVector& values) {
    std::vector<std::string> out;
    // The type tag keeps the integer 60 apart from the string "60"; a value of another type shows
    // as "?:" and so fails the comparison instead of passing as text.
    for (const Value& v : values)
        out.push_back((v.type() == Value::Type::Integer ? "i:" : v.isString() ? "s:" : "?:") + v.asString());
    return out;
}

class TdefRecordsTest : public TdefFixture {};

TEST_F(TdefRecordsTest, ReaderTakesArraysOfTheAskedTypeAndLogsBadFiles) {
    enum Kind { Ints, Strings };
    struct Case {
        const char* file;
        const char* key;
        Kind kind;
        std::vector<std::string> values;
        std::string logged;  // "" for no log line
    };
    const std::string good = fixture("values.json");
    // The "mixed" list is asked for twice: elements of the other type are dropped without a log
    // line and the rest keep their order. A lone value, an empty list and an absent key give an
    // empty result, also silently. Only a file that can't be read or parsed, or whose root is no
    // object, logs.
    const std::vector<Case> cases = {
        {"values.json", "speed", Ints, {"i:60", "i:101", "i:-3"}, ""},
        {"values.json", "names", Strings, {"s:bullet.png", "s:spark"}, ""},
        {"values.json", "mixed", Ints, {"i:1", "i:3"}, ""},
        {"values.json", "mixed", Strings, {"s:x", "s:y"}, ""},
        {"values.json", "names", Ints, {}, ""},
        {"values.json", "single", Ints, {}, ""},
        {"values.json", "empty", Ints, {}, ""},
        {"values.json", "absent", Strings, {}, ""},
        {"missing.json", "speed", Ints, {}, "ReaderJson: cannot read " + fixture("missing.json")},
        {"malformed.json", "speed", Ints, {}, "ReaderJson: " + fixture("malformed.json") + " is not valid JSON"},
        {"empty.json", "speed", Strings, {}, "ReaderJson: " + fixture("empty.json") + " is not valid JSON"},
        {"array_root.json", "speed", Ints, {},
         "ReaderJson: " + fixture("array_root.json") + " has no object at its root"},
    };
    for (const Case& c : cases) {
        // The log gathers over the whole test, so it is emptied to leave just the lines of this
        // case.
        m_log.clear();
        const std::string path = fixture(c.file);
        const ValueVector got = c.kind == Ints ? ReaderJson::LoadJsonIntFromFile(path, c.key)
                                               : ReaderJson::LoadJsonStringFromFile(path, c.key);
        EXPECT_EQ(describe(got), c.values) << c.file << " " << c.key;
        // An empty text has to become an empty list here, since Calls{""} would be a list holding
        // one blank line.
        EXPECT_EQ(m_log, c.logged.empty() ? Calls{} : Calls{c.logged}) << c.file;
    }
}

TEST_F(TdefRecordsTest, InfoLooksUpItsNamesAndRefusesBadIndices) {
    // The third entry is a number, not a key name, so index 2 lies inside the list yet has nothing
    // to look up.
    Info* info = Info::create({"speed", "names", 7}, fixture("values.json"));
    EXPECT_EQ(describe(info->GetIntInfoVectorByID(0)), (std::vector<std::string>{"i:60", "i:101", "i:-3"}));
    EXPECT_EQ(describe(info->GetStringInfoVectorByID(1)), (std::vector<std::string>{"s:bullet.png", "s:spark"}));
    // Below the list, the non-string entry, just past the end and far past it: the result is empty
    // for both types, and the log check below shows that the refusal is silent.
    for (int i : {-1, 2, 3, 1000}) {
        EXPECT_TRUE(info->GetIntInfoVectorByID(i).empty()) << i;
        EXPECT_TRUE(info->GetStringInfoVectorByID(i).empty()) << i;
    }
    EXPECT_TRUE(m_log.empty());
}

TEST_F(TdefRecordsTest, RecordsKeepTheirKeysAndTheAudioInversion) {
    EXPECT_EQ(RecordManager::GetKeyNum("kill"), 0);
    RecordManager::SetKeyNum("kill", 12);
    // A second key with its own value shows that the two records don't overwrite each other.
    RecordManager::SetKeyNum("win", 3);
    // Written through to the file: a store opened afresh reads them.
    engine::Context::current().resetSettings();
    EXPECT_EQ(RecordManager::GetKeyNum("kill"), 12);
    EXPECT_EQ(RecordManager::GetKeyNum("win"), 3);

    RecordManager::ResetKeyNum();
    EXPECT_EQ(RecordManager::GetKeyNum("kill"), 0);
    EXPECT_EQ(RecordManager::GetKeyNum("win"), 0);
    EXPECT_EQ(RecordManager::GetKeyNum("audio"), 1);  // a reset record says sound off ...
    // Switched off first, so that the true seen below can only have come from initRecord.
    DataManager::is_audio = false;
    DataManager::initRecord();
    EXPECT_TRUE(DataManager::is_audio);  // ... yet sound always starts on
    // The record is the inverse of the flag: sound on is stored as 0, sound off as 1.
    DataManager::saveRecord();
    EXPECT_EQ(RecordManager::GetKeyNum("audio"), 0);

    DataManager::num_kill = 40;
    DataManager::num_win = 2;
    DataManager::is_audio = false;
    DataManager::saveRecord();
    // Zeroed after saving, so that 40 and 2 must come back out of the store.
    DataManager::num_kill = DataManager::num_win = 0;
    DataManager::initRecord();
    EXPECT_EQ(DataManager::num_kill, 40);
    EXPECT_EQ(DataManager::num_win, 2);
    EXPECT_EQ(RecordManager::GetKeyNum("audio"), 1);
    EXPECT_TRUE(DataManager::is_audio);
}

TEST_F(TdefRecordsTest, NewGameCountersAndStartValues) {
    EXPECT_NE(DataManager::create(), nullptr);
    for (bool perfect : {false, true}) {
        // Leftovers of a finished game, each different from the value expected after initGame.
        DataManager::num_monster = 9;
        DataManager::money_current = 3;
        DataManager::hp_current = 0;
        DataManager::is_perfect = perfect;
        DataManager::initGame();
        EXPECT_EQ(DataManager::num_monster, 0);
        EXPECT_EQ(DataManager::money_current, 500);
        // A perfect game starts with a single hit point, so the first loss ends it.
        EXPECT_EQ(DataManager::hp_current, perfect ? 1 : 5);
    }
}

TEST_F(TdefRecordsTest, AudioPreloadsEverythingAndFollowsTheSwitch) {
    TdefAudioManager::PreLoadAll();
    EXPECT_EQ(audio().calls(),
              (Calls{"preloadBackgroundMusic Audio/space.wav", "preloadBackgroundMusic Audio/battle.wav",
                     "preloadEffect Audio/click.wav", "preloadEffect Audio/click1.wav", "preloadEffect Audio/zizi.wav",
                     "preloadEffect Audio/zizi1.wav", "preloadEffect Audio/fire.wav", "preloadEffect Audio/wave.wav",
                     "preloadEffect Audio/monster.wav"}));

    audio().clearCalls();
    TdefAudioManager::PlayBGM("Audio/battle.wav", 0.5f);
    TdefAudioManager::PlayEffect("Audio/click.wav", 0.25f);
    TdefAudioManager::CloseAudio();
    EXPECT_FALSE(DataManager::is_audio);
    // These two requests arrive while sound is off and must leave no entry, not even a volume
    // change.
    TdefAudioManager::PlayBGM("Audio/space.wav", 1.f);
    TdefAudioManager::PlayEffect("Audio/fire.wav", 1.f);
    TdefAudioManager::OpenAudio();
    EXPECT_TRUE(DataManager::is_audio);
    TdefAudioManager::StopEffectAll();
    // The scene changes are called with no entry expected for them: stopAllEffects stays the last
    // one.
    SceneManager::ToSceneGame();
    SceneManager::ToSceneStart();
    SceneManager::BeginWithSceneStart();
    EXPECT_EQ(audio().calls(),
              (Calls{"setBackgroundMusicVolume 0.5", "playBackgroundMusic Audio/battle.wav loop=1",
                     "setEffectsVolume 0.25", "playEffect Audio/click.wav loop=0 pitch=1 pan=0 gain=1",
                     "pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic", "resumeAllEffects",
                     "stopAllEffects"}));
    // Music paused by CloseAudio and resumed by OpenAudio counts as playing again.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

}  // namespace
