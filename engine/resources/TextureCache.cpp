/*
 * Loads textures through Files and the backend and shares them by key. A file's texture is cached
 * under its resolved path, one made from memory under the caller's key as given, so lookups by
 * name try the raw string first and the resolved path second. A failed load leaves no entry, and
 * the next call tries again.
 */
#include "engine/resources/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"

namespace engine {

TextureCache::TextureCache(Backend& backend, Files& files) : m_backend(backend), m_files(files) {}

TextureCache::~TextureCache() = default;

std::string TextureCache::keyFor(const std::string& path) const {
    std::string full = m_files.fullPath(path);
    return full.empty() ? path : full;
}

Texture* TextureCache::addImage(const std::string& path) {
    std::string full = m_files.fullPath(path);
    if (!full.empty()) {
        if (Texture* cached = m_textures.find(full)) return cached;
    }
    Image image;
    std::vector<uint8_t> data;
    Texture* texture = nullptr;
    // Holds the reason to log if the load stops here; it is replaced once the bytes have been read
    // and the decoder can say more.
    const char* why = full.empty() ? "no such file" : "the file cannot be read";
    if (!full.empty() && m_files.readData(full, data)) {
        // A backend that draws nothing needs only the size; both reads refuse
        // the same pictures, so one is enough.
        const bool read = m_backend.wantsPixels() ? image.decode(data.data(), data.size())
                                                  : image.readSize(data.data(), data.size());
        why = image.fault() ? image.fault() : "no texture can be made of it";
        if (read) texture = Texture::create(m_backend, image, path);
    }
    if (!texture) {
        log("TextureCache: cannot load texture %s: %s", path.c_str(), why);
        return nullptr;
    }
    m_textures.insert(full, texture);
    return texture;
}

Texture* TextureCache::addImage(const Image& image, const std::string& key) {
    if (Texture* cached = m_textures.find(key)) return cached;
    Texture* texture = Texture::create(m_backend, image, key);
    if (!texture) {
        log("TextureCache: cannot load texture %s", key.c_str());
        return nullptr;
    }
    m_textures.insert(key, texture);
    return texture;
}

Texture* TextureCache::find(const std::string& path) const {
    if (Texture* t = m_textures.find(path)) return t;
    return m_textures.find(keyFor(path));
}

void TextureCache::removeTexture(Texture* texture) {
    if (!texture) return;
    // The search goes by pointer because a texture's name is the path as it was asked for, which
    // can differ from the resolved path it is cached under.
    for (const std::string& key : m_textures.keys()) {
        if (m_textures.find(key) == texture) m_textures.erase(key);
    }
}

void TextureCache::removeTextureForKey(const std::string& path) {
    if (m_textures.find(path)) {
        m_textures.erase(path);
        return;
    }
    m_textures.erase(keyFor(path));
}

void TextureCache::removeUnusedTextures() {
    for (const std::string& key : m_textures.keys()) {
        // The one remaining reference is the cache's own. A texture still waiting in an
        // autorelease pool counts higher and stays until a later call.
        if (m_textures.find(key)->referenceCount() == 1) m_textures.erase(key);
    }
    for (const std::string& key : m_kept.keys()) {
        if (m_kept.find(key)->referenceCount() == 1) m_kept.erase(key);
    }
}

void TextureCache::removeAll() {
    m_textures.removeAll();
    m_kept.removeAll();
}

}  // namespace engine
