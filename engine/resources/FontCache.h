#pragma once
// Bitmap fonts by path, with their page textures from the texture cache.
#include <string>

#include "engine/base/RefMap.h"
#include "engine/resources/BitmapFont.h"

namespace engine {

class Files;
class TextureCache;

class FontCache {
public:
    FontCache(TextureCache& textures, Files& files);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font in the .fnt file at path, loaded once. Null and one log line
    // when the file is missing or has no glyphs. Page images are looked up
    // next to the .fnt; a missing one leaves that page's texture null.
    BitmapFont* bitmapFont(const std::string& path);
    void removeAll();
    int count() const { return m_fonts.count(); }

private:
    TextureCache& m_textures;
    Files& m_files;
    RefMap<BitmapFont> m_fonts;
};

}  // namespace engine
