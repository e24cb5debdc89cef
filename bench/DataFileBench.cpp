// Data-file reading speed, in one run:
//  1. loading a level as the game does (its task file and its path file:
//     file reads, descramble, unzip, parse into a Level, track sampling, the
//     sampled tracks kept between loads as the level's textures are) against
//     the bare minizip unzip plus RapidJSON parse of the same two archives,
//     as ratio_to_floor (aim: at most 1.5);
//  2. opening the task file alone against its bare unzip and parse;
//  3. reading and sampling one path file afresh, as share_of_frame.
// Each runs several times; the figures are the min and median over them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <unzip.h>

#include "bench/Repeated.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "model/DataReadUtil.h"
#include "model/DataWriteUtil.h"
#include "model/RapidJsonRead.h"
#include "model/LevelFactoryRapid.h"
#include "model/PathFactoryRapid.h"

namespace {

// A Puzzle level and the square spiral map as the content generator writes
// them (the spiral is the longest track of the game).
const char* LEVEL_JSON =
    R"({"id":250,"speed":38,"reverse":1,"path_id":2,"level_score":4086,"normal_time":141,)"
    R"("textures":[{"name":"map_texture_3_kelp"}],"npc":[{"name":"npc_rock.png","x":209,"y":797,"z":1,)"
    R"("npc_up":442,"npc_down":388,"angle":0,"beCoveredPathName":"path1"}],)"
    R"("widget":[{"name":"widget_anchor.png","x":394,"y":568,"angle":-13,"flipX":1}],)"
    R"("shooter":[{"x":260,"y":460},{"x":100,"y":380}],"star":[{"x":338,"y":272},{"x":458,"y":332},{"x":58,"y":532}],)"
    R"("props":[{"type":4,"percent":25},{"type":5,"percent":25},{"type":6,"percent":25},{"type":7,"percent":25}],)"
    R"("skills":[{"skill_type":1,"percent":2},{"skill_type":2,"percent":3},{"skill_type":3,"percent":2},)"
    R"({"skill_type":4,"percent":2}]})";

const char* PATH_JSON =
    R"({"paths":[{"path_type":"path1","path":[{"x":60,"y":1070},{"x":510,"y":1070},{"x":580,"y":1070},)"
    R"({"x":580,"y":1000},{"x":580,"y":320},{"x":580,"y":250},{"x":510,"y":250},{"x":130,"y":250},)"
    R"({"x":60,"y":250},{"x":60,"y":320},{"x":60,"y":890},{"x":60,"y":960},{"x":130,"y":960},{"x":400,"y":960},)"
    R"({"x":470,"y":960},{"x":470,"y":890},{"x":470,"y":430},{"x":470,"y":360},{"x":400,"y":360},)"
    R"({"x":240,"y":360},{"x":170,"y":360},{"x":170,"y":430},{"x":170,"y":780},{"x":170,"y":850},)"
    R"({"x":240,"y":850},{"x":360,"y":850}]}]})";

struct Setup {
    engine::HeadlessDriver driver;
    std::vector<uint8_t> zip;        // the level's archive before scrambling
    std::vector<uint8_t> scrambled;  // the level file's bytes
    std::string plainZip;            // the same archive as a plain zip file
    std::string plainPathZip;        // the path file's archive as a plain zip file

    Setup() {
        std::string root = driver.writablePath() + "assets/";
        engine::Context::current().files().setSearchRoots({root});
        engine::setLogSink([](const std::string&) {});
        const std::string level = LevelFactoryRapid::taskFileName(GAME_MODE_PUZZLE, 250);
        zip = DataWriteUtil::zipEntries({{"data.json", LEVEL_JSON}});
        scrambled = DataWriteUtil::scramble(level, zip, 2);
        DataWriteUtil::writeFile(root + level, scrambled);
        plainZip = root + "level/puzzle/250.zip";
        DataWriteUtil::writeFile(plainZip, zip);
        const std::string path = PathFactoryRapid::pathFileName("2");
        DataWriteUtil::writeFile(root + path, DataWriteUtil::encode(path, PATH_JSON, 1));
        plainPathZip = root + "paths/2.zip";
        DataWriteUtil::writeFile(plainPathZip, DataWriteUtil::zipEntries({{"data.json", PATH_JSON}}));
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

struct MemoryReader {
    const uint8_t* data;
    uint64_t size;
    uint64_t pos;
};
voidpf memOpen(voidpf opaque, const void*, int) { return opaque; }
uLong memRead(voidpf, voidpf s, void* buf, uLong size) {
    auto* m = static_cast<MemoryReader*>(s);
    uint64_t n = std::min<uint64_t>(size, m->size - m->pos);
    std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return static_cast<uLong>(n);
}
uLong memWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T memTell(voidpf, voidpf s) { return static_cast<MemoryReader*>(s)->pos; }
long memSeek(voidpf, voidpf s, ZPOS64_T off, int origin) {
    auto* m = static_cast<MemoryReader*>(s);
    uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? m->pos : m->size;
    if (base + off > m->size) return -1;
    m->pos = base + off;
    return 0;
}
int memClose(voidpf, voidpf) { return 0; }
int memError(voidpf, voidpf) { return 0; }

void BM_OpenLevelFile(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        Level* level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 250);
        benchmark::DoNotOptimize(level);
        engine::AutoreleasePool::current().drain();
    }
}

std::string unzipAll(unzFile z);

// The same without the file read: descramble, unzip, parse into a Level.
void BM_OpenLevelBytes(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = setup().scrambled;
    for (auto _ : state) {
        std::string text = DataReadUtil::readData("level/puzzle/250.dqv", bytes, 2);
        rapidjson::Document doc;
        RapidJsonRead::parse(doc, text);
        Level* level = engine::makeAutoreleased<Level>();
        LevelFactoryRapid::readLevel(doc, level);
        benchmark::DoNotOptimize(level);
        engine::AutoreleasePool::current().drain();
    }
}

void BM_BareUnzipAndParse(benchmark::State& state) {
    const std::vector<uint8_t>& zip = setup().zip;
    for (auto _ : state) {
        MemoryReader reader{zip.data(), zip.size(), 0};
        zlib_filefunc64_def io{memOpen, memRead, memWrite, memTell, memSeek, memClose, memError, &reader};
        std::string text = unzipAll(unzOpen2_64("memory", &io));
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        benchmark::DoNotOptimize(doc.IsObject());
    }
}

std::string unzipAll(unzFile z) {
    std::string text;
    char chunk[4096];
    unzOpenCurrentFile(z);
    int got;
    while ((got = unzReadCurrentFile(z, chunk, sizeof(chunk))) > 0) text.append(chunk, static_cast<size_t>(got));
    unzCloseCurrentFile(z);
    unzClose(z);
    return text;
}

// minizip opening the plain zip file itself (its own file functions), then
// RapidJSON: the same archive with no scrambling and no Level.
void BM_BareUnzipFileAndParse(benchmark::State& state) {
    const std::string& file = setup().plainZip;
    for (auto _ : state) {
        std::string text = unzipAll(unzOpen64(file.c_str()));
        rapidjson::Document doc;
        doc.Parse(text.c_str());
        benchmark::DoNotOptimize(doc.IsObject());
    }
}

// minizip on a plain zip file, then RapidJSON.
bool bareRead(const std::string& file) {
    std::string text = unzipAll(unzOpen64(file.c_str()));
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    return doc.IsObject();
}

// The level as the game loads it, task file and path file, against minizip
// and RapidJSON on the same two archives as plain zip files, timed turn
// about in the same loop.
void BM_LevelLoadAgainstBareRead(benchmark::State& state) {
    Setup& s = setup();
    double load = 0.0, bare = 0.0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Level* level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 250);
        PathManager* tracks = PathFactoryRapid::create("2");
        benchmark::DoNotOptimize(level);
        benchmark::DoNotOptimize(tracks);
        engine::AutoreleasePool::current().drain();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(bareRead(s.plainZip));
        benchmark::DoNotOptimize(bareRead(s.plainPathZip));
        const auto t2 = Clock::now();
        load += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio_to_floor"] = bare > 0.0 ? load / bare : 0.0;
}

void BM_ReadAndSamplePathFile(benchmark::State& state) {
    setup();
    for (auto _ : state) {
        // Each read samples afresh: nothing kept from the one before.
        engine::Context::current().textures().removeAll();
        PathManager* m = PathFactoryRapid::create("2");
        benchmark::DoNotOptimize(m);
        engine::AutoreleasePool::current().drain();
    }
    // Seconds per read times 60: the share of one frame at 60 frames a second.
    state.counters["share_of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}


BENCHMARK(BM_LevelLoadAgainstBareRead)->Apply(bench::withMin);
BENCHMARK(BM_OpenLevelFile)->Apply(bench::withMin);
BENCHMARK(BM_OpenLevelBytes)->Apply(bench::withMin);
BENCHMARK(BM_BareUnzipAndParse)->Apply(bench::withMin);
BENCHMARK(BM_BareUnzipFileAndParse)->Apply(bench::withMin);
BENCHMARK(BM_ReadAndSamplePathFile)->Unit(benchmark::kMillisecond)->Apply(bench::withMin);

// Keeps each run's time per iteration so the two figures can be printed.
class FigureReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && r.iterations > 0) {
                seconds[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

// The summary lines below the table are for the console only: any other
// format (--benchmark_format=json, say) is Google Benchmark's own, unmixed.
bool consoleFormat(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--benchmark_format=", 0) == 0) return a == "--benchmark_format=console";
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!consoleFormat(argc, argv)) return bench::main(argc, argv, 7);
    bench::initialize(argc, argv, 7);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& s = reporter.seconds;
    if (s.count("BM_OpenLevelFile") && s.count("BM_BareUnzipFileAndParse")) {
        std::printf("level task file: %.1f us to open (file, descramble, unzip, Level) against %.1f us for minizip on "
                    "the plain zip file plus RapidJSON: %.2f x (aim: at most 1.5 x)\n",
                    s["BM_OpenLevelFile"] * 1e6, s["BM_BareUnzipFileAndParse"] * 1e6,
                    s["BM_OpenLevelFile"] / s["BM_BareUnzipFileAndParse"]);
    }
    if (s.count("BM_OpenLevelBytes") && s.count("BM_BareUnzipAndParse")) {
        std::printf("  in memory: %.1f us from the file's bytes to a Level against %.1f us bare unzip + parse: %.2f x\n",
                    s["BM_OpenLevelBytes"] * 1e6, s["BM_BareUnzipAndParse"] * 1e6,
                    s["BM_OpenLevelBytes"] / s["BM_BareUnzipAndParse"]);
    }
    if (s.count("BM_ReadAndSamplePathFile")) {
        std::printf("path file: %.2f ms to read and sample the longest track = %.3f of a 1/60 s frame\n",
                    s["BM_ReadAndSamplePathFile"] * 1e3, s["BM_ReadAndSamplePathFile"] * 60.0);
    }
    benchmark::Shutdown();
    return 0;
}
