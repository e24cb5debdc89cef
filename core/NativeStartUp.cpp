#include "core/NativeStartUp.h"

#include <memory>

#include "core/AppDelegate.h"
#include "engine/base/Log.h"

namespace {
std::unique_ptr<AppDelegate> s_delegate;
}  // namespace

void NativeStartUp::start(void*) {
    engine::log("[main] native start-up");
    // The engine's application registers itself while it is constructed and
    // forgets itself when destroyed, so a second delegate followed by
    // deleting the first would leave none registered: keep the first.
    if (!s_delegate) s_delegate = std::make_unique<AppDelegate>();
}

AppDelegate* NativeStartUp::delegate() { return s_delegate.get(); }

void NativeStartUp::shutDown() { s_delegate.reset(); }
