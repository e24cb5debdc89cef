/*
 * Fills a folder with the path, colour and level files, then reads the folder back to find
 * mistakes. run() goes through begin(), the writers, checkAll() and report(); checkOnly() leaves
 * the writers out. begin() has to come first, since it points the file lookup at the folder that
 * the level builder and the check read from. A failure does not stop the run: it becomes a line in
 * m_errors, and report() turns a non-empty list into a result of 1.
 */
#include "tools/content/ContentGenerator.h"

#include <cstdio>
#include <set>

#include "core/Layout.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataWriteUtil.h"
#include "model/LevelFactoryRapid.h"
#include "model/PathBgColorManager.h"
#include "model/PathFactoryRapid.h"
#include "tools/content/ColourSets.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/DifficultyCurve.h"
#include "tools/content/LevelBuilder.h"
#include "tools/content/TrackDesigns.h"

namespace {

// Shared by writeLevels() and checkAll(), so a mode added here is both written and checked.
const GameModes MODES[] = {GAME_MODE_PUZZLE, GAME_MODE_ARCADE, GAME_MODE_CHALLENGE};

// The readers' routine progress lines would drown the build log.
bool isRoutine(const std::string& line) {
    // Compared as whole lines: a message that differs by one character still reaches stderr.
    static const std::set<std::string> routine = {
        "LevelFactoryRapid read task file begin...", "LevelFactoryRapid read task file end",
        "PathFactoryRapid read path file begin...",  "PathFactoryRapid read path file end",
        "read PathBgColorManager params file begin...", "read PathBgColorManager params file end...",
        "[Layout] No view yet; taking the scale as 1.0",
    };
    return routine.count(line) > 0;
}

}  // namespace

ContentGenerator::ContentGenerator(std::string outDir) : m_out(std::move(outDir)) {
    // An empty folder name stays empty, so the files then go to paths relative to the working
    // directory.
    if (!m_out.empty() && m_out.back() != '/') m_out += '/';
}

bool ContentGenerator::writeData(const std::string& relative, const std::string& json, int type) {
    std::vector<uint8_t> bytes = DataWriteUtil::encode(relative, json, type);
    if (bytes.empty() || !DataWriteUtil::writeFile(m_out + relative, bytes)) {
        m_errors.push_back(relative + ": could not be written");
        return false;
    }
    ++m_files;
    return true;
}

void ContentGenerator::writePathFiles() {
    for (const TrackDesign& design : TrackDesigns::all()) {
        for (bool reversed : {false, true}) {
            // LevelBuilder::pathId() forms the same sum, so the two must change together.
            int id = design.id + (reversed ? TrackDesigns::REVERSED : 0);
            writeData(PathFactoryRapid::pathFileName(std::to_string(id)), TrackDesigns::pathFileJson(design, reversed), 1);
        }
    }
}

void ContentGenerator::writeLevels() {
    LevelBuilder builder;
    for (GameModes mode : MODES) {
        for (int id = 1; id <= DifficultyCurve::levelCount(mode); ++id) {
            std::string error;
            std::string json = builder.build(DifficultyCurve::plan(mode, id), error);
            // An empty string is the builder's sign of failure; the remaining levels are still
            // written.
            if (json.empty()) {
                m_errors.push_back(LevelFactoryRapid::taskFileName(mode, id) + ": " + error);
                continue;
            }
            writeData(LevelFactoryRapid::taskFileName(mode, id), json, 2);
        }
    }
}

void ContentGenerator::checkAll() {
    ContentCheck check;
    for (GameModes mode : MODES) {
        for (int id = 1; id <= DifficultyCurve::levelCount(mode); ++id) {
            for (std::string& e : check.checkLevel(mode, id)) m_errors.push_back(std::move(e));
        }
    }
    for (std::string& e : check.checkColourFile()) m_errors.push_back(std::move(e));
}

void ContentGenerator::begin() {
    engine::Context& ctx = engine::Context::current();
    ctx.files().setSearchRoots({m_out});
    engine::setLogSink([](const std::string& line) {
        if (!isRoutine(line)) std::fprintf(stderr, "kesh_content: %s\n", line.c_str());
    });
    // Comes after the sink is set, so that a routine [Layout] line is filtered too.
    Layout::init();
}

int ContentGenerator::report(const char* done) {
    engine::AutoreleasePool::current().drain();
    engine::setLogSink({});
    if (!m_errors.empty()) {
        // Caps the listing: 75 problems print 60 lines and then the full total of 75.
        const size_t shown = m_errors.size() < 60 ? m_errors.size() : 60;
        for (size_t i = 0; i < shown; ++i) std::fprintf(stderr, "kesh_content: %s\n", m_errors[i].c_str());
        std::fprintf(stderr, "kesh_content: %zu problems in the data files under %s\n", m_errors.size(), m_out.c_str());
        return 1;
    }
    std::printf("kesh_content: %s under %s\n", done, m_out.c_str());
    return 0;
}

int ContentGenerator::run() {
    begin();
    // Paths first: the levels are fitted to the tracks as the game reads them.
    writePathFiles();
    writeData(PathBgColorManager::colourFileName(), ColourSets::fileJson(), 3);
    writeLevels();
    checkAll();
    // The temporary string outlives the call, so the pointer from c_str() stays valid inside
    // report().
    return report((std::to_string(m_files) + " data files written and checked").c_str());
}

int ContentGenerator::checkOnly() {
    begin();
    checkAll();
    return report("data files checked");
}
