#pragma once
// The application delegate's base. The host creates one delegate, then calls
// setUpContextAttributes(), didFinishLaunching(), and later
// didEnterBackground() / willEnterForeground() as the window is minimised
// and restored.
namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one delegate, or null.
    static Application* instance();

    virtual void setUpContextAttributes();
    // False stops the host.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground();
    virtual void willEnterForeground();

    // The device language (the desktop answers "en").
    static const char* currentLanguageCode();
};

}  // namespace engine
