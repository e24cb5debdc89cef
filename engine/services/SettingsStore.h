#pragma once
// A typed key-value store for user settings and saved progress.
//
// Sets are visible to gets at once; they reach disk only on flush(), which
// rewrites the whole file atomically (temp file, fsync, rename, fsync of the
// folder), so a crash leaves either the old file or the new one. A temp file
// a crash left behind is removed when the store opens.
//
// File format (JSON, UTF-8), one member per key, each value with its kind:
//   {
//     "sound": {"t": "bool",   "v": true},
//     "level": {"t": "int",    "v": 12},
//     "speed": {"t": "float",  "v": 1.5},
//     "score": {"t": "double", "v": 1234.5},
//     "save":  {"t": "string", "v": "{\"chain\":[1,2]}"}
//   }
// Non-finite floats and doubles are written as the strings "NaN",
// "Infinity" and "-Infinity". A number that is out of its kind's range (or
// no 32-bit integer for "int") is an entry of the wrong kind.
//
// A file that cannot be read as this format is copied aside unchanged to
// "<path>.unreadable-<n>" (the first free n from 1, so earlier copies are
// never overwritten) with one log line; the store then starts with whatever
// entries could be read (none if the JSON itself is broken).
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    // In memory: flush() succeeds and writes nothing.
    SettingsStore() = default;
    // Backed by the JSON file at path; loads it at once.
    explicit SettingsStore(const std::string& path);

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Drops every entry and loads path (empty path: in-memory). Returns false
    // when the file existed but could not be read cleanly.
    bool open(const std::string& path);

    const std::string& path() const { return m_path; }
    bool isInMemory() const { return m_path.empty(); }

    // A key that is absent or holds another kind gives the default.
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int32_t getInt(const std::string& key, int32_t defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = std::string()) const;

    // A set replaces the key's value and kind.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int32_t value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    void removeKey(const std::string& key);
    size_t size() const { return m_values.size(); }

    // Writes every entry; false (and one log line) when the file could not
    // be written, in which case the previous file is left as it was.
    bool flush();
    // Successful flushes since construction, in-memory ones included.
    int flushCount() const { return m_flushCount; }

private:
    using Entry = std::variant<bool, int32_t, float, double, std::string>;

    template <class T>
    T get(const std::string& key, const T& defaultValue) const;
    bool load();
    // Deletes temp files a cut-short flush of this store left beside it.
    void removeStaleTemps() const;
    std::string serialize() const;
    bool writeAtomically(const std::string& text) const;
    void copyAside(const std::string& reason) const;

    std::string m_path;
    std::map<std::string, Entry> m_values;
    int m_flushCount = 0;
};

}  // namespace engine
