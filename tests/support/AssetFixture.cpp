/*
 * Writes the smallest files a loader will accept, so a test can run against a folder it filled
 * itself. Each writer first makes the parent folder, then writes the file, and returns false as
 * soon as either step fails. A sheet is written as its frame list first and then, through the
 * texture writer, a picture just wide enough for its frames.
 */
#include "tests/support/AssetFixture.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/resources/Image.h"

namespace testing_support {

namespace {

// Success is read from the error code, since create_directories returns false, without an error,
// for a folder that already exists.
bool makeParent(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return !ec;
}

}  // namespace

bool writeTexture(const std::string& root, const std::string& relative, int w, int h) {
    const std::string path = root + "/" + relative;
    if (!makeParent(path)) return false;
    engine::Image image(w, h);
    // Byte 3 of each four-byte pixel is its alpha, set to 255 to make the whole picture opaque.
    for (size_t i = 3; i < image.pixels().size(); i += 4) image.pixels()[i] = 255;
    return image.savePng(path);
}

bool writeSheet(const std::string& root, const std::string& name, const std::vector<std::string>& frames,
                const std::string& metadataTexture) {
    const std::string plist = root + "/images/" + name + ".plist";
    if (!makeParent(plist)) return false;
    std::ofstream out(plist);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    int x = 0;
    for (const std::string& frame : frames) {
        out << "<key>" << frame << "</key>\n<dict>\n<key>frame</key><string>{{" << x
            << ",0},{8,8}}</string>\n<key>offset</key><string>{0,0}</string>\n"
               "<key>rotated</key><false/>\n<key>sourceSize</key><string>{8,8}</string>\n</dict>\n";
        // Frames stand 8 pixels apart: three of them start at x 0, 8 and 16 and leave x at 24, the
        // width of the texture below.
        x += 8;
    }
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n";
    if (!metadataTexture.empty()) out << "<key>textureFileName</key><string>" << metadataTexture << "</string>\n";
    out << "</dict>\n</dict>\n</plist>\n";
    // Closing flushes the text, so the check after it also catches a write that failed late, as
    // well as a file that never opened.
    out.close();
    if (!out) return false;
    // An empty frame list still gets an 8 x 8 texture, never one of width 0.
    return writeTexture(root, "images/" + name + ".webp", x > 0 ? x : 8, 8);
}

bool writeTextDictionary(const std::string& root, const TextEntries& entries) {
    const std::string path = root + "/fonts/text_en.plist";
    if (!makeParent(path)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // Keys and texts go in without XML escaping, so an & or < must arrive already escaped.
    for (const auto& e : entries) out << "<key>" << e.first << "</key><string>" << e.second << "</string>\n";
    out << "</dict>\n</plist>\n";
    out.close();
    return static_cast<bool>(out);
}

const TextEntries& dialogWords() {
    static const TextEntries words = {
        {"level_label", "Level"},       {"high_score", "Best"},           {"history_high_score", "Record"},
        {"final_score_name", "Result"}, {"time", "Clock"},                {"current_score", "Run"},
        {"goal_max_time", "Time limit"}, {"goal_max_shoot", "Shot limit"}};
    return words;
}

}  // namespace testing_support
