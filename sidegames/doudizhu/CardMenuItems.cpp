/*
 * Builds menu buttons from picture files or sprite frames and places pictures on a parent node.
 * Both button builders load their two pictures and pass them to tinted, which replaces a null one
 * by an empty sprite before the item is made.
 */
#include "sidegames/doudizhu/CardMenuItems.h"

#include "engine/scene/Sprite.h"

namespace {

engine::MenuItemSprite* tinted(engine::Sprite* normal, engine::Sprite* disabled, engine::MenuItem::Callback callback) {
    // A missing picture still gives an item (an empty one), so the table
    // keeps its menus.
    if (!normal) normal = engine::Sprite::create();
    if (!disabled) disabled = engine::Sprite::create();
    return engine::MenuItemSprite::createWithTintedSelection(normal, disabled, std::move(callback));
}

}  // namespace

engine::MenuItemSprite* customMenuItem(const std::string& normalFile, const std::string& disabledFile,
                                       engine::MenuItem::Callback callback) {
    return tinted(engine::Sprite::create(normalFile), engine::Sprite::create(disabledFile), std::move(callback));
}

engine::MenuItemSprite* customMenuItemWithSpriteFrameName(const std::string& normalFrame,
                                                          const std::string& disabledFrame,
                                                          engine::MenuItem::Callback callback) {
    return tinted(engine::Sprite::createWithSpriteFrameName(normalFrame),
                  engine::Sprite::createWithSpriteFrameName(disabledFrame), std::move(callback));
}

engine::Sprite* placeChild(engine::Node* parent, engine::Sprite* sprite, float x, float y, int z, float scale) {
    // Null returns before parent is touched, so a caller can pass a create call straight in and
    // test the result once.
    if (!sprite) return nullptr;
    sprite->setPosition(x, y);
    sprite->setScale(scale);
    // Position and scale are already set when the sprite joins the parent.
    parent->addChild(sprite, z);
    return sprite;
}
