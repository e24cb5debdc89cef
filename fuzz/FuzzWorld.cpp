/*
 * Starts a headless engine on first use and gives it one asset folder as its search root, so files
 * written here are found by the engine's own readers. The folder and the set of texture names last
 * across inputs; endInput drains just the autorelease pool.
 */
#include "fuzz/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"

FuzzWorld& FuzzWorld::get() {
    static FuzzWorld world;
    return world;
}

FuzzWorld::FuzzWorld() {
    // Static, so it outlives this constructor; being finished before the FuzzWorld under
    // construction, it is also destroyed after it.
    static engine::HeadlessDriver driver;
    m_root = driver.writablePath() + "assets/";
    std::filesystem::create_directories(m_root);
    driver.context().files().setSearchRoots({m_root});
    engine::setLogSink([](const std::string&) {});
}

std::string FuzzWorld::write(const std::string& relative, const uint8_t* data, size_t size) {
    const std::filesystem::path full = m_root + relative;
    std::filesystem::create_directories(full.parent_path());
    // Truncated because targets reuse one name: a shorter input must not keep the tail of a longer
    // one.
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return full.string();
}

std::string FuzzWorld::write(const std::string& relative, const std::string& text) {
    return write(relative, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void FuzzWorld::texture(const std::string& relative, int w, int h) {
    if (!m_textures.insert(relative).second) return;
    const std::filesystem::path full = m_root + relative;
    std::filesystem::create_directories(full.parent_path());
    engine::Image image(w, h);
    for (auto& byte : image.pixels()) byte = 255;
    image.savePng(full.string());
}

// Objects held by the pool alone die here, so a target must be done with them before this call.
void FuzzWorld::endInput() { engine::AutoreleasePool::current().drain(); }

void fuzzFailed(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}
