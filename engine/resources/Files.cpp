/*
 * Finds files by trying a relative path under the search roots in order until one matches, and
 * keeps a separate folder for writing. The readers go through fullPath, so the order of m_roots
 * decides which of several same-named files is used. Failed lookups and reads come back as an
 * empty string, empty data or false. The writable folder is created on the first call to
 * writablePath, or at once by setWritablePath.
 */
#include "engine/resources/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/kesh/";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/kesh/";
    return (fs::temp_directory_path() / "kesh").string() + "/";
}

bool makeDirectories(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories returns false when the folder already exists, so the result is taken from
    // what is there afterwards.
    return fs::is_directory(dir, ec);
}

}  // namespace

Files::Files() : m_writable(defaultWritableDir()) {}

std::string Files::withSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

std::string Files::rootFor(const std::string& dir) {
    // A relative root would make the paths found through it relative too,
    // and those would be searched for under the roots again.
    std::error_code ec;
    // With /app as the current folder, res/../data becomes /app/data/ and an empty dir becomes
    // /app/.
    fs::path absolute = fs::absolute(dir.empty() ? fs::path(".") : fs::path(dir), ec);
    if (ec) return withSlash(dir);
    return withSlash(absolute.lexically_normal().string());
}

bool Files::isRegularFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

void Files::addSearchRoot(const std::string& dir, bool front) {
    std::string root = rootFor(dir);
    if (front) {
        m_roots.insert(m_roots.begin(), root);
    } else {
        m_roots.push_back(root);
    }
}

void Files::setSearchRoots(const std::vector<std::string>& dirs) {
    m_roots.clear();
    for (const std::string& dir : dirs) m_roots.push_back(rootFor(dir));
}

std::string Files::fullPath(const std::string& path) const {
    if (path.empty()) return "";
    // Absolute paths bypass the roots; without roots a relative path is resolved against the
    // current folder.
    if (path.front() == '/' || m_roots.empty()) return isRegularFile(path) ? path : "";
    for (const std::string& root : m_roots) {
        std::string candidate = root + path;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool Files::exists(const std::string& path) const { return !fullPath(path).empty(); }

bool Files::readData(const std::string& path, std::vector<uint8_t>& out) const {
    out.clear();
    std::string full = fullPath(path);
    if (full.empty()) return false;
    std::ifstream in(full, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    out.resize(static_cast<size_t>(size));
    // An empty file succeeds with empty data; a short read clears the buffer so that no partial
    // content is returned.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

std::vector<uint8_t> Files::readData(const std::string& path) const {
    std::vector<uint8_t> out;
    readData(path, out);
    return out;
}

std::string Files::readText(const std::string& path) const {
    std::vector<uint8_t> data = readData(path);
    return std::string(data.begin(), data.end());
}

const std::string& Files::writablePath() const {
    if (!m_writableReady) {
        // Set before the attempt, so a failure is logged once and not retried on later calls.
        m_writableReady = true;
        if (!makeDirectories(m_writable)) log("Files: cannot create writable folder %s", m_writable.c_str());
    }
    return m_writable;
}

bool Files::setWritablePath(const std::string& dir) {
    m_writable = withSlash(dir.empty() ? std::string("./") : dir);
    // The new path stays in use even if creation fails, and writablePath will not try again.
    m_writableReady = true;
    if (makeDirectories(m_writable)) return true;
    log("Files: cannot create writable folder %s", m_writable.c_str());
    return false;
}

}  // namespace engine
