#pragma once
// Draws with SDL2's renderer, into a window or (software mode) into an
// off-screen surface that needs no display. Geometry arrives as textured
// triangles and is batched per texture and blend until either changes.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/FrameRecord.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;
struct SDL_FRect;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct RasterTexture;

class SdlBackend : public Backend {
public:
    enum class Mode { Window, Software };

    // Window: a resizable window of the given size; Software: a surface of
    // that size. ok() tells whether it could be made.
    SdlBackend(Mode mode, Size size, const std::string& title = "Kesh");
    ~SdlBackend() override;

    bool ok() const { return m_renderer != nullptr; }
    const std::string& error() const { return m_error; }
    Mode mode() const { return m_mode; }
    SDL_Window* window() const { return m_window; }

    const char* name() const override { return m_mode == Mode::Window ? "sdl-window" : "sdl-software"; }
    // "sdl-window: SDL renderer opengl", say.
    std::string rendererName() const override;
    Size drawableSize() const override;
    // Window mode on SDL's software renderer: the frame is drawn off-screen
    // at the design size, as in software mode (exact copies, our rasteriser
    // for turned quads), and scaled into the window once when shown.
    void setDesignSize(Size size) override;
    void pollEvents(std::vector<InputEvent>& out) override;

    TextureHandle createTexture(const Image& image) override;
    void destroyTexture(TextureHandle handle) override;
    void setTextureAliased(TextureHandle handle, bool aliased) override;

    void beginFrame(const Color4B& clear, const Transform2D& designToPixels) override;
    void drawTriangles(TextureHandle texture, BlendFunc blend, const Vertex* vertices, size_t count) override;
    void endFrame() override;

    bool beginPicture(int width, int height, const Transform2D& designToPixels) override;
    bool endPicture(Image& out) override;
    bool readPixels(Image& out) override;
    void keepLastFrame(bool on) override { m_keepFrame = on; }
    bool renderText(const std::string& fontPath, float size, const std::string& text, Image& out) override;
    float textLineHeight(const std::string& fontPath, float size) override;
    std::unique_ptr<AudioEngine> createAudio() override;

    // Keeps every triangle of each frame as drawn, in pixels (benchmarks draw
    // them again, in one call, as their floor). Off unless asked.
    void keepFrameGeometry(bool on) { m_keepGeometry = on; }
    const std::vector<SDL_Vertex>& frameGeometry() const { return m_geometry; }

    // Software mode only: a pixel-exact swap of the surface size.
    void resizeSurface(Size size);

private:
    void flush();
    void clearFrame(const Color4B& clear);
    void drawRecord(const FrameRecord& record);
    // Draws what was recorded of this frame; the rest draws as it comes.
    void stopRecording();
    // Software mode: turned quads go to our own rasteriser.
    bool rasterFallback(SDL_Texture* tex);
    TTF_Font* font(const std::string& path, int size);
    // One line per font file that cannot be opened or drawn with.
    void fontFailed(const std::string& path, const char* what, const char* why);
    Vec2 toDesign(int px, int py) const;

    Mode m_mode;
    std::string m_error;
    SDL_Window* m_window = nullptr;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    bool m_videoInit = false;
    bool m_ttfInit = false;

    std::map<TextureHandle, SDL_Texture*> m_textures;
    // Software mode: a texture's own pixels, in place, for our rasteriser and
    // copies; false where they cannot be had.
    bool texturePixels(SDL_Texture* tex, RasterTexture& out);
    // Textures whose every pixel is opaque: an opaque batch of one draws as
    // a plain copy, which gives the blend's pixels at a fraction of its cost.
    std::set<TextureHandle> m_opaqueTextures;
    bool batchIsOpaque() const;
    bool fillPlainRects();
    std::vector<SDL_FRect> m_fillRects;  // kept so a frame's fills allocate nothing
    TextureHandle m_nextHandle = 1;

    Transform2D m_toPixels;
    std::vector<SDL_Vertex> m_batch;
    TextureHandle m_batchTexture = 0;
    BlendFunc m_batchBlend;
    uint64_t m_frameDrawCalls = 0;
    uint64_t m_frameTriangles = 0;

    // The window's letterbox, in window pixels, where a frame drawn on
    // m_surface is shown (window mode on the software renderer).
    void windowBox(SDL_Rect& box) const;
    bool m_surfaceInWindow = false;
    SDL_Surface* m_converted = nullptr;  // the frame in the window's format
    // Window mode: this frame's record, and the one the window shows (valid until the window or a texture it uses changes).
    FrameRecord m_frame, m_shown;
    bool m_recording = false;
    bool m_shownValid = false;

    bool m_keepGeometry = false;
    std::vector<SDL_Vertex> m_geometry;
    SDL_Texture* m_picture = nullptr;  // the render target while a picture is drawn
    int m_pictureWidth = 0, m_pictureHeight = 0;
    Transform2D m_frameToPixels;

    bool m_keepFrame = false;
    std::vector<uint8_t> m_lastPixels;
    int m_lastWidth = 0, m_lastHeight = 0;

    bool m_mouseDown = false;
    bool m_minimized = false;

    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::map<std::string, bool> m_missingFonts;
};

}  // namespace engine
