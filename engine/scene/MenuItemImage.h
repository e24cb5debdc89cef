#pragma once
// A sprite menu item whose images are sprites made from texture files. A
// file that cannot be loaded fails the item: the sprite logs the file and
// create returns null.
#include <string>

#include "engine/scene/MenuItemSprite.h"

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, T* target,
                                 void (T::*fn)(Object*)) {
        return create(normalFile, selectedFile, bind(target, fn));
    }
    template <class T>
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, T* target, void (T::*fn)(Object*)) {
        return create(normalFile, selectedFile, disabledFile, bind(target, fn));
    }

    // An empty disabled file means none.
    bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                       const std::string& disabledFile, Callback callback);
};

}  // namespace engine
