/*
 * Applies one change to the target in update, whatever time it is passed, and does nothing without
 * a target. The factories return autoreleased objects, so code that keeps one must hold its own
 * reference.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (m_target) m_target->setVisible(true);
}

Show* Show::clone() const { return create(); }

InstantAction* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (m_target) m_target->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

InstantAction* Hide::reverse() const { return Show::create(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->m_cleanup = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    if (!m_target) return;
    // Removal can drop the parent's reference to the node and, with cleanup, stop this action
    // while the call is still running. The local Ptr keeps the node alive until removeFromParent
    // returns; no member is touched after it.
    Ptr<Node> node(m_target);
    node->removeFromParent(m_cleanup);
}

RemoveSelf* RemoveSelf::clone() const { return create(m_cleanup); }

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->m_position = position;
    return autoreleased(action);
}

void Place::update(float) {
    if (m_target) m_target->setPosition(m_position);
}

Place* Place::clone() const { return create(m_position); }

}  // namespace engine
