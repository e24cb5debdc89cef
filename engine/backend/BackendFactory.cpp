#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<Backend> makeBackend(BackendKind kind, Size size) {
    if (kind == BackendKind::Headless) return std::make_unique<HeadlessBackend>(size);
    const auto mode = kind == BackendKind::Window ? SdlBackend::Mode::Window : SdlBackend::Mode::Software;
    auto sdl = std::make_unique<SdlBackend>(mode, size);
    if (sdl->ok()) return sdl;
    log("Backend: cannot draw with SDL (%s); running headless", sdl->error().c_str());
    return std::make_unique<HeadlessBackend>(size);
}

}  // namespace engine
