/*
 * Keeps typed settings in memory and saves them as one JSON object whose entries carry a kind "t"
 * and a value "v". Opening drops the old values, removes leftover temp files and loads: number
 * texts are cut out first, the rest is streamed through EntryReader, and a callback stores the
 * entries whose kind and value agree. A file that does not parse cleanly is copied aside, because
 * the next flush replaces it. Setters change memory only; flush() writes the whole map to a temp
 * file and renames it over the target.
 */
#include "engine/services/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/base/JsonNumbers.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// These spellings are part of the file format. writeReal() and readReal() share them, so changing
// one makes such values in existing files count as malformed.
const char* const kNaN = "NaN";
const char* const kInfinity = "Infinity";
const char* const kNegInfinity = "-Infinity";

// Plain JSON has no non-finite numbers; keep them readable by any parser.
template <class Writer>
void writeReal(Writer& w, double d) {
    // RapidJSON's Double() by default refuses non-finite values, which would leave the entry's "v"
    // without a value.
    if (std::isnan(d)) {
        w.String(kNaN);
    } else if (std::isinf(d)) {
        w.String(d > 0 ? kInfinity : kNegInfinity);
    } else {
        w.Double(d);
    }
}

// One scalar of an entry as the file spells it. Numbers keep their text so
// they are converted here, not by the parser's own number code.
struct RawValue {
    // None marks a slot not filled yet; Other marks a value that is present but that no kind
    // accepts, such as null or an array.
    enum Kind { None, Bool, Number, String, Other };
    explicit RawValue(Kind k = None) : kind(k) {}
    Kind kind;
    bool flag = false;
    std::string text;
};

// A number's whole text as a finite double; false for text that is no
// number or one outside the double range.
bool numberText(const std::string& text, double& out) {
    // from_chars ignores the locale, so a decimal comma setting cannot change the result. "1.5x"
    // fails because text is left over, "1e999" because it is out of range, and the isfinite test
    // refuses "inf" and "nan", which from_chars would accept.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Takes a number or one of the three special strings; any other string, even "1.5" in quotes, is
// refused.
bool readReal(const RawValue& v, double& out) {
    if (v.kind == RawValue::Number) return numberText(v.text, out);
    if (v.kind != RawValue::String) return false;
    if (v.text == kNaN) {
        out = std::nan("");
    } else if (v.text == kInfinity) {
        out = HUGE_VAL;
    } else if (v.text == kNegInfinity) {
        out = -HUGE_VAL;
    } else {
        return false;
    }
    return true;
}

// Accepts whole 32-bit integers only: "3.0" and "1e3" stop at the '.' or 'e' with text left over,
// and "2147483648" is out of range.
bool readInt(const RawValue& v, int32_t& out) {
    if (v.kind != RawValue::Number) return false;
    const char* end = v.text.data() + v.text.size();
    auto [ptr, ec] = std::from_chars(v.text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Reads the file's one object of entries as events, so nothing recurses and
// no document is built: {"key": {"t": kind, "v": scalar}, ...}. A key whose
// entry has another shape is counted as bad; a later key of the same name
// replaces an earlier one; in an entry the first "t" and "v" count.
class EntryReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, EntryReader> {
public:
    using Store = std::function<bool(const std::string& key, const std::string& kind, const RawValue& v)>;
    // numbers: the texts JsonNumbers::cut() took out, in the order they come.
    EntryReader(Store store, const std::vector<std::string>& numbers)
        : m_store(std::move(store)), m_numbers(numbers) {}

    // Separates a stop made by this handler from a syntax error; the parser reports both as
    // errors.
    bool topIsNoObject = false;
    size_t bad = 0;

    // Null has no handler of its own and arrives here.
    bool Default() { return scalar(RawValue(RawValue::Other)); }
    bool Bool(bool b) {
        RawValue v{RawValue::Bool};
        v.flag = b;
        return scalar(v);
    }
    // The text the parser passes is ignored: the n-th number event takes the n-th text that was
    // cut out.
    bool RawNumber(const char*, rapidjson::SizeType, bool) {
        // With no text left the value becomes Other, so the entry counts as bad instead of reading
        // past the end.
        if (m_nextNumber >= m_numbers.size()) return scalar(RawValue(RawValue::Other));
        RawValue v{RawValue::Number};
        // Must advance even inside a skipped value, or each later number would get the text of an
        // earlier one.
        v.text = m_numbers[m_nextNumber++];
        return scalar(v);
    }
    bool String(const char* str, rapidjson::SizeType len, bool) {
        RawValue v{RawValue::String};
        v.text.assign(str, len);
        return scalar(v);
    }
    bool Key(const char* str, rapidjson::SizeType len, bool) {
        // Keys inside a skipped value must not overwrite the name of the entry or member being
        // read.
        if (m_skip > 0) return true;
        (m_depth == 1 ? m_key : m_member).assign(str, len);
        return true;
    }
    // Depth follows the brackets up to an entry, and m_skip counts whatever lies deeper. {"a":
    // {"t": "int", "v": 3}} takes m_depth through 1, 2, 1 and 0.
    bool StartObject() {
        if (m_skip > 0) {
            ++m_skip;
        } else if (m_depth == 0) {
            m_depth = 1;
        } else if (m_depth == 1) {
            m_depth = 2;
            // Cleared for each entry, so one that lacks "t" or "v" cannot inherit it from the
            // entry before.
            m_kind = RawValue();
            m_value = RawValue();
        } else {
            nested();
        }
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        if (m_skip > 0) {
            --m_skip;
        } else if (m_depth == 2) {
            m_depth = 1;
            // The callback runs only when the kind is a string and a value was seen; its false
            // counts the entry as bad too.
            if (m_kind.kind != RawValue::String || m_value.kind == RawValue::None ||
                !m_store(m_key, m_kind.text, m_value))
                ++bad;
        } else {
            m_depth = 0;
        }
        return true;
    }
    bool StartArray() {
        // Returning false stops the parser at once.
        if (m_depth == 0) return noObject();
        if (m_skip > 0) {
            ++m_skip;
        } else if (m_depth == 1) {
            // An array in place of an entry is one bad entry; its contents are skipped and not
            // counted again.
            ++bad;
            m_skip = 1;
        } else {
            nested();
        }
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        // Needs no test: StartArray() either stopped the parse or left m_skip at 1 or more.
        --m_skip;
        return true;
    }

private:
    bool noObject() {
        topIsNoObject = true;
        return false;
    }
    bool scalar(const RawValue& v) {
        if (m_skip > 0) return true;
        if (m_depth == 0) return noObject();
        // A bare value in place of an entry, as in {"a": 5}, is counted here and reading goes on.
        if (m_depth == 1) {
            ++bad;
        } else {
            take(v);
        }
        return true;
    }
    // An object or array inside an entry: a member of that name is no scalar.
    void nested() {
        // Fills the slot with Other, so a later "v" of the same entry cannot take its place. Under
        // any other member name the nested value is just skipped.
        take(RawValue(RawValue::Other));
        m_skip = 1;
    }
    void take(const RawValue& v) {
        // Members other than "t" and "v" are ignored and do not make an entry bad.
        RawValue* slot = m_member == "t" ? &m_kind : m_member == "v" ? &m_value : nullptr;
        if (slot && slot->kind == RawValue::None) *slot = v;
    }

    Store m_store;
    // A reference, so the vector must outlive the reader.
    const std::vector<std::string>& m_numbers;
    size_t m_nextNumber = 0;
    int m_depth = 0;  // 1: in the top object, 2: in an entry
    int m_skip = 0;   // open brackets of a value being skipped
    std::string m_key;
    std::string m_member;
    RawValue m_kind;
    RawValue m_value;
};

// write() may take fewer bytes than it is given, so this loops over the rest and tries again when
// a signal interrupts it. On false, errno still holds the cause.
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

// The path is set first because the cleanup and load() both read it. Changes that were not flushed
// are lost.
bool SettingsStore::open(const std::string& path) {
    m_path = path;
    m_values.clear();
    if (!isInMemory()) removeStaleTemps();
    return load();
}

void SettingsStore::removeStaleTemps() const {
    // Temp files are "<name>.tmp-" plus mkstemp's six letters or digits; a
    // flush cut short between creating and renaming one leaves it behind.
    const fs::path target(m_path);
    const std::string prefix = target.filename().string() + ".tmp-";
    // A bare file name has an empty parent path, which cannot be listed, so the current directory
    // stands in.
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    int removed = 0;
    // The error-code forms do not throw: a directory that cannot be read just ends the cleanup,
    // and loading goes on.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For "settings.json" this lets "settings.json.tmp-a1B2c3" through; a longer or shorter
        // ending is left alone.
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const bool ours = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                      [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        std::error_code statEc;
        // is_regular_file() follows links, so links are tested for separately and left in place.
        if (!ours || !it->is_regular_file(statEc) || it->is_symlink(statEc)) continue;
        std::error_code rmEc;
        if (fs::remove(it->path(), rmEc)) ++removed;
    }
    if (removed > 0)
        log("SettingsStore: removed %d unfinished temp file%s of %s", removed, removed == 1 ? "" : "s",
            m_path.c_str());
}

// A value is returned only if it was stored as exactly this type. Nothing is converted:
// getDouble() on a key set with setInt() returns the default.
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

// Setting a key replaces its type along with its value, so getters of the earlier type then return
// their default.
void SettingsStore::setBool(const std::string& key, bool value) { m_values[key] = value; }
void SettingsStore::setInt(const std::string& key, int32_t value) { m_values[key] = value; }
void SettingsStore::setFloat(const std::string& key, float value) { m_values[key] = value; }
void SettingsStore::setDouble(const std::string& key, double value) { m_values[key] = value; }
void SettingsStore::setString(const std::string& key, const std::string& value) { m_values[key] = value; }

bool SettingsStore::hasKey(const std::string& key) const { return m_values.count(key) != 0; }
void SettingsStore::removeKey(const std::string& key) { m_values.erase(key); }

// Writes the whole map even if nothing changed. The count rises only on success, and an in-memory
// store counts without writing.
bool SettingsStore::flush() {
    if (!isInMemory() && !writeAtomically(serialize())) return false;
    ++m_flushCount;
    return true;
}

bool SettingsStore::load() {
    if (isInMemory()) return true;
    std::error_code ec;
    // A file that does not exist yet is no failure: the store starts empty and returns true.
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
    // An empty file sets the fail bit on bytes, not on in, so it passes this test and the parser
    // then reports it as an error.
    if (!in || in.bad()) {
        log("SettingsStore: cannot read %s; starting empty", m_path.c_str());
        return false;
    }
    const std::string text = bytes.str();

    std::vector<std::string> numbers;
    const std::string parsed = JsonNumbers::cut(text, numbers);
    // Stores an entry only if its value fits its kind; {"t": "int", "v": 2.5} returns false and is
    // counted as bad. A kind added here needs its counterpart in serialize().
    EntryReader handler([this](const std::string& key, const std::string& kind, const RawValue& v) {
        double real = 0.0;
        int32_t integer = 0;
        if (kind == "bool" && v.kind == RawValue::Bool) {
            m_values[key] = v.flag;
        } else if (kind == "int" && readInt(v, integer)) {
            m_values[key] = integer;
        } else if (kind == "float" && readReal(v, real) && !(std::fabs(real) > FLT_MAX && std::isfinite(real))) {
            // The condition above refuses finite values beyond the float range, such as 1e39,
            // whose cast would be undefined. Infinities and NaN pass and keep their meaning.
            m_values[key] = static_cast<float>(real);
        } else if (kind == "double" && readReal(v, real)) {
            m_values[key] = real;
        } else if (kind == "string" && v.kind == RawValue::String) {
            m_values[key] = v.text;
        } else {
            return false;
        }
        return true;
    }, numbers);
    // Iterative: a file of deep brackets cannot overflow the stack. Numbers
    // come as their file's text and are converted by numberText().
    rapidjson::MemoryStream stream(parsed.data(), parsed.size());
    rapidjson::Reader reader;
    const rapidjson::ParseResult result =
        reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(stream, handler);
    // Tested before IsError(), which is also true when the handler stops the parse, so that the
    // reason is reported correctly.
    if (handler.topIsNoObject) {
        m_values.clear();
        copyAside("top level is not an object");
        return false;
    }
    if (result.IsError()) {
        // Entries ahead of the error are already in the map; they are dropped so that a damaged
        // file does not load in part.
        m_values.clear();
        char reason[160];
        std::snprintf(reason, sizeof reason, "JSON error at byte %zu: %s", result.Offset(),
                      rapidjson::GetParseError_En(result.Code()));
        copyAside(reason);
        return false;
    }
    // Here the good entries stay in use, although the result is false. The copy matters because
    // the next flush writes only those entries.
    const size_t bad = handler.bad;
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
        // The explicit length keeps a key that contains a zero byte whole.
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
            // Reached by any type not tested above; std::get throws if it is not a string, so a
            // new value type needs its own branch.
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
    // An error here is not checked, because creating the temp file below then fails and is logged.
    if (!dir.empty()) fs::create_directories(dir, ec);

    // The temp file sits next to the target so rename() stays on one
    // file system and is atomic.
    std::string tmpName = m_path + ".tmp-XXXXXX";
    // mkstemp() writes the chosen letters into its argument, so it needs a writable copy with a
    // terminator.
    std::vector<char> tmpl(tmpName.begin(), tmpName.end());
    tmpl.push_back('\0');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        log("SettingsStore: cannot create temp file for %s: %s", m_path.c_str(), std::strerror(errno));
        return false;
    }
    tmpName = tmpl.data();

    // Names the first step that failed. errno is saved right after that step, since the close()
    // that follows may change it.
    const char* failed = nullptr;
    int err = 0;
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (!writeAll(fd, text)) {
        failed = "write";
        err = errno;
    } else if (::fsync(fd) != 0) {
        failed = "fsync";
        err = errno;
    }
    // Runs even after a failure so the descriptor is not leaked, but its own error counts only if
    // nothing failed earlier.
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        err = errno;
    }
    // Replaces the target in one step, so until then the previous file stays as it was.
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

// Copies rather than moves, so the file stays in place until a flush replaces it; opening it again
// before that makes another copy under the next free number.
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
        // Only a name already taken leads to the next number; any other error ends the search.
        if (ec != std::errc::file_exists) {
            log("SettingsStore: %s is unreadable (%s) and could not be copied aside: %s", m_path.c_str(),
                reason.c_str(), ec.message().c_str());
            return;
        }
    }
    log("SettingsStore: %s is unreadable (%s); too many earlier copies, none kept", m_path.c_str(), reason.c_str());
}

}  // namespace engine
