#pragma once
// Small asset files written by a test into a folder of its own: sprite
// sheets (a frame list and its texture) and single textures, in the layout
// the game reads ("images/<name>.plist" + "images/<name>.webp"), and the
// text dictionary ("fonts/text_en.plist").
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Writes a texture of w × h pixels to root/relative (PNG bytes whatever the
// extension says; the decoder goes by content). Folders are made as needed.
bool writeTexture(const std::string& root, const std::string& relative, int w = 16, int h = 16);

// Writes root/images/<name>.plist with one 8 × 8 frame per name, side by
// side, and its texture root/images/<name>.webp. The sheet's own metadata
// names metadataTexture (default: no name), so a loader that passes the
// texture explicitly can be told from one that follows the sheet.
bool writeSheet(const std::string& root, const std::string& name, const std::vector<std::string>& frames,
                const std::string& metadataTexture = std::string());

using TextEntries = std::vector<std::pair<std::string, std::string>>;

// Writes root/fonts/text_en.plist holding these key, text pairs.
bool writeTextDictionary(const std::string& root, const TextEntries& entries);

// The captions of the play dialogs, each key a word of its own, so a
// caption read by the wrong key shows it.
const TextEntries& dialogWords();

}  // namespace testing_support
