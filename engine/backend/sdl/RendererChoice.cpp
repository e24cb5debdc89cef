/*
 * Decides whether a window draws with SDL's accelerated or software renderer, first from what is
 * known before one is made and again from what making it showed, with a reason for the log each
 * time.
 */
#include "engine/backend/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isSoftwareGl(const std::string& glRenderer) {
    // Compared in lower case, so "Software Rasterizer" or "SWRast" matches as well.
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

RendererChoice chooseWindowRenderer(const char* askedDriver, const std::string& glRenderer) {
    // A driver named by the environment wins before glRenderer is looked at, even if that driver
    // draws in software.
    if (askedDriver && *askedDriver) return {false, std::string("SDL_RENDER_DRIVER=") + askedDriver};
    if (glRenderer.empty()) return {false, "accelerated"};
    const std::string gl = "OpenGL renderer \"" + glRenderer + "\"";
    if (isSoftwareGl(glRenderer)) return {true, gl + " draws in software"};
    return {false, gl};
}

std::string softwareFallbackReason(const char* askedDriver) {
    if (askedDriver && *askedDriver) return std::string("SDL_RENDER_DRIVER=") + askedDriver + " could not be made";
    return "no accelerated renderer";
}

RendererChoice chooseAfterMaking(const RendererChoice& before, const char* askedDriver, bool made,
                                 const std::string& glOfMade) {
    if (!made) return {true, softwareFallbackReason(askedDriver)};
    if (glOfMade.empty()) return before;
    return chooseWindowRenderer(askedDriver, glOfMade);
}

}  // namespace engine
