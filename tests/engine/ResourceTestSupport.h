#pragma once
// Shared set-up for the resource tests: a fresh headless engine per test whose
// writable folder doubles as a scratch asset root, searched before the
// checked-in fixtures, so a test can add the images a sheet or font names.
#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/runtime/Context.h"

namespace resource_tests {

inline std::string fixturesDir() { return std::string(KESH_FIXTURES) + "/resources/"; }

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every pixel differs from its neighbours, so a swapped channel, row or
// column shows up in a comparison.
inline engine::Image patternImage(int width, int height, uint8_t alpha = 255) {
    engine::Image image(width, height);
    std::vector<uint8_t>& px = image.pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
            px[i] = static_cast<uint8_t>(10 + x * 40);
            px[i + 1] = static_cast<uint8_t>(20 + y * 60);
            px[i + 2] = static_cast<uint8_t>(x * 7 + y * 13);
            px[i + 3] = static_cast<uint8_t>(alpha - (x + y) % 3);
        }
    }
    return image;
}

// Lossless, so decoded pixels can be compared exactly.
inline std::string encodeWebp(const engine::Image& image) {
    uint8_t* out = nullptr;
    const size_t size =
        WebPEncodeLosslessRGBA(image.pixels().data(), image.width(), image.height(), image.width() * 4, &out);
    std::string bytes(reinterpret_cast<const char*>(out), size);
    WebPFree(out);
    return bytes;
}

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
        files().setSearchRoots({scratch(), fixturesDir()});
    }
    void TearDown() override { engine::setLogSink({}); }

    engine::Context& ctx() { return m_driver.context(); }
    engine::Files& files() { return ctx().files(); }
    engine::HeadlessBackend& backend() { return m_driver.backend(); }
    // Ends with '/'.
    std::string scratch() { return files().writablePath(); }
    void writePng(const std::string& name, int width, int height) {
        ASSERT_TRUE(patternImage(width, height).savePng(scratch() + name)) << name;
    }
    void writeWebp(const std::string& name, int width, int height) {
        writeFile(scratch() + name, encodeWebp(patternImage(width, height)));
    }
    // Plays one frame, which drains the autorelease pool: what only the
    // caches hold is then unused.
    void endFrame() { m_driver.step(1); }

    engine::HeadlessDriver m_driver;
    std::vector<std::string> m_log;
};

}  // namespace resource_tests
