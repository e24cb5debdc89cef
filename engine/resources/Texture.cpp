/*
 * Turns an image into a backend texture handle, and gives the handle back when the last reference
 * to the object goes.
 */
#include "engine/resources/Texture.h"

#include "engine/resources/Image.h"

namespace engine {

Texture* Texture::create(Backend& backend, const Image& image, const std::string& name) {
    if (image.empty()) return nullptr;
    TextureHandle handle = backend.createTexture(image);
    // Handle 0 means the backend made nothing, so no object is built and there is nothing to
    // destroy later.
    if (handle == 0) return nullptr;
    auto* texture = new Texture();
    texture->m_backend = &backend;
    texture->m_name = name;
    texture->m_size = Size(static_cast<float>(image.width()), static_cast<float>(image.height()));
    texture->m_handle = handle;
    texture->autorelease();
    return texture;
}

void Texture::setAliased(bool on) {
    m_aliased = on;
    if (m_backend) m_backend->setTextureAliased(m_handle, on);
}

Texture::~Texture() {
    if (m_backend && m_handle != 0) m_backend->destroyTexture(m_handle);
}

}  // namespace engine
