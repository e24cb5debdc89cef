#pragma once
// The particle descriptions ("effects/*.plist", the engine's emitter keys)
// and the small textures they and the sun emitter use.
#include "tools/content/art/Output.h"

namespace art {

class Particles {
public:
    static bool writeAll(Output& out);
};

}  // namespace art
