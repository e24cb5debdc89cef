#pragma once
// Calls into the host platform by class path, method name and type
// signature, the way a phone build reaches static methods of its host
// activity, e.g. ("net/tarn/rollway/MainActivity", "getPlatformVersion", "(I)I").
//
// The desktop host registers handlers for the methods it offers. A call to a
// method nobody registered is skipped without a log line, because hosts
// differ in what they offer and callers probe freely. Only 32-bit int
// arguments cross the bridge (bools and enums become ints). Every call looks
// its method up afresh, so handlers can be replaced at any time.
//
// All members are static and share one process-wide table (thread safe).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class HostBridge {
public:
    using IntHandler = std::function<int32_t(const std::vector<int32_t>&)>;
    using VoidHandler = std::function<void(const std::vector<int32_t>&)>;

    // Replaces any handler under the same class, method and signature.
    static void registerStaticMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, IntHandler handler);
    static void registerStaticVoidMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature, VoidHandler handler);
    static void unregisterAll();

    static bool findStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature);

    // nullopt when the method is not registered, or when the number of
    // arguments differs from the signature (that one is logged).
    template <class... Args>
    static std::optional<int32_t> callStaticIntMethod(const std::string& classPath, const std::string& method,
                                                      const std::string& signature, Args... args) {
        return callStaticIntMethodWithArgs(classPath, method, signature, {toArg(args)...});
    }
    // False when the call was skipped, as above.
    template <class... Args>
    static bool callStaticVoidMethod(const std::string& classPath, const std::string& method,
                                     const std::string& signature, Args... args) {
        return callStaticVoidMethodWithArgs(classPath, method, signature, {toArg(args)...});
    }

    static std::optional<int32_t> callStaticIntMethodWithArgs(const std::string& classPath,
                                                              const std::string& method,
                                                              const std::string& signature,
                                                              const std::vector<int32_t>& args);
    static bool callStaticVoidMethodWithArgs(const std::string& classPath, const std::string& method,
                                             const std::string& signature, const std::vector<int32_t>& args);

    // Parameters listed in a signature such as "(IIZ)V" (here 3), or -1 when
    // it is not well formed.
    static int parameterCount(const std::string& signature);

private:
    template <class T>
    static int32_t toArg(T value) {
        static_assert(std::is_integral<T>::value || std::is_enum<T>::value,
                      "only integer arguments cross the host bridge");
        return static_cast<int32_t>(value);
    }
};

}  // namespace engine
