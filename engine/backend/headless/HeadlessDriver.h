#pragma once
// Drives the engine with no window and a fixed frame time, so a test or a
// headless run plays frames, touches, keys and timers deterministically.
//
// Making a driver installs a fresh context (headless backend, a "Kesh" view
// with the 640 × 1136 design area, a writable folder of its own under the
// system temp folder) and ties the steady clock to the frames it plays;
// destroying it tears the context down, unties the clock and removes that
// folder.
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

class Context;
class Director;
class HeadlessBackend;
class Scene;

class HeadlessDriver {
public:
    enum class Drawing { None, Software };
    // Software draws real pixels off-screen (screenshot tests); None counts
    // what would be drawn.
    explicit HeadlessDriver(Size drawable = {640.f, 1136.f}, Drawing drawing = Drawing::None);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Context& context();
    Director& director();
    // The headless backend; only valid with Drawing::None.
    HeadlessBackend& backend();
    const std::string& writablePath() const { return m_writable; }

    void setFrameTime(float seconds) { m_frameTime = seconds; }
    float frameTime() const { return m_frameTime; }

    // Runs the scene (or replaces the running one) and plays one frame so
    // its hooks have run.
    void runScene(Scene* scene);
    // Plays frames with the fixed frame time; stops early once the director
    // has ended.
    void step(int frames = 1);
    // Plays whole frames until at least seconds have passed.
    void stepSeconds(float seconds);
    // One frame with a frame time of its own (a stall, say).
    void stepWith(float dt);

    // Input, delivered in the next frame's input phase (design units).
    void touchBegan(Vec2 at, int id = 0);
    void touchMoved(Vec2 at, int id = 0);
    void touchEnded(Vec2 at, int id = 0);
    void touchCancelled(Vec2 at, int id = 0);
    // Down, one frame, up, one frame.
    void tap(Vec2 at, int id = 0);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // Press and release, one frame each.
    void pressKey(int keyCode);

private:
    // One frame: the steady clock moves by dt, then the director plays it.
    void frame(float dt);

    std::string m_writable;
    float m_frameTime = 1.f / 60.f;
};

}  // namespace engine
