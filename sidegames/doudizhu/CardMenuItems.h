#pragma once
// The card game's builders. Menu items: the normal picture, the same picture
// tinted (100, 100, 100) while pressed, and a picture of its own when
// disabled. Pictures: placed on a parent, a missing one skipped.
#include <string>

#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"

// Adds sprite to parent at (x, y), z and scale; null passes through.
engine::Sprite* placeChild(engine::Node* parent, engine::Sprite* sprite, float x, float y, int z, float scale = 1.f);

engine::MenuItemSprite* customMenuItem(const std::string& normalFile, const std::string& disabledFile,
                                       engine::MenuItem::Callback callback);
engine::MenuItemSprite* customMenuItemWithSpriteFrameName(const std::string& normalFrame,
                                                          const std::string& disabledFrame,
                                                          engine::MenuItem::Callback callback);
