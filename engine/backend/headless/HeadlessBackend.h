#pragma once
// The no-output backend for tests and automation: it draws nothing, counts
// what it would draw, and takes its input from a queue that tests fill.
#include <deque>
#include <map>
#include <set>

#include "engine/backend/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Size drawable = {640.f, 1136.f});

    const char* name() const override { return "headless"; }
    Size drawableSize() const override { return m_size; }
    void pollEvents(std::vector<InputEvent>& out) override;

    // Pictures are read for their size only, unless a test asks for pixels.
    bool wantsPixels() const override { return m_wantsPixels; }
    void setWantsPixels(bool on) { m_wantsPixels = on; }
    // On unless turned off: a subclass may read the vertices it is given.
    // The game and the headless driver turn it off, since nothing reads them.
    bool wantsVertices() const override { return m_wantsVertices; }
    void setWantsVertices(bool on) { m_wantsVertices = on; }
    TextureHandle createTexture(const Image& image) override;
    void destroyTexture(TextureHandle handle) override;
    void setTextureAliased(TextureHandle handle, bool aliased) override;

    void beginFrame(const Color4B& clear, const Transform2D& designToPixels) override;
    void drawTriangles(TextureHandle texture, BlendFunc blend, const Vertex* vertices, size_t count) override;
    void endFrame() override;

    // Queued for the next frame's input phase.
    void queueEvent(const InputEvent& event) { m_pending.push_back(event); }
    bool isTextureAlive(TextureHandle handle) const { return m_alive.count(handle) != 0; }
    // The last sampling switch sent for a live texture; false when none was.
    bool isTextureAliased(TextureHandle handle) const;

private:
    Size m_size;
    std::deque<InputEvent> m_pending;
    std::set<TextureHandle> m_alive;
    std::map<TextureHandle, bool> m_aliased;
    TextureHandle m_nextHandle = 1;
    uint64_t m_frameDrawCalls = 0;
    uint64_t m_frameTriangles = 0;
    TextureHandle m_lastTexture = 0;
    BlendFunc m_lastBlend;
    bool m_inBatch = false;
    bool m_wantsPixels = false;
    bool m_wantsVertices = true;
};

}  // namespace engine
