/*
 * Draws the game through SDL2, into a window or onto an off-screen surface, and feeds window input
 * back as touches and keys. Triangles reach drawTriangles in design units, become pixel vertices
 * in one batch, and go on at flush when texture or blend changes. In a window flush usually stores
 * batches in a frame record, which endFrame draws only if it differs from the record of the frame
 * shown; otherwise flush draws at once. Code that changes a texture or the target must first call
 * stopRecording and flush, so queued work keeps the old state.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/sdl/GlProbe.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/backend/sdl/SoftwareCopy.h"
#include "engine/backend/sdl/SoftwareRaster.h"
#include "engine/base/Log.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Touch.h"

namespace engine {

namespace {

SDL_BlendFactor sdlFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return SDL_BLENDFACTOR_ZERO;
        case BlendFactor::One: return SDL_BLENDFACTOR_ONE;
        case BlendFactor::SrcColor: return SDL_BLENDFACTOR_SRC_COLOR;
        case BlendFactor::OneMinusSrcColor: return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha: return SDL_BLENDFACTOR_SRC_ALPHA;
        case BlendFactor::OneMinusSrcAlpha: return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DstAlpha: return SDL_BLENDFACTOR_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DstColor: return SDL_BLENDFACTOR_DST_COLOR;
        case BlendFactor::OneMinusDstColor: return SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR;
    }
    return SDL_BLENDFACTOR_ONE;
}

// The software renderer knows only SDL's fixed modes, so the blend pairs the
// game uses map onto those first; other pairs try a custom mode.
SDL_BlendMode sdlBlend(BlendFunc b) {
    if (b == BlendFunc::ALPHA) return SDL_BLENDMODE_BLEND;
    if (b == BlendFunc::ADDITIVE || (b.src == BlendFactor::One && b.dst == BlendFactor::One)) return SDL_BLENDMODE_ADD;
    if (b.src == BlendFactor::One && b.dst == BlendFactor::Zero) return SDL_BLENDMODE_NONE;
    // Composing only packs the factors into a mode value, the same pair for colour and alpha.
    // Whether the renderer supports it shows when the mode is set, so flush and rasterFallback
    // check that call and fall back to plain alpha blending.
    return SDL_ComposeCustomBlendMode(sdlFactor(b.src), sdlFactor(b.dst), SDL_BLENDOPERATION_ADD, sdlFactor(b.src),
                                      sdlFactor(b.dst), SDL_BLENDOPERATION_ADD);
}

// Several keys share one game key: Escape, Backspace and Android's back button are all BACK. 0
// stands for a key the game does not know, which pollEvents drops.
int keyCodeFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return KeyCode::BACK;
        case SDLK_LEFT: return KeyCode::LEFT_ARROW;
        case SDLK_RIGHT: return KeyCode::RIGHT_ARROW;
        case SDLK_UP: return KeyCode::UP_ARROW;
        case SDLK_DOWN: return KeyCode::DOWN_ARROW;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::ENTER;
        case SDLK_SPACE: return KeyCode::SPACE;
        default: return 0;
    }
}

// Divides each colour by its alpha, rounding to nearest, so that an alpha blend multiplying by it
// again gives back the premultiplied colour. With alpha 128 a channel of 64 becomes (64 * 255 +
// 64) / 128 = 128. A channel above its alpha would pass 255 and is capped, and alpha 0 is skipped
// because it cannot be divided by.
void unpremultiply(std::vector<SDL_Vertex>& vertices) {
    for (SDL_Vertex& v : vertices) {
        SDL_Color& c = v.color;
        if (c.a == 0) continue;
        auto straight = [a = c.a](Uint8 channel) {
            return static_cast<Uint8>(std::min(255, (channel * 255 + a / 2) / a));
        };
        c.r = straight(c.r);
        c.g = straight(c.g);
        c.b = straight(c.b);
    }
}

// Declared ahead because fillPlainRects calls it before the definition further down.
bool isAxisAlignedQuad(const SDL_Vertex* v);

// The OpenGL renderer string of an SDL renderer on OpenGL, "" on any other.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Six characters are compared, so "opengles2" counts as OpenGL too. glGetString answers only
    // with a context current on this thread, hence the last test.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0 ||
        !SDL_GL_GetCurrentContext())
        return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* text = getString ? getString(GL_RENDERER) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// A size-only image draws as white, which is opaque too.
bool isOpaque(const Image& image) {
    if (!image.hasPixels()) return true;
    const std::vector<uint8_t>& rgba = image.pixels();
    // Byte 3 of each four is the alpha, and one value below 255 makes the whole image count as
    // translucent.
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 255) return false;
    return true;
}

}  // namespace

// On failure the constructor leaves SDL's message in m_error and no renderer, which the drawing
// methods test before they do anything. Software mode starts no video subsystem, so it needs no
// display.
SdlBackend::SdlBackend(Mode mode, Size size, const std::string& title) : m_mode(mode) {
    const int w = std::max(1, static_cast<int>(std::lround(size.width)));
    const int h = std::max(1, static_cast<int>(std::lround(size.height)));
    if (mode == Mode::Window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            m_error = SDL_GetError();
            return;
        }
        // Set as soon as the subsystem is up, so the destructor shuts it down even when the window
        // or renderer then fails.
        m_videoInit = true;
        m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!m_window) {
            m_error = SDL_GetError();
            return;
        }
        // SDL's software renderer draws into the window's framebuffer; shown
        // through a GL texture that costs more than the drawing where GL is
        // itself in software (a virtual X server, say), so it is shown
        // directly unless the environment asks otherwise.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        makeWindowRenderer();
    } else {
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    }
    if (!m_renderer) {
        m_error = SDL_GetError();
        return;
    }
    // A TTF library someone else has already started is used as it is. Failing to start it is not
    // an error of the backend: font() then returns null and text comes from the base class.
    m_ttfInit = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!m_ttfInit) log("Backend: TTF fonts unavailable: %s", TTF_GetError());
}

// Picks the renderer in up to three steps: judge by the X probe, make the accelerated one, then
// judge again by what it reports. Where there is no probe and the made renderer reports
// "llvmpipe", the first choice is accelerated, the second is software, and the renderer just made
// is replaced.
void SdlBackend::makeWindowRenderer() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool choosing = !(asked && *asked);
    // On X the driver is asked from outside the process; elsewhere SDL's
    // own OpenGL renderer is asked once made.
    const char* video = SDL_GetCurrentVideoDriver();
    // The probe can hold up start-up until its timeout, so it runs only on X and only when no
    // driver was asked for by name.
    const std::string probed = choosing && video && std::strcmp(video, "x11") == 0 ? probeGlxRenderer() : "";
    RendererChoice choice = chooseWindowRenderer(asked, probed);
    if (!choice.software) {
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // The made renderer is asked only when the probe gave no answer. Otherwise
        // chooseAfterMaking gets "" and keeps the choice already made.
        const bool ask = m_renderer && choosing && probed.empty();
        choice = chooseAfterMaking(choice, asked, m_renderer != nullptr, ask ? glRendererOf(m_renderer) : "");
        if (choice.software && m_renderer) {
            // SDL allows one renderer per window, so the accelerated one must go before the
            // software one can be created.
            SDL_DestroyRenderer(m_renderer);
            m_renderer = nullptr;
        }
    }
    // Reached when software was chosen at once, when the accelerated renderer failed, or when it
    // proved to draw in software. If this fails too, m_renderer stays null and the constructor
    // records the error.
    if (choice.software) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    m_rendererWhy = choice.why;
}

// The order matters: textures belong to the renderer and are freed before it, the renderer draws
// on m_surface and the window and goes before both, and the video subsystem is left last.
SdlBackend::~SdlBackend() {
    for (auto& [key, f] : m_fonts)
        if (f) TTF_CloseFont(f);
    m_fonts.clear();
    for (auto& [h, t] : m_textures) SDL_DestroyTexture(t);
    m_textures.clear();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_converted) SDL_FreeSurface(m_converted);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    if (!m_renderer || SDL_GetRendererInfo(m_renderer, &info) != 0 || !info.name) return name();
    return std::string(name()) + ": SDL renderer " + info.name;
}

// The size is in pixels, not window points, and 0 by 0 without a renderer. After setDesignSize has
// moved drawing off-screen it is the size of that surface, not of the window.
Size SdlBackend::drawableSize() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Textures cannot outlive their renderer, so all of them are destroyed and handles given out
// before find nothing afterwards; callers have to create their textures again. If the new surface
// or renderer cannot be made, m_renderer is null and drawing calls do nothing.
void SdlBackend::resizeSurface(Size size) {
    if (m_mode != Mode::Software) return;
    for (auto& [h, t] : m_textures) SDL_DestroyTexture(t);
    m_textures.clear();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, static_cast<int>(size.width)),
                                               std::max(1, static_cast<int>(size.height)), 32, SDL_PIXELFORMAT_RGBA32);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
}

// Turns a mouse position in window points into design units by undoing each step of drawing in
// reverse: points to pixels, pixels to the surface if there is one in the window, and last the
// inverse of m_toPixels.
Vec2 SdlBackend::toDesign(int px, int py) const {
    if (m_surfaceInWindow) {
        // Window points to the off-screen frame, through the letterbox.
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        SDL_GetWindowSizeInPixels(m_window, &pw, &ph);
        SDL_Rect box;
        windowBox(box);
        // On a high-density display a window of 800 points may have 1600 pixels, which makes fx 2.
        // The 1 for an empty window avoids a division by zero.
        const float fx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.f;
        const float fy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1.f;
        // Takes off the bar beside the picture, then undoes the stretch. With a surface 400 wide
        // shown in a box 800 wide at x 100, pixel 500 gives (500 - 100) * 400 / 800 = 200, the
        // middle. Positions on the bars come out below 0 or past the surface's edge.
        const float x = (static_cast<float>(px) * fx - static_cast<float>(box.x)) * static_cast<float>(m_surface->w) /
                        static_cast<float>(std::max(1, box.w));
        const float y = (static_cast<float>(py) * fy - static_cast<float>(box.y)) * static_cast<float>(m_surface->h) /
                        static_cast<float>(std::max(1, box.h));
        return m_toPixels.inverse().apply(Vec2{x, y});
    }
    // Window coordinates are in points; the renderer may have more pixels.
    float sx = 1.f, sy = 1.f;
    if (m_window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        const Size d = drawableSize();
        if (ww > 0 && wh > 0) {
            sx = d.width / static_cast<float>(ww);
            sy = d.height / static_cast<float>(wh);
        }
    }
    return m_toPixels.inverse().apply(Vec2{static_cast<float>(px) * sx, static_cast<float>(py) * sy});
}

// Drains SDL's queue and appends to out without clearing it. The left button plays a single
// finger: m_mouseDown lets a move through only between press and release, so began and ended
// always come in pairs.
void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    if (m_mode != Mode::Window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev;
        switch (e.type) {
            case SDL_QUIT:
                ev.kind = InputKind::Quit;
                out.push_back(ev);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                ev.kind = InputKind::Background;
                out.push_back(ev);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                ev.kind = InputKind::Foreground;
                out.push_back(ev);
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The renderer lost what it held: the next frame is drawn.
                m_shownValid = false;
                break;
            case SDL_WINDOWEVENT:
                // Exposed, resized, restored, ...: the window is drawn anew.
                m_shownValid = false;
                // Minimise and restore stand for the phone's background and
                // foreground; a mere loss of focus is not one.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !m_minimized) {
                    m_minimized = true;
                    ev.kind = InputKind::Background;
                    out.push_back(ev);
                } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                           m_minimized) {
                    // SDL also sends SHOWN when a window first appears and RESTORED when it leaves
                    // the maximised state. Only one that ends a minimise may become Foreground, so
                    // that it answers an earlier Background.
                    m_minimized = false;
                    ev.kind = InputKind::Foreground;
                    out.push_back(ev);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                    m_mouseDown = true;
                    ev.kind = InputKind::TouchBegan;
                    ev.location = toDesign(e.button.x, e.button.y);
                    out.push_back(ev);
                }
                break;
            case SDL_MOUSEMOTION:
                if (m_mouseDown) {
                    ev.kind = InputKind::TouchMoved;
                    ev.location = toDesign(e.motion.x, e.motion.y);
                    out.push_back(ev);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                    m_mouseDown = false;
                    ev.kind = InputKind::TouchEnded;
                    ev.location = toDesign(e.button.x, e.button.y);
                    out.push_back(ev);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int code = keyCodeFor(e.key.keysym.sym);
                // Holding a key makes SDL repeat the key-down event; dropping the repeats leaves
                // one KeyPressed for each physical press.
                if (code == 0 || (e.type == SDL_KEYDOWN && e.key.repeat)) break;
                ev.kind = e.type == SDL_KEYDOWN ? InputKind::KeyPressed : InputKind::KeyReleased;
                ev.keyCode = code;
                out.push_back(ev);
                break;
            }
            default: break;
        }
    }
}

// Returns 0 when nothing could be made. flush treats handle 0 as no texture and draws plain vertex
// colours.
TextureHandle SdlBackend::createTexture(const Image& image) {
    if (!m_renderer || image.empty()) return 0;
    // Off-screen, a texture is a streaming one: on SDL's software renderer
    // its lock hands out its own pixels, so our rasteriser and copies read
    // them in place and no second copy is kept.
    const int access = m_surface ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* tex = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, access, image.width(), image.height());
    // A static texture still works where a streaming one cannot be made: texturePixels refuses it,
    // and SDL then draws the quads our rasteriser would have taken.
    if (!tex && access != SDL_TEXTUREACCESS_STATIC)
        tex = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(),
                                image.height());
    if (!tex) {
        log("Backend: cannot make a %dx%d texture: %s", image.width(), image.height(), SDL_GetError());
        return 0;
    }
    if (image.hasPixels()) {
        SDL_UpdateTexture(tex, nullptr, image.pixels().data(), image.width() * 4);
    } else {
        // A size-only image draws as white, so tints still show.
        std::vector<uint8_t> white(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4, 255);
        SDL_UpdateTexture(tex, nullptr, white.data(), image.width() * 4);
    }
    // Handles count up and are not given out again, so a handle kept after its texture was
    // destroyed does not reach a newer texture.
    const TextureHandle h = m_nextHandle++;
    m_textures[h] = tex;
    // Checked once here because scanning the pixels for every batch would be slow; batchIsOpaque
    // relies on it to switch blending off.
    if (isOpaque(image)) m_opaqueTextures.insert(h);
    m_stats.texturesAlive = m_textures.size();
    return h;
}

// Gives the rasteriser a direct view of a texture's pixels, without copying. It returns false off
// a surface, for static textures and for rows with padding. The pointer in out is good only while
// the texture lives.
bool SdlBackend::texturePixels(SDL_Texture* tex, RasterTexture& out) {
    int access = 0, w = 0, h = 0;
    if (!m_surface || SDL_QueryTexture(tex, nullptr, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
    // The software renderer's lock is the texture's surface itself, which
    // stays put while the texture lives and is only read here.
    SDL_UnlockTexture(tex);
    // RasterTexture is filled with a width and height but no pitch, so the rows must follow each
    // other without a gap.
    if (!pixels || pitch != w * 4) return false;
    out = RasterTexture{static_cast<const uint8_t*>(pixels), w, h};
    return true;
}

void SdlBackend::destroyTexture(TextureHandle handle) {
    auto it = m_textures.find(handle);
    if (it == m_textures.end()) return;
    // What was recorded of this frame is drawn while the texture lives.
    stopRecording();
    // The record of the shown frame must not count as a match once a texture it names is gone.
    if (m_shown.uses(handle)) m_shownValid = false;
    // This matters for a frame drawn without recording, where stopRecording does nothing and the
    // batch may still hold triangles using this texture.
    if (m_batchTexture == handle) flush();
    SDL_DestroyTexture(it->second);
    m_textures.erase(it);
    m_opaqueTextures.erase(handle);
    m_stats.texturesAlive = m_textures.size();
}

void SdlBackend::setTextureAliased(TextureHandle handle, bool aliased) {
    // The software rasteriser for turned quads always takes the nearest
    // texel, so only SDL's own drawing needs telling.
#if SDL_VERSION_ATLEAST(2, 0, 12)
    auto it = m_textures.find(handle);
    if (it == m_textures.end()) return;
    stopRecording();  // recorded quads keep the old sampling
    m_shownValid = false;
    if (m_batchTexture == handle) flush();  // queued quads keep the old sampling
    SDL_SetTextureScaleMode(it->second, aliased ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
#else
    (void)handle;
    (void)aliased;
#endif
}

// Starts the counters and the batch afresh, so triangles left from a frame that was never ended do
// not show up in this one. The transform is kept because drawTriangles applies it to each vertex
// and toDesign inverts it for input.
void SdlBackend::beginFrame(const Color4B& clear, const Transform2D& designToPixels) {
    m_toPixels = designToPixels;
    m_frameDrawCalls = 0;
    m_frameTriangles = 0;
    m_batch.clear();
    m_geometry.clear();
    if (!m_renderer) return;
    // A window records the frame and draws it at its end, unless it is the
    // frame already shown. Frames kept for reading back are drawn as they
    // come.
    m_recording = m_mode == Mode::Window && !m_picture && !m_keepFrame && !m_keepGeometry;
    if (m_recording) {
        m_frame.start(clear);
        return;
    }
    clearFrame(clear);
}

void SdlBackend::clearFrame(const Color4B& clear) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);
}

// Replays a record through the normal batch and flush path. m_recording must be false by now, or
// flush would add the batches to m_frame again instead of drawing them. Triangles are not counted
// here, since drawTriangles did so when they came in.
void SdlBackend::drawRecord(const FrameRecord& record) {
    clearFrame(record.clearColor());
    for (const FrameRecord::Batch& b : record.batches()) {
        const SDL_Vertex* v = record.vertices(b);
        m_batch.assign(v, v + b.count);
        m_batchTexture = b.texture;
        m_batchBlend = b.blend;
        flush();
    }
}

// Switches a recorded frame to direct drawing halfway through, for callers about to change
// something the recorded batches depend on. It does nothing when no recording is under way.
void SdlBackend::stopRecording() {
    if (!m_recording) return;
    // Must come while m_recording is still true: the pending batch then joins the record as its
    // last entry, and drawRecord, which overwrites m_batch, does not lose it.
    flush();
    m_recording = false;
    drawRecord(m_frame);
    // The rest of this frame draws as it comes, so no record of it is whole.
    m_shownValid = false;
}

// Appends to the batch while texture and blend stay the same, and flushes first when either
// changes, which keeps the drawing order. Nothing reaches the screen before a later flush.
void SdlBackend::drawTriangles(TextureHandle texture, BlendFunc blend, const Vertex* vertices, size_t count) {
    if (!m_renderer || !vertices || count < 3) return;
    if (!m_batch.empty() && (texture != m_batchTexture || blend != m_batchBlend)) flush();
    m_batchTexture = texture;
    m_batchBlend = blend;
    // Only whole triangles are kept: 7 vertices become 6. The batch length is therefore always a
    // multiple of 3, which rasterFallback counts on.
    count -= count % 3;
    const Transform2D& t = m_toPixels;
    const size_t first = m_batch.size();
    m_batch.resize(first + count);  // grown once, not per vertex
    SDL_Vertex* out = m_batch.data() + first;
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        // Positions become pixels now, so queued vertices are not affected when m_toPixels changes
        // later.
        const Vec2 p = t.apply(Vec2{v.x, v.y});
        out[i].position = SDL_FPoint{p.x, p.y};
        out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        out[i].tex_coord = SDL_FPoint{v.u, v.v};
    }
    m_frameTriangles += count / 3;
}

// Tells whether blending can be skipped: where source alpha is 255 throughout, drawing over the
// background simply replaces it. Both the texture and every vertex colour must be opaque. Additive
// batches never qualify, since they add to what is below even at full alpha.
bool SdlBackend::batchIsOpaque() const {
    const bool over = m_batchBlend == BlendFunc::ALPHA || m_batchBlend == BlendFunc::PREMULTIPLIED;
    if (!over || m_opaqueTextures.count(m_batchTexture) == 0) return false;
    for (const SDL_Vertex& v : m_batch)
        if (v.color.a != 255) return false;
    return true;
}

// Sends the batch on and leaves it empty. While recording it goes into m_frame; otherwise it is
// drawn by the first that can take it: rasterFallback for textured batches on the surface,
// fillPlainRects for plain rectangles there, and SDL_RenderGeometry for the rest.
void SdlBackend::flush() {
    if (m_recording) {
        m_frame.add(m_batchTexture, m_batchBlend, m_batch);
        m_batch.clear();
        return;
    }
    if (m_batch.empty() || !m_renderer) {
        m_batch.clear();
        return;
    }
    // Copied before anything below runs, because unpremultiply may change the colours in m_batch.
    if (m_keepGeometry) m_geometry.insert(m_geometry.end(), m_batch.begin(), m_batch.end());
    SDL_Texture* tex = nullptr;
    // A handle that names no texture leaves tex null, and the triangles are drawn in their vertex
    // colours alone.
    if (m_batchTexture != 0) {
        auto it = m_textures.find(m_batchTexture);
        if (it != m_textures.end()) tex = it->second;
    }
    // Our rasteriser draws on the frame's surface, never into a picture.
    if (tex && m_surface && !m_picture && rasterFallback(tex)) {
        ++m_frameDrawCalls;
        m_batch.clear();
        return;
    }
    const SDL_BlendMode mode = tex && batchIsOpaque() ? SDL_BLENDMODE_NONE : sdlBlend(m_batchBlend);
    if (tex) {
        // A mode the renderer refuses is replaced by SDL's plain alpha blend, which all renderers
        // support.
        if (SDL_SetTextureBlendMode(tex, mode) != 0) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    } else if (SDL_SetRenderDrawBlendMode(m_renderer, mode) != 0) {
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
        // Renderers without custom modes (the software one) still draw
        // premultiplied colours right: straight colours under the usual
        // alpha blend give the same pixels.
        if (m_batchBlend == BlendFunc::PREMULTIPLIED) unpremultiply(m_batch);
    }
    // fillPlainRects makes all its checks before it draws, so false means nothing was drawn and
    // SDL can take the whole batch.
    if (tex || !m_surface || !fillPlainRects()) {
        SDL_RenderGeometry(m_renderer, tex, m_batch.data(), static_cast<int>(m_batch.size()), nullptr, 0);
    }
    ++m_frameDrawCalls;
    m_batch.clear();
}

// Draws the batch as rectangles if every six vertices form an upright quad of one colour, and
// returns false without drawing otherwise. It expects flush to have set the draw blend mode
// already, since SDL's fills use it.
bool SdlBackend::fillPlainRects() {
    // A software surface fills a rectangle of one colour far faster than it
    // fills the two triangles of the same rectangle (a dimming mask is the
    // whole screen), with the same pixels.
    const size_t n = m_batch.size();
    if (n == 0 || n % 6 != 0) return false;
    for (size_t i = 0; i < n; i += 6) {
        if (!isAxisAlignedQuad(&m_batch[i])) return false;
        const SDL_Color& c = m_batch[i].color;
        for (size_t k = i + 1; k < i + 6; ++k) {
            const SDL_Color& d = m_batch[k].color;
            if (d.r != c.r || d.g != c.g || d.b != c.b || d.a != c.a) return false;
        }
    }
    // A member rather than a local, so its memory is reused from one batch to the next.
    std::vector<SDL_FRect>& rects = m_fillRects;
    rects.clear();
    bool whole = true;
    for (size_t i = 0; i < n; i += 6) {
        float x0 = m_batch[i].position.x, x1 = x0, y0 = m_batch[i].position.y, y1 = y0;
        for (size_t k = i + 1; k < i + 6; ++k) {
            x0 = std::min(x0, m_batch[k].position.x);
            x1 = std::max(x1, m_batch[k].position.x);
            y0 = std::min(y0, m_batch[k].position.y);
            y1 = std::max(y1, m_batch[k].position.y);
        }
        // One rectangle with a fraction, no area or a huge coordinate sends the whole batch
        // through SDL's fill. The limit of a million keeps the conversions to int below in range.
        whole = whole && x0 == std::floor(x0) && y0 == std::floor(y0) && x1 == std::floor(x1) &&
                y1 == std::floor(y1) && x1 > x0 && y1 > y0 && std::fabs(x0) < 1e6f && std::fabs(y0) < 1e6f &&
                std::fabs(x1) < 1e6f && std::fabs(y1) < 1e6f;
        rects.push_back(SDL_FRect{x0, y0, x1 - x0, y1 - y0});
    }
    // Rectangles on whole pixels blend straight into the frame's surface,
    // with the pixels SDL's blended fill gives; others go through SDL.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    // blendFillRect does an alpha blend on RGBA bytes, so the surface must have that format and
    // the renderer's current mode must be BLEND.
    if (whole && !m_picture && m_surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
        SDL_GetRenderDrawBlendMode(m_renderer, &mode) == 0 && mode == SDL_BLENDMODE_BLEND) {
        // SDL queues its drawing. Without running the queue first, earlier shapes would land on
        // top of the pixels written directly here.
        SDL_RenderFlush(m_renderer);
        SDL_LockSurface(m_surface);
        const RasterTarget target{static_cast<uint8_t*>(m_surface->pixels), m_surface->w, m_surface->h,
                                  m_surface->pitch};
        for (size_t r = 0; r < rects.size(); ++r) {
            // Rectangle r was made from vertices r * 6 to r * 6 + 5, which share one colour, so
            // the first of them gives it.
            const SDL_Color& c = m_batch[r * 6].color;
            const uint8_t rgba[4] = {c.r, c.g, c.b, c.a};
            const SDL_FRect& f = rects[r];
            blendFillRect(target, static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.x + f.w),
                          static_cast<int>(f.y + f.h), rgba);
        }
        SDL_UnlockSurface(m_surface);
        return true;
    }
    for (size_t r = 0; r < rects.size(); ++r) {
        const SDL_Color& c = m_batch[r * 6].color;
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(m_renderer, &rects[r]);
    }
    return true;
}

namespace {

// Collects the different x and y values of six vertices and fails at the third of either. A quad
// from (10, 20) to (110, 70) has x values 10 and 110 and y values 20 and 70 and passes; turned a
// little, its corners have more than two of each. The comparison is exact, so the least slant
// counts as turned.
bool isAxisAlignedQuad(const SDL_Vertex* v) {
    float xs[2], ys[2];
    int nx = 0, ny = 0;
    for (int i = 0; i < 6; ++i) {
        const float x = v[i].position.x, y = v[i].position.y;
        if (!(nx > 0 && xs[0] == x) && !(nx > 1 && xs[1] == x)) {
            if (nx == 2) return false;
            xs[nx++] = x;
        }
        if (!(ny > 0 && ys[0] == y) && !(ny > 1 && ys[1] == y)) {
            if (ny == 2) return false;
            ys[ny++] = y;
        }
    }
    return true;
}

// Returns false for pairs our rasteriser has no mode for, and rasterFallback then leaves the batch
// to SDL.
bool rasterBlendFor(BlendFunc b, RasterBlend& out) {
    if (b == BlendFunc::ALPHA) out = RasterBlend::Alpha;
    else if (b == BlendFunc::ADDITIVE) out = RasterBlend::Add;
    else if (b == BlendFunc::PREMULTIPLIED) out = RasterBlend::Premultiplied;
    else if (b.src == BlendFactor::One && b.dst == BlendFactor::Zero) out = RasterBlend::Opaque;
    else return false;
    return true;
}

// An axis-aligned quad that SDL copies texel for pixel: untinted, corners on
// whole pixels, unflipped, its texels (whole too) as many as its pixels.
bool plainCopy(const SDL_Vertex* v, int texWidth, int texHeight, CopyRect& out) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int k = 0; k < 6; ++k) {
        const SDL_Color& c = v[k].color;
        // The bitwise and is 255 only if all four channels are; a single 254 clears a bit.
        if ((c.r & c.g & c.b & c.a) != 255) return false;
        x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
        y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
    }
    // Beyond whole coordinates this limits them to 65536, where a float still holds every integer
    // exactly and the casts below cannot overflow.
    if (x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) || y1 != std::floor(y1) ||
        std::fabs(x1) > 65536.f || std::fabs(y1) > 65536.f || std::fabs(x0) > 65536.f || std::fabs(y0) > 65536.f)
        return false;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Each vertex writes the texel edge belonging to its side, and the last one wins. The next
    // loop then checks that all the others named the same edge.
    for (int k = 0; k < 6; ++k) {
        (v[k].position.x == x0 ? u0 : u1) = v[k].tex_coord.x * static_cast<float>(texWidth);
        (v[k].position.y == y0 ? v0 : v1) = v[k].tex_coord.y * static_cast<float>(texHeight);
    }
    // The texel corners each vertex names must agree and be whole texels.
    for (int k = 0; k < 6; ++k) {
        const float u = v[k].tex_coord.x * static_cast<float>(texWidth);
        const float t = v[k].tex_coord.y * static_cast<float>(texHeight);
        if (u != (v[k].position.x == x0 ? u0 : u1) || t != (v[k].position.y == y0 ? v0 : v1)) return false;
    }
    // Equal differences rule out scaling and also mirroring, where u1 - u0 would be negative. In a
    // texture 256 wide, coordinates 0.25 to 0.5 are texels 64 to 128; on a quad from x 100 to 164
    // both differences are 64, so it is a copy.
    if (u0 != std::floor(u0) || v0 != std::floor(v0) || u1 - u0 != x1 - x0 || v1 - v0 != y1 - y0) return false;
    out = CopyRect{static_cast<int>(u0), static_cast<int>(v0), static_cast<int>(x0), static_cast<int>(y0),
                   static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    // The source must lie inside the texture, since the copy reads its memory directly. Empty
    // quads are refused too.
    return out.width > 0 && out.height > 0 && out.sx >= 0 && out.sy >= 0 && out.sx + out.width <= texWidth &&
           out.sy + out.height <= texHeight;
}

}  // namespace

// Draws a textured batch on the surface, sharing it between SDL and our own code. False means
// nothing was drawn and flush must go on; true means the batch is finished, even if SDL had to
// draw it all.
bool SdlBackend::rasterFallback(SDL_Texture* tex) {
    RasterBlend blend;
    if (!m_surface || !rasterBlendFor(m_batchBlend, blend)) return false;
    const bool opaque = batchIsOpaque();
    // SDL still draws the upright quads, so the texture gets the same blend mode flush would have
    // set.
    const SDL_BlendMode mode = opaque ? SDL_BLENDMODE_NONE : sdlBlend(m_batchBlend);
    if (SDL_SetTextureBlendMode(tex, mode) != 0) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    int texWidth = 0, texHeight = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &texWidth, &texHeight);
    // SDL blends a translucent copy a pixel at a time; ours takes four. Its
    // opaque copies are plain memory copies already.
    const bool copies = m_batchBlend == BlendFunc::ALPHA && !opaque && m_surface->format->format == SDL_PIXELFORMAT_RGBA32;
    // The texels are fetched at the first quad that needs them, so a batch of upright quads never
    // locks its texture.
    bool haveTexels = false;
    RasterTexture source{nullptr, 0, 0};

    // What draws a batch's quad: SDL's blits for axis-aligned ones, ours for
    // plain translucent copies and for turned quads (and lone triangles).
    enum class Way { Sdl, Copy, Raster };
    CopyRect rect;
    const size_t n = m_batch.size();
    // On Copy this also leaves the rectangle in rect, so blendCopy has to run before wayAt is
    // called for the next quad. Fewer than six vertices left can only be a lone triangle, which
    // goes to the rasteriser.
    auto wayAt = [&](size_t i) {
        if (i + 6 > n || !isAxisAlignedQuad(&m_batch[i])) return Way::Raster;
        if (copies && plainCopy(&m_batch[i], texWidth, texHeight, rect)) return Way::Copy;
        return Way::Sdl;
    };
    // SDL's quads are drawn in runs, in order with ours: a run lies
    // contiguous in the batch, so SDL gets it in place.
    size_t i = 0;
    size_t runStart = 0;
    // Draws the pending SDL quads from runStart up to end; an empty run is skipped.
    auto drawRun = [&](size_t end) {
        if (end > runStart)
            SDL_RenderGeometry(m_renderer, tex, m_batch.data() + runStart, static_cast<int>(end - runStart), nullptr, 0);
    };
    // For quads that go SDL, SDL, Raster, Copy, SDL, i passes 6 and 12 without drawing. At 12 the
    // first two are drawn as one run, our code then draws 12 to 24, and runStart becomes 24. The
    // last quad is drawn by the drawRun after the loop.
    while (i < n) {
        Way way = wayAt(i);
        if (way == Way::Sdl) {
            i += 6;
            continue;
        }
        drawRun(i);
        runStart = i;
        if (!haveTexels) {
            haveTexels = texturePixels(tex, source);
            if (!haveTexels) {
                drawRun(n);  // SDL draws the rest as it can
                return true;
            }
        }
        // The run just handed to SDL is only queued; it must be on the surface before our pixels
        // go over it.
        SDL_RenderFlush(m_renderer);
        SDL_LockSurface(m_surface);
        const RasterTarget target{static_cast<uint8_t*>(m_surface->pixels), m_surface->w, m_surface->h,
                                  m_surface->pitch};
        // Stays inside while quads are ours, so neighbours share one flush and one lock. The way
        // is worked out again after each step and becomes Sdl at the end of the batch, which ends
        // the loop.
        for (; i < n && way != Way::Sdl; way = i < n ? wayAt(i) : Way::Sdl) {
            if (way == Way::Copy) {
                blendCopy(target, source, rect);
                i += 6;
                continue;
            }
            // Six vertices are two triangles; with fewer left, a single one is drawn.
            const size_t step = i + 6 <= n ? 6 : 3;
            for (size_t k = 0; k < step; k += 3) rasterTriangle(target, source, &m_batch[i + k], blend);
            i += step;
        }
        SDL_UnlockSurface(m_surface);
        runStart = i;
    }
    drawRun(n);
    return true;
}

// Finishes the frame: the last batch is flushed, a recorded frame is compared with the one shown
// and drawn if it differs, and the result is presented. The frame and triangle counts are updated
// even when nothing needs drawing.
void SdlBackend::endFrame() {
    flush();
    ++m_stats.frames;
    m_stats.triangles = m_frameTriangles;
    if (m_recording) {
        m_recording = false;
        // The window still shows this very frame: nothing to draw or show.
        if (m_shownValid && m_frame == m_shown) return;
        drawRecord(m_frame);
        // m_shown now holds the frame just drawn, and m_frame takes the old record, which the next
        // beginFrame starts over.
        m_frame.swap(m_shown);
        m_shownValid = true;
    } else {
        // A frame drawn directly has no full record, so the next recorded one must be drawn even
        // if it equals m_shown.
        m_shownValid = false;
    }
    m_stats.drawCalls = m_frameDrawCalls;
    if (!m_renderer) return;
    if (m_mode == Mode::Window) {
        // Read before presenting, because the back buffer's content is undefined afterwards. If
        // reading fails the buffer is emptied, which readPixels reports as no frame.
        if (m_keepFrame) {
            const Size d = drawableSize();
            m_lastWidth = static_cast<int>(d.width);
            m_lastHeight = static_cast<int>(d.height);
            m_lastPixels.resize(static_cast<size_t>(m_lastWidth) * static_cast<size_t>(m_lastHeight) * 4);
            if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, m_lastPixels.data(), m_lastWidth * 4) != 0)
                m_lastPixels.clear();
        }
        // With the surface shown in a window this puts nothing on screen; it completes the queued
        // drawing on m_surface, which is copied to the window below.
        SDL_RenderPresent(m_renderer);
        if (m_surfaceInWindow) {
            // Asked for again every time, since SDL replaces the window surface when the window is
            // resized.
            if (SDL_Surface* window = SDL_GetWindowSurface(m_window)) {
                SDL_Rect box;
                windowBox(box);
                // Converted to the window's format unscaled, then stretched
                // within that format: SDL's fast paths for both steps.
                if (!m_converted || m_converted->format->format != window->format->format) {
                    if (m_converted) SDL_FreeSurface(m_converted);
                    m_converted =
                        SDL_CreateRGBSurfaceWithFormat(0, m_surface->w, m_surface->h, 32, window->format->format);
                }
                // Blackens the whole window, so the bars around the box hold no remains of earlier
                // frames.
                SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
                if (m_converted) {
                    // With blending off the pixels are copied as they are; otherwise translucent
                    // ones would mix with the previous frame left in m_converted.
                    SDL_SetSurfaceBlendMode(m_surface, SDL_BLENDMODE_NONE);
                    SDL_BlitSurface(m_surface, nullptr, m_converted, nullptr);
                    SDL_BlitScaled(m_converted, nullptr, window, &box);
                }
                SDL_UpdateWindowSurface(m_window);
            }
        }
    } else {
        SDL_RenderPresent(m_renderer);  // completes queued work on the surface
    }
}

// Moves a window that draws in software to an off-screen surface of the design size, which
// endFrame stretches into the window. It works once, and only before any texture exists, because
// textures belong to the renderer replaced here. In every other case it changes nothing.
void SdlBackend::setDesignSize(Size size) {
    if (m_mode != Mode::Window || m_surfaceInWindow || !m_renderer || !m_window) return;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
    const int w = static_cast<int>(std::lround(size.width)), h = static_cast<int>(std::lround(size.height));
    if (w <= 0 || h <= 0 || !m_textures.empty()) return;
    // The new pair is complete before the old renderer is destroyed, so a failure leaves the
    // window drawing as before.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    // SDL does not allow a window's surface to be used together with a renderer on that window,
    // and endFrame needs the surface.
    SDL_DestroyRenderer(m_renderer);
    m_renderer = renderer;
    m_surface = surface;
    m_surfaceInWindow = true;
}

// Finds the largest box with the surface's proportions that fits the window, in pixels and
// centred. endFrame draws into it and toDesign maps clicks back through it, so both must use this
// one calculation. Without a surface the box is the whole window.
void SdlBackend::windowBox(SDL_Rect& box) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(m_window, &ww, &wh);
    box = SDL_Rect{0, 0, ww, wh};
    if (!m_surface || ww <= 0 || wh <= 0) return;
    // The smaller ratio fits both ways. A 400 by 300 surface in a 1000 by 600 window has ratios
    // 2.5 and 2, so the box is 800 by 600 with bars of 100 pixels left and right.
    const double scale = std::min(static_cast<double>(ww) / m_surface->w, static_cast<double>(wh) / m_surface->h);
    box.w = static_cast<int>(std::lround(m_surface->w * scale));
    box.h = static_cast<int>(std::lround(m_surface->h * scale));
    box.x = (ww - box.w) / 2;
    box.y = (wh - box.h) / 2;
}

// Redirects drawing into a texture of its own until endPicture, with its own transform. Pictures
// do not nest: a second call while one is open returns false.
bool SdlBackend::beginPicture(int width, int height, const Transform2D& designToPixels) {
    if (!m_renderer || m_picture || width <= 0 || height <= 0 || !SDL_RenderTargetSupported(m_renderer)) return false;
    // What was queued belongs to the frame and has to be drawn before the target changes.
    // stopRecording does that for a recorded frame, the flush after it for one drawn directly.
    stopRecording();
    flush();
    m_picture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!m_picture) return false;
    if (SDL_SetRenderTarget(m_renderer, m_picture) != 0) {
        SDL_DestroyTexture(m_picture);
        m_picture = nullptr;
        return false;
    }
    m_pictureWidth = width;
    m_pictureHeight = height;
    m_frameToPixels = m_toPixels;
    m_toPixels = designToPixels;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    // The picture starts fully transparent, so places nothing is drawn on stay see-through.
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    return true;
}

// Reads the picture back and returns drawing to the frame with its own transform. The frame's
// state is restored even if reading fails; out is then an empty image.
bool SdlBackend::endPicture(Image& out) {
    if (!m_picture) return false;
    // Both this flush and the read below act on the current target, so they must come before it is
    // reset.
    flush();
    out = Image(m_pictureWidth, m_pictureHeight);
    const bool read = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                                           m_pictureWidth * 4) == 0;
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(m_picture);
    m_picture = nullptr;
    m_toPixels = m_frameToPixels;
    if (!read) out = Image();
    return read;
}

// Software mode copies the surface as it stands now. A window returns the pixels endFrame saved,
// which exist only if m_keepFrame was set, and false otherwise.
bool SdlBackend::readPixels(Image& out) {
    if (m_mode == Mode::Software && m_surface) {
        out = Image(m_surface->w, m_surface->h);
        SDL_LockSurface(m_surface);
        // Copied row by row, because a surface's pitch may be larger than its width times 4.
        for (int y = 0; y < m_surface->h; ++y)
            std::memcpy(out.pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(m_surface->w) * 4,
                        static_cast<const uint8_t*>(m_surface->pixels) + static_cast<size_t>(y) * m_surface->pitch,
                        static_cast<size_t>(m_surface->w) * 4);
        SDL_UnlockSurface(m_surface);
        return true;
    }
    if (m_lastPixels.empty()) return false;
    out = Image(m_lastWidth, m_lastHeight);
    out.pixels() = m_lastPixels;
    return true;
}

// Logs the first failure of each font path only; text is drawn often, and the same message would
// fill the log.
void SdlBackend::fontFailed(const std::string& path, const char* what, const char* why) {
    if (m_missingFonts[path]) return;
    m_missingFonts[path] = true;
    log("Backend: cannot %s font %s: %s; the built-in font is used", what, path.c_str(), why);
}

TTF_Font* SdlBackend::font(const std::string& path, int size) {
    if (!m_ttfInit) return nullptr;
    const auto key = std::make_pair(path, size);
    auto it = m_fonts.find(key);
    // This may be a cached null: a font that failed at this size is not opened again for every
    // text.
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        // The limits are generous: at size 20 a line height or line skip up to 160 is accepted.
        fontFailed(path, "open", TTF_GetError());
    } else if (TTF_FontHeight(f) <= 0 || TTF_FontHeight(f) > 8 * size || TTF_FontLineSkip(f) > 8 * size) {
        // A damaged font's metrics: every text would be a picture with no
        // rows, or of many times the size asked for.
        TTF_CloseFont(f);
        f = nullptr;
        fontFailed(path, "use", "its line height does not fit its size");
    }
    m_fonts[key] = f;
    return f;
}

// Draws the text in white so that vertex colours can tint it. Any failure, from a missing font to
// a failed conversion, ends in the base class's text drawing instead of an error.
bool SdlBackend::renderText(const std::string& fontPath, float size, const std::string& text, Image& out) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = fontPath.empty() ? nullptr : font(fontPath, px);
    if (!f) return Backend::renderText(fontPath, size, text, out);
    if (text.empty()) {
        // Empty text has no width to render, so it gets a picture one pixel wide that keeps the
        // font's height for layout.
        out = Image(1, std::max(1, TTF_FontHeight(f)));
        return true;
    }
    // A text no texture could hold is as undrawable as none: measured first,
    // so a damaged font's glyphs cannot ask for gigabytes.
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0 || w <= 0 || h <= 0 || w > Image::kLargestSide ||
        h > Image::kLargestSide) {
        fontFailed(fontPath, "draw with", "a text is larger than any texture");
        return Backend::renderText(fontPath, size, text, out);
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        fontFailed(fontPath, "draw with", TTF_GetError());
        return Backend::renderText(fontPath, size, text, out);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return Backend::renderText(fontPath, size, text, out);
    out = Image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w) * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

float SdlBackend::textLineHeight(const std::string& fontPath, float size) {
    const int px = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = fontPath.empty() ? nullptr : font(fontPath, px);
    if (!f) return Backend::textLineHeight(fontPath, size);
    // The larger of the two, so lines never overlap when a font's line skip is smaller than its
    // glyph height.
    return static_cast<float>(std::max(TTF_FontLineSkip(f), TTF_FontHeight(f)));
}

// Real sound is only for a window. Off-screen, or if the mixer did not start, the base class
// supplies the engine.
std::unique_ptr<AudioEngine> SdlBackend::createAudio() {
    if (m_mode != Mode::Window) return Backend::createAudio();
    auto mixer = std::make_unique<SdlMixerAudio>();
    if (!mixer->ok()) return Backend::createAudio();
    return mixer;
}

}  // namespace engine
