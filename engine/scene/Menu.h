#pragma once
// A node that hands touches to its items.
//
// The menu's origin sits at its position (anchor (0,0)), so items are placed
// in the parent's space when the menu is at (0,0), and relative to the
// window centre at the menu's default place. Its swallowing listener claims
// a touch that begins on the top-most visible, enabled item (tested in the
// item's own space, so scale, rotation and anchor count); the item shows its
// pressed look while the finger is on it and is activated when the finger
// lifts there. A menu drawn above its layer is asked before the layer's own
// listener. One touch is tracked at a time.
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class Touch;
class TouchListener;

class Menu : public Node {
public:
    static constexpr float DEFAULT_PADDING = 5.f;

    static Menu* create();
    template <class... More>
    static Menu* create(MenuItem* first, More*... more) {
        return createWithArray({first, static_cast<MenuItem*>(more)...});
    }
    // Null entries are skipped.
    static Menu* createWithArray(const std::vector<MenuItem*>& items);

    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void onExit() override;

    // A disabled menu claims nothing.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // Stacks the items top to bottom (left to right) around the menu's
    // origin, with the padding between their scaled boxes.
    void alignItemsVertically(float padding = DEFAULT_PADDING);
    void alignItemsHorizontally(float padding = DEFAULT_PADDING);

    // The top-most visible, enabled item under a point in world space.
    MenuItem* itemAt(const Vec2& worldPoint);

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    bool tracks(const Touch* touch) const;
    void endTracking();  // drops the tracked touch, unselecting its item
    std::vector<MenuItem*> items();

    Ptr<TouchListener> m_listener;
    Ptr<MenuItem> m_selected;
    bool m_enabled = true;
    bool m_tracking = false;
    int m_touchId = 0;
};

}  // namespace engine
