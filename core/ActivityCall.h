#pragma once
// Calls of static methods of the app's host activity through the engine's
// host bridge. Each call looks its method up afresh; a method the host does
// not offer (missing, or under another signature) is skipped without a word
// and the caller goes on as if it had been made.
#include <cstdint>
#include <optional>

#include "engine/services/HostBridge.h"

class ActivityCall {
public:
    static const char* const ACTIVITY_CLASS;  // "net/tarn/rollway/MainActivity"

    // The method's result, or nullopt when it was skipped.
    template <class... Args>
    static std::optional<int32_t> callInt(const char* method, const char* signature, Args... args) {
        return engine::HostBridge::callStaticIntMethod(ACTIVITY_CLASS, method, signature, args...);
    }
    // False when the call was skipped.
    template <class... Args>
    static bool callVoid(const char* method, const char* signature, Args... args) {
        return engine::HostBridge::callStaticVoidMethod(ACTIVITY_CLASS, method, signature, args...);
    }
};
