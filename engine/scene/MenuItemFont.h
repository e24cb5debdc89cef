#pragma once
// A text menu item in the default menu font: a system-font TTF label of the
// font name and size that are current when the item is made.
#include <string>

#include "engine/scene/MenuItemLabel.h"

namespace engine {

class MenuItemFont : public MenuItemLabel {
public:
    static constexpr float DEFAULT_FONT_SIZE = 32.f;

    static MenuItemFont* create(const std::string& text, Callback callback = nullptr);
    template <class T>
    static MenuItemFont* create(const std::string& text, T* target, void (T::*fn)(Object*)) {
        return create(text, bind(target, fn));
    }
    bool initWithString(const std::string& text, Callback callback);

    // The default menu font, for items made from now on.
    static void setFontName(const std::string& name);
    static const std::string& getFontName();
    static void setFontSize(float size);
    static float getFontSize();

    // Changes the text; the tap box follows.
    void setString(const std::string& text);
    std::string getString() const;
};

}  // namespace engine
