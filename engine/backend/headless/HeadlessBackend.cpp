/*
 * Replaces rendering with bookkeeping: a set of live texture handles and counts of what was
 * submitted. Frame counts build up from beginFrame on and reach m_stats only in endFrame, so
 * stats() shows the last finished frame while another is in progress.
 */
#include "engine/backend/headless/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(Size drawable) : m_size(drawable) {}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
    while (!m_pending.empty()) {
        out.push_back(m_pending.front());
        m_pending.pop_front();
    }
}

TextureHandle HeadlessBackend::createTexture(const Image&) {
    // Handles count up from 1, which leaves 0 to mean no texture.
    TextureHandle h = m_nextHandle++;
    m_alive.insert(h);
    m_stats.texturesAlive = m_alive.size();
    return h;
}

void HeadlessBackend::destroyTexture(TextureHandle handle) {
    m_alive.erase(handle);
    m_aliased.erase(handle);
    m_stats.texturesAlive = m_alive.size();
}

void HeadlessBackend::setTextureAliased(TextureHandle handle, bool aliased) {
    // A switch for a handle that is not alive is dropped, so m_aliased holds entries for live
    // textures only.
    if (isTextureAlive(handle)) m_aliased[handle] = aliased;
}

bool HeadlessBackend::isTextureAliased(TextureHandle handle) const {
    auto it = m_aliased.find(handle);
    return it != m_aliased.end() && it->second;
}

void HeadlessBackend::beginFrame(const Color4B&, const Transform2D&) {
    m_frameDrawCalls = 0;
    m_frameTriangles = 0;
    // Makes the first draw of a frame count even when its texture and blend match the last draw of
    // the frame before.
    m_inBatch = false;
}

void HeadlessBackend::drawTriangles(TextureHandle texture, BlendFunc blend, const Vertex*, size_t count) {
    // Count draw calls the way a batching backend would issue them.
    if (!m_inBatch || texture != m_lastTexture || blend != m_lastBlend) {
        ++m_frameDrawCalls;
        m_lastTexture = texture;
        m_lastBlend = blend;
        m_inBatch = true;
    }
    m_frameTriangles += count / 3;
}

void HeadlessBackend::endFrame() {
    ++m_stats.frames;
    m_stats.drawCalls = m_frameDrawCalls;
    m_stats.triangles = m_frameTriangles;
}

}  // namespace engine
