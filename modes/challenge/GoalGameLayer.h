#pragma once
// The chain engine of one Challenge level: the shared chain core with
// Challenge's numbers and hooks. The level sets goals (balls of given
// colours, chain reactions of given lengths, a combo) under a time or shot
// limit; the layer keeps the tally (PlayInfo), lets the HUD (GoalFrameLayer,
// through GoalSceneBridge) mark reached goals, reads completion from those
// marks, stops feeding once every goal is reached and loses the level when
// a limit is passed. Map stars come up as the goals progress.
//
// The implementation: GoalGameLayer.cpp (set-up, cannot-start, the level's
// end, the hooks), GoalGameLayerGoals.cpp (tally, limits, completion),
// GoalGameLayerStars.cpp (map stars); the mechanisms live in modes/chain/.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/base/Ptr.h"
#include "modes/chain/ChainGameLayer.h"
#include "modes/challenge/PlayInfo.h"

class GoalFrameLayer;

class GoalGameLayer : public ChainGameLayer {
public:
    // A layer for the level (kept alive by the caller's tree); a level that
    // cannot start still gives a layer showing the cannot-start warning
    // (canStart() false). Null when the layer or its tally cannot be made.
    static GoalGameLayer* create(Level* level);
    GoalGameLayer();
    ~GoalGameLayer() override;

    // ---- set-up ------------------------------------------------------------
    // False when the tally cannot be made.
    bool initWithLevel(Level* level);
    void initFrameLayer(Level* level);
    void initGameCantStartLayer() override;
    // "3 (level/challenge/3.dqv)": the stored current level and its file.
    std::string openedLevelName(Level* level) const override;
    // Not called by the game: the record and unlock of the cannot-start
    // path for an id.
    void jumpToNextLevel(int id);

    // ---- what the play scene reads ----------------------------------------
    PlayInfo* getPlayInfo() const { return m_playInfo.get(); }
    std::map<int, bool> getCollectStarMap() const { return m_collectStarMap; }
    bool isGoalCompleted() const { return m_isGoalCompleted; }
    GoalFrameLayer* getFrameLayer() const { return m_frameLayer; }

    // ---- tally, limits, completion (GoalGameLayerGoals.cpp) ----------------
    void addPlayinfoForBubbles(Ball* ball);
    void addPlayInfoForChains(int length);
    // Not called by the game: the tally's combo.
    void setPlayCombo(int n);
    // The one-second clock of a level with a time limit. Started again, it
    // goes on with the part of a second it had counted when it was stopped;
    // it never starts again once the level is cleared or lost.
    void registerGamePlayTiming();
    void removeGamePlayTiming();
    void gameTiming(float dt);
    // The level is lost: both chains roll out into their opened exits and
    // shots are refused. Once per level, and never once it is cleared.
    void gameLoser();
    int getGameGoalCount() const;
    // Not called by the game: the completion test; the flag alone.
    bool isCompletedGoal() const;
    void stopProductBubble() { m_isGoalCompleted = true; }
    // Not called by the game: the shot count of a launch.
    void statisticShootActions();

    // ---- map stars (GoalGameLayerStars.cpp) ----------------------------------
    void firstStarMoveFinished(engine::Node* star);
    void secondStarMoveFinished(engine::Node* star);
    void thirdStarMoveFinished(engine::Node* star);
    void starMoveFinished(engine::Node* star);
    void starBrokenMoveFinished(engine::Node* star);
    // Whole seconds of the clock map stars live by: a steady clock that
    // runs on while the level is paused. Tests may set their own.
    static void setStarClock(std::function<int64_t()> clock);
    static int64_t starClockSeconds();

    // ---- the level's end -------------------------------------------------------
    void exitFinished(engine::Node* sender) override;
    void showRestScoreCallback() override;
    // Stores nothing for a level that could not start.
    void saveStatisticsData() override;

protected:
    friend struct GoalGameLayerTestAccess;

    // ---- hooks ---------------------------------------------------------------------
    void updateMapStars() override;
    bool collectStarIfHit(Ball* ball) override;
    void breakExpiredStars() override;
    void reportScore(const engine::Vec2&) override {}
    engine::Node* scoreLabel() const override { return nullptr; }
    int jumpScore(int n) const override;
    int linkScore(int n) const override;
    int comboScore(int n) const override;
    void countRemovedBall(Ball* ball) override { addPlayinfoForBubbles(ball); }
    void onComboChanged() override;
    // Every shot counts against a shot limit, the laser's too.
    void onShotFired() override { statisticShootActions(); }
    // The finished chain reaction counts as a chain goal and shows its text.
    void linkEnded() override;
    void afterCoverPass() override;
    bool levelAimReached() const override { return m_isGoalCompleted || m_score >= m_levelScore; }
    bool heldLevelAimReached() const override { return m_isGoalCompleted; }
    bool fastFeedWanted() const override { return !m_isGoalCompleted; }

    void placeMapStar(int k);
    void recordCannotStart();

    // ---- fields ----------------------------------------------------------------
    GoalFrameLayer* m_frameLayer = nullptr;
    engine::Ptr<PlayInfo> m_playInfo;
    bool m_isGoalCompleted = false;
    bool m_isLoserDone = false;
    bool m_noGoalsLogged = false;
    std::vector<engine::Vec2> m_starPoints;
    // Entry k - 1 for map star k (1 to 3).
    std::array<bool, 3> m_starDone{};
    std::map<int, bool> m_collectStarMap;
    std::array<engine::Sprite*, 3> m_starSprites{};
    // The grey star slots of the HUD row: first, second, third.
    std::array<engine::Sprite*, 3> m_starSlots{};
    std::array<int64_t, 3> m_starShownAt{};
    std::array<bool, 3> m_starReady{};
};
