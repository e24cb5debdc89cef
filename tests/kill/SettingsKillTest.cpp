// Kills a program that flushes the settings store at random moments, then
// reopens the store: every committed count is there, the store reads
// cleanly, and no temporary file is left.
//   settings_kill_test <settings_flush_loop> <kills> [seed]
//   settings_kill_test --records <records_write_loop> <kills> [seed]
// The second kills a program that writes level records and Arcade rows:
// each committed record and row is there after the reopen, and both read
// without a copy kept aside. (CTest runs 100 kills; run 1,000 by hand.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/Config.h"
#include "core/GameModes.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

int fail(const char* what, int kill, long detail = 0) {
    std::fprintf(stderr, "kill %d: %s (%ld)\n", kill, what, detail);
    return 1;
}

// What the settings loop committed: its count, whole.
const char* settingsLost(const std::string& file, int32_t committed, int32_t& count) {
    engine::SettingsStore store;
    if (!store.open(file)) return "store unreadable";
    count = store.getInt("count", -1);
    // The flush in flight may have landed before its count was told.
    if (count != committed && count != committed + 1) return "committed count lost";
    if (store.getDouble("half", -1) != count / 2.0) return "torn store";
    if (store.getString("payload").size() != static_cast<size_t>(40000 + count % 1000)) return "torn store";
    return nullptr;
}

// What the records loop committed: write n's Puzzle record and Arcade row,
// and the rows of the writes before it, read through the game's own
// services from a freshly opened store.
const char* recordsLost(engine::HeadlessDriver& driver, int32_t committed, int32_t& count) {
    driver.context().resetSettings();
    AchivementManager::purgeAchivementManager();
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    ArcadeAchivementManager* table = ArcadeAchivementManager::sharedArcadeAchivementManager();
    count = table->getScore(0);
    if (count != committed && count != committed + 1) return "committed Arcade row lost";
    for (int i = 1; i < ArcadeAchivementManager::kTableSize; ++i) {
        if (table->getScore(i) != std::max(count - i, 0)) return "torn Arcade table";
    }
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    if (count > 0 && records->getScore(GAME_MODE_PUZZLE, 1 + count % 600) != count) return "committed level record lost";
    if (!Config::getStringForKey("achivement_puzzle_unreadable", "").empty() ||
        !Config::getStringForKey("achivement_arcade_unreadable", "").empty())
        return "a record text did not read";
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const bool records = argc > 1 && std::string(argv[1]) == "--records";
    if (records) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s [--records] <loop> <kills> [seed]\n", argv[0]);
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
    // The records loop's own scratch folder lies beside, not inside, the
    // store's folder; the reader's driver reads the same store.
    const fs::path scratch = fs::temp_directory_path() / ("kesh-kill-scratch-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::unique_ptr<engine::HeadlessDriver> reader;
    if (records) {
        reader = std::make_unique<engine::HeadlessDriver>();
        reader->context().files().setWritablePath(dir.string());
    }

    int32_t committed = 0;
    for (int k = 1; k <= kills; ++k) {
        int fds[2];
        if (::pipe(fds) != 0) return fail("pipe", k);
        const pid_t child = ::fork();
        if (child < 0) return fail("fork", k);
        if (child == 0) {
            ::close(fds[0]);
            ::dup2(fds[1], 3);
            ::setenv("TMPDIR", scratch.c_str(), 1);
            const std::string arg = records ? dir.string() : file;
            ::execl(loop.c_str(), loop.c_str(), arg.c_str(), static_cast<char*>(nullptr));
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

        int32_t count = -1;
        if (const char* lost = records ? recordsLost(*reader, committed, count) : settingsLost(file, committed, count))
            return fail(lost, k, count);
        committed = count;
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().filename() != "settings.json") return fail("file left beside the store", k);
        }
    }
    std::printf("%d kills: count %d kept, %d kills left a temp file, each removed on reopen\n", kills, committed,
                leftTemps);
    reader.reset();
    fs::remove_all(dir);
    fs::remove_all(scratch);
    return 0;
}
