#include "core/ScreenParts.h"

#include <cstdarg>
#include <cstdio>

#include "core/BoundedFormat.h"
#include "core/Layout.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

engine::Sprite* ScreenParts::sprite(const std::string& frame) {
    return engine::Sprite::createWithSpriteFrameName(frame);
}

engine::Sprite* ScreenParts::addSprite(engine::Node* parent, const std::string& frame, float x, float y, int z) {
    if (!parent) return nullptr;
    engine::Sprite* s = sprite(frame);
    if (!s) return nullptr;
    s->setPosition(x, y);
    parent->addChild(s, z);
    return s;
}

engine::Sprite* ScreenParts::addCentred(engine::Node* parent, const std::string& frame, int z) {
    return addSprite(parent, frame, static_cast<float>(Layout::HALF_WIDTH), static_cast<float>(Layout::HALF_HEIGHT),
                     z);
}

engine::MenuItemSprite* ScreenParts::button(const std::string& normal, const std::string& selected,
                                            engine::MenuItem::Callback callback) {
    engine::Sprite* normalImage = sprite(normal);
    engine::Sprite* selectedImage = sprite(selected);
    if (!normalImage || !selectedImage) return nullptr;
    return engine::MenuItemSprite::create(normalImage, selectedImage, std::move(callback));
}

engine::MenuItemSprite* ScreenParts::addBackButton(engine::Node* parent, float x, float y,
                                                   engine::MenuItem::Callback callback) {
    engine::MenuItemSprite* back = button("back_normal.png", "back_selected.png", std::move(callback));
    if (!back || !parent) return nullptr;
    back->setPosition(x, y);
    engine::Menu* menu = engine::Menu::create(back);
    menu->setPosition(0.f, 0.f);
    parent->addChild(menu, 1);
    return back;
}

void ScreenParts::setButtonImages(engine::MenuItemSprite* item, const std::string& normal,
                                  const std::string& selected) {
    if (!item) return;
    if (engine::Sprite* image = sprite(normal)) item->setNormalImage(image);
    if (engine::Sprite* image = sprite(selected)) item->setSelectedImage(image);
}

engine::LabelBMFont* ScreenParts::label(const std::string& text, const std::string& font, engine::Node* parent,
                                        int z) {
    engine::LabelBMFont* l = engine::LabelBMFont::create(text, font);
    if (l && parent) parent->addChild(l, z);
    return l;
}

std::string ScreenParts::format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    std::string out = boundedFormatV(pattern, args);
    va_end(args);
    return out;
}
