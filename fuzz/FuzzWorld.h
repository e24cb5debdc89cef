#pragma once
// What the fuzz targets share: one headless engine context for the whole
// run, an asset folder each input is written into so it is read through
// the game's own file lookup, and a log that goes nowhere.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

class FuzzWorld {
public:
    static FuzzWorld& get();

    // The asset folder (first search root), ending with '/'.
    const std::string& root() const { return m_root; }
    // Writes bytes under the asset folder; returns the full path.
    std::string write(const std::string& relative, const uint8_t* data, size_t size);
    std::string write(const std::string& relative, const std::string& text);
    // A plain white PNG of w x h pixels under the asset folder, written by
    // the first call for that name only.
    void texture(const std::string& relative, int w, int h);
    // Ends an input: drains the autorelease pool.
    void endInput();

private:
    FuzzWorld();
    std::string m_root;
    std::set<std::string> m_textures;
};

// Stops the run with a message when a reader broke a promise it makes.
#define FUZZ_CHECK(cond)                                                                  \
    do {                                                                                  \
        if (!(cond)) fuzzFailed(#cond, __FILE__, __LINE__);                               \
    } while (0)
[[noreturn]] void fuzzFailed(const char* what, const char* file, int line);
