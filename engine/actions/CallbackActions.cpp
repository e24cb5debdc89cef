/*
 * Runs a stored function once for each update() an action receives, with nothing, the node, or the
 * node and a data pointer as arguments. Cloning and reversing both build a new action around a
 * copy of the function.
 */
#include "engine/actions/CallbackActions.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

// Each call holds the action itself while the callee runs: whatever the
// callee stops or releases, the function object it runs in stays alive.

CallFunc* CallFunc::create(Function fn) {
    auto* action = new CallFunc();
    action->m_fn = std::move(fn);
    action->autorelease();
    return action;
}

void CallFunc::update(float) {
    // An empty function makes the step do nothing. No target is needed here, unlike in the two
    // forms below.
    if (!m_fn) return;
    Ptr<CallFunc> hold(this);
    m_fn();
}

CallFunc* CallFunc::clone() const { return create(m_fn); }

CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(Function fn) {
    auto* action = new CallFuncN();
    action->m_fn = std::move(fn);
    action->autorelease();
    return action;
}

void CallFuncN::update(float) {
    if (!m_fn || !m_target) return;
    Ptr<CallFuncN> hold(this);
    // The callee may stop this action, which sets m_target to null, so the node is held through a
    // local reference.
    Ptr<Node> node(m_target);
    m_fn(node.get());
}

CallFuncN* CallFuncN::clone() const { return create(m_fn); }

CallFuncN* CallFuncN::reverse() const { return clone(); }

CallFuncND* CallFuncND::create(Function fn, void* data) {
    auto* action = new CallFuncND();
    action->m_fn = std::move(fn);
    action->m_data = data;
    action->autorelease();
    return action;
}

void CallFuncND::update(float) {
    if (!m_fn || !m_target) return;
    Ptr<CallFuncND> hold(this);
    Ptr<Node> node(m_target);
    m_fn(node.get(), m_data);
}

// The copy carries the same data pointer, so what it points to must outlive every copy that may
// still run.
CallFuncND* CallFuncND::clone() const { return create(m_fn, m_data); }

CallFuncND* CallFuncND::reverse() const { return clone(); }

}  // namespace engine
