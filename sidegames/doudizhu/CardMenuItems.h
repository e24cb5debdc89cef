#pragma once
// The card game's menu items: the normal picture, the same picture tinted
// (100, 100, 100) while pressed, and a picture of its own when disabled.
#include <string>

#include "engine/scene/MenuItem.h"
#include "engine/scene/MenuItemSprite.h"

engine::MenuItemSprite* customMenuItem(const std::string& normalFile, const std::string& disabledFile,
                                       engine::MenuItem::Callback callback);
engine::MenuItemSprite* customMenuItemWithSpriteFrameName(const std::string& normalFrame,
                                                          const std::string& disabledFrame,
                                                          engine::MenuItem::Callback callback);
