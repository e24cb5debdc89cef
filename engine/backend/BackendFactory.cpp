#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Nothing reads the vertices of a backend made here, so it only counts them.
std::unique_ptr<Backend> countingBackend(Size size) {
    auto headless = std::make_unique<HeadlessBackend>(size);
    headless->setWantsVertices(false);
    return headless;
}
}  // namespace

std::unique_ptr<Backend> makeBackend(BackendKind kind, Size size) {
    if (kind == BackendKind::Headless) return countingBackend(size);
    const auto mode = kind == BackendKind::Window ? SdlBackend::Mode::Window : SdlBackend::Mode::Software;
    auto sdl = std::make_unique<SdlBackend>(mode, size);
    if (sdl->ok()) return sdl;
    log("Backend: cannot draw with SDL (%s); running headless", sdl->error().c_str());
    return countingBackend(size);
}

}  // namespace engine
