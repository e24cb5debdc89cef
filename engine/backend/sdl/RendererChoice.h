#pragma once
// Which SDL renderer a window draws with. SDL prefers its OpenGL renderer,
// but where OpenGL is itself rasterised on the CPU (a virtual machine, a
// remote desktop, a virtual X server) that costs several times what SDL's
// software renderer does for the same frames, so such a driver is set aside
// unless SDL_RENDER_DRIVER names a renderer.
#include <string>

namespace engine {

struct RendererChoice {
    bool software = false;  // SDL's software renderer in place of the accelerated one
    std::string why;        // for the log: "SDL_RENDER_DRIVER=opengl", say
};

// True when an OpenGL renderer string (glGetString(GL_RENDERER)) names a
// driver that draws on the CPU: llvmpipe, softpipe, swrast, or "software".
bool isSoftwareGl(const std::string& glRenderer);

// askedDriver: SDL_RENDER_DRIVER (null or empty when unset); glRenderer: the
// OpenGL renderer string a window would get ("" when unknown or not GL).
RendererChoice chooseWindowRenderer(const char* askedDriver, const std::string& glRenderer);

// The reason when the renderer chosen could not be made and the window
// falls back to the software one.
std::string softwareFallbackReason(const char* askedDriver);

// The choice once the accelerated renderer was tried: made tells whether
// SDL made it, glOfMade is its OpenGL renderer string when it was asked
// ("" when not: the choice before stands).
RendererChoice chooseAfterMaking(const RendererChoice& before, const char* askedDriver, bool made,
                                 const std::string& glOfMade);

}  // namespace engine
