#pragma once
// A player for the chain modes, for tests and benchmarks: it plays the
// running play scene of its mode headless, through touches on the scene,
// with a simple rule that looks only at the shared chain layer. Each shot
// aims at the nearest chain ball in sight (no other ball across the straight
// way to it) of the current ball's colour; when the next ball matches better
// (it would complete a run where the current one only joins a ball, or the
// current colour is not on the tracks at all), a tap on the shooter swaps
// them first. A ball of a colour nowhere in sight (and the laser ball) goes
// at the nearest ball in sight of any colour. A mode may name colours it
// still wants removed (Challenge: goal colours short of their target): a
// current or next ball of such a colour is played first, by the same aim;
// before them, a ball that sets off a chain reaction of a length the mode
// wants (Challenge: chain goals short of their target).
//
// The patient variant (Options::patient) makes no shot that only feeds the
// chain while a run can still be made: a ball that makes no run goes off
// the screen, clear of every chain, and among runs it takes one whose
// removal brings two balls of one colour together first, on the track
// whose chain is nearest its exit.
//
// The human-like variant (humanLike()) waits at least 0.8 s between shots,
// misses its aim by an angle drawn evenly from +-3 degrees and never swaps.
//
// Deterministic from its seed: start() seeds the game's random generator
// before it builds the scene and pins the wall clock, which then moves one
// second per second of played frames.
//
// What a mode adds is its PlayMode: where its play scene and chain layer
// are, when touches act, and when a play has ended. Puzzle plays one level
// and ends with its result dialog; Arcade plays a run across scenes (each
// level and each restart after a lost life is a new scene, which the
// player finds as it comes) and ends with the game-over dialog.
//
// Typical use:
//   ScriptedPlay play(driver, {seed});
//   play.start();                 // PuzzleScene of the stored current level
//   ScriptedPlay::Result r = play.playToEnd();
//   ScriptedPlay run(driver, {seed}, ScriptedPlay::arcade());
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class HeadlessDriver;
class Node;
template <class T>
class RefArray;
class Scene;
}  // namespace engine
class Ball;
class ChainGameLayer;
class PuzzleScene;

namespace testing_support {

class ScriptedPlay {
public:
    struct Options {
        unsigned seed = 1;
        // False: the player never shoots (the chain runs to the exit).
        bool shoot = true;
        // False: every shot goes straight up from the shooter, wherever the
        // chains are.
        bool aim = true;
        // False: the colours a mode wants are not played first; every shot
        // follows the shared rule.
        bool wantedFirst = true;
        // Frames between two shots (the layer locks the shooter 0.1 s).
        int framesPerShot = 12;
        // Played time after which playToEnd gives up.
        float maxSeconds = 900.f;
        // The pinned wall clock at the start.
        int64_t clockStart = 1700000000;
        // A tap on the shooter when the next ball matches better.
        bool swaps = true;
        // Each shot turns from its aim by an angle drawn evenly from
        // [-aimErrorDegrees, aimErrorDegrees] (the player's own draw, seeded
        // from seed; the game's generator is not touched).
        float aimErrorDegrees = 0.f;
        // A ball that makes no run is thrown off the screen while some run
        // is in sight (see above).
        bool patient = false;
        // Called after every frame the player plays (a recorder, say).
        std::function<void()> afterFrame;
    };
    // A player as a newcomer plays: 0.8 s between shots, +-3 degrees of aim
    // error, no swaps.
    static Options humanLike(unsigned seed);
    enum class Outcome { Unfinished, Cleared, Failed };
    struct Result {
        Outcome outcome = Outcome::Unfinished;
        // The score once the play has ended: a Puzzle level's score (rest
        // bonus included), an Arcade run's final score.
        int score = 0;
        int shots = 0;
        int swaps = 0;
        int frames = 0;
        // Play scenes the player has played in (Arcade: levels and restarts).
        int scenes = 0;
        // Played seconds when a chain first reached its exit; -1 if none did.
        float exitSeconds = -1.f;
    };

    // What the player needs of one mode's play scenes.
    class PlayMode {
    public:
        virtual ~PlayMode() = default;
        // The mode's play scene in the running scene, or null.
        virtual engine::Node* playScene(engine::Scene* running) const = 0;
        virtual ChainGameLayer* chainLayer(engine::Node* scene) const = 0;
        // A new scene holding the play scene of the stored level.
        virtual engine::Scene* makeScene() const = 0;
        // Touches act on the scene now.
        virtual bool inPlay(engine::Node* scene) const = 0;
        // The play has ended and its closing dialog has popped in and done
        // its work (Unfinished while it has not).
        virtual Outcome ended(engine::Node* scene) const = 0;
        virtual int score(engine::Node* scene) const = 0;
        // A run goes on in the next scene: between scenes the player waits.
        virtual bool spansScenes() const = 0;
        // Colours the play still wants removed, which the player aims at
        // first (none: every shot follows the shared rule).
        virtual std::vector<int> wantedColours(engine::Node* scene) const {
            (void)scene;
            return {};
        }
        // Chain reactions (removals set off by one shot) the play still
        // wants, by length: a ball in hand that sets one off is played
        // before the wanted colours.
        virtual std::vector<int> wantedLinks(engine::Node* scene) const {
            (void)scene;
            return {};
        }
        // A picture the play waits on before it goes on (Challenge's help
        // picture): true with the point of its button, which the player
        // taps after reading for a second.
        virtual bool waitsForTap(engine::Node* scene, float& x, float& y) const {
            (void)scene;
            (void)x;
            (void)y;
            return false;
        }
    };
    static const PlayMode& puzzle();
    static const PlayMode& arcade();
    // One Challenge level; the score is its result (seconds or shots).
    static const PlayMode& challenge();

    ScriptedPlay(engine::HeadlessDriver& driver, const Options& options, const PlayMode& mode = puzzle());

    // The services a play scene starts with, on the driver's fresh context
    // with packRoot first on the search path (the generated pack, say).
    static void prepareServices(engine::HeadlessDriver& driver, const std::string& packRoot);
    // Ends the running scene's pending call-backs and lets go of the
    // services' singletons, as shut-down would, before the driver goes.
    static void releaseServices(engine::HeadlessDriver& driver);

    // prepareServices for as long as it lives, releaseServices when it goes,
    // also when a failed assertion leaves a test early: the next test in the
    // process then starts from the same services.
    class Services {
    public:
        Services(engine::HeadlessDriver& driver, const std::string& packRoot);
        ~Services();
        Services(const Services&) = delete;
        Services& operator=(const Services&) = delete;

    private:
        engine::HeadlessDriver& m_driver;
    };

    // Seeds, pins the clock and runs the mode's play scene of the stored
    // level; false when the running scene is no play scene.
    bool start();
    // Plays the play scene already running (reached through the front end,
    // say); false when there is none. For a repeatable game, pin the clock
    // and seed the generator before that scene is built, as start() does.
    bool attach();
    // Plays one decision step (a shot, a swap, or frames of waiting); false
    // once the play has ended and its closing dialog has done its work, the
    // time is up, or (one-scene modes) no play scene runs.
    bool step();
    // Plays until step() gives false.
    Result playToEnd();
    // Plays until done() holds after a step (or step() gives false); true
    // when done() held.
    bool playUntil(const std::function<bool()>& done);
    // Frames with no input.
    void wait(int frames);
    // From now on the player shoots (or, false, lets the chain run).
    void setShoot(bool on) { m_options.shoot = on; }

    // A digest of the running chain layer's state: every track's balls
    // (colour, skill, place, position, shown), the balls in hand, the shots
    // in flight and the score; 0 without a play scene. Equal plays give
    // equal digests frame by frame.
    uint64_t chainHash() const;

    // The running play scene of the mode, or null.
    engine::Node* playScene() const;
    PuzzleScene* scene() const;
    const Result& result() const { return m_result; }

private:
    void pinChance();
    ChainGameLayer* layer() const;
    // Counts a play scene the player has not met before.
    void noteScene(const engine::Node* play);
    struct Aim {
        bool found = false;
        // 3 (patient only): a run whose removal brings two balls of one
        // colour together, 2: makes a run of three, 1: joins a ball, 0: anything
        int quality = 0;
        // The order of aims: the quality, and for the patient player a run on
        // the track nearest its exit before the others.
        int rank = 0;
        float distance = 0.f;
        float x = 0.f, y = 0.f;
    };
    // Whether a shot may aim at ball i of a chain.
    using AimFilter = std::function<bool(const engine::RefArray<Ball>& chain, int i)>;
    // The best aim for a ball of colour, among the balls only allows (all
    // when empty).
    Aim aimFor(int colour, const AimFilter& only = {}) const;
    // A shot or a swap that sets off a wanted chain reaction; while none is
    // in reach and the tracks hold few balls, a shot that only joins a ball,
    // so the chain grows the runs a reaction needs. False when neither ball
    // in hand can do either.
    bool playWantedLinks(const std::vector<int>& links);
    // A shot or a swap toward a wanted colour; false when neither the
    // current nor the next ball has one within reach.
    bool playWanted(const std::vector<int>& wanted);
    void swap();
    // The track whose chain head is nearest its exit, of two or more
    // tracks with balls; empty otherwise.
    static std::string nearestToExit(const ChainGameLayer* chain);
    // A run is in sight for some colour on the tracks.
    bool anyRunInSight() const;
    // A point to shoot at whose straight way off the screen passes clear of
    // every chain ball; false when there is none.
    bool wayOut(float& x, float& y) const;
    // A screen point on the ray from the shooter through (x, y) that no
    // button or shooter box covers.
    bool touchPointToward(float x, float y, float& tx, float& ty) const;
    void frames(int n);
    float drawAimError();
    void shootAt(float x, float y);

    engine::HeadlessDriver& m_driver;
    Options m_options;
    const PlayMode& m_mode;
    Result m_result;
    uint32_t m_aimDraw = 1;  // the aim error's own generator
    int m_framesSinceEnd = -1;
    uint64_t m_lastScene = 0;  // the serial of the last play scene met
    // Frames in a row without a play scene (a run between scenes).
    int m_framesWithoutScene = 0;
};

}  // namespace testing_support
