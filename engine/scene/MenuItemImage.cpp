/*
 * Turns two or three file names into sprites and passes them to the sprite item, which adopts them
 * as children and switches between them.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    // The empty name stands for "no disabled image" all the way down to initWithFiles.
    return create(normalFile, selectedFile, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    auto* item = new MenuItemImage();
    if (!item->initWithFiles(normalFile, selectedFile, disabledFile, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Callback callback) {
    // Each sprite logs its own missing file; no second line here.
    Sprite* normal = Sprite::create(normalFile);
    Sprite* selected = Sprite::create(selectedFile);
    // A null here has two meanings: no name was given, which is fine, or the named file failed,
    // which the next check tells apart by looking at the name again.
    Sprite* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    if (!normal || !selected || (!disabledFile.empty() && !disabled)) return false;
    return initWithImages(normal, selected, disabled, std::move(callback));
}

}  // namespace engine
