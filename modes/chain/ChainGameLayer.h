#pragma once
// The chain engine the play modes share: the map, the tracks and their
// chains, the shooter with its current and next ball, the balls in flight,
// and the per-frame and timed callbacks that run a level. A mode's layer
// derives from it, hands it the mode's table of numbers (ChainRules) and
// fills the hooks where the mode differs beyond a number.
//
// Motion is counted in track indices: a chain ball stands on the sampled
// track point whose index is its pathIndex, touching neighbours are
// m_ballSpacing (Layout::BALL_RADIUS) indices apart, and in a chain array
// index 0 is the newest ball at the track start, the last entry the lead
// ball nearest the exit. Every hit and distance test uses a ball's logical
// position (mX, mY); engine actions move only the sprite until they end.
//
// The callbacks are registered at set-up in one fixed order and run in that
// order each frame (the engine keeps a callback's slot across unschedule and
// schedule): ballRollIn, runMapExitAnimation (1 s), attractPath,
// cheackPushCollisionPath, shootBall, goBackSomeStepsPath (0.02 s),
// collision, checkStar (a mode's rules may put checkStar first). The roll
// drivers come after them.
//
// The implementation is split by mechanism: ChainGameLayer.cpp (set-up,
// schedules, pause), ChainGameLayerMotion.cpp (chain motion),
// ChainGameLayerShot.cpp (shooter and shot), ChainGameLayerMatch.cpp
// (runs, skills, links and combos), ChainGameLayerPopups.cpp (score texts
// and praise words), ChainGameLayerLevelCheck.cpp (the per-frame level
// check, cover depths and the level's end), ChainGameLayerTrackLines.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/StatisticsData.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteBatchNode.h"
#include "model/Ball.h"
#include "model/BubbleProbability.h"
#include "model/KeyPoint.h"
#include "model/Level.h"
#include "model/PathBgManager.h"
#include "model/PathFlagPoint.h"
#include "model/PathManager.h"
#include "model/SkillProbability.h"
#include "modes/chain/ChainRules.h"

namespace engine {
class Node;
class Object;
class ParticleBatchNode;
class ParticleSystem;
class Sprite;
}  // namespace engine

class ChainGameLayer : public engine::Layer {
public:
    using BallArray = engine::RefArray<Ball>;
    using TrackBalls = std::map<std::string, engine::Ptr<BallArray>>;

    static constexpr const char* PATH_ONE = "path1";
    static constexpr const char* PATH_TWO = "path2";

    explicit ChainGameLayer(const ChainRules& rules);
    ~ChainGameLayer() override;
    const ChainRules& rules() const { return m_rules; }

    // ---- accessor pairs ----------------------------------------------------
    virtual int getStars() const { return m_stars; }
    virtual void setStars(int v) { m_stars = v; }
    virtual int getSpeedOne() const { return m_speedOne; }
    virtual void setSpeedOne(int v) { m_speedOne = v; }
    virtual int getSpeedTwo() const { return m_speedTwo; }
    virtual void setSpeedTwo(int v) { m_speedTwo = v; }
    virtual bool getIsRollIn() const { return m_isRollIn; }
    virtual void setIsRollIn(bool v) { m_isRollIn = v; }
    virtual bool getIsExitClosed() const { return m_isExitClosed; }
    virtual void setIsExitClosed(bool v) { m_isExitClosed = v; }
    virtual StatisticsData* getStatisticsData() const { return m_statisticsData.get(); }
    // Holds a reference on the new counters and drops the old one.
    virtual void setStatisticsData(StatisticsData* data) { m_statisticsData = data; }

    // ---- set-up ------------------------------------------------------------
    void initMap(Level* level);
    void initPath(const std::string& pathId, int reverse);
    void initParticleEffect();
    static void createAnimationCache(float factor);
    void initShooter(Level* level);
    void initBall();
    // What a mode does with a level it cannot play.
    virtual void initGameCantStartLayer() = 0;
    // The cannot-start warning with its back button, which the modes that
    // show one place at their own height under the warning.
    void showCantStartWarning(int backMenuOffsetY);
    // The warning's back button: shuts the services down and ends the app.
    void menuGoToMenuCallback(engine::Object* sender);
    void addBall(const std::string& track, Ball* ball);
    // Not called by the game: the level parameters of the set-up again, a
    // ball of the level colours.
    void initLevelParams(Level* level);
    Ball* createBallByProbalility(float x, float y);
    // The level colour draw: one draw 1..100 through the level's colour
    // ranges; colour 1 when nothing matches or the range names no colour.
    int drawLevelColor() const;

    // ---- what the play scene reads ----------------------------------------
    bool isCleared() const { return m_isCleared; }
    bool isFailed() const { return m_isFailed; }
    bool isFastFeed() const { return m_isFastFeed; }
    // False when the level could not start (no usable track or shooter).
    bool canStart() const { return m_pathManager.get() != nullptr; }
    int getScore() const { return m_score; }

    // ---- pause ---------------------------------------------------------------
    // Freezes the whole layer: callbacks, timers and actions of the layer
    // and all its children stop where they are. The scene's own pause steps
    // (stopSagaRollDriver, stopAllBallActions) run after this.
    void pausePlay();
    // Lets the frozen callbacks, timers and actions go on, and gives each
    // roll driver back the state it had at pausePlay (stopped if stopped,
    // same interval, no extra tick). Replaces startSagaRollDriver on resume.
    void resumePlay();
    bool isPlayPaused() const { return m_isPlayPaused; }
    // Whole seconds of the steady clock with paused time taken out: the
    // clock of the map stars' appearance and break, deaf to wall-clock
    // changes.
    int64_t getPlayClock() const;

    // ---- chain motion --------------------------------------------------------
    void ballRollIn(float dt);
    void startSagaRollDriver(const std::string& track);
    void stopSagaRollDriver(const std::string& track);
    // Unschedules the track's driver and, when runNow, ticks it once at once
    // with the interval as its time; then schedules it every interval
    // seconds. Every (re)start of a driver goes through here, so pausePlay
    // knows each driver's interval.
    void scheduleRollDriver(const std::string& track, float interval, bool runNow);
    void stopAllBallActions(const std::string& track);
    void ballRollDriverPathOne(float dt);
    void ballRollDriverPathTwo(float dt);
    void pushBallFromPath(const std::string& track, int index, int steps);
    void cheackPushCollisionPath(float dt);
    void addToBallAttracted(const std::string& track, Ball* ball);
    void attractPath(float dt);
    void goBackSomeStepsPath(float dt);
    void findNeedBackBall(const std::string& track, int index, int steps);
    void backSkillPathOne(float dt);
    void backSkillPathTwo(float dt);
    void restorePathOneSpeed(float dt);
    void restorePathTwoSpeed(float dt);
    void recoverPathOneSpeed(float dt);
    void recoverPathTwoSpeed(float dt);
    void PathOneRollOut(float dt);
    void PathTwoRollOut(float dt);
    void runMapExitAnimation(float dt);
    void spriteExitOpen(engine::Node* exit);
    void startBallRotateAnimation(Ball* ball);
    void startBallReverseRotateAnimation(Ball* ball);
    // Not called by the game: balls over all arrays of a map; a rotation.
    int getBallCount(const TrackBalls& map) const;
    void rotateBall(Ball* ball, float angle);
    // Balls on the tracks, with the balls moving into a chain counted on
    // their track (the clear and failed tests use these).
    int countTrackBalls(const std::string& track) const;
    int countAllTrackBalls() const;

    // ---- shooter and shot ----------------------------------------------------
    void rotateShooter(float x, float y);
    bool isClickShooterBottom(int x, int y) const;
    void swapBall();
    void switchBubbleCallback();
    void clickOtherShooter(int x, int y);
    void changeShooterPosition(float x, float y);
    void shoot(float x, float y);
    void shootingAction(engine::Node* sender);
    void shootedAction(engine::Node* sender);
    Ball* randomBall(float x, float y);
    void shootBall(float dt);
    // The first accepted hit in track-name and chain order; empty for none.
    std::optional<PathFlagPoint> cheackcollision(Ball* shot);
    int getInsertBallPosition(Ball* shot, const PathFlagPoint& hit);
    // side 1: ahead of the hit ball (toward the exit), 2: behind it.
    void insertBall(Ball* shot, const PathFlagPoint& hit, int side);
    void motionFinished(engine::Node* ball);
    // Not called by the game: the trail and star burst of a colour, and the
    // hand-over to the next ball of a shot.
    engine::ParticleSystem* getShootParticle(int colour) const;
    engine::ParticleSystem* getClearParticle(int colour) const;
    void shootCallback();

    // ---- matching, popups, map stars, level end, track lines ---------------
    // The run check after a ball came to rest in a chain: removes a run of
    // three or more; the length of the run list (0 for no such ball).
    int clearCheack(const std::string& track, int index, bool allowClear);
    void showLaser(engine::Sprite* beam);
    void removeLaserFinish(engine::Node* beam);
    // A flying "+points" text from position to the HUD's score label.
    void showScore(const int& points, const engine::Vec2& position);
    void checkStar(float dt);
    void collision(float dt);
    // The chains have rolled out and the tracks are empty: the mode's loss.
    virtual void exitFinished(engine::Node* sender) = 0;
    void showRestScore();
    // The remaining-score show has ended: the mode reports its clear.
    virtual void showRestScoreCallback() = 0;
    virtual void saveStatisticsData();

    // ---- matching, skills and scoring (ChainGameLayerMatch.cpp) ------------
    // Removes a run list whose first ball stands at startIndex: scores it,
    // counts links and combos, closes the gap it leaves and fires the skills
    // of its balls.
    void clearBall(const std::string& track, int startIndex, BallArray* run);
    // The ball explodes and leaves its chain.
    void removeJumpBubble(const std::string& track, Ball* ball);
    void deleJumpFinsihed(engine::Node* ball);
    // Whether a ball of the list has the skill; the back and bomb tests also
    // raise their skill flags.
    bool hasStopBall(BallArray* run);
    bool hasBackBall(BallArray* run);
    bool hasBombBall(BallArray* run);
    bool hasSlowlyBall(BallArray* run);
    bool hasLaserBall(BallArray* run);
    bool hasColorBall(BallArray* run);
    void stopSkill(const std::string& track);
    void slowSkill(const std::string& track);
    // The blast around the gap at startIndex (the position is not used).
    void bombSkill(const std::string& track, const engine::Vec2& position, int startIndex);
    void removeLaserArray(BallArray* hits);
    void showLaserScore(engine::Sprite* praise, int hits);
    void spmFinishedByShowLaserScore(engine::Node* praise);
    // The hit of a flying laser ball (the game's laser ball does not fly).
    void laserSkill(const PathFlagPoint& hit, Ball* laserBall);
    // Not called by the game: the chain ball at index; a ball's chain index.
    Ball* getBallFromIndex(const std::string& track, int index) const;
    int getPositionByObject(const std::string& track, Ball* ball) const;

    // ---- score texts and praise words (ChainGameLayerPopups.cpp) -----------
    void newShowWord(engine::Node* text);
    void spmFinishedByNewShowWord(engine::Node* text);
    void showLinkScore(const int& points, const engine::Vec2& position);
    void showCombScore(const int& points, const engine::Vec2& position);
    void showWord(engine::Node* text);
    void spmFinishedByShowWord(engine::Node* text);
    // Nothing for a null word.
    void showPraiseWord(engine::Sprite* word, const engine::Vec2& position);
    void spmFinishedByShowPraiseWord(engine::Node* word);
    // A "+points" text shown after delay that adds its points as it fades.
    engine::Node* showScoreDelay(const int& points, const engine::Vec2& position, float delay);
    void showWordDelay(engine::Node* text, float delay);
    void spriteVisible(engine::Node* text);
    void spmFinishedByShowWordDelay(engine::Node* text);
    // Not called by the game.
    void addScore(engine::Vec2 position, unsigned int points);
    void bubbleFllowerMoveFinished(engine::Node* node);
    // Points of score texts still on their way.
    int getPendingScore() const;
    // At the level's end: every pending text's points count now (the texts
    // go on showing), and texts made later count at once.
    void creditPendingScores();
    void initFullPathBgOnly2(const std::vector<engine::RefArray<KeyPoint>*>& keyPoints);
    // ---- track lines (ChainGameLayerTrackLines.cpp) --------------------------
    // The colour-set index of the map index (partly random).
    int getPathBgColorByMapIndex() const;
    // Draws line name of m_pathBgManager as one node at z 4.
    void drawFullPathBgQuickly(PathBgParams* params, const std::string& name, float width);
    // The colour text of a line name; the second track's sides are mirrored.
    // Unmirrored, each side of the second track takes its own side's colour.
    static std::string getBGLineColor(PathBgParams* params, const std::string& name, bool mirrored = true);
    // "r,g,b,a" as a colour; fewer than four parts give (0, 0, 0, 0).
    static engine::Color4F getColor4FByString(const std::string& text);
    // Older drawing, not called by the game.
    void initPathOnly(const std::string& name);
    void drawBGBizerPath(PathBgParams* params, const std::string& name, int width);
    void initFullPathBgOnly(PathManager* manager);
    void initFullPathBgOnly(const std::string& name);
    void drawFullPathBg(PathBgParams* params, const std::string& name, float width);
    // Hides every ball of the list (they stay children of the batch).
    void removeSpriteArray(BallArray* balls);

protected:
    friend struct ChainGameLayerTestAccess;

    // ---- hooks a mode fills ----------------------------------------------------
    // The per-frame level check's first step (map stars); nothing by default.
    virtual void updateMapStars() {}
    // A flying ball that hits a map star collects it: true when it did.
    virtual bool collectStarIfHit(Ball*) { return false; }
    // Map stars whose time is up break; nothing by default.
    virtual void breakExpiredStars() {}
    // The score changed by points (already added to m_score).
    virtual void onScoreAdded(long long) {}
    // No track is closing a gap any more: the link of the shot has ended.
    virtual void linkEnded() {}
    // The shot trail of a ball outside the seven colours.
    virtual engine::ParticleSystem* otherTrackParticle() const { return m_trackParticles[0]; }
    // The score reaches the HUD; position is where the points came from.
    virtual void reportScore(const engine::Vec2& position) = 0;
    // The HUD label flying score texts head for; null when there is none.
    virtual engine::Node* scoreLabel() const = 0;
    // The points of a removed run of n balls, of link n and of combo n.
    virtual int jumpScore(int n) const = 0;
    virtual int linkScore(int n) const = 0;
    virtual int comboScore(int n) const = 0;
    // Each ball a run or the laser beam removes, as it goes.
    virtual void countRemovedBall(Ball*) {}
    // m_combCount has been set (raised by a removal or reset).
    virtual void onComboChanged() {}
    // The cover pass of a frame has run, or was skipped.
    virtual void afterCoverPass() {}
    // The level's aim is met: no more balls are fed, and empty tracks clear
    // the level. The first mode's aim is the target score.
    virtual bool levelAimReached() const { return m_score >= m_levelScore; }
    // The aim as the cleared test of a level whose drivers a skill holds.
    virtual bool heldLevelAimReached() const { return levelAimReached(); }
    // The fast feed may run (on) or must stop (off).
    virtual bool fastFeedWanted() const { return m_score < m_levelScore; }
    // The cover depths of the balls; skipped with fewer than two in play.
    void coverPass();
    // A shot left the shooter (its counters are reset); nothing by default.
    virtual void onShotFired() {}
    // A run of count balls left the track (a blast and a chain reaction's
    // runs included; m_linkCount tells which removal of the shot it is).
    virtual void onRunRemoved(const std::string&, int) {}
    // A mode's create(level): the layer made and initialised, autoreleased,
    // then set up for the level; null when the engine layer cannot be made.
    template <class ModeLayer>
    static ModeLayer* createFor(Level* level) {
        auto* layer = new ModeLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        layer->initWithLevel(level);
        return layer;
    }
    // The ball batch and the particle batch of a level; false, with the
    // mode's cannot-start step, when the ball sheet is missing.
    bool initBatches(Level* level);
    // The schedules of a level that has started, in the mode's order.
    void schedulePlayCallbacks();
    // The map, then the tracks; a level without a shooter point gets the
    // mode's cannot-start step in place of the tracks.
    void layTracks(Level* level);
    // The level the scene opened, as the log lines name it: a level file
    // that did not read has no id of its own. By default the level's id.
    virtual std::string openedLevelName(Level* level) const;
    // The level's pieces once its tracks are laid: its numbers, the
    // particles, the shooter and the current and next balls.
    void initPlayPieces(Level* level);
    // The mode's HUD at the origin over the layer's own children at z 5;
    // nothing for null.
    void addHud(engine::Layer* hud);
    // Play begins: fresh play counters and the schedules.
    void startPlay();
    // The chains rolled out: the level is lost, once, unless it is cleared.
    void loseOnce();
    // The remaining-score show ended: pending points count, then the relay
    // reports the clear, unless it serves a newer layer by now.
    template <class Relay>
    void reportClear(Relay* relay) {
        creditPendingScores();
        if (servesThis(relay->m_gameLayer)) relay->levelCleared();
    }
    // Whether the relay's layer slot is empty or this layer; logged when not.
    bool servesThis(const ChainGameLayer* slot) const;
    // A shot ball took a map star: the star sound, the ball's trail stops
    // and its colour's burst goes off at the star.
    void starTaken(Ball* ball, const engine::Node* star);
    // A node's box from its position and content size (anchor at the centre).
    static engine::Rect boxOf(const engine::Node* node);

    // Track helpers shared by the mechanisms.
    Path* trackOf(const std::string& track) const;
    // Point count of the track; 0 when there is none.
    int trackLength(const std::string& track) const;
    BallArray* chainOf(const std::string& track) const;
    // Position of track point index; the origin outside the track.
    engine::Vec2 pointAt(const std::string& track, int index) const;
    // The shooter's position (P).
    engine::Vec2 shooterPosition() const;
    // Places a ball on the aim line: sprite and logical position.
    void placeOnAim(Ball* ball, float distance);
    void rollDriverTick(const std::string& track);
    // The room push of the track's pair [moving ball, ball ahead]: the
    // group from the ball ahead moves until the moving ball's sprite is two
    // spacings from it.
    void makeRoomForInsertion(const std::string& track);
    bool rollInTrack(const std::string& track);
    void endRollIn();
    void rollOutTrack(const std::string& track, int step, engine::Sprite* exit);
    // One flight step of one ball: false when the ball left the flight.
    enum class FlightResult { Flying, Gone, Hidden, StarCollected };
    FlightResult flightStep(Ball* ball, float dt);
    // The flight step of a laser ball that flies on after its beam.
    FlightResult laserFlightStep(Ball* ball, float dt);
    void replaceVanishedCurrentBall();
    int drawBoardColor();
    void rebuildBoardColors();
    engine::ParticleSystem* trackParticleOf(int colour) const;
    void startTrail(Ball* ball);
    void stopTrail(Ball* ball);

    // ---- fields ----------------------------------------------------------------
    const ChainRules& m_rules;
    int m_stars = 0;
    int m_speedOne = 0;
    int m_speedTwo = 0;
    bool m_isRollIn = true;
    bool m_isExitClosed = false;
    engine::Ptr<StatisticsData> m_statisticsData;
    std::vector<int> m_npcUpIndexes;
    std::vector<int> m_npcDownIndexes;
    int m_mapIndex = 1;
    Level* m_level = nullptr;
    // The chain hit of the laser ball now in flight.
    std::optional<PathFlagPoint> m_laserFlagPoint;
    engine::SpriteBatchNode* m_ballBatch = nullptr;
    engine::ParticleBatchNode* m_particleBatch = nullptr;
    float m_shooterAngle;
    float m_nextBallScale = 0.55f;
    engine::Sprite* m_shooter = nullptr;
    engine::Sprite* m_exitOne = nullptr;
    engine::Sprite* m_exitTwo = nullptr;
    int m_rollInCount = 10;
    engine::ParticleSystem* m_ringParticle = nullptr;
    // Indexed by colour - 1 (colours 1 to 7).
    std::array<engine::ParticleSystem*, 7> m_ringParticles{};
    std::array<engine::ParticleSystem*, 7> m_trackParticles{};
    engine::ParticleSystem* m_laserParticle = nullptr;
    Ball* m_currentBall = nullptr;
    Ball* m_nextBall = nullptr;
    // The hidden laser ball of the beam on screen, where the laser ball does
    // not fly; removeLaserFinish takes it out of the batch.
    engine::Ptr<Ball> m_laserBall;
    engine::Ptr<engine::RefArray<BubbleProbability>> m_bubbleProbability;
    engine::Ptr<engine::RefArray<SkillProbability>> m_skillProbability;
    std::set<int> m_boardColors;
    bool m_isFastFeed = false;
    bool m_isCleared = false;
    bool m_isFailed = false;
    bool m_isShotCleared = false;
    bool m_isLaserFlying = false;
    bool m_isExitOneOpen = false;
    bool m_isExitTwoOpen = false;
    bool m_isShotLocked = false;
    bool m_isSwapping = false;
    bool m_isLaserShowing = false;
    int m_backSteps = -1;
    int m_shotRemoved = 0;
    int m_laserRemoved = 0;
    int m_combCount = 0;
    int m_linkCount = 0;
    TrackBalls m_pathBalls;
    TrackBalls m_pushPairs;
    TrackBalls m_attractedBalls;
    std::map<std::string, int> m_backIndexes;
    std::map<std::string, int> m_pathSteps;
    engine::Ptr<BallArray> m_shootBalls;
    engine::Ptr<PathManager> m_pathManager;
    engine::Vec2 m_startPointOne;
    engine::Vec2 m_startPointTwo;
    int m_restIndexOne = 0;
    int m_restLengthOne = 0;
    int m_restIndexTwo = 0;
    int m_restLengthTwo = 0;
    int m_levelScore = 0;
    bool m_isBackSkill = false;
    bool m_isStopSkill = false;
    bool m_isSlowSkill = false;
    bool m_isLaserSkill = false;
    bool m_hasSkillBall = false;
    bool m_isBombSkill = false;
    bool m_isRollOut = false;
    int m_score = 0;
    int m_backSkillTicksOne = 200;
    int m_backSkillTicksTwo = 200;
    int m_ballSpacing;
    int m_startIndex = 0;
    engine::Vec2 m_laserHitPosition;
    bool m_isSingleTexture = false;
    engine::Ptr<PathBgManager> m_pathBgManager;
    int m_feedSpacing;
    // Track-line causes already logged (one line each per level).
    unsigned m_trackLineFaults = 0;
    // The colour set at index, or null (logged once).
    PathBgParams* trackLineColourSet(int index);
    void logTrackLineFault(unsigned cause, const char* what, const std::string& detail);

    // ---- bookkeeping of this implementation ------------------------------------
    // Matching, score texts, map stars and the level's end.
    void addToScore(long long points);
    void holdScore(engine::Node* text, int points);
    // Adds the text's points when they are still pending.
    bool releaseScore(engine::Node* text);
    void armSkillEnd(const std::string& track, bool stop);
    // The end of a stop (stopEnded) or slow skill on the track: restarts its
    // driver, once a frame.
    void endSpeedSkill(const std::string& track, bool stopEnded);
    // Frame in which a skill's end last restarted each track's driver.
    std::map<std::string, uint64_t> m_skillEndFrames;
    void updateFastFeed();
    struct PendingScore {
        engine::Ptr<engine::Node> text;
        int points;
    };
    std::vector<PendingScore> m_pendingScores;
    bool m_isScoreSettled = false;
    bool m_isExitQueued = false;
    bool m_isRestScoreShown = false;
    bool m_isStatisticsSaved = false;
    // Balls in their insert move, until motionFinished.
    engine::Ptr<BallArray> m_insertingBalls;
    // Tracks whose roll-in ended (a short track ends early).
    std::set<std::string> m_rollInDone;
    // Interval of each roll driver's last schedule, by track.
    std::map<std::string, float> m_driverIntervals;
    // At pausePlay: which drivers were scheduled.
    std::map<std::string, bool> m_driverWasRunning;
    bool m_isPlayPaused = false;
    int64_t m_pausedAt = 0;
    int64_t m_pausedSeconds = 0;
};
