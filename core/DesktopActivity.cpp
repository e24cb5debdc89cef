/*
 * Registers log-writing handlers on the host bridge under the class name in ActivityCall. Name and
 * signature must agree with the calling side, for example "(II)V" for submitScore in
 * GameCenterUtils.
 */
#include "core/DesktopActivity.h"

#include <cstdint>
#include <vector>

#include "core/ActivityCall.h"
#include "engine/base/Log.h"
#include "engine/services/HostBridge.h"

namespace {

using Args = std::vector<int32_t>;
using engine::HostBridge;

// The handler keeps the pointer, not a copy of the text, so method must stay valid as long as the
// registration; the string literals passed below do.
void logOnly(const char* method) {
    HostBridge::registerStaticVoidMethod(ActivityCall::ACTIVITY_CLASS, method, "()V",
                                         [method](const Args&) { engine::log("[MainActivity] %s", method); });
}

}  // namespace

void DesktopActivity::registerMethods() {
    const char* const activity = ActivityCall::ACTIVITY_CLASS;
    HostBridge::registerStaticMethod(activity, "getPlatformVersion", "(I)I",
                                     [](const Args&) { return int32_t{PLATFORM_VERSION}; });
    // The two indexes rely on the two ints declared by the signature.
    HostBridge::registerStaticVoidMethod(activity, "submitScore", "(II)V", [](const Args& a) {
        engine::log("[MainActivity] submitScore %d %d", static_cast<int>(a[0]), static_cast<int>(a[1]));
    });
    HostBridge::registerStaticVoidMethod(activity, "unlockAchievement", "(I)V", [](const Args& a) {
        engine::log("[MainActivity] unlockAchievement %d", static_cast<int>(a[0]));
    });
    logOnly("doMoreGames");
    logOnly("openLeaderboard");
    logOnly("openAchievement");
    logOnly("showSpotAd");
    logOnly("rateMe");
}
