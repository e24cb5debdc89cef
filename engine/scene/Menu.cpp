/*
 * Tracks one touch from press to release and activates the item under it. touchBegan() claims the
 * touch and presses an item, touchMoved() shifts the pressed look as the finger moves, and
 * touchEnded() clears the tracking before it activates. Hit tests and the align methods share
 * items(), which lists the items in draw order.
 */
#include "engine/scene/Menu.h"

#include <algorithm>

#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/runtime/Touch.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    Director* director = Director::instance();
    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    setAnchorPoint({0.f, 0.f});
    setContentSize(visible);
    // With anchor (0,0), this puts the menu's origin at the centre: a visible area of 960 x 640 at
    // (0,0) gives (480, 320).
    setPosition(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    int z = 0;
    for (MenuItem* item : items) {
        // Rising z values put later items on top; a null entry uses up no value.
        if (item) addChild(item, z++);
    }
    // A repeated init keeps the existing listener, so touches aren't handled twice.
    if (!m_listener) {
        m_listener = TouchListener::create();
        m_listener->setSwallowTouches(true);
        m_listener->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
        m_listener->onTouchMoved = [this](Touch* t) { touchMoved(t); };
        m_listener->onTouchEnded = [this](Touch* t) { touchEnded(t); };
        m_listener->onTouchCancelled = [this](Touch* t) { touchCancelled(t); };
        Context::current().input().addTouchListener(m_listener.get(), this);
    }
    return true;
}

Menu::~Menu() = default;  // the node's destructor drops the listener

void Menu::onExit() {
    // A menu that leaves mid-touch would otherwise keep its item pressed and refuse new touches on
    // its return.
    endTracking();
    Node::onExit();
}

void Menu::setEnabled(bool on) {
    m_enabled = on;
    if (!on) endTracking();
}

std::vector<MenuItem*> Menu::items() {
    // Child order equals draw order only after sorting, and itemAt() relies on that.
    sortChildrenIfNeeded();
    std::vector<MenuItem*> out;
    for (Node* child : getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) out.push_back(item);
    }
    return out;
}

MenuItem* Menu::itemAt(const Vec2& worldPoint) {
    if (!m_enabled || !isVisibleInTree()) return nullptr;
    const std::vector<MenuItem*> all = items();
    // Later in draw order is on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        MenuItem* item = *it;
        if (!item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(item->convertToNodeSpace(worldPoint))) return item;
    }
    return nullptr;
}

bool Menu::tracks(const Touch* touch) const { return m_tracking && touch->getId() == m_touchId; }

void Menu::endTracking() {
    m_tracking = false;
    // The state is cleared before unselected() runs, and the local pointer holds the item through
    // that call.
    Ptr<MenuItem> item = std::move(m_selected);
    m_selected = nullptr;
    if (item) item->unselected();
}

bool Menu::touchBegan(Touch* touch) {
    // A second finger is refused while the first is tracked, so it can't take over the pressed
    // item.
    if (m_tracking || !m_enabled || !isRunning()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    m_tracking = true;
    m_touchId = touch->getId();
    m_selected = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracks(touch)) return;
    MenuItem* item = itemAt(touch->getLocation());
    if (item == m_selected.get()) return;
    // Off all items the selection is null but tracking goes on, so sliding from A to empty space
    // and then to B presses B.
    Ptr<MenuItem> old = std::move(m_selected);
    m_selected = item;
    if (old) old->unselected();
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracks(touch)) return;
    // Holds on the menu and the item keep both alive while the callback runs.
    Ptr<Menu> hold(this);
    Ptr<MenuItem> item = m_selected;
    // Tests the lift point again, since the finger may have left the item without a move event.
    // The null check matters too: with no selection and no hit, both sides would compare equal.
    const bool onIt = item && itemAt(touch->getLocation()) == item.get();
    endTracking();
    // Last: the callback may remove the menu or replace the scene.
    if (onIt) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (tracks(touch)) endTracking();
}

void Menu::alignItemsVertically(float padding) {
    const std::vector<MenuItem*> all = items();
    // Starting at minus one padding leaves gaps only between items. Two items 40 high with padding
    // 5 give 85, and are placed at y = 22.5 and -22.5.
    float height = -padding;
    for (MenuItem* item : all) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height * 0.5f;
    for (MenuItem* item : all) {
        const float h = item->getContentSize().height * item->getScaleY();
        // Positions go to slot centres, so the boxes line up as computed when an item's anchor is
        // in its middle.
        item->setPosition(0.f, y - h * 0.5f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    const std::vector<MenuItem*> all = items();
    float width = -padding;
    for (MenuItem* item : all) width += item->getContentSize().width * item->getScaleX() + padding;
    // Widths 30 and 50 with padding 10 total 90, so x starts at -45 and the items land at -30 and
    // 20.
    float x = -width * 0.5f;
    for (MenuItem* item : all) {
        const float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w * 0.5f, 0.f);
        x += w + padding;
    }
}

}  // namespace engine
