/*
 * Implements the scene tree: child ownership, enter and exit hooks, inherited opacity and colour,
 * transforms and drawing. A parent retains each child, and the child points back with a plain
 * pointer. Removal only blanks the child's slot; compactChildren closes the gaps later and
 * renumbers, so a stored index stays right while hooks run. Reordering likewise just marks the
 * list, and visit sorts it before drawing. Actions and timed callbacks are passed to the current
 * Context's managers with the node as their target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Shared by all nodes and raised on each add or reorder, so siblings with equal z keep the order
// in which they were placed.
unsigned g_orderOfArrival = 0;
// Keys given to schedule get a "k:" prefix, so a caller's own "update" becomes "k:update" and
// cannot clash with this one.
const char* const kUpdateKey = "update";
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}  // namespace

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // A node may be destroyed when no Context is current; there are then no managers to tell.
    if (Context::hasCurrent()) {
        Context& ctx = Context::current();
        ctx.actions().removeAllActionsFromTarget(this);
        ctx.scheduler().removeTarget(this);
        ctx.input().removeListenersFor(this);
    }
    for (Node* child : m_children) {
        if (!child) continue;
        // A child with another owner outlives this node, so its back pointer is cleared before the
        // release.
        child->m_parent = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// Hooks may add or remove children while a walk is under way. The copied list stays fixed and its
// Ptr entries keep each child alive; callers check m_parent again where a child may have left
// meanwhile.
std::vector<Ptr<Node>> Node::childSnapshot() const {
    compactChildren();
    return std::vector<Ptr<Node>>(m_children.begin(), m_children.end());
}

void Node::compactChildren() const {
    if (m_removedChildren == 0) return;
    m_children.erase(std::remove(m_children.begin(), m_children.end(), nullptr), m_children.end());
    m_removedChildren = 0;
    // Closing the gaps shifts later children down, and removeChild finds a child by its stored
    // index.
    numberChildren();
}

// Reads through every slot, so the list must hold no blanked ones.
void Node::numberChildren() const {
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->m_childIndex = i;
}

void Node::onEnter() {
    // Set before the walk: a child added by a hook is then entered by insertChild at once, and the
    // m_running check below keeps a child from being entered twice.
    m_running = true;
    for (auto& child : childSnapshot()) {
        if (child->m_parent == this && !child->m_running) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    for (auto& child : childSnapshot()) {
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExit() {
    for (auto& child : childSnapshot()) {
        if (child->m_parent == this && child->m_running) child->onExit();
    }
    // Cleared after the children have left, so they exit before their parent stops running.
    m_running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    // Goes through the whole subtree, running or not.
    for (auto& child : childSnapshot()) child->cleanup();
}

void Node::update(float) {}

bool Node::isActive() const {
    if (!m_running) return false;
    // One paused ancestor is enough to make the node inactive, so pausing a layer holds for all
    // below it.
    for (const Node* n = this; n; n = n->m_parent) {
        if (n->m_paused) return false;
    }
    return true;
}

// --- tree -------------------------------------------------------------------

void Node::insertChild(Node* child, int z) {
    // Paired with the release in removeChild or in the destructor.
    child->retain();
    child->m_parent = this;
    child->m_localZOrder = z;
    child->m_orderOfArrival = ++g_orderOfArrival;
    child->m_childIndex = m_children.size();
    m_children.push_back(child);
    m_childrenDirty = true;
    // Brings the child in line with this node's current values, which were last handed down before
    // it was here.
    if (m_cascadeOpacity) child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColor) child->updateDisplayedColor(m_displayedColor);
    // A child added to a running parent gets both hooks at once; otherwise they come when the
    // parent itself enters.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this) return;
    if (child->m_parent) {
        log("Node: child already has a parent; not added");
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, localZOrder);
}

void Node::removeChild(Node* child, bool doCleanup) {
    // True while the child is still in this list at its stored index, found without a search. It
    // is asked twice because the hooks in between run code that can change the tree.
    auto holds = [this, child] {
        return child->m_parent == this && child->m_childIndex < m_children.size() &&
               m_children[child->m_childIndex] == child;
    };
    if (!child || !holds()) return;
    // The release at the end may drop the last reference, and the hooks might do so earlier.
    Ptr<Node> hold(child);
    if (child->m_running) child->onExit();
    if (doCleanup) child->cleanup();
    // The hooks may have removed it already, or moved it in the list.
    if (!holds()) return;
    // The slot is blanked, not erased, so the other children's indices stay valid.
    m_children[child->m_childIndex] = nullptr;
    ++m_removedChildren;
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool doCleanup) { removeChild(getChildByTag(tag), doCleanup); }

void Node::removeAllChildren(bool doCleanup) {
    for (auto& child : childSnapshot()) removeChild(child.get(), doCleanup);
}

void Node::removeFromParent(bool doCleanup) {
    if (m_parent) m_parent->removeChild(this, doCleanup);
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    child->m_localZOrder = localZOrder;
    // A new arrival number puts the child after its siblings of the same z, even when z itself
    // does not change.
    child->m_orderOfArrival = ++g_orderOfArrival;
    m_childrenDirty = true;
}

void Node::setLocalZOrder(int z) {
    if (m_parent) {
        // Goes through the parent so that its list is marked for sorting.
        m_parent->reorderChild(this, z);
    } else {
        m_localZOrder = z;
    }
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG finds nothing, even if a child carries it; removeChildByTag then passes on a
    // null, which removeChild ignores.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : getChildren()) {
        if (child->m_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : getChildren()) {
        if (child->m_name == name) return child;
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    // Null when the topmost node is not a Scene, as in a subtree that is not attached yet.
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::sortChildrenIfNeeded() {
    // Comes before the early return, since removals leave blanks without marking the list dirty,
    // and the comparison below reads through each pointer.
    compactChildren();
    if (!m_childrenDirty) return;
    std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder) return a->m_localZOrder < b->m_localZOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    numberChildren();
    m_childrenDirty = false;
}

// --- properties -------------------------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) return false;
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    uint8_t parentOpacity = 255;
    // Without a cascading parent the factor is 255, which leaves the node's own opacity as it is.
    if (m_parent && m_parent->m_cascadeOpacity) parentOpacity = m_parent->m_displayedOpacity;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is worked out as int, so it does not overflow, and the division rounds down: 128
    // under a parent at 128 gives 16384 / 255 = 64.
    m_displayedOpacity = static_cast<uint8_t>(m_opacity * parentOpacity / 255);
    if (m_cascadeOpacity) {
        for (Node* child : getChildren()) child->updateDisplayedOpacity(m_displayedOpacity);
    }
}

void Node::setColor(const Color3B& color) {
    m_color = color;
    Color3B parentColor = Color3B::WHITE;
    if (m_parent && m_parent->m_cascadeColor) parentColor = m_parent->m_displayedColor;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parent) {
    // Each channel is scaled on its own: 200 under a parent's 100 gives 20000 / 255 = 78.
    m_displayedColor = Color3B(static_cast<uint8_t>(m_color.r * parent.r / 255),
                               static_cast<uint8_t>(m_color.g * parent.g / 255),
                               static_cast<uint8_t>(m_color.b * parent.b / 255));
    if (m_cascadeColor) {
        for (Node* child : getChildren()) child->updateDisplayedColor(m_displayedColor);
    }
}

void Node::setCascadeOpacityEnabled(bool on) {
    m_cascadeOpacity = on;
    // Switching off passes 255, which returns the children to their own opacity.
    for (Node* child : getChildren()) child->updateDisplayedOpacity(on ? m_displayedOpacity : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    m_cascadeColor = on;
    for (Node* child : getChildren()) child->updateDisplayedColor(on ? m_displayedColor : Color3B::WHITE);
}

// --- transforms -------------------------------------------------------------

Transform2D Node::nodeToParentTransform() const {
    // Clockwise degrees in a y-up space are a negative mathematical angle.
    const float rad = -m_rotation * kDegToRad;
    const float c = std::cos(rad), s = std::sin(rad);
    Transform2D t;
    // The translation is chosen so that the anchor lands on m_position. With position (100, 100),
    // size 40 by 20, anchor (0.5, 0.5), scale 2 and no rotation, the anchor is (20, 10) and the
    // origin goes to (100 - 40, 100 - 20) = (60, 80).
    t.a = c * m_scaleX;
    t.b = s * m_scaleX;
    t.c = -s * m_scaleY;
    t.d = c * m_scaleY;
    const Vec2 anchor(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Transform2D Node::nodeToWorldTransform() const {
    Transform2D t = nodeToParentTransform();
    // Each parent is multiplied on the left, so a point passes through the node's own transform
    // first and the root's last.
    for (const Node* p = m_parent; p; p = p->m_parent) t = p->nodeToParentTransform() * t;
    return t;
}

Transform2D Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Vec2 Node::convertToWorldSpace(const Vec2& p) const { return nodeToWorldTransform().apply(p); }

Vec2 Node::convertToNodeSpace(const Vec2& p) const { return worldToNodeTransform().apply(p); }

Vec2 Node::convertToWorldSpaceAR(const Vec2& p) const {
    const Vec2 anchor(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
    // Takes p as measured from the anchor: (0, 0) in a 100 by 40 node anchored at its centre
    // becomes (50, 20) before conversion.
    return convertToWorldSpace(p + anchor);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& p) const {
    const Vec2 anchor(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
    return convertToNodeSpace(p) - anchor;
}

Rect Node::getBoundingBox() const {
    const Transform2D t = nodeToParentTransform();
    const Vec2 corners[4] = {t.apply({0.f, 0.f}), t.apply({m_contentSize.width, 0.f}),
                             t.apply({0.f, m_contentSize.height}),
                             t.apply({m_contentSize.width, m_contentSize.height})};
    // Rotation or a negative scale can make any corner the lowest or leftmost, so all four are
    // compared. The box is in the parent's space: 40 by 20 turned by 90 degrees comes out 20 wide
    // and 40 high.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Context::current().actions().addAction(action, this);
    return action;
}

void Node::stopAllActions() { Context::current().actions().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Context::current().actions().removeAction(action); }

void Node::stopActionByTag(int tag) { Context::current().actions().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return Context::current().actions().getActionByTag(tag, this); }

int Node::runningActionCount() const { return m_actionCount; }

// --- callbacks --------------------------------------------------------------

void Node::scheduleCallback(const std::string& key, Callback fn, float interval, bool once) {
    Context::current().scheduler().schedule(this, key, std::move(fn), interval, once);
}

void Node::unscheduleCallback(const std::string& key) { Context::current().scheduler().unschedule(this, key); }

bool Node::rescheduleCallback(const std::string& key) { return Context::current().scheduler().reschedule(this, key); }

bool Node::isCallbackScheduled(const std::string& key) const {
    return Context::current().scheduler().isScheduled(this, key);
}

void Node::schedule(const std::string& key, Callback fn, float interval) {
    scheduleCallback("k:" + key, std::move(fn), interval, false);
}

void Node::scheduleOnce(const std::string& key, Callback fn, float delay) {
    scheduleCallback("k:" + key, std::move(fn), delay, true);
}

void Node::unschedule(const std::string& key) { unscheduleCallback("k:" + key); }

bool Node::isScheduled(const std::string& key) const { return isCallbackScheduled("k:" + key); }

void Node::scheduleUpdate() {
    // The lambda holds a plain pointer to the node, which is why the destructor removes the node
    // from the scheduler.
    scheduleCallback(kUpdateKey, [this](float dt) { update(dt); }, 0.f, false);
}

void Node::unscheduleUpdate() { unscheduleCallback(kUpdateKey); }

void Node::unscheduleAllCallbacks() { Context::current().scheduler().unscheduleAll(this); }

// Just sets a flag; scheduled callbacks and actions stay registered, and isActive reports the
// pause.
void Node::pause() { m_paused = true; }

void Node::resume() { m_paused = false; }

// --- drawing ----------------------------------------------------------------

void Node::visit(Renderer& renderer, const Transform2D& parentTransform) {
    // Returning here skips the children too, so hiding a node hides its subtree.
    if (!m_visible || m_drawnByImprint) return;
    // Also closes the gaps left by removals, so the loops below can use each slot without a null
    // check.
    sortChildrenIfNeeded();
    const Transform2D world = parentTransform * nodeToParentTransform();
    // Drawing runs no game code, so the child list holds still here.
    size_t i = 0;
    // Children with negative z are drawn behind the node and the rest in front: z values -1, 0 and
    // 2 give child -1, the node, then 0 and 2. The shared index carries on where this loop stops,
    // which relies on the sorted order.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i) {
        m_children[i]->visit(renderer, world);
    }
    draw(renderer, world);
    for (; i < m_children.size(); ++i) m_children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Transform2D&) {}

}  // namespace engine
