#pragma once
// The scene-graph node.
//
// Lifecycle, in the order the hooks run:
//   create()/init()          built and autoreleased; not running yet
//   onEnter()                the node joined a running tree (parent first,
//                            then its children); callbacks and actions that
//                            were started earlier begin with the next frame
//   onEnterTransitionDidFinish()  the scene's entering transition ended (or
//                            at once when there was none)
//   onExit()                 the node left the running tree (children first,
//                            then the node); its callbacks and actions wait
//   cleanup()                on removal with cleanup: stops actions and
//                            callbacks of the node and its subtree
//   ~Node()                  last reference gone: children released, any
//                            remaining callbacks, actions and listeners dropped
// Overrides must call the base hook.
//
// Children are drawn in z-order; equal z keeps insertion order. Children
// with z < 0 draw before the node itself. Walks over children (enter, exit,
// cleanup, drawing, input) use a snapshot, so a hook that changes the child
// list affects the next walk, never the current one.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ptr.h"

namespace engine {

class Action;
class Renderer;
class Scene;

class Node : public Object {
public:
    static constexpr int INVALID_TAG = -1;
    using Callback = std::function<void(float)>;

    static Node* create();
    Node();
    ~Node() override;

    virtual bool init();

    // --- lifecycle hooks ----------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    // Per-frame hook, called when scheduleUpdate() was asked for.
    virtual void update(float dt);

    bool isRunning() const { return m_running; }
    // Running, not paused, and no paused ancestor: callbacks and actions run.
    bool isActive() const;

    // --- tree -----------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int localZOrder);
    // The first child with the tag / name; null when there is none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const {
        compactChildren();
        return m_children;
    }
    int getChildrenCount() const { return static_cast<int>(m_children.size() - m_removedChildren); }
    Node* getParent() const { return m_parent; }
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    // --- properties -----------------------------------------------------------
    void setPosition(const Vec2& p) { m_position = p; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { m_position.x = x; }
    void setPositionY(float y) { m_position.y = y; }

    // Fraction of the content size that sits at the position.
    virtual void setAnchorPoint(const Vec2& a) { m_anchorPoint = a; }
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    // Unscaled size.
    virtual void setContentSize(const Size& s) { m_contentSize = s; }
    const Size& getContentSize() const { return m_contentSize; }

    void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScale(float sx, float sy) { m_scaleX = sx; m_scaleY = sy; }
    void setScaleX(float s) { m_scaleX = s; }
    void setScaleY(float s) { m_scaleY = s; }
    // The x scale; callers that scale separately read getScaleX/Y.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }

    // Degrees, clockwise positive.
    void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }

    int getLocalZOrder() const { return m_localZOrder; }
    void setLocalZOrder(int z);

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // Hidden nodes and their subtrees draw nothing and get no hits.
    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    // Visible, and every ancestor visible too.
    bool isVisibleInTree() const;

    // Opacity and colour cascade to children when the cascade switch is on
    // (labels, menus and menu items turn it on).
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    void setCascadeOpacityEnabled(bool on);
    void setCascadeColorEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Called by a parent whose displayed opacity/colour changed.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- transforms ---------------------------------------------------------
    // Node space (origin at the bottom-left of the content box) to the
    // parent's space: translate to position, rotate, scale, then shift by
    // the anchor.
    Transform2D nodeToParentTransform() const;
    Transform2D nodeToWorldTransform() const;
    Transform2D worldToNodeTransform() const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    // The content box in the parent's space (axis-aligned around a rotation).
    Rect getBoundingBox() const;

    // --- actions ------------------------------------------------------------
    // Runs the action on this node; it starts at once and steps from this
    // frame's action pass (or, if the node is not running, once it enters).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int runningActionCount() const;

    // --- callbacks ----------------------------------------------------------
    // Interval 0 = every frame with the frame time; otherwise once per whole
    // interval elapsed, with the interval as the time. The first call comes
    // in the frame after the registration. A callback keeps the slot of its
    // first registration across unschedule and schedule.
    template <class T>
    void schedule(void (T::*fn)(float), float interval = 0.f) {
        T* self = static_cast<T*>(this);
        scheduleCallback(keyOf(fn), [self, fn](float dt) { (self->*fn)(dt); }, interval, false);
    }
    template <class T>
    void scheduleOnce(void (T::*fn)(float), float delay) {
        T* self = static_cast<T*>(this);
        scheduleCallback(keyOf(fn), [self, fn](float dt) { (self->*fn)(dt); }, delay, true);
    }
    template <class T>
    void unschedule(void (T::*fn)(float)) { unscheduleCallback(keyOf(fn)); }
    // An unscheduled callback comes back with the time it had already
    // counted toward its next call (a paused clock goes on with its part of
    // an interval); false when it was never scheduled.
    template <class T>
    bool rescheduleKeepingTime(void (T::*fn)(float)) { return rescheduleCallback(keyOf(fn)); }
    template <class T>
    bool isScheduled(void (T::*fn)(float)) const { return isCallbackScheduled(keyOf(fn)); }

    void schedule(const std::string& key, Callback fn, float interval = 0.f);
    void scheduleOnce(const std::string& key, Callback fn, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void scheduleUpdate();
    void unscheduleUpdate();
    void unscheduleAllCallbacks();

    // Pauses callbacks and actions of this node and, through it, of its subtree.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // --- drawing ------------------------------------------------------------
    // Draws the subtree: children below z 0, this node, then the rest.
    virtual void visit(Renderer& renderer, const Transform2D& parentTransform);
    // A picture made once from this node and its children (an imprint, see
    // RenderTexture) shows them instead, so visit draws nothing here.
    void setDrawnByImprint(bool on) { m_drawnByImprint = on; }
    bool isDrawnByImprint() const { return m_drawnByImprint; }
    // Draws this node alone with the given world transform.
    virtual void draw(Renderer& renderer, const Transform2D& worldTransform);

    // Orders the children by z, then insertion (done before each walk).
    void sortChildrenIfNeeded();
    // A number that grows with every insertion; ties between equal z.
    unsigned getOrderOfArrival() const { return m_orderOfArrival; }

protected:
    void scheduleCallback(const std::string& key, Callback fn, float interval, bool once);
    void unscheduleCallback(const std::string& key);
    bool rescheduleCallback(const std::string& key);
    bool isCallbackScheduled(const std::string& key) const;

    // A stable key for a member callback: the bytes of the member pointer.
    template <class F>
    static std::string keyOf(F fn) {
        std::string key("m:", 2);
        key.append(reinterpret_cast<const char*>(&fn), sizeof(fn));
        return key;
    }

private:
    void insertChild(Node* child, int z);
    std::vector<Ptr<Node>> childSnapshot() const;
    // Closes the gaps removals leave and numbers the children again.
    void compactChildren() const;
    void numberChildren() const;

    Node* m_parent = nullptr;
    // Retained. A removal only empties its slot (found through the child's
    // m_childIndex), so clearing many children costs one pass, not one each;
    // every read of the list closes the gaps first.
    mutable std::vector<Node*> m_children;
    mutable size_t m_removedChildren = 0;
    mutable size_t m_childIndex = 0;  // this node's slot in its parent's list
    bool m_childrenDirty = false;
    bool m_drawnByImprint = false;
    // Kept by the action manager, so asking costs no lookup.
    friend class ActionManager;
    int m_actionCount = 0;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    int m_localZOrder = 0;
    unsigned m_orderOfArrival = 0;
    int m_tag = INVALID_TAG;
    std::string m_name;

    bool m_visible = true;
    bool m_running = false;
    bool m_paused = false;

    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_color;
    Color3B m_displayedColor;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
};

}  // namespace engine
