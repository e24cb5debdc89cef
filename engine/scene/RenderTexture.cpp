#include "engine/scene/RenderTexture.h"

#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    auto* texture = new RenderTexture();
    if (!texture->initWithSize(width, height)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %d x %d", width, height);
        return false;
    }
    m_image = Image(width, height, false);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() { m_capturing = true; }

void RenderTexture::visitNode(Node*) {}

void RenderTexture::end() {
    if (!m_capturing) return;
    m_capturing = false;
    Image frame;
    if (Context::current().backend().readPixels(frame) && frame.hasPixels()) m_image = frame;
}

bool RenderTexture::saveToFile(const std::string& path) {
    if (!m_image.hasPixels()) {
        log("RenderTexture: nothing captured; %s not saved", path.c_str());
        return false;
    }
    const std::string target =
        !path.empty() && path[0] == '/' ? path : Context::current().files().writablePath() + path;
    if (m_image.savePng(target)) return true;
    log("RenderTexture: cannot write %s", target.c_str());
    return false;
}

}  // namespace engine
