// Kills a program that flushes the settings store at random moments, then
// reopens the store: every committed count is there, the store reads
// cleanly, and no temporary file is left.
//   settings_kill_test <settings_flush_loop> <kills> [seed]
// (CTest runs 100 kills; run 1,000 by hand.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

int fail(const char* what, int kill, long detail = 0) {
    std::fprintf(stderr, "kill %d: %s (%ld)\n", kill, what, detail);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <settings_flush_loop> <kills> [seed]\n", argv[0]);
        return 2;
    }
    const std::string loop = argv[1];
    const int kills = std::atoi(argv[2]);
    std::mt19937 random(argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 14u);
    std::uniform_int_distribution<int> delayMicros(0, 4000);

    // Reopening logs each temp file it removes; they are counted instead.
    int leftTemps = 0;
    engine::setLogSink([&leftTemps](const std::string& line) {
        if (line.find("unfinished temp file") != std::string::npos) ++leftTemps;
    });
    const fs::path dir = fs::temp_directory_path() / ("kesh-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "settings.json").string();

    int32_t committed = 0;
    for (int k = 1; k <= kills; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return fail("pipe", k);
        const pid_t child = ::fork();
        if (child < 0) return fail("fork", k);
        if (child == 0) {
            ::close(fds[0]);
            ::dup2(fds[1], 3);
            ::execl(loop.c_str(), loop.c_str(), file.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Wait for the first commit so the kill lands inside the loop.
        int32_t n = 0;
        if (::read(fds[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) return fail("no commit", k);
        if (n != committed + 1) return fail("first count after reopen", k, n);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        committed = n;
        while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) committed = n;
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status)) return fail("the loop ended by itself", k, status);

        engine::SettingsStore store;
        if (!store.open(file)) return fail("store unreadable", k);
        const int32_t count = store.getInt("count", -1);
        // The flush in flight may have landed before its count was told.
        if (count != committed && count != committed + 1) return fail("committed count lost", k, count);
        if (store.getDouble("half", -1) != count / 2.0) return fail("torn store", k, count);
        if (store.getString("payload").size() != static_cast<size_t>(40000 + count % 1000)) return fail("torn store", k);
        committed = count;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename() != "settings.json") return fail("file left beside the store", k);
        }
    }
    std::printf("%d kills: count %d kept, %d kills left a temp file, each removed on reopen\n", kills, committed,
                leftTemps);
    fs::remove_all(dir);
    return 0;
}
