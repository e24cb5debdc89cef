// A settings file as found at start-up. The store must start (copying an
// unreadable file aside unchanged) and whatever it then writes must read
// back cleanly with the same entries.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/SettingsStore.h"
#include "fuzz/FuzzWorld.h"

namespace fs = std::filesystem;

namespace {

// A memory-backed folder when there is one: every flush syncs.
fs::path storeDir() {
    const fs::path shm = "/dev/shm";
    const fs::path base = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    return base / ("kesh-fuzz-settings-" + std::to_string(::getpid()));
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld::get();
    static const fs::path dir = storeDir();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "settings.json";
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary);
        out << input;
    }

    engine::SettingsStore store;
    if (!store.open(file.string())) FUZZ_CHECK(readAll(dir / "settings.json.unreadable-1") == input);
    store.setInt("fuzz.marker", 1);
    FUZZ_CHECK(store.flush());

    engine::SettingsStore reread;
    FUZZ_CHECK(reread.open(file.string()));
    FUZZ_CHECK(reread.size() == store.size());
    FUZZ_CHECK(reread.getInt("fuzz.marker") == 1);
    fs::remove_all(dir);
    return 0;
}
