#pragma once
// Which SDL renderer a window draws with. SDL prefers its OpenGL renderer,
// but where OpenGL is itself rasterised on the CPU (a virtual machine, a
// remote desktop, a virtual X server) that costs several times what SDL's
// software renderer does for the same frames, so such a driver is set aside
// unless SDL_RENDER_DRIVER names a renderer.
#include <string>

namespace engine {

struct RendererChoice {
    bool software = false;  // make SDL's software renderer in place of the accelerated one
    std::string why;        // for the log: "SDL_RENDER_DRIVER=opengl", say
};

// True when an OpenGL renderer string (glGetString(GL_RENDERER)) names a
// driver that draws on the CPU: llvmpipe, softpipe, swrast, or "software".
bool isSoftwareGl(const std::string& glRenderer);

// askedDriver: SDL_RENDER_DRIVER (null or empty when unset); accelerated:
// the name of the renderer SDL made when asked for an accelerated one (null
// when it made none: software is the fallback);
// glRenderer: that renderer's OpenGL renderer string ("" when not OpenGL).
RendererChoice chooseWindowRenderer(const char* askedDriver, const char* accelerated, const std::string& glRenderer);

}  // namespace engine
