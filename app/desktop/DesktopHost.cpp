/*
 * Turns the command line into HostOptions, checks that a start can work, then runs the application
 * from launch to shutdown. parse fills the options and startProblem tests the assets folder and
 * the display environment. run builds the context, launches the application and loops over events,
 * view size, frame time and drawing. Frame time is measured in a window and fixed when headless,
 * so the two modes part at several points in run. After the loop the screenshot is read before the
 * director and the context are taken down.
 */
#include "app/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/Config.h"
#include "engine/backend/Backend.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Transition.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "engine/services/SettingsStore.h"
#include "frontend/LoadingScene.h"
#include "frontend/MenuScene.h"
#include "sidegames/SideGames.h"

using namespace engine;

namespace {

constexpr float kDesignWidth = 640.f;
constexpr float kDesignHeight = 1136.f;
// A long stall (or a return from the background) counts as this much time.
constexpr double kMaxFrameTime = 0.25;
// Shared by the early check in startProblem and the later one in run, so both report the same
// line.
constexpr const char* kNoDisplay = "no display available; run with --headless";
// Set while the program's statics are made, before main: "start" for the
// first-frame line.
const std::chrono::steady_clock::time_point kStarted = std::chrono::steady_clock::now();

// Leaves out untouched on failure. errno is cleared first because strtol reports overflow through
// it and never resets it; end == text catches text with no digits, and *end catches a tail, so
// "12x" fails.
bool parseCount(const char* text, long& out) {
    errno = 0;
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || n < 0) return false;
    out = n;
    return true;
}

// Most of the usable screen at the design aspect, or a fixed size when the
// screen cannot be asked.
Size firstWindowSize(const Size& area) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return DesktopHost::windowSizeFor(area, {kDesignWidth, kDesignHeight});
    return DesktopHost::windowSizeFor(area, {static_cast<float>(usable.w), static_cast<float>(usable.h)});
}

// The assets folder: the option, else "assets" beside the program.
std::string defaultAssets(const char* argv0) {
    // With an error code the lookup does not throw; a failure falls through to argv0. A bare
    // program name there has an empty parent path, which gives a plain relative "assets".
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) return (exe.parent_path() / "assets").string();
    return std::filesystem::path(argv0 ? argv0 : ".").parent_path().append("assets").string();
}

// What a content pack must hold for the first screens to show; a folder
// without these is not a pack (or a half-built one).
const char* const kPackFiles[] = {"images/splash.plist", "images/menu.plist", "fonts/text_en.plist",
                                  "level/pc.dqv"};

// Empty when dir holds a usable pack, else what is wrong with it.
std::string packProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    // The calls below report errors here instead of throwing. A path that cannot be examined
    // therefore reads as false and is reported as a problem.
    std::error_code ec;
    if (!fs::exists(dir, ec)) return "the assets folder " + dir + " does not exist";
    if (!fs::is_directory(dir, ec)) return "the assets folder " + dir + " is not a folder";
    for (const char* name : kPackFiles) {
        if (!fs::is_regular_file(fs::path(dir) / name, ec))
            return "the assets folder " + dir + " holds no content pack (" + name + " is missing)";
    }
    return {};
}

// Without any display named in the environment there is nothing to open;
// saying so before SDL looks for one keeps its own warnings out of the way.
bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        if (value && *value) return true;
    }
    return false;
}

// SDL falls back to drivers that show nothing when no display is reachable;
// those count as no display unless someone asked for them by name.
bool hasDisplay() {
    // On success the video subsystem stays up for the window, and run shuts it down on its later
    // exits. When this function returns false, nothing is left for the caller to undo.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (SDL_GetNumVideoDisplays() < 1 || (invisible && !(asked && *asked))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

// Opens a Puzzle level once the main menu has shown for a moment, the way
// the level grid does: the current level, then the loading scene.
class LevelOpener {
public:
    explicit LevelOpener(long level) : m_level(level) {}
    void afterFrame(Director& director) {
        // Zero means no level was asked for, or it has already been opened.
        if (m_level <= 0) return;
        Scene* scene = director.getRunningScene();
        bool menu = false;
        if (scene) {
            for (Node* child : scene->getChildren()) menu = menu || dynamic_cast<MenuScene*>(child) != nullptr;
        }
        // Counts frames in a row: a frame without the menu starts the count again, so the level
        // opens only after the menu has stayed for kMenuFrames frames.
        m_menuFrames = menu ? m_menuFrames + 1 : 0;
        if (m_menuFrames < kMenuFrames) return;
        log("Host: opening Puzzle level %ld", m_level);
        Config::setCurrentLevel(static_cast<int>(m_level));
        director.replaceScene(FadeTransition::create(0.1f, LoadingScene::scene(SCENE_PUZZLE)));
        // Makes the opening happen once, even if the player later returns to the menu.
        m_level = 0;
    }

private:
    static constexpr int kMenuFrames = 30;
    long m_level;
    int m_menuFrames = 0;
};

}  // namespace

const char* DesktopHost::usage() {
    return "usage: kesh [--help] [--headless] [--frames N] [--screenshot PATH] [--data-dir DIR] [--assets DIR]\n"
           "            [--side-game blocks|chess|runner|bubbles|cards] [--open-level N]\n";
}

// Fits by height first, then by width if that comes out too wide. For an area of 640 x 1136, a
// usable 1920 x 1080 gives 972 high and 547 wide. A usable 500 x 1000 would need a width of 507,
// over the limit of 450, so it becomes 450 x 798.
Size DesktopHost::windowSizeFor(const Size& area, const Size& usable) {
    float h = usable.height * 0.9f;
    float w = h * area.width / area.height;
    if (w > usable.width * 0.9f) {
        w = usable.width * 0.9f;
        h = w * area.height / area.width;
    }
    return {std::floor(w), std::floor(h)};
}

bool DesktopHost::parse(int argc, char** argv, HostOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            std::string n;
            if (!value(n)) return false;
            if (!parseCount(n.c_str(), out.frames)) {
                error = "--frames needs a whole number, not " + n;
                return false;
            }
        } else if (a == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (a == "--assets") {
            if (!value(out.assetsDir)) return false;
        } else if (a == "--open-level") {
            std::string n;
            if (!value(n)) return false;
            // parseCount accepts 0, but an openLevel of 0 stands for no level, so it is refused
            // here.
            if (!parseCount(n.c_str(), out.openLevel) || out.openLevel < 1) {
                error = "--open-level needs a level number from 1, not " + n;
                return false;
            }
        } else if (a == "--side-game") {
            if (!value(out.sideGame)) return false;
            if (!SideGames::find(out.sideGame)) {
                error = "unknown side game " + out.sideGame + " (one of: " + SideGames::names() + ")";
                return false;
            }
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    // Done after the loop, so the default applies only when no folder was given.
    if (out.assetsDir.empty()) out.assetsDir = defaultAssets(argc > 0 ? argv[0] : nullptr);
    return true;
}

std::string DesktopHost::startProblem(const HostOptions& o) {
    if (!o.assetsDir.empty()) {
        const std::string problem = packProblem(o.assetsDir);
        if (!problem.empty()) return problem;
    }
    // Only looks at the environment; whether a display really opens is found out by hasDisplay in
    // run.
    if (!o.headless && !displayNamed()) return kNoDisplay;
    return {};
}

int DesktopHost::run(Application& app, const HostOptions& o) {
    BackendKind kind = BackendKind::Window;
    const SideGame* sideGame = o.sideGame.empty() ? nullptr : SideGames::find(o.sideGame);
    const Size area = sideGame ? sideGame->area : Size{kDesignWidth, kDesignHeight};
    Size size = area;
    if (o.headless) {
        kind = o.screenshot.empty() ? BackendKind::Headless : BackendKind::Software;
    } else {
        // Must come before firstWindowSize, which asks SDL for display bounds and needs the video
        // subsystem running.
        if (!hasDisplay()) {
            std::fprintf(stderr, "kesh: %s\n", kNoDisplay);
            return 1;
        }
        size = firstWindowSize(area);
    }

    // At a fixed frame time the steady clock is the frames' time, as in the
    // tests' driver: a headless run plays alike on any machine.
    struct FrameClock {
        // An object rather than a pair of calls, so the early return after a failed launch unties
        // the clock too.
        explicit FrameClock(bool on) : tied(on) {
            if (tied) tieSteadyClockToFrames();
        }
        ~FrameClock() {
            if (tied) untieSteadyClock();
        }
        bool tied;
    } frameClock(o.headless);
    Context::install(std::make_unique<Context>(makeBackend(kind, size)));
    Context& ctx = Context::current();
    ctx.backend().setDesignSize(area);
    if (!o.assetsDir.empty()) ctx.files().addSearchRoot(o.assetsDir, true);
    if (!o.dataDir.empty() && !ctx.files().setWritablePath(o.dataDir))
        log("Host: cannot create the data folder %s", o.dataDir.c_str());

    app.setUpContextAttributes();
    if (!app.didFinishLaunching()) {
        log("Host: the application did not start");
        Context::install(nullptr);
        if (!o.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    Director& director = ctx.director();
    // The application may have set a view of its own while launching; one is made here only if it
    // did not.
    if (!director.getView()) {
        View* view = View::create("Kesh");
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::ShowAll);
        director.setView(view);
    }
    if (sideGame) SideGames::open(sideGame->name);

    log("Host: drawing with %s", ctx.backend().rendererName().c_str());
    LevelOpener opener(o.openLevel);

    const bool fixedStep = o.headless;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    long played = 0;
    bool quit = false;
    bool background = false;
    std::vector<InputEvent> events;
    // A negative frame count sets no limit, and 0 skips the loop altogether. played counts drawn
    // frames only, so passes spent paused do not use up the count.
    while (!quit && !director.hasEnded() && (o.frames < 0 || played < o.frames)) {
        events.clear();
        ctx.backend().pollEvents(events);
        for (const InputEvent& e : events) {
            switch (e.kind) {
                case InputKind::Quit: quit = true; break;
                case InputKind::Background:
                    // The flag pairs the hooks: repeated background events call the application
                    // once, and a foreground event without a background one before it calls
                    // nothing.
                    if (!background) app.didEnterBackground();
                    background = true;
                    break;
                case InputKind::Foreground:
                    if (background) app.willEnterForeground();
                    background = false;
                    break;
                default: director.queueInput(e); break;
            }
        }
        if (quit) break;

        // A resized window keeps the design area whole, letterboxed.
        if (View* view = director.getView()) {
            const Size drawable = ctx.backend().drawableSize();
            if (drawable.width != view->getFrameSize().width || drawable.height != view->getFrameSize().height)
                view->setFrameSize(drawable);
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = fixedStep ? director.getAnimationInterval() : static_cast<double>(now - last) / frequency;
        // Updated on paused passes as well, so the time spent paused does not pile up into the
        // first frame afterwards.
        last = now;
        dt = std::min(dt, kMaxFrameTime);
        // While paused, the loop still polls events about 50 times a second but draws nothing.
        if (!director.isAnimating()) {
            SDL_Delay(20);
            continue;
        }
        const bool lastFrame = o.frames >= 0 && played + 1 == o.frames;
        // Asked for before the draw, because the pixels are read only after the loop. With
        // --frames 5 this happens when played is 4.
        if (lastFrame && !o.screenshot.empty()) ctx.backend().keepLastFrame(true);
        // Moved on before the draw, so code that reads the steady clock during the frame sees that
        // frame's time.
        if (fixedStep) advanceSteadyClockByFrame(dt);
        director.drawFrame(static_cast<float>(dt));
        if (++played == 1) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStarted).count();
            log("Host: first frame shown %.0f ms after start", ms);
        }
        opener.afterFrame(director);

        if (!fixedStep) {
            // Without vsync, wait out the rest of the frame interval.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const double rest = director.getAnimationInterval() - spent;
            // With an interval of 16.7 ms and 10 ms spent, this sleeps 6 ms, as the cast drops the
            // fraction. Rests of 2 ms or less are skipped, since SDL_Delay can oversleep.
            if (rest > 0.002) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }

    int code = 0;
    if (!o.screenshot.empty()) {
        Image shot;
        if (!ctx.backend().readPixels(shot) || !shot.savePng(o.screenshot)) {
            std::fprintf(stderr, "kesh: could not write the screenshot %s\n", o.screenshot.c_str());
            code = 1;
        }
    }
    std::printf("kesh: %ld frames on the %s backend\n", played, ctx.backend().name());
    // Flushes only settings that are already open, while the context still exists.
    if (ctx.hasOpenSettings()) ctx.settings().flush();
    // True after a quit event or when the frame count ran out. The extra frame of zero time
    // follows the request to end, is not counted in played, and comes after the screenshot so it
    // cannot change the picture.
    if (!director.hasEnded()) {
        director.end();
        director.drawFrame(0.f);
    }
    ctx.audio().end();
    // ctx and director refer to the installed context, so nothing below may use them. The video
    // subsystem goes last, after the backend that drew through it.
    Context::install(nullptr);
    if (!o.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return code;
}
