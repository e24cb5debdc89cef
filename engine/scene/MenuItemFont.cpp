/*
 * Builds text items from one shared font name and size, which initWithString reads at the moment
 * it makes the label, so a later change to either leaves existing items as they are.
 */
#include "engine/scene/MenuItemFont.h"

#include "engine/scene/LabelTTF.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the name is ready even if another file's
// static initialiser sets it.
std::string& fontName() {
    static std::string name = "Arial";
    return name;
}
float& fontSize() {
    static float size = MenuItemFont::DEFAULT_FONT_SIZE;
    return size;
}
}  // namespace

void MenuItemFont::setFontName(const std::string& name) { fontName() = name; }
const std::string& MenuItemFont::getFontName() { return fontName(); }
void MenuItemFont::setFontSize(float size) { fontSize() = size; }
float MenuItemFont::getFontSize() { return fontSize(); }

MenuItemFont* MenuItemFont::create(const std::string& text, Callback callback) {
    auto* item = new MenuItemFont();
    if (!item->initWithString(text, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemFont::initWithString(const std::string& text, Callback callback) {
    // A null label is logged by the label item.
    return initWithLabel(LabelTTF::createWithSystemFont(text, fontName(), fontSize()), std::move(callback));
}

void MenuItemFont::setString(const std::string& text) {
    // setLabel may have put in a node that holds no text; then the string is dropped and getString
    // returns an empty one.
    if (auto* label = dynamic_cast<TextHolder*>(getLabel())) label->setString(text);
    updateSizeFromLabel();
}

std::string MenuItemFont::getString() const {
    auto* label = dynamic_cast<TextHolder*>(getLabel());
    return label ? label->getString() : std::string();
}

}  // namespace engine
