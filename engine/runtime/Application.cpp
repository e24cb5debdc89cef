/*
 * Records the latest delegate constructed for instance() and gives the optional lifecycle hooks
 * empty defaults.
 */
#include "engine/runtime/Application.h"

namespace engine {

namespace {
Application* g_instance = nullptr;
}

Application::Application() { g_instance = this; }

Application::~Application() {
    // An older delegate that dies late must not clear the pointer to a newer one.
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::instance() { return g_instance; }

void Application::setUpContextAttributes() {}
void Application::didEnterBackground() {}
void Application::willEnterForeground() {}

const char* Application::currentLanguageCode() { return "en"; }

}  // namespace engine
