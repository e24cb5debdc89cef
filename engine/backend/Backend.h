#pragma once
// The one seam where drawing, input and the window leave the process.
// Everything above it works in design units; a backend maps them to pixels.
// Implementations live in their own folders (headless/, sdl/) and are chosen
// only by makeBackend().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;
class AudioEngine;

using TextureHandle = uint32_t;  // 0 = no texture (flat colour)

// Source and destination factors of the blending equation.
enum class BlendFactor : uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    // The numeric factor codes used in particle descriptions (0, 1, 0x300..0x307).
    static BlendFactor factorFromCode(int code);
    static const BlendFunc ALPHA;           // src alpha, one minus src alpha
    static const BlendFunc PREMULTIPLIED;   // one, one minus src alpha
    static const BlendFunc ADDITIVE;        // src alpha, one
};

// One vertex in design units with texture coordinates (0..1) and colour.
struct Vertex {
    float x = 0.f, y = 0.f;
    float u = 0.f, v = 0.f;
    Color4B color;
};

enum class InputKind : uint8_t { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased, Quit, Background, Foreground };

struct InputEvent {
    InputKind kind = InputKind::TouchBegan;
    Vec2 location;  // design units, y up
    int touchId = 0;
    int keyCode = 0;
};

struct BackendStats {
    uint64_t frames = 0;
    uint64_t drawCalls = 0;      // in the last frame
    uint64_t triangles = 0;      // in the last frame
    uint64_t texturesAlive = 0;
};

class Backend {
public:
    virtual ~Backend();
    virtual const char* name() const = 0;
    // What draws, for the log: the backend's name, or the renderer under it.
    virtual std::string rendererName() const { return name(); }
    // Why that renderer was chosen, for the same log line; "" when there was no choice.
    virtual std::string rendererReason() const { return {}; }

    // Drawable size in pixels; the view fits the design area into it.
    virtual Size drawableSize() const = 0;
    // The area the game is designed for, told once at start. A window
    // backend may then draw at that size and scale the finished frame into
    // the window. The default ignores it.
    virtual void setDesignSize(Size size) {}
    // Appends pending input in design units. The view's mapping is given so
    // that window backends can convert pixels.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;

    // Whether createTexture uses the pixels; a backend that draws nothing
    // is given images that carry only their size.
    virtual bool wantsPixels() const { return true; }
    // Whether drawTriangles reads its vertices; a backend that only counts
    // what it is given takes a null pointer and the count.
    virtual bool wantsVertices() const { return true; }
    virtual TextureHandle createTexture(const Image& image) = 0;
    virtual void destroyTexture(TextureHandle handle) = 0;
    // Nearest-neighbour (aliased) or linear sampling for one texture. Until
    // this is called a texture samples the backend's own default way. The
    // default implementation ignores it.
    virtual void setTextureAliased(TextureHandle handle, bool aliased);

    // designToPixels maps design units to drawable pixels (letterbox included).
    virtual void beginFrame(const Color4B& clear, const Transform2D& designToPixels) = 0;
    // Triangles: every three vertices make one. Consecutive calls with the
    // same texture and blend may be merged by the backend.
    virtual void drawTriangles(TextureHandle texture, BlendFunc blend, const Vertex* vertices, size_t count) = 0;
    virtual void endFrame() = 0;

    // Off-screen pictures: between beginPicture and endPicture, drawing goes
    // into a transparent picture of the given pixel size, mapped by
    // designToPixels, instead of the frame. endPicture hands back its RGBA
    // pixels as the blending left them (colour premultiplied by alpha).
    // Called between frames. A backend without pictures answers false and
    // draws (or records) as before; that is the default.
    virtual bool beginPicture(int width, int height, const Transform2D& designToPixels);
    virtual bool endPicture(Image& out);

    // The last finished frame as RGBA; false where the backend keeps no pixels.
    virtual bool readPixels(Image& out);
    // Window backends keep a copy of each finished frame only when asked
    // (screenshots); off-screen ones always can.
    virtual void keepLastFrame(bool on) {}
    // Renders a line of text with a TTF font (path) at a pixel size. A backend
    // without fonts answers with an image of the estimated size and no pixels
    // (0.6 × size per character of the longest line, 1.2 × size per line).
    virtual bool renderText(const std::string& fontPath, float size, const std::string& text, Image& out);
    // The distance from one line's top to the next one's in pixels; a backend
    // without fonts answers with the estimate's line height.
    virtual float textLineHeight(const std::string& fontPath, float size);
    // The audio engine that fits this backend (the null one by default).
    virtual std::unique_ptr<AudioEngine> createAudio();

    const BackendStats& stats() const { return m_stats; }

protected:
    BackendStats m_stats;
};

enum class BackendKind { Headless, Window, Software };
// The only place that names concrete backends. Size is the drawable size for
// headless and software backends, the first window size otherwise.
std::unique_ptr<Backend> makeBackend(BackendKind kind, Size size);

}  // namespace engine
