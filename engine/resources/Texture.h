#pragma once
// A texture the backend holds. The texture cache keeps one reference;
// sprites that draw with it keep their own, so dropping a texture from the
// cache never pulls it from under a sprite. The backend must outlive every
// texture made with it.
#include <string>

#include "engine/backend/Backend.h"
#include "engine/base/Object.h"

namespace engine {

class Image;

class Texture : public Object {
public:
    // Uploads the image through backend (autoreleased); null for an empty
    // image or when the backend gives no handle.
    static Texture* create(Backend& backend, const Image& image, const std::string& name);
    ~Texture() override;

    const std::string& name() const { return m_name; }
    Size pixelSize() const { return m_size; }
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    TextureHandle handle() const { return m_handle; }

    // Nearest-neighbour sampling (crisp pixel art when scaled) or linear.
    // A new texture samples the backend's default way and reports false.
    void setAliasTexParameters() { setAliased(true); }
    void setAntiAliasTexParameters() { setAliased(false); }
    bool isAliased() const { return m_aliased; }

private:
    Texture() = default;
    void setAliased(bool on);
    Backend* m_backend = nullptr;
    std::string m_name;
    Size m_size;
    TextureHandle m_handle = 0;
    bool m_aliased = false;
};

}  // namespace engine
