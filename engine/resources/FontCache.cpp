/*
 * Loads each bitmap font once, parses its text and gives a texture to each page that names an
 * image. The map is keyed by the resolved path, so two spellings of one file share a font. A font
 * enters the map only after its pages are set, so a failed load is tried again on the next call.
 */
#include "engine/resources/FontCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/TextureCache.h"

namespace engine {

FontCache::FontCache(TextureCache& textures, Files& files) : m_textures(textures), m_files(files) {}

FontCache::~FontCache() = default;

BitmapFont* FontCache::bitmapFont(const std::string& path) {
    std::string full = m_files.fullPath(path);
    const std::string& key = full.empty() ? path : full;
    if (BitmapFont* cached = m_fonts.find(key)) return cached;

    std::vector<uint8_t> data;
    if (full.empty() || !m_files.readData(full, data)) {
        log("FontCache: cannot read font %s", path.c_str());
        return nullptr;
    }
    BitmapFont* font = BitmapFont::parse(std::string(data.begin(), data.end()), path);
    if (!font) {
        log("FontCache: no glyphs in font %s", path.c_str());
        return nullptr;
    }
    // The folder comes from path as given, not from full: "fonts/a.fnt" with page "a.png" asks for
    // "fonts/a.png".
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (int page = 0; page < font->pageCount(); ++page) {
        const std::string& file = font->pageFile(page);
        if (file.empty()) continue;
        font->setTexture(page, m_textures.addImage(file.front() == '/' ? file : folder + file));
    }
    m_fonts.insert(key, font);
    return font;
}

void FontCache::removeAll() { m_fonts.removeAll(); }

}  // namespace engine
