#include "engine/backend/Backend.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<Backend> makeBackend(BackendKind kind, Size size) {
    switch (kind) {
        case BackendKind::Headless: return std::make_unique<HeadlessBackend>(size);
        case BackendKind::Window:
        case BackendKind::Software:
            log("Backend: no window backend in this build; running headless");
            return std::make_unique<HeadlessBackend>(size);
    }
    return std::make_unique<HeadlessBackend>(size);
}

}  // namespace engine
