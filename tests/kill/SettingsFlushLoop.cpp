// Flushes the settings store in a loop until it is killed, telling each
// committed count on file descriptor 3 once its flush has returned:
//   settings_flush_loop <settings file>
// Each flush rewrites a count, a double and a payload made from the count,
// so a reader can tell a whole store from a torn one.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/services/SettingsStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <settings file>\n", argv[0]);
        return 2;
    }
    engine::SettingsStore store(argv[1]);
    int32_t n = store.getInt("count", 0);
    for (;;) {
        ++n;
        store.setInt("count", n);
        store.setDouble("half", n / 2.0);
        store.setString("payload", std::string(40000 + n % 1000, static_cast<char>('a' + n % 26)));
        if (!store.flush()) return 1;
        if (::write(3, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return 1;
    }
}
