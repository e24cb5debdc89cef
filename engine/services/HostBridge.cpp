/*
 * Keeps a table of handlers under class path, method name and signature text, and runs them on
 * request. Registration checks the signature and stores the handler; a call copies the handler out
 * under the lock, compares the argument count with the signature, then runs it. Void handlers are
 * wrapped as int handlers that return 0, so both kinds share one table and one call path.
 */
#include "engine/services/HostBridge.h"

#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/base/Log.h"

namespace engine {

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

struct Table {
    std::mutex mutex;
    std::map<Key, HostBridge::IntHandler> methods;
};

// Built on first use, so code that registers handlers during static initialization finds a ready
// table.
Table& table() {
    static Table t;
    return t;
}

// One field type at s[i]; advances i past it. Void only where allowed.
bool skipType(const std::string& s, size_t& i, bool allowVoid) {
    if (i < s.size() && s[i] == 'V') {
        ++i;
        return allowVoid;
    }
    while (i < s.size() && s[i] == '[') ++i;
    // Brackets need an element type after them: "[" alone fails, and so does "[V", since V is not
    // among the letters tested below.
    if (i >= s.size()) return false;
    if (s[i] == 'L') {
        const size_t end = s.find(';', i + 1);
        // A class type runs up to its ';' and needs a name, so "L;" is refused.
        if (end == std::string::npos || end == i + 1) return false;
        i = end + 1;
        return true;
    }
    // strchr also finds the terminating zero of its list, so a zero byte in the signature would
    // count as a type without the second test.
    if (std::strchr("ZBCSIJFD", s[i]) == nullptr || s[i] == '\0') return false;
    ++i;
    return true;
}

HostBridge::IntHandler lookup(const std::string& classPath, const std::string& method, const std::string& signature) {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.methods.find(Key(classPath, method, signature));
    // Returns a copy, so a handler that is replaced or unregistered while it runs stays alive
    // until its call ends.
    return it == t.methods.end() ? HostBridge::IntHandler() : it->second;
}

bool insert(const std::string& classPath, const std::string& method, const std::string& signature,
            HostBridge::IntHandler handler) {
    // Signatures are checked on the way in, so one found by lookup() has a parameter count of 0 or
    // more.
    if (classPath.empty() || method.empty() || HostBridge::parameterCount(signature) < 0) {
        log("HostBridge: not registering %s.%s with signature \"%s\"", classPath.c_str(), method.c_str(),
            signature.c_str());
        return false;
    }
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.methods[Key(classPath, method, signature)] = std::move(handler);
    return true;
}

}  // namespace

int HostBridge::parameterCount(const std::string& signature) {
    if (signature.empty() || signature[0] != '(') return -1;
    size_t i = 1;
    int count = 0;
    while (i < signature.size() && signature[i] != ')') {
        if (!skipType(signature, i, false)) return -1;
        ++count;
    }
    if (i >= signature.size()) return -1;
    ++i;  // past ')'
    // Only the return type may be V, and nothing may follow it.
    if (!skipType(signature, i, true) || i != signature.size()) return -1;
    return count;
}

void HostBridge::registerStaticMethod(const std::string& classPath, const std::string& method,
                                      const std::string& signature, IntHandler handler) {
    if (!handler) {
        log("HostBridge: empty handler for %s.%s ignored", classPath.c_str(), method.c_str());
        return;
    }
    insert(classPath, method, signature, std::move(handler));
}

void HostBridge::registerStaticVoidMethod(const std::string& classPath, const std::string& method,
                                          const std::string& signature, VoidHandler handler) {
    // Must come before the wrapping: the lambda below is never empty itself, so an empty handler
    // would be registered and throw when called.
    if (!handler) {
        log("HostBridge: empty handler for %s.%s ignored", classPath.c_str(), method.c_str());
        return;
    }
    insert(classPath, method, signature, [h = std::move(handler)](const std::vector<int32_t>& args) {
        h(args);
        return int32_t{0};
    });
}

void HostBridge::unregisterAll() {
    Table& t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.methods.clear();
}

bool HostBridge::findStaticMethod(const std::string& classPath, const std::string& method,
                                  const std::string& signature) {
    return static_cast<bool>(lookup(classPath, method, signature));
}

std::optional<int32_t> HostBridge::callStaticIntMethodWithArgs(const std::string& classPath,
                                                               const std::string& method,
                                                               const std::string& signature,
                                                               const std::vector<int32_t>& args) {
    // The handler runs outside the table lock so it may itself use the bridge.
    IntHandler handler = lookup(classPath, method, signature);
    if (!handler) return std::nullopt;
    const int expected = parameterCount(signature);
    // For example "(II)V" with one argument compares 2 with 1 and is skipped.
    if (expected != static_cast<int>(args.size())) {
        log("HostBridge: %s.%s%s called with %zu arguments; skipped", classPath.c_str(), method.c_str(),
            signature.c_str(), args.size());
        return std::nullopt;
    }
    return handler(args);
}

bool HostBridge::callStaticVoidMethodWithArgs(const std::string& classPath, const std::string& method,
                                              const std::string& signature, const std::vector<int32_t>& args) {
    // A wrapped void handler yields 0, which is still a value, so true means that the handler ran.
    return callStaticIntMethodWithArgs(classPath, method, signature, args).has_value();
}

}  // namespace engine
