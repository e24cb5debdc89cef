/*
 * Builds the text of sprite sheets, bitmap fonts, emitters, tracks and levels in memory and writes
 * it below a root folder that the caller picks. Asset text goes through writeText, which makes the
 * parent folder first, and sheets and fonts then get their texture from writeTexture. Track and
 * level JSON goes through DataWriteUtil instead, encoded for its target file. The writers share no
 * state and report failure by returning false, which leaves the files already written in place.
 * Names enter the XML and JSON unescaped, so they must hold no quotes, backslashes or markup
 * characters.
 */
#include "tests/support/PuzzleFixtures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataWriteUtil.h"
#include "tests/support/AssetFixture.h"

namespace testing_support {

namespace {

// The pattern must hold exactly one int conversion; "_%03d.png" with 7 gives "_007.png". Results
// longer than 63 characters are cut to fit the buffer.
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

bool makeParent(const std::string& path) {
    std::error_code ec;
    // The error code is tested rather than the returned bool, because create_directories also
    // returns false when the folder is already there, which is no failure here.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return !ec;
}

bool writeText(const std::string& path, const std::string& text) {
    if (!makeParent(path)) return false;
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing before the test flushes the buffer, so a write that fails only at this point still
    // turns the result false. A file that never opened ends up false the same way.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

// Every frame is an 8 × 8 region of the sheet's texture; the size given
// is its untrimmed source size, which becomes the sprite's content size.
bool writeSizedSheet(const std::string& root, const std::string& name, const std::vector<PuzzleFrame>& frames) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    // Left edge of the next frame's region. Frames lie side by side in one row, so the third one
    // starts at x 16.
    int x = 0;
    for (const PuzzleFrame& frame : frames) {
        out << "<key>" << frame.name << "</key>\n<dict>\n<key>frame</key><string>{{" << x
            << ",0},{8,8}}</string>\n<key>offset</key><string>{0,0}</string>\n"
               "<key>rotated</key><false/>\n<key>sourceSize</key><string>{"
            << frame.size.width << "," << frame.size.height << "}</string>\n</dict>\n";
        x += 8;
    }
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n</dict>\n</dict>\n</plist>\n";
    if (!writeText(root + "/images/" + name + ".plist", out.str())) return false;
    // After the loop x is the full width of the row, 8 per frame. An empty list still gets an 8 ×
    // 8 texture, as a width of 0 would leave no picture to write.
    return writeTexture(root, "images/" + name + ".webp", x > 0 ? x : 8, 8);
}

namespace {

// A bitmap font whose printable ASCII glyphs are all 10 × 14.
bool writeFont(const std::string& root, const std::string& file) {
    // For "fonts/comb.fnt" this is "comb"; it names both the face and the page picture, which is
    // written beside the description as "fonts/comb.png".
    const std::string base = std::filesystem::path(file).stem().string();
    std::ostringstream out;
    out << "info face=\"" << base << "\" size=16 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        << "padding=0,0,0,0 spacing=1,1\n"
        << "common lineHeight=16 base=14 scaleW=16 scaleH=16 pages=1 packed=0\n"
        << "page id=0 file=\"" << base << ".png\"\n"
        << "chars count=95\n";
    // Codes 32 to 126 inclusive make 95 glyphs, the count declared above, so the two must change
    // together. The glyphs all share the region at (0, 0), and an advance of 11 leaves one unit
    // between characters.
    for (int c = 32; c <= 126; ++c) {
        out << "char id=" << c << " x=0 y=0 width=10 height=14 xoffset=0 yoffset=0 xadvance=11 page=0 chnl=15\n";
    }
    if (!writeText(root + "/" + file, out.str())) return false;
    const std::string folder = std::filesystem::path(file).parent_path().string();
    return writeTexture(root, folder + "/" + base + ".png", 16, 16);
}

// A quiet emitter without a texture.
bool writeEmitter(const std::string& root, const std::string& file) {
    // Callers vary only the file name; the contents are the same for each emitter.
    return writeText(root + "/" + file,
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                     "<key>maxParticles</key><integer>8</integer>\n"
                     "<key>duration</key><real>0.3</real>\n"
                     "<key>particleLifespan</key><real>0.3</real>\n"
                     "<key>startParticleSize</key><real>6</real>\n"
                     "<key>speed</key><real>40</real>\n"
                     "<key>angleVariance</key><real>180</real>\n"
                     "</dict>\n</plist>\n");
}

// Coordinates are cut to whole numbers towards zero, so 272.9 is written as 272. Fixture points
// should be whole if a test compares positions exactly.
std::string point(const engine::Vec2& p) {
    std::ostringstream out;
    out << "{\"x\":" << static_cast<int>(p.x) << ",\"y\":" << static_cast<int>(p.y) << "}";
    return out.str();
}

}  // namespace

// The order of this list fixes where each frame lies in the sheet, but lookups go by name, so
// entries can be added anywhere. Sizes are content sizes and do not affect the 8 × 8 regions.
std::vector<PuzzleFrame> puzzleFrames() {
    std::vector<PuzzleFrame> frames;
    auto add = [&frames](const std::string& name, float w, float h) { frames.push_back({name, engine::Size(w, h)}); };
    const char letters[] = "abcdefg";
    // The bound leaves out the string's closing null character. Each letter adds 15 + 5 + 5 = 25
    // frames, such as "a_001.png", "a_explode_001.png" and "a_bomb.png", which makes 175 for the
    // seven.
    for (int c = 0; c < 7; ++c) {
        const std::string letter(1, letters[c]);
        for (int i = 1; i <= 15; ++i) add(letter + numbered("_%03d.png", i), 48, 48);
        for (int i = 1; i <= 5; ++i) add(letter + numbered("_explode_%03d.png", i), 48, 48);
        for (const char* skill : {"back", "bomb", "stop", "slow", "laser"}) add(letter + "_" + skill + ".png", 48, 48);
    }
    add("laser.png", 48, 48);
    for (int i = 1; i <= 2; ++i) add(numbered("dian_%03d.png", i), 40, 900);
    for (int i = 1; i <= 11; ++i) add(numbered("die_%03d.png", i), 80, 80);
    for (int i = 1; i <= 4; ++i) add(numbered("star_%03d.png", i), 64, 64);
    for (int i = 1; i <= 3; ++i) add(numbered("level_star_%03d.png", i), 200, 80);
    for (int i = 1; i <= 3; ++i) add(numbered("shooter_%03d.png", i), 96, 120);
    for (int i = 1; i <= 10; ++i) add(numbered("deadline_%03d.png", i), 640, 20);
    for (int i = 1; i <= 4; ++i) add(numbered("bubble_fixed_%03d.png", i), 48, 48);
    for (int i = 1; i <= 5; ++i) add(numbered("live_broken_%03d.png", i), 40, 40);
    add("shooter.png", 96, 120);
    // These names are not zero-padded and start at 2, since the first of the run is plain
    // "shooter.png". They are separate from the padded "shooter_001.png" to "shooter_003.png"
    // above.
    for (int i = 2; i <= 4; ++i) add(numbered("shooter%d.png", i), 96, 120);
    add("shooter_bg.png", 96, 120);
    add("game_enter.png", 80, 80);
    add("npc_cover.png", 120, 160);
    add("widget_tree.png", 60, 60);
    add("star_black.png", 48, 48);
    add("star_broken.png", 48, 48);
    add("large_star.png", 64, 64);
    add("large_star_black.png", 64, 64);
    add("game_warn.png", 500, 600);
    add("game_back_normal.png", 200, 80);
    add("game_back_selected.png", 200, 80);
    add("bottom_bg.png", 640, 120);
    add("progress_empty.png", 300, 24);
    add("progress_full.png", 300, 24);
    for (const char* word : {"amazing", "cool", "good", "great", "excellent", "wonderful", "awesome", "double_score",
                             "pull_down", "push_up"}) {
        add(std::string(word) + ".png", 200, 60);
    }
    for (const char* button : {"pause", "play", "home", "replay", "next_level", "select_level", "sound", "music", "x2"}) {
        add(std::string(button) + "_normal.png", 80, 80);
        add(std::string(button) + "_selected.png", 80, 80);
    }
    // Just these three buttons have a third, disabled face besides the normal and selected ones.
    for (const char* button : {"sound", "music", "x2"}) add(std::string(button) + "_disable.png", 80, 80);
    add("standard_speed.png", 300, 80);
    add("standard_speedx2.png", 300, 80);
    add("level_cleared.png", 400, 100);
    add("level_failed.png", 400, 100);
    add("level_layer_bg.png", 560, 700);
    add("new_highscore.png", 120, 120);
    add("rate_bg.png", 560, 500);
    add("rate_me.png", 200, 80);
    add("rate_me_selected.png", 200, 80);
    add("no_thanks.png", 200, 80);
    add("no_thanks_selected.png", 200, 80);
    return frames;
}

// Stops at the first file that fails. Extra frames are appended to the "bubbles" sheet, so their
// names should differ from those of puzzleFrames, or the sheet would hold the same key twice.
bool writePuzzleAssets(const std::string& root, const std::vector<PuzzleFrame>& extra) {
    std::vector<PuzzleFrame> frames = puzzleFrames();
    frames.insert(frames.end(), extra.begin(), extra.end());
    // One sheet holds everything; the other two game sheets exist so their
    // loads find a file.
    if (!writeSizedSheet(root, "bubbles", frames)) return false;
    if (!writeSizedSheet(root, "game_common", {{"game_common_marker.png", engine::Size(8, 8)}})) return false;
    if (!writeSizedSheet(root, "game_ui", {{"game_ui_marker.png", engine::Size(8, 8)}})) return false;

    // The same seven letters as in puzzleFrames, so each letter that has sprites also has its
    // "track_" and "exploding_ring_" emitters. A new letter has to be added in both places.
    const char letters[] = "abcdefg";
    for (int c = 0; c < 7; ++c) {
        if (!writeEmitter(root, std::string("effects/track_") + letters[c] + ".plist")) return false;
        if (!writeEmitter(root, std::string("effects/exploding_ring_") + letters[c] + ".plist")) return false;
    }
    for (const char* name : {"laser_track", "exploding_ring_two", "track_two", "spark", "run_exit", "star_exploding"}) {
        if (!writeEmitter(root, std::string("effects/") + name + ".plist")) return false;
    }
    for (const char* font : {"fonts/default.fnt", "fonts/comb.fnt", "fonts/score.fnt", "fonts/top_score.fnt",
                             "fonts/default_small.fnt"}) {
        if (!writeFont(root, font)) return false;
    }
    // The map picture the fixture levels name.
    return writeTexture(root, "images/map_bg_01.webp", 16, 16);
}

void useSearchRoot(const std::string& root) { engine::Context::current().files().addSearchRoot(root, true); }

// The middle control point halves the track: 1060 to 610 and 610 to 160 are both 450 units.
TrackPlan straightTrack(const std::string& name) {
    return {name, {{120.f, 1060.f}, {120.f, 610.f}, {120.f, 160.f}}};
}

TrackPlan uTurnTrack(const std::string& name) {
    return {name, {{80.f, 1060.f}, {80.f, 100.f}, {560.f, 100.f}, {560.f, 1060.f}}};
}

// Each row adds its two ends, and the direction flips from row to row, so a row begins straight
// below the end of the one before. With topY 1000 and 2 rows the points are (40, 1000), (600,
// 1000), (600, 900), (40, 900). Zero rows give a track without points.
TrackPlan snakeTrack(const std::string& name, float topY, int rows) {
    TrackPlan track{name, {}};
    for (int r = 0; r < rows; ++r) {
        const float y = topY - 100.f * static_cast<float>(r);
        const bool rightward = r % 2 == 0;
        track.control.push_back({rightward ? 40.f : 600.f, y});
        track.control.push_back({rightward ? 600.f : 40.f, y});
    }
    return track;
}

std::vector<TrackPlan> twoTracks() {
    return {straightTrack("path1"), {"path2", {{520.f, 1060.f}, {520.f, 610.f}, {520.f, 160.f}}}};
}

// Tracks keep their order in the "paths" array, and a track without control points is written with
// an empty "path". The points pass through point() and so lose any fraction.
bool writePathFile(const std::string& root, const std::string& pathId, const std::vector<TrackPlan>& tracks) {
    std::ostringstream json;
    json << "{\"paths\":[";
    for (size_t t = 0; t < tracks.size(); ++t) {
        if (t) json << ",";
        json << "{\"path_type\":\"" << tracks[t].name << "\",\"path\":[";
        for (size_t i = 0; i < tracks[t].control.size(); ++i) {
            if (i) json << ",";
            json << point(tracks[t].control[i]);
        }
        json << "]}";
    }
    json << "]}";
    // The same string goes to encode and to writeFile, so the text is encoded for the very path it
    // is stored under. The last argument of encode is 1 for tracks but 2 for levels; keep them
    // apart.
    const std::string file = root + "/paths/" + pathId + ".mhw";
    return DataWriteUtil::writeFile(file, DataWriteUtil::encode(file, json.str(), 1));
}

// Every array is written even when its list is empty, so a plan without skills yields "skills":[]
// and not a missing member. Nothing is checked, which lets a test describe odd levels, such as
// percentages that do not add up to 100.
std::string levelJson(const LevelPlan& plan) {
    std::ostringstream json;
    json << "{\"id\":" << plan.id << ",\"path_id\":\"" << plan.pathId << "\",\"speed\":" << plan.speed
         << ",\"reverse\":" << plan.reverse << ",\"level_score\":" << plan.levelScore
         << ",\"normal_time\":" << plan.normalTime;
    json << ",\"textures\":[";
    for (size_t i = 0; i < plan.textures.size(); ++i) json << (i ? "," : "") << "{\"name\":\"" << plan.textures[i] << "\"}";
    json << "],\"props\":[";
    // The default first pair (1, 34) becomes {"type":1,"percent":34}.
    for (size_t i = 0; i < plan.colours.size(); ++i) {
        json << (i ? "," : "") << "{\"type\":" << plan.colours[i].first << ",\"percent\":" << plan.colours[i].second
             << "}";
    }
    json << "],\"skills\":[";
    for (size_t i = 0; i < plan.skills.size(); ++i) {
        json << (i ? "," : "") << "{\"skill_type\":" << plan.skills[i].first
             << ",\"percent\":" << plan.skills[i].second << "}";
    }
    json << "],\"shooter\":[";
    // These are top left corners: the default (272, 560) with a 96 × 120 shooter puts its centre
    // at (272 + 48, 560 - 60) = (320, 500).
    for (size_t i = 0; i < plan.shooters.size(); ++i) json << (i ? "," : "") << point(plan.shooters[i]);
    json << "],\"star\":[";
    for (size_t i = 0; i < plan.stars.size(); ++i) json << (i ? "," : "") << point(plan.stars[i]);
    json << "],\"npc\":[";
    // The covered stretch runs from "npc_down", its first track index, to "npc_up", its last, so
    // down should not exceed up.
    for (size_t i = 0; i < plan.covers.size(); ++i) {
        const CoverPlan& c = plan.covers[i];
        json << (i ? "," : "") << "{\"name\":\"" << c.frame << "\",\"x\":" << static_cast<int>(c.topLeft.x)
             << ",\"y\":" << static_cast<int>(c.topLeft.y) << ",\"z\":0,\"angle\":0,\"npc_up\":" << c.up
             << ",\"npc_down\":" << c.down << ",\"beCoveredPathName\":\"" << c.track << "\"}";
    }
    json << "],\"widget\":[";
    for (size_t i = 0; i < plan.widgets.size(); ++i) {
        const WidgetPlan& w = plan.widgets[i];
        json << (i ? "," : "") << "{\"name\":\"" << w.frame << "\",\"x\":" << static_cast<int>(w.topLeft.x)
             << ",\"y\":" << static_cast<int>(w.topLeft.y) << ",\"angle\":" << w.angle << ",\"flipX\":" << w.flipX
             << "}";
    }
    // The extra members land after the last array and inside the object, which is why each must
    // bring its own leading comma. An empty string adds nothing.
    json << "]" << plan.extraJson << "}";
    return json.str();
}

// The id serves as both file name and "id" member, so the two agree: the default plan goes to
// "level/puzzle/1.dqv".
bool writeLevelFile(const std::string& root, const LevelPlan& plan) {
    const std::string file = root + "/level/" + plan.modeFolder + "/" + std::to_string(plan.id) + ".dqv";
    return DataWriteUtil::writeFile(file, DataWriteUtil::encode(file, levelJson(plan), 2));
}

}  // namespace testing_support
