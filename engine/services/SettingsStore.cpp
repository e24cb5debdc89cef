#include "engine/services/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

const char* const kNaN = "NaN";
const char* const kInfinity = "Infinity";
const char* const kNegInfinity = "-Infinity";

// Plain JSON has no non-finite numbers; keep them readable by any parser.
template <class Writer>
void writeReal(Writer& w, double d) {
    if (std::isnan(d)) {
        w.String(kNaN);
    } else if (std::isinf(d)) {
        w.String(d > 0 ? kInfinity : kNegInfinity);
    } else {
        w.Double(d);
    }
}

bool readReal(const rapidjson::Value& v, double& out) {
    if (v.IsNumber()) {
        out = v.GetDouble();
        return true;
    }
    if (!v.IsString()) return false;
    const std::string s(v.GetString(), v.GetStringLength());
    if (s == kNaN) {
        out = std::nan("");
    } else if (s == kInfinity) {
        out = HUGE_VAL;
    } else if (s == kNegInfinity) {
        out = -HUGE_VAL;
    } else {
        return false;
    }
    return true;
}

bool writeAll(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

SettingsStore::SettingsStore(const std::string& path) { open(path); }

bool SettingsStore::open(const std::string& path) {
    m_path = path;
    m_values.clear();
    return load();
}

template <class T>
T SettingsStore::get(const std::string& key, const T& defaultValue) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const { return get(key, defaultValue); }
int32_t SettingsStore::getInt(const std::string& key, int32_t defaultValue) const { return get(key, defaultValue); }
float SettingsStore::getFloat(const std::string& key, float defaultValue) const { return get(key, defaultValue); }
double SettingsStore::getDouble(const std::string& key, double defaultValue) const { return get(key, defaultValue); }
std::string SettingsStore::getString(const std::string& key, const std::string& defaultValue) const {
    return get(key, defaultValue);
}

void SettingsStore::setBool(const std::string& key, bool value) { m_values[key] = value; }
void SettingsStore::setInt(const std::string& key, int32_t value) { m_values[key] = value; }
void SettingsStore::setFloat(const std::string& key, float value) { m_values[key] = value; }
void SettingsStore::setDouble(const std::string& key, double value) { m_values[key] = value; }
void SettingsStore::setString(const std::string& key, const std::string& value) { m_values[key] = value; }

bool SettingsStore::hasKey(const std::string& key) const { return m_values.count(key) != 0; }
void SettingsStore::removeKey(const std::string& key) { m_values.erase(key); }

bool SettingsStore::flush() {
    if (!isInMemory() && !writeAtomically(serialize())) return false;
    ++m_flushCount;
    return true;
}

bool SettingsStore::load() {
    if (isInMemory()) return true;
    std::error_code ec;
    if (!fs::exists(m_path, ec)) {
        if (ec) {
            log("SettingsStore: cannot check %s (%s); starting empty", m_path.c_str(), ec.message().c_str());
            return false;
        }
        return true;
    }
    if (!fs::is_regular_file(m_path, ec)) {
        log("SettingsStore: %s is not a regular file; starting empty", m_path.c_str());
        return false;
    }

    std::ifstream in(m_path, std::ios::binary);
    std::ostringstream bytes;
    if (in) bytes << in.rdbuf();
    if (!in || in.bad()) {
        log("SettingsStore: cannot read %s; starting empty", m_path.c_str());
        return false;
    }
    const std::string text = bytes.str();

    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        char reason[160];
        std::snprintf(reason, sizeof reason, "JSON error at byte %zu: %s", doc.GetErrorOffset(),
                      rapidjson::GetParseError_En(doc.GetParseError()));
        copyAside(reason);
        return false;
    }
    if (!doc.IsObject()) {
        copyAside("top level is not an object");
        return false;
    }

    size_t bad = 0;
    for (const auto& member : doc.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& entry = member.value;
        if (!entry.IsObject() || !entry.HasMember("t") || !entry["t"].IsString() || !entry.HasMember("v")) {
            ++bad;
            continue;
        }
        const std::string kind(entry["t"].GetString(), entry["t"].GetStringLength());
        const rapidjson::Value& v = entry["v"];
        double real = 0.0;
        if (kind == "bool" && v.IsBool()) {
            m_values[key] = v.GetBool();
        } else if (kind == "int" && v.IsInt()) {
            m_values[key] = static_cast<int32_t>(v.GetInt());
        } else if (kind == "float" && readReal(v, real)) {
            m_values[key] = static_cast<float>(real);
        } else if (kind == "double" && readReal(v, real)) {
            m_values[key] = real;
        } else if (kind == "string" && v.IsString()) {
            m_values[key] = std::string(v.GetString(), v.GetStringLength());
        } else {
            ++bad;
        }
    }
    if (bad > 0) {
        char reason[80];
        std::snprintf(reason, sizeof reason, "%zu malformed entr%s skipped", bad, bad == 1 ? "y" : "ies");
        copyAside(reason);
        return false;
    }
    return true;
}

std::string SettingsStore::serialize() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> w(buffer);
    w.SetIndent(' ', 2);
    w.StartObject();
    for (const auto& [key, entry] : m_values) {
        w.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        w.StartObject();
        w.Key("t");
        if (const bool* b = std::get_if<bool>(&entry)) {
            w.String("bool");
            w.Key("v");
            w.Bool(*b);
        } else if (const int32_t* i = std::get_if<int32_t>(&entry)) {
            w.String("int");
            w.Key("v");
            w.Int(*i);
        } else if (const float* f = std::get_if<float>(&entry)) {
            // Every float is exactly a double, so this reads back bit for bit.
            w.String("float");
            w.Key("v");
            writeReal(w, static_cast<double>(*f));
        } else if (const double* d = std::get_if<double>(&entry)) {
            w.String("double");
            w.Key("v");
            writeReal(w, *d);
        } else {
            const std::string& s = std::get<std::string>(entry);
            w.String("string");
            w.Key("v");
            w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
        w.EndObject();
    }
    w.EndObject();
    std::string out(buffer.GetString(), buffer.GetSize());
    out += '\n';
    return out;
}

bool SettingsStore::writeAtomically(const std::string& text) const {
    const fs::path target(m_path);
    const fs::path dir = target.parent_path();
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);

    // The temp file sits next to the target so rename() stays on one
    // file system and is atomic.
    std::string tmpName = m_path + ".tmp-XXXXXX";
    std::vector<char> tmpl(tmpName.begin(), tmpName.end());
    tmpl.push_back('\0');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        log("SettingsStore: cannot create temp file for %s: %s", m_path.c_str(), std::strerror(errno));
        return false;
    }
    tmpName = tmpl.data();

    const char* failed = nullptr;
    int err = 0;
    if (!writeAll(fd, text)) {
        failed = "write";
        err = errno;
    } else if (::fsync(fd) != 0) {
        failed = "fsync";
        err = errno;
    }
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        err = errno;
    }
    if (!failed && std::rename(tmpName.c_str(), m_path.c_str()) != 0) {
        failed = "rename";
        err = errno;
    }
    if (failed) {
        log("SettingsStore: cannot save %s (%s failed: %s)", m_path.c_str(), failed, std::strerror(err));
        ::unlink(tmpName.c_str());
        return false;
    }

    // Make the rename itself durable; a failure here loses nothing already written.
    int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void SettingsStore::copyAside(const std::string& reason) const {
    for (int n = 1; n <= 1000; ++n) {
        const std::string aside = m_path + ".unreadable-" + std::to_string(n);
        std::error_code ec;
        // copy_file without overwrite fails on an existing name, so an
        // earlier copy is never replaced even if two processes race here.
        if (fs::copy_file(m_path, aside, fs::copy_options::none, ec)) {
            log("SettingsStore: %s is unreadable (%s); kept a copy as %s", m_path.c_str(), reason.c_str(),
                aside.c_str());
            return;
        }
        if (ec != std::errc::file_exists) {
            log("SettingsStore: %s is unreadable (%s) and could not be copied aside: %s", m_path.c_str(),
                reason.c_str(), ec.message().c_str());
            return;
        }
    }
    log("SettingsStore: %s is unreadable (%s); too many earlier copies, none kept", m_path.c_str(), reason.c_str());
}

}  // namespace engine
