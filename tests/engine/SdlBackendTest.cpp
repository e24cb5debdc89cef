// The SDL backend without a display: letterboxed drawing on the software
// surface, mouse and keys mapped to touches and key codes in a window of the
// dummy video driver, and the mixer on the dummy audio driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/GlProbe.h"
#include "engine/backend/sdl/RendererChoice.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Screenshot.h"

using namespace engine;

namespace {

// pixelAt packs a pixel as 0xRRGGBBAA, which is why the tests below read red with p >> 24 and blue
// with (p >> 8) & 0xFF.
uint32_t pixel(const Image& img, int x, int y) { return img.pixelAt(x, y); }
constexpr uint32_t kRed = 0xFF0000FFu;
constexpr uint32_t kBlack = 0x000000FFu;

// Each expected column follows from fitting the 640 by 1136 design area whole into the surface.
// For 640 by 568 the scale is min(640/640, 568/1136) = 0.5, so the area is 320 pixels wide and
// starts at (640 - 320) / 2 = 160. For 1280 by 1136 the scale is 1 and the border is (1280 - 640)
// / 2 = 320.
TEST(SdlBackendTest, DesignAreaIsLetterboxedWholeAtAnyAspect) {
    struct Case {
        Size surface;
        int left;   // first pixel column of the design area
        int width;  // its width in pixels
    };
    const Case cases[] = {{{640.f, 568.f}, 160, 320}, {{1280.f, 1136.f}, 320, 640}, {{640.f, 1136.f}, 0, 640}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surface.width);
        // The driver is made inside the loop so that each surface size gets its own, and the
        // previous one is gone before the next case starts.
        HeadlessDriver driver(c.surface, HeadlessDriver::Drawing::Software);
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B{255, 0, 0, 255}));
        driver.runScene(scene);
        const Image frame = testing_support::grabFrame();
        ASSERT_EQ(frame.width(), static_cast<int>(c.surface.width));
        const int midY = frame.height() / 2;
        EXPECT_EQ(pixel(frame, c.left + c.width / 2, midY), kRed);
        // The first and last columns of the area are checked as well as its middle, so a border
        // that is one pixel off in either direction fails here or in the border checks below.
        EXPECT_EQ(pixel(frame, c.left, midY), kRed);
        EXPECT_EQ(pixel(frame, c.left + c.width - 1, midY), kRed);
        // With no border there is no column outside the area: left - 1 would be -1 and left +
        // width would be one past the image.
        if (c.left > 0) {
            EXPECT_EQ(pixel(frame, c.left - 1, midY), kBlack);
            EXPECT_EQ(pixel(frame, c.left + c.width, midY), kBlack);
        }
    }
}

TEST(SdlBackendTest, TranslucentLayerBlendsOverWhatIsBelow) {
    // The surface is a tenth of the design size, which keeps the software drawing small while the
    // aspect leaves no borders.
    HeadlessDriver driver({64.f, 113.6f}, HeadlessDriver::Drawing::Software);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B{255, 255, 255, 255}));
    scene->addChild(ColorLayer::create(Color4B{0, 0, 0, 128}));
    driver.runScene(scene);
    const uint32_t p = pixel(testing_support::grabFrame(), 32, 50);
    const int red = static_cast<int>(p >> 24);
    // Black at alpha 128 over white leaves 255 * (1 - 128/255) = 127. The tolerance of 3 allows
    // for rounding in the blend.
    EXPECT_NEAR(red, 127, 3);
}

// The software renderer has no custom blend modes; premultiplied colours
// must still come out as they would on a renderer that has them.
TEST(SdlBackendTest, PremultipliedLinesDrawAsOnARendererWithCustomBlending) {
    HeadlessDriver driver({64.f, 113.6f}, HeadlessDriver::Drawing::Software);
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B{0, 0, 255, 255}));
    DrawNode* line = DrawNode::create();
    line->setBlendFunc(BlendFunc::PREMULTIPLIED);
    // Half-covering red, premultiplied: 0.5 red at alpha 0.5.
    line->drawSegment(Vec2{0.f, 568.f}, Vec2{640.f, 568.f}, 100.f, Color4F{0.5f, 0.f, 0.f, 0.5f});
    scene->addChild(line);
    driver.runScene(scene);
    const uint32_t p = pixel(testing_support::grabFrame(), 32, 56);
    // Premultiplied red is added as it is: 0.5 * 255 is about 128. If it were multiplied by its
    // alpha a second time, the result would be near 64 and fall outside the tolerance.
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 3);          // 0.5 red + 0 from below
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 128, 3);  // half the blue below
}

// Fixture for input tests: it owns a window backend that has already been through one frame, and
// offers static helpers that queue fake SDL events for pollEvents to translate. The helpers are
// static so that a test without this fixture can queue events too.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        // The driver name has to be in the environment before the backend is made, because SDL
        // picks its video driver when the video system starts.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        backend = std::make_unique<SdlBackend>(SdlBackend::Mode::Window, Size{320.f, 568.f});
        // A skip in SetUp also keeps the test body from running, so the tests can use the backend
        // without checking ok() again.
        if (!backend->ok()) GTEST_SKIP() << "no dummy video driver: " << backend->error();
        // A window at half the design size: scale 0.5, no borders.
        Transform2D toPixels;
        // The transform takes design (x, y) to pixel (0.5x, 568 - 0.5y). The negative d turns y
        // over, since design y grows upwards and pixel y downwards: design y 0 lands on 568, the
        // bottom edge, and 1136 on 0.
        toPixels.a = 0.5f;
        toPixels.d = -0.5f;
        toPixels.ty = 568.f;
        // The frame draws nothing; it gives the backend the transform, whose inverse is what the
        // touch positions expected by the tests are worked out from.
        backend->beginFrame(Color4B::BLACK, toPixels);
        backend->endFrame();
    }
    void TearDown() override { backend.reset(); }
    static void push(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        // SDL_Event is a union, and a motion event is read through its own member, so the position
        // is written again through that one.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        }
        // SDL copies the event into its queue, so the local may go out of scope before pollEvents
        // reads it.
        SDL_PushEvent(&e);
    }
    static void pushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    std::unique_ptr<SdlBackend> backend;
};

TEST_F(WindowTest, LeftMouseButtonIsOneTouchInDesignUnits) {
    // Four events go in and three touches come out, as the motion before the press is dropped. The
    // press at window (160, 284) becomes x = 160 / 0.5 = 320 and y = (568 - 284) / 0.5 = 568; the
    // release at (320, 0) becomes (640, 1136).
    push(SDL_MOUSEMOTION, 10, 10);  // no button held: nothing
    push(SDL_MOUSEBUTTONDOWN, 160, 284);
    push(SDL_MOUSEMOTION, 0, 568);
    push(SDL_MOUSEBUTTONUP, 320, 0);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    // This has to be an ASSERT: the loop below indexes three elements and must not run on a
    // shorter vector.
    ASSERT_EQ(events.size(), 3u);
    const struct {
        InputKind kind;
        float x, y;
    } expected[] = {{InputKind::TouchBegan, 320.f, 568.f}, {InputKind::TouchMoved, 0.f, 0.f}, {InputKind::TouchEnded, 640.f, 1136.f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_NEAR(events[i].location.x, expected[i].x, 0.5f);
        EXPECT_NEAR(events[i].location.y, expected[i].y, 0.5f);
    }
}

TEST(SdlWindowAtDesignSizeTest, DrawsAtTheDesignSizeAndMapsTouchesThroughTheLetterbox) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    // A wide window: the design area shows 568 high and 320 wide, centred.
    SdlBackend backend(SdlBackend::Mode::Window, Size{600.f, 568.f});
    if (!backend.ok()) GTEST_SKIP() << "no dummy video driver: " << backend.error();
    backend.setDesignSize(Size{640.f, 1136.f});
    // The drawable size expected below is that of the software renderer, so the test is skipped
    // when SDL supplied another one.
    const bool software = backend.rendererName().find("software") != std::string::npos;
    if (!software) GTEST_SKIP() << "not the software renderer: " << backend.rendererName();
    // The drawable reports the design size and not the window's 600 by 568, so the transform
    // passed to beginFrame needs no scale or border offset.
    EXPECT_EQ(backend.drawableSize().width, 640.f);
    EXPECT_EQ(backend.drawableSize().height, 1136.f);
    Transform2D toPixels;  // the design area fills the drawable: y flipped only
    toPixels.d = -1.f;
    toPixels.ty = 1136.f;
    backend.beginFrame(Color4B::BLACK, toPixels);
    backend.endFrame();
    // The window shows the design area at scale 0.5 with borders of (600 - 320) / 2 = 140 columns.
    // Column 140 is therefore design x 0, and column 300 is (300 - 140) / 0.5 = 320. Window row 0
    // is the top, design y 1136. A mapping that used the frame's transform alone would leave the
    // border in.
    WindowTest::push(SDL_MOUSEBUTTONDOWN, 140, 0);
    WindowTest::push(SDL_MOUSEBUTTONUP, 300, 284);
    std::vector<InputEvent> events;
    backend.pollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0].location.x, 0.f, 0.5f);
    EXPECT_NEAR(events[0].location.y, 1136.f, 0.5f);
    EXPECT_NEAR(events[1].location.x, 320.f, 0.5f);
    EXPECT_NEAR(events[1].location.y, 568.f, 0.5f);
}

// A window's renderer, from SDL_RENDER_DRIVER and the OpenGL renderer string
// a window would get (these are fakes of real ones).
TEST(RendererChoiceTest, OpenGlOnTheCpuGivesWayToTheSoftwareRendererUnlessOneIsAsked) {
    // A null asked stands for an unset variable. The software flag means that the choice turns to
    // the software renderer by itself, so it stays false when SDL_RENDER_DRIVER already names a
    // renderer, even "software". A name that is asked for also wins over a GL string that draws on
    // the CPU, as the "opengl" row shows.
    const struct {
        const char* asked;
        const char* gl;
        bool software;
        const char* why;  // a part of the reason logged
    } cases[] = {
        {nullptr, "llvmpipe (LLVM 15.0.6, 256 bits)", true, "\"llvmpipe (LLVM 15.0.6, 256 bits)\" draws in software"},
        {nullptr, "Gallium 0.4 on softpipe", true, "softpipe"},
        {nullptr, "Mesa X11 SWRAST", true, "SWRAST"},
        {nullptr, "Apple Software Renderer", true, "Software Renderer"},
        {"", "llvmpipe (LLVM 12.0.0, 128 bits)", true, "llvmpipe"},  // set but empty is unset
        {nullptr, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false, "UHD Graphics 620"},
        {nullptr, "NVIDIA GeForce RTX 3060/PCIe/SSE2", false, "GeForce"},
        {nullptr, "", false, "accelerated"},
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false, "SDL_RENDER_DRIVER=opengl"},
        {"software", "", false, "SDL_RENDER_DRIVER=software"},
    };
    for (const auto& c : cases) {
        // A std::string must not be built from a null pointer, so an unset variable gets a label
        // of its own in the trace.
        SCOPED_TRACE(std::string(c.asked ? c.asked : "(unset)") + " / " + c.gl);
        const RendererChoice choice = chooseWindowRenderer(c.asked, c.gl);
        EXPECT_EQ(choice.software, c.software);
        EXPECT_NE(choice.why.find(c.why), std::string::npos) << choice.why;
    }
    EXPECT_EQ(softwareFallbackReason(nullptr), "no accelerated renderer");
    EXPECT_EQ(softwareFallbackReason("direct3d"), "SDL_RENDER_DRIVER=direct3d could not be made");
}

// Where nothing could be probed, the renderer SDL made is asked in turn; a
// renderer that could not be made falls back with its own reason.
TEST(RendererChoiceTest, TheRendererMadeDecidesWhereNothingWasProbed) {
    // The starting point shared by the cases is a choice made with nothing asked and an empty GL
    // string, which is what a probe without an answer gives.
    const RendererChoice before = chooseWindowRenderer(nullptr, "");
    // The Radeon row has LLVM in its name and still counts as accelerated, so a match on that word
    // alone would be wrong. When made is false the result is software whatever was asked, and the
    // reason names the asked driver if there was one.
    const struct {
        const char* asked;
        bool made;
        const char* gl;
        bool software;
        const char* why;
    } cases[] = {
        {nullptr, true, "llvmpipe (LLVM 15.0.6, 256 bits)", true, "OpenGL renderer \"llvmpipe (LLVM 15.0.6, 256 bits)\" draws in software"},
        {nullptr, true, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false, "OpenGL renderer \"AMD Radeon RX 6600"},
        {nullptr, true, "", false, "accelerated"},
        {nullptr, false, "", true, "no accelerated renderer"},
        {"opengl", false, "", true, "SDL_RENDER_DRIVER=opengl could not be made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gl);
        const RendererChoice choice = chooseAfterMaking(before, c.asked, c.made, c.gl);
        EXPECT_EQ(choice.software, c.software);
        // rfind with position 0 looks for a match at the very start, so this is a prefix test,
        // stricter than the find used in the previous test.
        EXPECT_EQ(choice.why.rfind(c.why, 0), 0u) << choice.why;
    }
}

// Asking a display that is not there answers nothing, at once.
TEST(RendererChoiceTest, ProbingAMissingDisplayAnswersNothing) {
    const char* was = std::getenv("DISPLAY");
    // The value is copied because the setenv calls below may invalidate the pointer that getenv
    // returned. After them, was serves just to tell whether the variable existed.
    const std::string saved = was ? was : "";
    for (const char* display : {"", ":987"}) {
        setenv("DISPLAY", display, 1);
        const auto t0 = std::chrono::steady_clock::now();
        // These are EXPECTs and not ASSERTs so that a failure doesn't leave the test before
        // DISPLAY is put back.
        EXPECT_EQ(probeGlxRenderer(2000), "") << display;
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2)) << display;
    }
    // An unset variable is restored by unsetting it, since an empty DISPLAY is not the same as
    // none for code that tests getenv for null.
    if (was) {
        setenv("DISPLAY", saved.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
    }
}

// Without a display SDL makes no accelerated renderer: the window falls back
// to the software one and says why; SDL_RENDER_DRIVER is obeyed and named.
TEST(RendererChoiceTest, AWindowSaysWhichRendererItDrawsWithAndWhy) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    const struct {
        const char* asked;
        const char* why;
    } cases[] = {{nullptr, "no accelerated renderer"}, {"software", "SDL_RENDER_DRIVER=software"}};
    for (const auto& c : cases) {
        if (c.asked) {
            SDL_setenv("SDL_RENDER_DRIVER", c.asked, 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
        SdlBackend backend(SdlBackend::Mode::Window, Size{320.f, 568.f});
        // The variable is cleared straight after the constructor and before the skip, which
        // returns from the test; otherwise the asked renderer would leak into the next case or
        // into later tests of the same process.
        unsetenv("SDL_RENDER_DRIVER");
        if (!backend.ok()) GTEST_SKIP() << "no dummy video driver: " << backend.error();
        EXPECT_NE(backend.rendererName().find("software"), std::string::npos) << backend.rendererName();
        EXPECT_EQ(backend.rendererReason(), c.why);
    }
}

// A paused level draws the same frame again and again: the window keeps
// showing it without drawing it anew, until the frame or the window changes.
TEST(SdlWindowAtDesignSizeTest, AFrameEqualToTheOneShownIsShownAgainWithoutDrawing) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlBackend backend(SdlBackend::Mode::Window, Size{320.f, 568.f});
    if (!backend.ok()) GTEST_SKIP() << "no dummy video driver: " << backend.error();
    backend.setDesignSize(Size{640.f, 1136.f});
    if (backend.rendererName().find("software") == std::string::npos)
        GTEST_SKIP() << "not the software renderer: " << backend.rendererName();
    Transform2D toPixels;
    toPixels.d = -1.f;
    toPixels.ty = 1136.f;
    Image redImage(2, 2);
    // Pixels are four bytes each, red first and alpha last, so the loop sets the two channels that
    // make an opaque red.
    for (size_t i = 0; i < redImage.pixels().size(); i += 4) {
        redImage.pixels()[i] = 255;
        redImage.pixels()[i + 3] = 255;
    }
    // A quad over the left half of the design area, textured (the texture
    // is destroyed mid-frame when asked) or plain red.
    auto frame = [&](float top, bool textured, bool destroyMidFrame = false) {
        const TextureHandle tex = textured ? backend.createTexture(redImage) : 0;
        const Color4B c = textured ? Color4B{255, 255, 255, 255} : Color4B{255, 0, 0, 255};
        const Vertex q[6] = {{0, 0, 0, 0, c},   {320, 0, 1, 0, c},   {0, top, 0, 1, c},
                             {0, top, 0, 1, c}, {320, 0, 1, 0, c}, {320, top, 1, 1, c}};
        backend.beginFrame(Color4B::BLACK, toPixels);
        backend.drawTriangles(tex, BlendFunc::ALPHA, q, 6);
        // The texture goes away after its batch was handed over but before endFrame. A backend
        // that puts off drawing to compare frames must still get the quad onto the window.
        if (destroyMidFrame) backend.destroyTexture(tex);
        Vertex dot[6];  // a later batch, so the quad's is not the last one
        for (Vertex& v : dot) v.color = Color4B{0, 0, 255, 255};
        backend.drawTriangles(0, BlendFunc::ALPHA, dot, 6);
        backend.endFrame();
        // Handle 0 means no texture, and one destroyed in mid-frame must not be destroyed twice.
        if (tex != 0 && !destroyMidFrame) backend.destroyTexture(tex);
    };
    // The test reads and writes the window's own pixels through this surface. It belongs to the
    // window, so it is not freed here.
    SDL_Surface* window = SDL_GetWindowSurface(backend.window());
    ASSERT_NE(window, nullptr);
    // The window at half the design size: design (100, 500) is window (50, 318).
    auto red = [&] {
        Uint32 px = 0;
        // Rows are pitch bytes apart, which may be more than width times four, and the column
        // offset counts four bytes a pixel.
        std::memcpy(&px, static_cast<uint8_t*>(window->pixels) + 318 * window->pitch + 50 * 4, 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(px, window->format, &r, &g, &b);
        return r == 255 && g == 0 && b == 0;
    };
    // Painting the window green behind the backend's back tells a drawn frame from a skipped one:
    // after a scribble the probe turns red again if the frame was drawn and stays green if it was
    // not.
    auto scribble = [&] { SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 255, 0)); };
    // The exposure has to be polled as well as pushed, because the backend learns of it in
    // pollEvents.
    auto expose = [&] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&e);
        std::vector<InputEvent> events;
        backend.pollEvents(events);
    };

    frame(1136.f, false);
    EXPECT_TRUE(red());
    scribble();
    frame(1136.f, false);
    EXPECT_FALSE(red()) << "the same frame is drawn again";
    expose();
    frame(1136.f, false);
    EXPECT_TRUE(red()) << "an exposed window is not drawn";
    scribble();
    // A top of 1000 changes the frame but still covers the probe at design y 500, so red is
    // expected there whenever the frame is drawn.
    frame(1000.f, false);
    EXPECT_TRUE(red()) << "a changed frame is not drawn";
    scribble();
    frame(1000.f, true, true);
    EXPECT_TRUE(red()) << "a texture destroyed mid-frame is not drawn with its quad";
    // frame() ran five times, and the one that was not drawn is counted too.
    EXPECT_EQ(backend.stats().frames, 5u);
}

TEST_F(WindowTest, EscapeAndBackspaceAreTheBackKeyAndArrowsAreKeys) {
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_BACKSPACE);
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    pushKey(SDL_KEYUP, SDLK_a);  // not a game key
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    // The A key yields nothing, so five key events give four. Index 1 is the release of Escape, 2
    // that of Backspace and 3 the press of the left arrow.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].kind, InputKind::KeyReleased);
    EXPECT_EQ(events[1].keyCode, KeyCode::BACK);
    EXPECT_EQ(events[2].keyCode, KeyCode::BACK);
    EXPECT_EQ(events[3].kind, InputKind::KeyPressed);
    EXPECT_EQ(events[3].keyCode, KeyCode::LEFT_ARROW);
}

TEST_F(WindowTest, MinimiseAndRestoreAreBackgroundAndForegroundButFocusIsNot) {
    auto pushWindow = [](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    };
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    // The second restore has no minimise before it and must not yield another Foreground, so four
    // window events give two.
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, InputKind::Background);
    EXPECT_EQ(events[1].kind, InputKind::Foreground);
}

// A short 8-bit mono WAV.
void writeWav(const std::string& path) {
    const uint32_t samples = 4000, rate = 8000;
    std::ofstream f(path, std::ios::binary);
    // The bytes go out in the host's order, which agrees with the WAV format on a little-endian
    // machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data header, then one byte per sample.
    u32(36 + samples);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    // The second rate is the bytes per second, equal to the sample rate because one mono 8-bit
    // sample is one byte.
    u32(rate);
    u16(1);
    u16(8);
    f.write("data", 4);
    u32(samples);
    // 8-bit WAV samples are unsigned with silence at 128, so the wave swings between 88 and 168.
    // It flips every 10 samples, a period of 20, which at 8000 a second is 400 Hz.
    for (uint32_t i = 0; i < samples; ++i) f.put(static_cast<char>(128 + ((i / 10) % 2 ? 40 : -40)));
}

TEST(SdlMixerAudioTest, EffectsOverlapWithoutLimitAndMissingFilesOnlyLog) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessDriver driver;
    SdlMixerAudio audio;
    if (!audio.ok()) GTEST_SKIP() << "no dummy audio driver";
    const std::string wav = driver.writablePath() + "beep.wav";
    writeWav(wav);

    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it is taken off again before lines goes out of
    // scope.
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(audio.playEffect("sounds/absent.ogg"), 0u);
    audio.playBackgroundMusic("sounds/absent.mp3", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    setLogSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);

    std::vector<unsigned> ids;
    // 24 sounds at once is more than the 8 channels SDL_mixer starts with, so the backend has to
    // make room for more.
    for (int i = 0; i < 24; ++i) ids.push_back(audio.playEffect(wav, true));
    std::vector<int> channels;
    for (unsigned id : ids) {
        ASSERT_GT(id, 0u);
        channels.push_back(audio.channelOf(id));
    }
    // unique finds equal neighbours, hence the sort first. If it returns the end, no two effects
    // share a channel, so none cut another off.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
    audio.stopEffect(ids[3]);
    EXPECT_EQ(audio.channelOf(ids[3]), -1);
    audio.stopAllEffects();
    EXPECT_EQ(audio.channelOf(ids[0]), -1);
    audio.end();
    // The same file played before, so the 0 comes from the audio having been ended and not from
    // the file.
    EXPECT_EQ(audio.playEffect(wav), 0u);
}

TEST(SdlMixerAudioTest, PreloadsWaitForTheFramesAndLoadOneAFrame) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    HeadlessDriver driver;
    SdlMixerAudio audio;
    if (!audio.ok()) GTEST_SKIP() << "no dummy audio driver";
    const std::string wav = driver.writablePath() + "beep.wav";
    writeWav(wav);
    std::vector<std::string> lines;
    // The number of log lines shows how many missing files were tried so far: 0 after the
    // preloads, then 1, 2 and at last 3.
    setLogSink([&](const std::string& line) { lines.push_back(line); });
    // Missing files show when each is loaded: nothing at the preload.
    audio.preloadEffect("sounds/one.ogg");
    audio.preloadBackgroundMusic("sounds/two.mp3");
    audio.preloadEffect("sounds/one.ogg");  // noted once
    audio.preloadEffect(wav);
    EXPECT_TRUE(lines.empty());
    audio.loadPreloaded(1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Audio: cannot load effect sounds/one.ogg", 0), 0u) << lines[0];
    // Two entries are left, the missing music and the WAV. The limit of 5 is above that, and just
    // the music adds a line.
    audio.loadPreloaded(5);
    EXPECT_EQ(lines.size(), 2u);
    audio.loadPreloaded(5);
    EXPECT_EQ(lines.size(), 2u);
    // A sound played before its turn loads at once.
    audio.preloadEffect("sounds/three.ogg");
    EXPECT_EQ(audio.playEffect("sounds/three.ogg"), 0u);
    EXPECT_EQ(lines.size(), 3u);
    // The failed play has already dealt with three.ogg, so its turn in the queue must not try the
    // file and log it again.
    audio.loadPreloaded(1);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_GT(audio.playEffect(wav), 0u);
    setLogSink(nullptr);
}

}  // namespace
