#pragma once
// Actions change a node over time. The action manager steps every running
// action once per frame, after the scheduled callbacks.
//
// An interval action's first step calls update(0) and uses no time; each
// later step adds the frame time, and update(1) comes exactly once, at the
// end. Game actions subclass IntervalAction: initWithDuration(), then
// override startWithTarget() and update().
//
// Composites (Sequence, Spawn, Repeat, eases) drive their steps through
// update(t) alone; they never call a step's step(). Factories, clone() and
// reverse() give autoreleased objects.
#include "engine/base/Object.h"

namespace engine {

class Node;

// Time comparisons allow this much slack (seconds), so frame times summed in
// floating point still end an action on the frame where it is due.
constexpr double kActionTimeEpsilon = 1e-5;

// Linear blend that gives exactly a at t = 0 and exactly b at t = 1.
inline float blendValue(float a, float b, float t) { return a * (1.f - t) + b * t; }

class Action : public Object {
public:
    static constexpr int INVALID_TAG = -1;

    // Binds the action to the node it runs on.
    virtual void startWithTarget(Node* target);
    // Unbinds it; a stopped action never steps again.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by the frame time.
    virtual void step(float dt);
    // t runs from 0 to 1.
    virtual void update(float t);

    // A fresh copy, not started. Actions that cannot be copied give null.
    virtual Action* clone() const;
    // The action that undoes this one; null where there is none.
    virtual Action* reverse() const;

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    // False while the target is being destroyed (its actions are stopped
    // from its destructor): stop() must not touch it then.
    bool isTargetAlive() const;
    // For composites, after running a step: true when the step stopped or
    // restarted this action (runId is m_runId from before the step), or took
    // the node out of the running, unpaused tree (removed, paused, its scene
    // replaced). The composite then goes no further in this frame.
    bool interruptedSince(unsigned runId) const;

    Node* m_target = nullptr;          // not owned
    Node* m_originalTarget = nullptr;  // not owned
    int m_tag = INVALID_TAG;
    // Changes on every start and stop: a composite compares it around a
    // step's update to notice that a call-back stopped or restarted it.
    unsigned m_runId = 0;
};

// An action with a duration in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    FiniteTimeAction* clone() const override { return nullptr; }
    FiniteTimeAction* reverse() const override { return nullptr; }
    // Composites: steps still to run after update(1), because a step took
    // the node out of the running tree on the way; another update(1), once
    // the node runs again, finishes them.
    virtual bool hasPendingSteps() const { return false; }

protected:
    float m_duration = 0.f;
};

class IntervalAction : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(m_elapsed); }
    IntervalAction* clone() const override { return nullptr; }
    IntervalAction* reverse() const override { return nullptr; }

protected:
    double m_elapsed = 0.0;  // double: thousands of summed frame times stay exact enough
    bool m_firstTick = true;
    bool m_done = false;
};

// Zero-time actions: the first step calls update(1) and they are done.
class InstantAction : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    InstantAction* clone() const override { return nullptr; }
    InstantAction* reverse() const override { return nullptr; }

protected:
    bool m_done = false;
};

}  // namespace engine
