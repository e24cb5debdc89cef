#pragma once
// Where assets are found and where the game may write.
//
// Relative paths are looked up in the search roots in order (the content
// pack folder goes first so it can override the built-in assets); absolute
// paths are used as they are. With no roots, relative paths are taken from
// the working directory. Path text is only ever used to open files.
//
// Roots are made absolute when they are added, so a full path found through
// them resolves to itself again: readData(fullPath(p)) reads the same file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    Files();

    // Appends a root (lowest priority), or puts it first when front is true.
    void addSearchRoot(const std::string& dir, bool front = false);
    void setSearchRoots(const std::vector<std::string>& dirs);
    // Each root is absolute and ends with '/'.
    const std::vector<std::string>& searchRoots() const { return m_roots; }

    // The first existing regular file for path, or "" when there is none.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const;

    // The whole file; empty when it is missing or unreadable.
    std::vector<uint8_t> readData(const std::string& path) const;
    // Same, but tells an empty file (true, no bytes) from a missing one (false).
    bool readData(const std::string& path, std::vector<uint8_t>& out) const;
    std::string readText(const std::string& path) const;

    // The folder for saves and settings, always ending with '/'. Defaults to
    // the user's data folder for the game and is created on first use.
    const std::string& writablePath() const;
    // Creates dir (and its parents) if needed; false when that fails, in
    // which case the path is still used.
    bool setWritablePath(const std::string& dir);

private:
    static std::string withSlash(const std::string& dir);
    static std::string rootFor(const std::string& dir);
    static bool isRegularFile(const std::string& path);

    std::vector<std::string> m_roots;
    mutable std::string m_writable;
    mutable bool m_writableReady = false;
};

}  // namespace engine
