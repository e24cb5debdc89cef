/*
 * Plays the engine one frame at a time with a clock that moves only as frames are played. Input
 * calls just queue events with the director, so they take effect when a later frame runs; tap and
 * pressKey therefore play a frame after each half. The accessors look up Context::current() on
 * each call, so a driver acts on whichever context is installed at that moment.
 */
#include "engine/backend/headless/HeadlessDriver.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/services/Clock.h"

namespace engine {

namespace {
std::string freshTempFolder() {
    static std::atomic<int> counter{0};
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // The process id keeps parallel runs apart and the counter keeps drivers of one process apart:
    // the first driver in process 412 gets kesh-headless-412-0.
    const auto name = "kesh-headless-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // With the closing slash, as the files service gives writable paths.
    return (base / name).string() + "/";
}
}  // namespace

HeadlessDriver::HeadlessDriver(Size drawable, Drawing drawing) : m_writable(freshTempFolder()) {
    // Installed before anything else, because the lines below reach the files service and the
    // director through the current context. A Software request can still end up with a headless
    // backend, since makeBackend falls back to one when SDL cannot draw.
    Context::install(std::make_unique<Context>(drawing == Drawing::Software
                                                   ? makeBackend(BackendKind::Software, drawable)
                                                   : makeBackend(BackendKind::Headless, drawable)));
    Context& ctx = Context::current();
    ctx.files().setWritablePath(m_writable);
    View* view = View::create("Kesh");
    view->setDesignResolutionSize(640.f, 1136.f, ResolutionPolicy::ShowAll);
    ctx.director().setView(view);
    // Play time is the frames' time, however fast the machine plays them.
    tieSteadyClockToFrames();
}

HeadlessDriver::~HeadlessDriver() {
    // The context goes first, while the clock is still tied and the folder still exists, so its
    // teardown runs under the same conditions as the frames did.
    Context::install(nullptr);
    untieSteadyClock();
    std::error_code ec;
    // The error code form reports a failed removal through ec, so no filesystem error is thrown
    // out of the destructor.
    std::filesystem::remove_all(m_writable, ec);
}

Context& HeadlessDriver::context() { return Context::current(); }
Director& HeadlessDriver::director() { return Context::current().director(); }
HeadlessBackend& HeadlessDriver::backend() {
    auto* headless = dynamic_cast<HeadlessBackend*>(&Context::current().backend());
    if (!headless) {
        std::fprintf(stderr, "HeadlessDriver: backend() asked of a drawing driver\n");
        std::abort();
    }
    return *headless;
}

void HeadlessDriver::runScene(Scene* scene) {
    Director& d = director();
    // A scene that is only pending counts as well, so a second call before the first scene has
    // started replaces it.
    if (d.getRunningScene() || d.hasPendingScene())
        d.replaceScene(scene);
    else
        d.runWithScene(scene);
    step(1);
}

void HeadlessDriver::frame(float dt) {
    // The clock moves first, so code the director runs in this frame reads a time that already
    // includes dt.
    advanceSteadyClockByFrame(dt);
    director().drawFrame(dt);
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames && !director().hasEnded(); ++i) frame(m_frameTime);
}

void HeadlessDriver::stepSeconds(float seconds) {
    double played = 0.0;
    // Needs a frame time above zero to make progress. At 1/60 s, a request for 0.04 s plays three
    // frames, as two reach only 0.033; the small tolerance keeps rounding in the sum from adding
    // one more.
    while (played + 1e-6 < seconds && !director().hasEnded()) {
        frame(m_frameTime);
        played += m_frameTime;
    }
}

void HeadlessDriver::stepWith(float dt) {
    if (!director().hasEnded()) frame(dt);
}

namespace {
InputEvent touch(InputKind kind, Vec2 at, int id) {
    InputEvent e;
    e.kind = kind;
    e.location = at;
    e.touchId = id;
    return e;
}
InputEvent key(InputKind kind, int code) {
    InputEvent e;
    e.kind = kind;
    e.keyCode = code;
    return e;
}
}  // namespace

void HeadlessDriver::touchBegan(Vec2 at, int id) { director().queueInput(touch(InputKind::TouchBegan, at, id)); }
void HeadlessDriver::touchMoved(Vec2 at, int id) { director().queueInput(touch(InputKind::TouchMoved, at, id)); }
void HeadlessDriver::touchEnded(Vec2 at, int id) { director().queueInput(touch(InputKind::TouchEnded, at, id)); }
void HeadlessDriver::touchCancelled(Vec2 at, int id) { director().queueInput(touch(InputKind::TouchCancelled, at, id)); }

void HeadlessDriver::tap(Vec2 at, int id) {
    touchBegan(at, id);
    step(1);
    touchEnded(at, id);
    step(1);
}

void HeadlessDriver::keyPressed(int keyCode) { director().queueInput(key(InputKind::KeyPressed, keyCode)); }
void HeadlessDriver::keyReleased(int keyCode) { director().queueInput(key(InputKind::KeyReleased, keyCode)); }

void HeadlessDriver::pressKey(int keyCode) {
    keyPressed(keyCode);
    step(1);
    keyReleased(keyCode);
    step(1);
}

}  // namespace engine
