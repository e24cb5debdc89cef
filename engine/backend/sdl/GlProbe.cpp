/*
 * Learns the name of the GLX renderer in a forked child, so that a crash or hang inside the
 * graphics driver stays out of the calling process. The child loads X11 and GL at run time, writes
 * the name into a pipe and exits; the parent reads until the pipe closes or the time is up, then
 * reaps the child. An empty string means that no name was obtained, and is the fixed answer where
 * the probe is not built.
 */
#include "engine/backend/sdl/GlProbe.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>

#if defined(__unix__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define KESH_GLX_PROBE 1
#endif

namespace engine {

#ifdef KESH_GLX_PROBE
namespace {

// The few GLX names the probe needs, by their fixed values, so that no GL
// headers or libraries are needed to build or to start the game.
constexpr int kGlxDrawableType = 0x8010, kGlxPbufferBit = 0x4, kGlxRenderType = 0x8011, kGlxRgbaBit = 0x1;
constexpr int kGlxRgbaType = 0x8014, kGlxPbufferWidth = 0x8041, kGlxPbufferHeight = 0x8040;
constexpr unsigned kGlRenderer = 0x1F01;

template <class F>
F symbol(void* library, const char* name) {
    // A missing library gives null just as a missing function does, so one check in the caller
    // covers both. dlsym is not handed a null handle, which can mean a search of everything
    // already loaded.
    return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
}

// Runs in the child: a 1 x 1 pbuffer context, current, asked for its
// renderer. Nothing is freed: the child ends right after.
std::string rendererInChild() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    void* gl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    auto openDisplay = symbol<void* (*)(const char*)>(x11, "XOpenDisplay");
    auto defaultScreen = symbol<int (*)(void*)>(x11, "XDefaultScreen");
    auto chooseConfig = symbol<void** (*)(void*, int, const int*, int*)>(gl, "glXChooseFBConfig");
    auto createPbuffer = symbol<unsigned long (*)(void*, void*, const int*)>(gl, "glXCreatePbuffer");
    auto createContext = symbol<void* (*)(void*, void*, int, void*, int)>(gl, "glXCreateNewContext");
    auto makeCurrent = symbol<int (*)(void*, unsigned long, unsigned long, void*)>(gl, "glXMakeContextCurrent");
    auto getString = symbol<const unsigned char* (*)(unsigned)>(gl, "glGetString");
    if (!openDisplay || !defaultScreen || !chooseConfig || !createPbuffer || !createContext || !makeCurrent ||
        !getString)
        return "";
    void* display = openDisplay(nullptr);
    if (!display) return "";
    // GLX attribute lists are name and value pairs closed by a 0.
    const int configWants[] = {kGlxDrawableType, kGlxPbufferBit, kGlxRenderType, kGlxRgbaBit, 0};
    int count = 0;
    void** configs = chooseConfig(display, defaultScreen(display), configWants, &count);
    if (!configs || count < 1) return "";
    const int size[] = {kGlxPbufferWidth, 1, kGlxPbufferHeight, 1, 0};
    const unsigned long pbuffer = createPbuffer(display, configs[0], size);
    void* context = createContext(display, configs[0], kGlxRgbaType, nullptr, 1);
    // The context has to be current before glGetString, which otherwise has no renderer to report.
    if (!pbuffer || !context || !makeCurrent(display, pbuffer, pbuffer, context)) return "";
    const unsigned char* text = getString(kGlRenderer);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string probeGlxRenderer(int timeoutMs) {
    const char* display = std::getenv("DISPLAY");
    // Without an X display there is nothing to ask, so the fork is spared.
    if (!display || !*display) return "";
    int fds[2];
    if (pipe(fds) != 0) return "";
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return "";
    }
    if (child == 0) {
        // The parent's display connection and files are left untouched.
        close(fds[0]);
        const std::string text = rendererInChild();
        if (!text.empty() && write(fds[1], text.data(), text.size()) < 0) _exit(1);
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be flushed a second time.
        _exit(0);
    }
    // The parent must drop its own write end, or read would not see end of file after the child
    // exits and the loop would last until the deadline.
    close(fds[1]);
    std::string out;
    // One deadline covers the whole exchange: with 500 ms allowed and a chunk arriving after 200,
    // the next poll waits at most 300. A timeout of 0 or less gives up at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{fds[0], POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char chunk[256];
        const ssize_t got = read(fds[0], chunk, sizeof(chunk));
        // Once out holds 4096 bytes, further chunks are read but dropped, so the pipe keeps
        // draining while the string stops growing.
        if (got > 0 && out.size() < 4096) out.append(chunk, static_cast<size_t>(got));
        ended = got <= 0;
    }
    close(fds[0]);
    // Reached without end of file, the text may be cut short, so it is discarded. Killing the
    // child also keeps the wait below from hanging on a stuck driver.
    if (!ended) {
        kill(child, SIGKILL);
        out.clear();
    }
    // Collects the child so that no zombie remains, trying again when a signal interrupts the
    // wait.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return out;
}

#else

std::string probeGlxRenderer(int) { return ""; }

#endif

}  // namespace engine
