#pragma once
// The record of a running Arcade game: a process-wide object made on first
// use and released by purgeArcadeSessionManager() at shut-down. Purging
// writes nothing: the stored session text keeps its value.
//
// It can write a level in play (level, score, counters, elapsed seconds,
// the shooter's two balls and every track's balls) as JSON text under
// "arcade_session" and read it back. The game itself only ever empties
// that text (clear) and keeps the elapsed seconds and the running scene;
// save and loadBalls define the format for a later resume.
//
// Session text, written compact in key order with a closing line feed:
//   {"comb_count":0,"current_ball":{"skill_type":0,"type":3},
//    "expend_time":12,"level_id":4,"map":[{"balls":[{"pos":230,
//    "positionX":120.0,"positionY":600.0,"skill_type":0,"type":2},...],
//    "pathType":"path1"}],"next_ball":{...},"score":870,"shoot_count":9}
// Each track's balls run lead ball first, the reverse of a play layer's
// arrays (newest ball at index 0).
#include <map>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"

class ArcadeScene;
class Ball;

template <class Shared>
class SharedSlot;

class ArcadeSessionManager : public engine::Object {
public:
    using BallArray = engine::RefArray<Ball>;
    using SessionPaths = std::map<std::string, engine::Ptr<BallArray>>;

    // The session, made with its creation values on first use (init is not
    // run).
    static ArcadeSessionManager* sharedArcadeSessionManager();
    // Releases the session and empties its slot; nothing happens when there
    // is none. Its held balls and arrays go with it.
    static void purgeArcadeSessionManager();
    // A scene that dies while the session still names it is forgotten.
    // Makes no session when there is none.
    static void sceneDestroyed(ArcadeScene* scene);

    ~ArcadeSessionManager() override;
    // Counters back to their creation values, balls and scene let go; the
    // track map stays.
    virtual bool init();
    virtual unsigned int getScoreFactor() const { return m_scoreFactor; }
    virtual void setScoreFactor(unsigned int factor) { m_scoreFactor = factor; }

    // Stores an empty session text (the key stays, empty).
    void clear();
    // Stores the session: the stored current Arcade level (copied into
    // m_levelId), the counters, both shooter balls and paths, each track's
    // balls lead first.
    void save(const SessionPaths& paths);
    // Reads the stored session into the fields and returns a copy of the
    // track map. An empty text resets the session; a text that is not a
    // JSON object resets it with one log line. Ball entries whose colour is
    // outside 1..8, whose skill is outside 0..6 or whose index is negative
    // are left out; so is a shooter ball with such values.
    SessionPaths loadBalls();
    void setCurrentBall(Ball* ball);
    void setNextBall(Ball* ball);
    // Counters to their creation values, both balls let go, the track map
    // emptied. The scene pointer stays.
    void reset();

    Ball* getCurrentBall() const { return m_currentBall.get(); }
    Ball* getNextBall() const { return m_nextBall.get(); }

    unsigned int m_scoreFactor = 1;
    int m_levelId = 1;
    unsigned int m_sessionScore = 0;
    int m_shootCount = 0;
    int m_combCount = 0;
    // Seconds already played in the level.
    int m_expendTime = 0;
    // The running play scene; not owned.
    ArcadeScene* m_sessionScene = nullptr;
    SessionPaths m_sessionPaths;

private:
    friend class SharedSlot<ArcadeSessionManager>;
    ArcadeSessionManager() = default;
    // Counters to their creation values, both balls let go.
    void resetCounters();

    engine::Ptr<Ball> m_currentBall;
    engine::Ptr<Ball> m_nextBall;
};
