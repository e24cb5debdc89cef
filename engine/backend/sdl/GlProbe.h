#pragma once
// Asks the X display which OpenGL renderer a context would get, from a
// short-lived child process: a driver that rasterises on the CPU stays
// mapped and resident once loaded (tens of MB and a thread per core), so
// the game itself never loads it just to ask.
#include <string>

namespace engine {

// The GL_RENDERER string of a GLX context on $DISPLAY; "" when there is no
// display, no GLX, or no answer within timeoutMs.
std::string probeGlxRenderer(int timeoutMs = 3000);

}  // namespace engine
