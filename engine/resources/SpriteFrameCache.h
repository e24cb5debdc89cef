#pragma once
// Sprite frames by name, read from sheet property lists.
//
// Sheet format: a root dict with "frames" (name -> dict of "frame"
// "{{x,y},{w,h}}", "offset" "{x,y}", "rotated", "sourceSize" "{w,h}"; the
// keys "textureRect", "spriteOffset", "textureRotated", "spriteSourceSize"
// and an "aliases" array are read too) and "metadata" ("textureFileName",
// "size").
//
// A name keeps the first frame cached under it: a later sheet with the same
// name does not replace it. The cache holds one reference to each frame.
#include <map>
#include <set>
#include <string>

#include "engine/base/RefMap.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

class Files;
class TextureCache;

class SpriteFrameCache {
public:
    SpriteFrameCache(TextureCache& textures, Files& files);
    ~SpriteFrameCache();
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // Adds the sheet's frames on texturePath. A sheet already added does
    // nothing. False (one log line, nothing added) when the plist or the
    // texture cannot be loaded or the sheet has no frames.
    bool addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath);
    // The texture is the metadata's textureFileName (next to the plist), or
    // the plist path with ".webp" in place of its extension.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    bool isSheetLoaded(const std::string& plistPath) const;

    // Caches frame under name, replacing what was there.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null for an absent name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames that sheet added and forgets the sheet.
    void removeSpriteFramesFromFile(const std::string& plistPath);
    // Drops frames nobody but the cache holds and forgets which sheets were
    // loaded, so adding a sheet again restores the frames it lost.
    void removeUnusedSpriteFrames();
    void removeAll();
    int count() const { return m_frames.count(); }

private:
    std::string sheetKey(const std::string& plistPath) const;
    // givenTexture null: the texture named by the sheet.
    bool loadSheet(const std::string& plistPath, const std::string* givenTexture);
    void eraseFrame(const std::string& name);

    TextureCache& m_textures;
    Files& m_files;
    RefMap<SpriteFrame> m_frames;
    std::map<std::string, std::string> m_frameSheet;  // frame name -> sheet key that added it
    std::set<std::string> m_loadedSheets;
};

}  // namespace engine
