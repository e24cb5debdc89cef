#pragma once
// A menu item that cycles through sub-items (an on/off pair, say): it shows
// the selected sub-item, and each activation moves to the next one and then
// calls back, so the callback reads the new index. Sub-items' own callbacks
// are not called.
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/scene/MenuItem.h"

namespace engine {

class MenuItemToggle : public MenuItem {
public:
    // Null entries are skipped; no item at all fails (logged, null).
    static MenuItemToggle* createWithItems(const std::vector<MenuItem*>& items, Callback callback);
    template <class T>
    static MenuItemToggle* createWithItems(const std::vector<MenuItem*>& items, T* target,
                                           void (T::*fn)(Object*)) {
        return createWithItems(items, bind(target, fn));
    }
    template <class... More>
    static MenuItemToggle* create(Callback callback, MenuItem* first, More*... more) {
        return createWithItems({first, static_cast<MenuItem*>(more)...}, std::move(callback));
    }

    bool initWithItems(const std::vector<MenuItem*>& items, Callback callback);

    // Appends a state; the first one added becomes the shown one.
    void addSubItem(MenuItem* item);
    int getSelectedIndex() const { return m_index; }
    // Out-of-range indices are ignored.
    void setSelectedIndex(int index);
    MenuItem* getSelectedItem() const;
    int getSubItemCount() const { return static_cast<int>(m_items.size()); }
    MenuItem* getSubItem(int index) const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

private:
    std::vector<Ptr<MenuItem>> m_items;
    int m_index = -1;
};

}  // namespace engine
