#include "engine/backend/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool isSoftwareGl(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

RendererChoice chooseWindowRenderer(const char* askedDriver, const char* accelerated, const std::string& glRenderer) {
    const bool asked = askedDriver && *askedDriver;
    if (!accelerated)
        return {true, asked ? std::string("SDL_RENDER_DRIVER=") + askedDriver + " could not be made"
                            : std::string("no accelerated renderer")};
    if (asked) return {false, std::string("SDL_RENDER_DRIVER=") + askedDriver};
    const std::string gl = glRenderer.empty() ? std::string() : "OpenGL renderer \"" + glRenderer + "\"";
    if (isSoftwareGl(glRenderer)) return {true, gl + " draws in software"};
    return {false, gl.empty() ? std::string("accelerated") : gl};
}

}  // namespace engine
