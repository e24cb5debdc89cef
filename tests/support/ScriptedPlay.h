#pragma once
// A player for Puzzle levels, for tests and benchmarks: it plays the level
// of the running PuzzleScene headless, through touches on the scene, with a
// simple rule. Each shot aims at the nearest chain ball of the current
// ball's colour; when the next ball matches better (it would complete a run
// where the current one only joins a ball, or the current colour is not on
// the tracks at all), a tap on the shooter swaps them first. A ball of a
// colour nowhere on the tracks (and the laser ball) goes at the nearest
// ball of any colour.
//
// Deterministic from its seed: start() seeds the game's random generator
// before it builds the scene and pins the wall clock, which then moves one
// second per second of played frames.
//
// Typical use:
//   ScriptedPlay play(driver, {seed});
//   play.start();                 // PuzzleScene of the stored current level
//   ScriptedPlay::Result r = play.playToEnd();
#include <cstdint>
#include <string>

namespace engine {
class HeadlessDriver;
}
class PuzzleScene;

namespace testing_support {

class ScriptedPlay {
public:
    struct Options {
        unsigned seed = 1;
        // False: the player never shoots (the chain runs to the exit).
        bool shoot = true;
        // Frames between two shots (the layer locks the shooter 0.1 s).
        int framesPerShot = 12;
        // Played time after which playToEnd gives up.
        float maxSeconds = 900.f;
        // The pinned wall clock at the start.
        int64_t clockStart = 1700000000;
    };
    enum class Outcome { Unfinished, Cleared, Failed };
    struct Result {
        Outcome outcome = Outcome::Unfinished;
        // The layer's score once the level has ended (rest bonus included).
        int score = 0;
        int shots = 0;
        int swaps = 0;
        int frames = 0;
    };

    ScriptedPlay(engine::HeadlessDriver& driver, const Options& options);

    // The services a play scene starts with, on the driver's fresh context
    // with packRoot first on the search path (the generated pack, say).
    static void prepareServices(engine::HeadlessDriver& driver, const std::string& packRoot);
    // Ends the running scene's pending call-backs and lets go of the
    // services' singletons, as shut-down would, before the driver goes.
    static void releaseServices(engine::HeadlessDriver& driver);

    // Seeds, pins the clock and runs PuzzleScene::scene() of the stored
    // current level; false when the running scene is no play scene.
    bool start();
    // Plays the PuzzleScene already running (reached through the front end,
    // say); false when there is none. For a repeatable game, pin the clock
    // and seed the generator before that scene is built, as start() does.
    bool attach();
    // Plays one decision step (a shot, a swap, or frames of waiting); false
    // once the level has ended and its result dialog has done its work, or
    // the time is up.
    bool step();
    // Plays until step() gives false.
    Result playToEnd();

    PuzzleScene* scene() const;
    const Result& result() const { return m_result; }

private:
    void pinChance();
    struct Aim {
        bool found = false;
        int quality = 0;  // 2: makes a run of three, 1: joins a ball, 0: anything
        float distance = 0.f;
        float x = 0.f, y = 0.f;
    };
    Aim aimFor(int colour) const;
    // A screen point on the ray from the shooter through (x, y) that no
    // button or shooter box covers.
    bool touchPointToward(float x, float y, float& tx, float& ty) const;
    void frames(int n);
    void shootAt(float x, float y);

    engine::HeadlessDriver& m_driver;
    Options m_options;
    Result m_result;
    int m_framesSinceEnd = -1;
};

}  // namespace testing_support
