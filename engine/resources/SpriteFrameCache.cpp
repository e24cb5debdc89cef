/*
 * Reads sprite sheet plists and keeps their frames by name. loadSheet reads the plist, gets the
 * texture, then makes one frame per name. Three tables must agree: m_frames holds the frames,
 * m_frameSheet says which sheet a name came from, and m_loadedSheets lets a repeated load return
 * at once. Sheets go by the key from sheetKey, so a change of search roots between loading and
 * removing can give a different key.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {

// Reads exactly count numbers from text such as "{{1,2},{3,4}}"; braces,
// commas and spaces only separate them.
bool parseNumbers(const std::string& text, float* out, int count) {
    const char* p = text.c_str();
    int found = 0;
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        char* end = nullptr;
        float v = std::strtof(p, &end);
        // Refuses text that is not a number, infinities and NaN, and one number too many:
        // "{1,2,3}" with count 2 fails on the 3 before out is overrun.
        if (end == p || !std::isfinite(v) || found == count) return false;
        out[found++] = v;
        p = end;
    }
    return found == count;
}

const Value& firstOf(const ValueMap& map, const char* a, const char* b) {
    const Value& v = valueAt(map, a);
    return v.isNull() ? valueAt(map, b) : v;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withExtension(const std::string& path, const char* ext) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "pack.v2/hero" becomes "pack.v2/hero.webp",
    // while "ui/hero.plist" becomes "ui/hero.webp".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
    return path.substr(0, dot) + ext;
}

// False when the entry's geometry cannot be read.
bool readFrame(const ValueMap& entry, Rect& rect, bool& rotated, Vec2& offset, Size& source) {
    float r[4];
    if (!parseNumbers(firstOf(entry, "frame", "textureRect").asString(), r, 4) || r[2] < 0.f || r[3] < 0.f) return false;
    rect = Rect(r[0], r[1], r[2], r[3]);
    rotated = firstOf(entry, "rotated", "textureRotated").asBool();
    // The offset and source size may be left out and default to 0 and the rect's own size, that
    // is, an untrimmed frame. Present but unreadable, they fail the whole entry.
    float o[2] = {0.f, 0.f};
    const Value& offsetValue = firstOf(entry, "offset", "spriteOffset");
    if (!offsetValue.isNull() && !parseNumbers(offsetValue.asString(), o, 2)) return false;
    offset = Vec2(o[0], o[1]);
    float s[2] = {rect.size.width, rect.size.height};
    const Value& sourceValue = firstOf(entry, "sourceSize", "spriteSourceSize");
    if (!sourceValue.isNull() && !parseNumbers(sourceValue.asString(), s, 2)) return false;
    source = Size(s[0], s[1]);
    return true;
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(TextureCache& textures, Files& files) : m_textures(textures), m_files(files) {}

SpriteFrameCache::~SpriteFrameCache() = default;

std::string SpriteFrameCache::sheetKey(const std::string& plistPath) const {
    std::string full = m_files.fullPath(plistPath);
    // A file that is not found is keyed by the path as given.
    return full.empty() ? plistPath : full;
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) const {
    return m_loadedSheets.count(sheetKey(plistPath)) != 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) { return loadSheet(plistPath, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    return loadSheet(plistPath, &texturePath);
}

bool SpriteFrameCache::loadSheet(const std::string& plistPath, const std::string* givenTexture) {
    const std::string key = sheetKey(plistPath);
    // A loaded sheet returns before the texture path is looked at, so a second call with another
    // texture changes nothing.
    if (m_loadedSheets.count(key)) return true;
    ValueMap root = PropertyList::readFile(m_files, plistPath);
    if (root.empty()) return false;
    const ValueMap& frames = valueAt(root, "frames").asMap();
    if (frames.empty()) {
        log("SpriteFrameCache: no frames in %s", plistPath.c_str());
        return false;
    }
    std::string texturePath;
    if (givenTexture) {
        texturePath = *givenTexture;
    } else {
        std::string name = valueAt(valueAt(root, "metadata").asMap(), "textureFileName").asString();
        texturePath = name.empty() ? withExtension(plistPath, ".webp") : folderOf(plistPath) + name;
    }
    Texture* texture = m_textures.addImage(texturePath);
    // No frame is added before the texture is there, so a failure here leaves the tables as they
    // were and the load can be tried again.
    if (!texture) return false;

    int skipped = 0;
    for (const auto& kv : frames) {
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size source;
        if (!readFrame(kv.second.asMap(), rect, rotated, offset, source)) {
            ++skipped;
            continue;
        }
        std::vector<std::string> names{kv.first};
        for (const Value& alias : valueAt(kv.second.asMap(), "aliases").asVector()) {
            if (alias.isString() && !alias.asString().empty()) names.push_back(alias.asString());
        }
        // Each name gets its own frame so "held only by the cache" stays a
        // plain reference count check.
        for (const std::string& frameName : names) {
            // The first frame under a name stays, and its sheet link with it, so removing this
            // sheet later does not touch a frame that came from another.
            if (m_frames.find(frameName)) continue;
            m_frames.insert(frameName, SpriteFrame::create(texture, rect, rotated, offset, source));
            m_frameSheet[frameName] = key;
        }
    }
    if (skipped > 0) log("SpriteFrameCache: %d unreadable frames skipped in %s", skipped, plistPath.c_str());
    m_loadedSheets.insert(key);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    m_frames.insert(name, frame);
    // The frame no longer belongs to a sheet, so removing the sheet that once supplied this name
    // leaves it in place.
    m_frameSheet.erase(name);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const { return m_frames.find(name); }

void SpriteFrameCache::eraseFrame(const std::string& name) {
    m_frameSheet.erase(name);
    m_frames.erase(name);
}

// The sheet stays marked as loaded, so adding it again does not bring this one frame back.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { eraseFrame(name); }

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    const std::string key = sheetKey(plistPath);
    // The names are gathered first because eraseFrame takes entries out of m_frameSheet, which
    // would break a loop running over it.
    std::vector<std::string> names;
    for (const auto& kv : m_frameSheet) {
        if (kv.second == key) names.push_back(kv.first);
    }
    for (const std::string& name : names) eraseFrame(name);
    m_loadedSheets.erase(key);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (const std::string& name : m_frames.keys()) {
        if (m_frames.find(name)->referenceCount() == 1) eraseFrame(name);
    }
    // A sheet counts as loaded only until the purge: adding it again then
    // restores whatever it lost, while frames still in use keep their place.
    m_loadedSheets.clear();
}

// All three tables go together: a loaded mark left behind would make the next load return true
// without adding frames.
void SpriteFrameCache::removeAll() {
    m_frames.removeAll();
    m_frameSheet.clear();
    m_loadedSheets.clear();
}

}  // namespace engine
