#pragma once
// Textures by file path, decoded once and shared. The cache holds one
// reference to each; removing a texture only drops that reference, so
// sprites that still draw with it keep it alive.
#include <string>

#include "engine/base/RefMap.h"
#include "engine/resources/Texture.h"

namespace engine {

class Backend;
class Files;
class Image;

class TextureCache {
public:
    TextureCache(Backend& backend, Files& files);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for the file at path (found through Files); the same one
    // again for a path already loaded. Null and one log line on failure.
    Texture* addImage(const std::string& path);
    // A texture made from pixels in memory, cached under key; a key that is
    // already cached gives the cached texture and ignores image.
    Texture* addImage(const Image& image, const std::string& key);

    Texture* find(const std::string& path) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& path);
    // Drops textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAll();
    int count() const { return m_textures.count(); }

    // Data worked out from a level's files (its sampled tracks, say), kept
    // under a key as long as the textures are: removeUnusedTextures drops
    // what only this cache holds, removeAll drops everything.
    void keep(const std::string& key, Object* data) { m_kept.insert(key, data); }
    Object* kept(const std::string& key) const { return m_kept.find(key); }

private:
    // Files are cached under their resolved path, so two spellings of one
    // file share a texture.
    std::string keyFor(const std::string& path) const;

    Backend& m_backend;
    Files& m_files;
    RefMap<Texture> m_textures;
    RefMap<Object> m_kept;
};

}  // namespace engine
