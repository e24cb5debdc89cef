/*
 * Holds the data of one level as plain values, lists and reference-counted arrays. A reader
 * creates a Level, sets the single values and appends list entries through the add methods; users
 * then take them back through the getters. The class checks no value and no order of calls, so
 * limits and validation rest with the reader. The add methods have no counterpart that clears, so
 * filling the same level twice joins the lists.
 */
#pragma once
// One level of any mode: background images, track file, roll speed, target
// score, par time, map covers and decorations, colour and skill draw
// ranges, shooter bases, map star points, and the Challenge limits and
// goals. The level task file reader fills it; the play layers read it.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "model/BubbleProbability.h"
#include "model/MapNPC.h"
#include "model/MapWidget.h"
#include "model/SkillProbability.h"
#include "model/TypeNums.h"

class Level : public engine::Object {
    // A new empty array the level holds alone (no trip through the pool).
    template <class T>
    static engine::Ptr<engine::RefArray<T>> ownArray() {
        // The count is 1 after new and 2 once the Ptr holds the array; release() brings it back to
        // 1. Without that call the array would outlive the level, and releasing before the Ptr
        // holds it would destroy it.
        engine::Ptr<engine::RefArray<T>> p(new engine::RefArray<T>());
        p->release();
        return p;
    }

public:
    Level() = default;

    virtual bool init();

    virtual int getId() const { return m_id; }
    virtual void setId(int v) { m_id = v; }
    virtual std::string getPathId() const { return m_pathId; }
    virtual void setPathId(const std::string& v) { m_pathId = v; }
    virtual int getLevelScore() const { return m_levelScore; }
    virtual void setLevelScore(int v) { m_levelScore = v; }
    virtual int getNormalTime() const { return m_normalTime; }
    virtual void setNormalTime(int v) { m_normalTime = v; }
    virtual int getSpeed() const { return m_speed; }
    virtual void setSpeed(int v) { m_speed = v; }
    virtual int getReverse() const { return m_reverse; }
    virtual void setReverse(int v) { m_reverse = v; }
    // The array getters lend the level's own array: a change made through the pointer changes the
    // level, and a caller that outlives the level must retain what it keeps.
    virtual engine::RefArray<MapNPC>* getMapNPC() const { return m_mapNPC.get(); }
    virtual engine::RefArray<MapWidget>* getMapWidget() const { return m_mapWidget.get(); }
    virtual engine::RefArray<BubbleProbability>* getBubbleProbability() const { return m_bubbleProbability.get(); }
    virtual engine::RefArray<SkillProbability>* getSkillProbability() const { return m_skillProbability.get(); }
    // Copies: changing them leaves the level as it is.
    virtual std::vector<engine::Vec2> getShooter() const { return m_shooter; }
    virtual std::vector<engine::Vec2> getStarsPoint() const { return m_starsPoint; }
    virtual int getMaxTime() const { return m_maxTime; }
    virtual void setMaxTime(int v) { m_maxTime = v; }
    virtual int getMaxShoots() const { return m_maxShoots; }
    virtual void setMaxShoots(int v) { m_maxShoots = v; }
    virtual int getCombGoal() const { return m_combGoal; }
    virtual void setCombGoal(int v) { m_combGoal = v; }
    virtual engine::RefArray<TypeNums>* getChainGoals() const { return m_chainGoals.get(); }
    virtual engine::RefArray<TypeNums>* getBubbleGoals() const { return m_bubbleGoals.get(); }

    void addTextures(const std::string& name) { textures.push_back(name); }
    void addShooterTextures(const std::string& name) { shooterTextures.push_back(name); }
    // The array must take its own reference here, since LevelFactoryRapid releases the object
    // right after adding it.
    void addMapNPC(MapNPC* npc) { m_mapNPC->append(npc); }
    void addMapWidget(MapWidget* widget) { m_mapWidget->append(widget); }
    void addShooter(const engine::Vec2& p) { m_shooter.push_back(p); }
    void addStarsPoint(const engine::Vec2& p) { m_starsPoint.push_back(p); }
    void addBubbleProbability(BubbleProbability* range) { m_bubbleProbability->append(range); }
    void addSkillProbability(SkillProbability* range) { m_skillProbability->append(range); }
    void addChainGoals(TypeNums* goal) { m_chainGoals->append(goal); }
    void addBubbleGoals(TypeNums* goal) { m_bubbleGoals->append(goal); }

    // Read directly by the play layers.
    std::vector<std::string> textures;
    // Neither level reader in LevelFactory or LevelFactoryRapid fills this list.
    std::vector<std::string> shooterTextures;

private:
    // These zeros and empty lists are what a caller sees when the task file could not be read, so
    // they must stay usable as a level without data.
    int m_id = 0;
    std::string m_pathId;
    int m_levelScore = 0;
    int m_normalTime = 0;
    int m_speed = 0;
    int m_reverse = 0;
    // Built with the object and never replaced, so the add methods use the arrays without a null
    // check and the getters return an empty array, not null, for a list the file lacks.
    engine::Ptr<engine::RefArray<MapNPC>> m_mapNPC{ownArray<MapNPC>()};
    engine::Ptr<engine::RefArray<MapWidget>> m_mapWidget{ownArray<MapWidget>()};
    engine::Ptr<engine::RefArray<BubbleProbability>> m_bubbleProbability{ownArray<BubbleProbability>()};
    engine::Ptr<engine::RefArray<SkillProbability>> m_skillProbability{ownArray<SkillProbability>()};
    std::vector<engine::Vec2> m_shooter;
    std::vector<engine::Vec2> m_starsPoint;
    int m_maxTime = 0;
    int m_maxShoots = 0;
    int m_combGoal = 0;
    engine::Ptr<engine::RefArray<TypeNums>> m_chainGoals{ownArray<TypeNums>()};
    engine::Ptr<engine::RefArray<TypeNums>> m_bubbleGoals{ownArray<TypeNums>()};
};
