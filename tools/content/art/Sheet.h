#pragma once
// A sprite sheet being built: named frames packed onto one texture, written
// as "images/<name>.plist" (frame rects, untrimmed and unrotated) beside
// "images/<name>.webp".
#include <map>
#include <string>
#include <vector>

#include "tools/content/art/Canvas.h"
#include "tools/content/art/Output.h"

namespace art {

class Sheet {
public:
    explicit Sheet(std::string name) : m_name(std::move(name)) {}
    // A sheet in a folder of the pack ("sidegames/<game>/"): its files go to
    // folder + "images/".
    Sheet(std::string name, std::string folder) : m_name(std::move(name)), m_folder(std::move(folder)) {}

    const std::string& name() const { return m_name; }
    // Takes the picture; a name given twice keeps the first picture.
    void add(const std::string& frame, CanvasPtr picture);

    // Packs and writes both files.
    bool write(Output& out) const;

private:
    struct Place {
        int x = 0, y = 0;
    };
    // Shelf packing at the given texture width; the height it needs.
    int pack(int width, std::map<std::string, Place>& places) const;

    std::string m_name;
    std::string m_folder;
    std::map<std::string, CanvasPtr> m_frames;
};

}  // namespace art
