#include "tests/support/ClearRates.h"

#include <string>

#include "core/Config.h"
#include "core/GameConfig.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "modes/challenge/GoalGameLayer.h"
#include "modes/challenge/GoalScene.h"
#include "tests/support/GeneratedPack.h"
#include "tests/support/ScriptedPlay.h"

namespace testing_support {

namespace {

// A level a newcomer cannot clear in ten minutes is lost all the same.
constexpr float kMaxSeconds = 600.f;
constexpr int kPerfectFramesPerShot = 24;
constexpr int kPerfectChallengeFramesPerShot = 48;

// Nothing looks at the pictures of these plays: drawing them would cost
// most of each frame.
void undrawn(engine::HeadlessDriver& driver) { driver.director().setDrawsScenes(false); }

}  // namespace

std::vector<unsigned> ClearRates::seeds(int count) {
    std::vector<unsigned> out;
    for (int i = 1; i <= count; ++i) out.push_back(static_cast<unsigned>(i));
    return out;
}

std::vector<ClearRates::Level> ClearRates::measure(const std::vector<int>& ids, Player player,
                                                   const std::vector<unsigned>& seeds, Mode mode) {
    std::vector<Level> out;
    const std::string pack = GeneratedPack::root();
    if (pack.empty()) return out;
    engine::HeadlessDriver driver;
    undrawn(driver);
    engine::setLogSink([](const std::string&) {});
    ScriptedPlay::prepareServices(driver, pack);
    const bool challenge = mode == Mode::Challenge;
    const ScriptedPlay::PlayMode& playMode = challenge ? ScriptedPlay::challenge() : ScriptedPlay::puzzle();
    for (int id : ids) {
        Level level;
        level.id = id;
        for (unsigned seed : seeds) {
            if (challenge) {
                GameConfig::setClassicalCurrentLevel(id);
            } else {
                Config::setCurrentLevel(id);
            }
            ScriptedPlay::Options options = player == Player::HumanLike ? ScriptedPlay::humanLike(seed)
                                                                        : ScriptedPlay::Options();
            options.seed = seed;
            options.maxSeconds = kMaxSeconds;
            // The perfect player aims without fault, takes 0.4 s a shot and is
            // patient: a ball that would only feed the chain goes off the screen.
            if (player == Player::Perfect) {
                options.framesPerShot = kPerfectFramesPerShot;
                options.patient = true;
            }
            // Challenge's perfect player is the plain one (the Challenge
            // limits are measured against it) at 0.8 s a shot: the feed
            // between its shots brings the pairs that make runs, and a shot
            // limit counts every shot that only joins a ball.
            if (player == Player::Perfect && challenge) {
                options = ScriptedPlay::Options();
                options.seed = seed;
                options.maxSeconds = kMaxSeconds;
                options.framesPerShot = kPerfectChallengeFramesPerShot;
            }
            ScriptedPlay play(driver, options, playMode);
            if (!play.start()) continue;
            ++level.plays;
            const ScriptedPlay::Result result = play.playToEnd();
            const ScriptedPlay::Outcome outcome = result.outcome;
            level.shots += result.shots;
            level.seconds += static_cast<float>(result.frames) / 60.f;
            level.cleared += outcome == ScriptedPlay::Outcome::Cleared;
            level.unfinished += outcome == ScriptedPlay::Outcome::Unfinished;
            if (challenge && outcome == ScriptedPlay::Outcome::Failed) {
                auto* goal = dynamic_cast<GoalScene*>(play.playScene());
                level.lostWithGoals += goal && goal->getGameLayer() && goal->getGameLayer()->isGoalCompleted();
            }
        }
        out.push_back(level);
    }
    ScriptedPlay::releaseServices(driver);
    engine::setLogSink({});
    return out;
}

float ClearRates::secondsToExit(int id, float limit) {
    const std::string pack = GeneratedPack::root();
    if (pack.empty()) return -1.f;
    engine::HeadlessDriver driver;
    undrawn(driver);
    engine::setLogSink([](const std::string&) {});
    ScriptedPlay::prepareServices(driver, pack);
    Config::setCurrentLevel(id);
    ScriptedPlay::Options options;
    options.shoot = false;
    options.maxSeconds = limit;
    ScriptedPlay play(driver, options);
    float seconds = -1.f;
    if (play.start()) {
        const ScriptedPlay::Result result = play.playToEnd();
        seconds = result.exitSeconds;
    }
    ScriptedPlay::releaseServices(driver);
    engine::setLogSink({});
    return seconds;
}

}  // namespace testing_support
