// The content pack against everything the game asks of it: the list of
// names kept beside the game's code (core/AssetManifest.txt) and the data
// generator's tables of map backgrounds, covers and widgets. A name the
// pack lacks fails here instead of drawing nothing in the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/AssetsHelper.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/BitmapFont.h"
#include "engine/resources/Files.h"
#include "engine/resources/Image.h"
#include "engine/resources/PropertyList.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/services/NullAudioEngine.h"
#include "sidegames/SideGames.h"
#include "sidegames/towerdefence/TdefAudioManager.h"
#include "tools/content/DecorationFrames.h"
#include "tools/content/MapTextures.h"

using namespace engine;

namespace {

// Ends in a slash, so paths relative to the pack can be appended directly.
const std::string kAssets = std::string(KESH_ASSETS) + "/";

// Binary mode keeps the bytes as they are for the signature checks. A file that cannot be opened
// gives an empty string, which the callers' own checks then turn into a failure.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool exists(const std::string& relative) { return std::ifstream(kAssets + relative).good(); }

// The manifest sorted by kind of entry. Parsing problems are collected in errors, not thrown, and
// the fixture's SetUp fails on them before a test looks at the lists.
struct Manifest {
    std::map<std::string, std::vector<std::string>> scenes;   // scene -> sheets
    std::vector<std::pair<std::string, std::string>> frames;  // scene, frame
    std::vector<std::pair<std::string, std::string>> batch;   // sheet, frame
    std::vector<std::pair<std::string, std::string>> images;  // path, "WxH"
    std::vector<std::string> fonts, sounds, effects, texts, ttfs;
    std::vector<std::string> errors;

    // Splits each line at white space: the first word is the kind, the others its values. For
    // example, "image a.webp 10x20" adds the pair ("a.webp", "10x20") to images.
    static Manifest read() {
        Manifest m;
        std::istringstream in(readText(KESH_MANIFEST));
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Counted before blank lines and comments are skipped, so an error names the line as
            // an editor shows it.
            ++number;
            std::istringstream words(line);
            std::string kind;
            // A line without words fails the read, so kind[0] is reached only with at least one
            // character.
            if (!(words >> kind) || kind[0] == '#') continue;
            std::vector<std::string> rest;
            for (std::string w; words >> w;) rest.push_back(w);
            // Tells whether the line has exactly n values and notes an error itself if not. It
            // stands after the kind test in each condition, so it runs only for the kind that
            // matched.
            const auto need = [&](size_t n) {
                if (rest.size() == n) return true;
                m.errors.push_back("line " + std::to_string(number) + ": " + line);
                return false;
            };
            if (kind == "scene" && !rest.empty()) {
                // The first value is the scene and the rest are its sheets: "scene menu a b"
                // stores {"a", "b"} under "menu". A second line for the same scene would replace
                // the first.
                m.scenes[rest[0]] = std::vector<std::string>(rest.begin() + 1, rest.end());
            } else if (kind == "frame" && need(2)) {
                m.frames.emplace_back(rest[0], rest[1]);
            } else if (kind == "batch" && need(2)) {
                m.batch.emplace_back(rest[0], rest[1]);
            } else if (kind == "image" && need(2)) {
                m.images.emplace_back(rest[0], rest[1]);
            } else if (kind == "font" && need(1)) {
                m.fonts.push_back(rest[0]);
            } else if (kind == "sound" && need(1)) {
                m.sounds.push_back(rest[0]);
            } else if (kind == "effect" && need(1)) {
                m.effects.push_back(rest[0]);
            } else if (kind == "text" && need(1)) {
                m.texts.push_back(rest[0]);
            } else if (kind == "ttf" && !rest.empty()) {
                // The rest of the line: TrueType file names may hold spaces.
                std::string path = rest[0];
                // "My Font.ttf" arrives as two words and is joined again with one space, so a name
                // with two spaces in a row would not survive.
                for (size_t i = 1; i < rest.size(); ++i) path += " " + rest[i];
                m.ttfs.push_back(path);
            } else if (kind != "scene" && kind != "frame" && kind != "batch" && kind != "image") {
                m.errors.push_back("line " + std::to_string(number) + ": unknown kind " + kind);
            }
        }
        // The level files name these; the data generator checks its levels
        // against the same tables.
        for (const DecorationFrame& c : DecorationFrames::covers()) m.batch.emplace_back("bubbles", c.name);
        for (const DecorationFrame& w : DecorationFrames::widgets()) m.frames.emplace_back("play", w.name);
        for (const MapTexture& t : MapTextures::all())
            m.images.emplace_back(std::string("images/") + t.name + ".webp", "640x1136");
        return m;
    }

    // The set folds together sheets that several scenes share, so each is read once.
    std::set<std::string> allSheets() const {
        std::set<std::string> sheets;
        for (const auto& kv : scenes) sheets.insert(kv.second.begin(), kv.second.end());
        return sheets;
    }
};

// A sheet read straight from its files: frame rects and the decoded texture.
struct SheetFiles {
    std::map<std::string, Rect> frames;
    Image texture;
    std::string problem;  // empty when the sheet reads cleanly

    // Reads name.plist and name.webp from the pack's images folder. A fault is put in problem,
    // where a later one replaces an earlier one, and reading goes on where it can; without frames
    // it returns at once with the texture undecoded.
    static SheetFiles read(const std::string& name) {
        SheetFiles s;
        const ValueMap root = PropertyList::parse(readText(kAssets + "images/" + name + ".plist"));
        // A reference into root, which therefore has to outlive the loop below.
        const ValueMap& frames = valueAt(root, "frames").asMap();
        if (frames.empty()) {
            s.problem = "no frames";
            return s;
        }
        const std::string textureFile = valueAt(valueAt(root, "metadata").asMap(), "textureFileName").asString();
        // A sheet's property list has to name the texture beside it with the same base name, since
        // that is the picture decoded next.
        if (textureFile != name + ".webp") s.problem = "names the texture \"" + textureFile + "\"";
        if (!s.texture.decodeFile(kAssets + "images/" + name + ".webp")) s.problem = "texture does not decode";
        for (const auto& kv : frames) {
            float x, y, w, h;
            const std::string text = valueAt(kv.second.asMap(), "frame").asString();
            // The rect is text: "{{2,4},{30,40}}" gives x 2, y 4, width 30 and height 40. Fewer
            // than four numbers make it unreadable.
            if (std::sscanf(text.c_str(), "{{%f,%f},{%f,%f}}", &x, &y, &w, &h) != 4) {
                s.problem = "unreadable rect of " + kv.first;
                // The frame is left out of frames, so the tests never see a rect with unset
                // numbers.
                continue;
            }
            s.frames[kv.first] = Rect(x, y, w, h);
        }
        return s;
    }
};

// Sheets are decoded once for the whole suite: they are plain data.
const std::map<std::string, SheetFiles>& sheetFiles() {
    // Filled on the first call and kept until the program ends, so the references that tests take
    // into it stay valid.
    static const std::map<std::string, SheetFiles> sheets = [] {
        std::map<std::string, SheetFiles> m;
        for (const std::string& name : Manifest::read().allSheets()) m[name] = SheetFiles::read(name);
        return m;
    }();
    return sheets;
}

// Puts each name on an indented line of its own. The leading line break lets the list follow
// directly after a message, and an empty list adds nothing.
std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += "\n  " + n;
    return out;
}

// googletest builds a new fixture for each test, so each has its own driver and its own reading of
// the manifest, and sheets loaded by one test cannot help another.
class AssetPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // As a search root, the pack lets the game's loaders find relative names such as
        // "images/bubbles.webp".
        driver.context().files().addSearchRoot(kAssets, true);
        AssetsHelper::init();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-read manifest.
        ASSERT_TRUE(manifest.errors.empty()) << "unreadable manifest lines:" << joined(manifest.errors);
    }

    HeadlessDriver driver;
    Manifest manifest = Manifest::read();
};

// Each scene loads its sheets through the game's own loader and must then
// find every frame it shows; the sheets loaded must be the manifest's.
TEST_F(AssetPackTest, EverySceneFindsItsFramesInTheSheetsItLoads) {
    // Maps the manifest's scene names to the loader calls made for them, run in the order given;
    // challenge_help needs two. A new scene in the manifest needs an entry here too.
    const std::map<std::string, std::vector<void (*)()>> loaders = {
        {"splash", {AssetsHelper::loadSplashScene}},
        {"menu", {AssetsHelper::loadMenuScene}},
        {"world_select", {AssetsHelper::loadWorldSelectScene}},
        {"pack_select", {AssetsHelper::loadGoalWorldSelectScene}},
        {"level_select", {AssetsHelper::loadLevelScene}},
        {"play", {AssetsHelper::loadGameScene}},
        {"challenge_help", {AssetsHelper::loadGameScene, AssetsHelper::loadHelpScene}},
        {"statistics", {AssetsHelper::loadAchievementScene}},
        {"arcade_records", {AssetsHelper::loadArcadeAchievementScene}},
        {"help", {AssetsHelper::loadHelpScene}},
        {"preload", {AssetsHelper::loadPreLoadScene}},
    };
    ASSERT_FALSE(manifest.scenes.empty());
    ASSERT_FALSE(manifest.frames.empty());
    SpriteFrameCache& cache = driver.context().spriteFrames();
    // Missing frames are gathered over all scenes, so that one run reports the whole list.
    std::vector<std::string> missing;
    for (const auto& [scene, sheets] : manifest.scenes) {
        // Checked first, as at() below would throw for an unknown scene.
        ASSERT_TRUE(loaders.count(scene)) << "no loader for the scene " << scene;
        // Without this, frames left from the scene before could hide one that the present scene
        // fails to load.
        cache.removeAll();
        for (auto load : loaders.at(scene)) load();
        for (const std::string& sheet : sheets)
            EXPECT_TRUE(cache.isSheetLoaded("images/" + sheet + ".plist")) << scene << " does not load " << sheet;
        EXPECT_GT(cache.count(), 0) << scene;
        for (const auto& [frameScene, frame] : manifest.frames)
            if (frameScene == scene && !cache.spriteFrameByName(frame)) missing.push_back(scene + ": " + frame);
    }
    // The loop above only visits declared scenes, so a frame under a misspelt scene name would
    // otherwise go unchecked.
    for (const auto& [scene, frame] : manifest.frames)
        if (!manifest.scenes.count(scene)) missing.push_back(scene + " (no such scene): " + frame);
    EXPECT_TRUE(missing.empty()) << missing.size() << " frames missing:" << joined(missing);
}

// A batch node draws only children on its own texture: those frames must
// sit in their sheet, and in no other (the first sheet loaded would win).
TEST_F(AssetPackTest, BatchFramesLiveInExactlyOneSheet) {
    ASSERT_FALSE(manifest.batch.empty());
    std::vector<std::string> wrong;
    for (const auto& [sheet, frame] : manifest.batch) {
        // The names of the sheets that hold this frame, by the sheets' own files and not by the
        // cache, which is looked up by frame name alone.
        std::vector<std::string> holders;
        for (const auto& [name, files] : sheetFiles())
            if (files.frames.count(frame)) holders.push_back(name);
        // The size is tested first, so holders[0] is read only when there is exactly one. A frame
        // found in both "bubbles" and "play" fails even if "bubbles" was wanted.
        if (holders.size() != 1 || holders[0] != sheet) {
            std::string where;
            for (const std::string& h : holders) where += " " + h;
            wrong.push_back(frame + " wants only " + sheet + ", is in:" + (where.empty() ? " none" : where));
        }
    }
    EXPECT_TRUE(wrong.empty()) << joined(wrong);

    // And the game's ball batch uses the texture those frames are cut from.
    AssetsHelper::loadGameScene();
    // One ball frame stands for the batch here; the loop above has tied the listed frames to their
    // sheets.
    SpriteFrame* ball = driver.context().spriteFrames().spriteFrameByName("a_001.png");
    ASSERT_NE(ball, nullptr);
    // This compares pointers: the texture cache has to hand back the very texture the sheet's
    // frames use, as a second copy of the same picture would not do for batching.
    EXPECT_EQ(ball->texture(), driver.context().textures().addImage("images/bubbles.webp"));
}

TEST_F(AssetPackTest, SheetsReadCleanlyWithEveryFrameInsideItsTexture) {
    ASSERT_FALSE(sheetFiles().empty());
    for (const auto& [name, files] : sheetFiles()) {
        SCOPED_TRACE(name);
        // Read faults only show up here; the other tests use whatever frames could be read.
        EXPECT_EQ(files.problem, "");
        for (const auto& [frame, r] : files.frames) {
            // maxX and maxY may equal the texture size, as they lie just past the last pixel: x
            // 100 with width 28 fits a texture 128 wide.
            EXPECT_TRUE(r.size.width > 0 && r.size.height > 0 && r.origin.x >= 0 && r.origin.y >= 0 &&
                        r.maxX() <= files.texture.width() && r.maxY() <= files.texture.height())
                << frame << " lies outside the " << files.texture.width() << "x" << files.texture.height() << " texture";
        }
    }
}

// The engine keeps the first copy of a name it is given, so a frame copied
// into several sheets must look the same in each.
TEST_F(AssetPackTest, CopiesOfAFrameAreIdentical) {
    // Turns the table round, from sheet to frames into frame to sheets, so that copies stand
    // together.
    std::map<std::string, std::vector<std::string>> holders;
    for (const auto& [name, files] : sheetFiles())
        for (const auto& kv : files.frames) holders[kv.first].push_back(name);
    int compared = 0;
    for (const auto& [frame, sheets] : holders) {
        if (sheets.size() < 2) continue;
        const SheetFiles& first = sheetFiles().at(sheets[0]);
        const Rect a = first.frames.at(frame);
        // Each further copy is compared with the first only; if all equal the first, they equal
        // each other.
        for (size_t i = 1; i < sheets.size(); ++i) {
            const SheetFiles& other = sheetFiles().at(sheets[i]);
            const Rect b = other.frames.at(frame);
            // Fatal, because the pixel loops below walk both copies with the first one's size.
            ASSERT_TRUE(a.size.width == b.size.width && a.size.height == b.size.height)
                << frame << " differs in size between " << sheets[0] << " and " << sheets[i];
            int differing = 0;
            for (int y = 0; y < static_cast<int>(a.size.height); ++y)
                for (int x = 0; x < static_cast<int>(a.size.width); ++x) {
                    const uint32_t pa = first.texture.pixelAt(static_cast<int>(a.origin.x) + x, static_cast<int>(a.origin.y) + y);
                    const uint32_t pb = other.texture.pixelAt(static_cast<int>(b.origin.x) + x, static_cast<int>(b.origin.y) + y);
                    // Two pixels whose low byte is 0 count as equal whatever their other bytes: in
                    // RGBA order that byte is alpha, and the colour of a fully transparent pixel
                    // is not seen. Otherwise a differing pixel adds 1.
                    differing += (pa & 0xFF) == 0 && (pb & 0xFF) == 0 ? 0 : pa != pb;
                }
            EXPECT_EQ(differing, 0) << frame << " differs between " << sheets[0] << " and " << sheets[i];
            ++compared;
        }
    }
    // Keeps the test from passing without having compared anything.
    EXPECT_GT(compared, 0) << "the shared buttons are copied into several sheets";
}

// The size is compared as text, so the manifest has to write it as width, a small x and height,
// such as 640x1136, without leading zeros.
TEST_F(AssetPackTest, PicturesDecodeAtTheirSizes) {
    ASSERT_FALSE(manifest.images.empty());
    for (const auto& [path, size] : manifest.images) {
        Image image;
        ASSERT_TRUE(image.decodeFile(kAssets + path)) << path;
        EXPECT_EQ(std::to_string(image.width()) + "x" + std::to_string(image.height()), size) << path;
    }
}

// Every printable ASCII character has a glyph, and every glyph rectangle
// lies inside its page picture.
TEST_F(AssetPackTest, FontsCoverPrintableAsciiInsideTheirPage) {
    ASSERT_FALSE(manifest.fonts.empty());
    for (const std::string& path : manifest.fonts) {
        SCOPED_TRACE(path);
        BitmapFont* font = BitmapFont::parse(readText(kAssets + path), path);
        ASSERT_NE(font, nullptr);
        // Only page 0 is decoded and checked below, so a font with more pages has to fail here.
        ASSERT_EQ(font->pageCount(), 1);
        // "fonts/a.fnt" gives "fonts/". Without a slash rfind returns npos, npos + 1 wraps to 0
        // and the folder is empty, which is right for a file at the pack's root.
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        Image page;
        ASSERT_TRUE(page.decodeFile(kAssets + folder + font->pageFile(0))) << font->pageFile(0);
        // Glyph rects are in pixels of the size the font file states, so a picture of another size
        // would shift them.
        EXPECT_EQ(font->pageSize().width, page.width());
        EXPECT_EQ(font->pageSize().height, page.height());
        EXPECT_GT(font->lineHeight(), 0.f);
        // From the space to the tilde, both included: 95 characters.
        for (uint32_t c = 32; c <= 126; ++c) {
            const BitmapFont::Glyph* g = font->glyph(c);
            ASSERT_NE(g, nullptr) << "no glyph for '" << static_cast<char>(c) << "'";
            EXPECT_GT(g->xAdvance, 0.f) << static_cast<char>(c);
            EXPECT_TRUE(g->rect.origin.x >= 0 && g->rect.origin.y >= 0 && g->rect.maxX() <= page.width() &&
                        g->rect.maxY() <= page.height())
                << "glyph '" << static_cast<char>(c) << "' lies outside the page";
            // A space draws nothing and may have an empty rect, but it still needs the advance
            // checked above.
            if (c != ' ') {
                EXPECT_GT(g->rect.size.width * g->rect.size.height, 0.f) << static_cast<char>(c);
            }
        }
    }
}

TEST_F(AssetPackTest, SoundsAreOggVorbisMp3OrWav) {
    // The path has to be longer than the ending, so a bare ".wav" does not match; letter case
    // counts.
    const auto endsWith = [](const std::string& path, const char* ext) {
        const size_t n = std::char_traits<char>::length(ext);
        return path.size() > n && path.compare(path.size() - n, n, ext) == 0;
    };
    ASSERT_FALSE(manifest.sounds.empty());
    for (const std::string& path : manifest.sounds) {
        const std::string bytes = readText(kAssets + path);
        // Catches a file that could not be read, which comes back empty, and makes sure the fixed
        // offsets below lie inside the bytes.
        ASSERT_GT(bytes.size(), 1000u) << path;
        if (endsWith(path, ".wav")) {
            // A WAV file is a RIFF container: "RIFF", four bytes of size, then "WAVE" at offset 8.
            EXPECT_EQ(bytes.compare(0, 4, "RIFF"), 0) << path;
            EXPECT_EQ(bytes.compare(8, 4, "WAVE"), 0) << path;
        } else if (endsWith(path, ".ogg")) {
            EXPECT_EQ(bytes.compare(0, 4, "OggS"), 0) << path;
            // A Vorbis stream opens with an identification packet, marked by the byte 1 and
            // "vorbis"; "OggS" alone would also fit other codecs in Ogg. The hex escape ends at
            // the v, which is no hex digit.
            EXPECT_NE(bytes.find("\x01vorbis"), std::string::npos) << path;
        } else {
            // Other endings are taken for MP3: either an ID3 tag or a frame sync of eleven set
            // bits, so 0xFF 0xFB passes because 0xFB & 0xE0 is 0xE0. The casts matter where char
            // is signed, as 0xFF would read as -1.
            const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
            EXPECT_TRUE(bytes.compare(0, 3, "ID3") == 0 || (b0 == 0xFF && (b1 & 0xE0) == 0xE0)) << path << " is no MP3";
        }
    }
}

// The tower-defence kit preloads its sounds by plain names, found in its
// pack folder: each must be listed above and shipped.
TEST_F(AssetPackTest, TowerDefenceSoundsAreListedAndShipped) {
    // The reference cast throws if the driver's audio is not the null engine, whose call log this
    // test reads.
    auto& audio = dynamic_cast<NullAudioEngine&>(driver.context().audio());
    // Drops calls logged earlier, so that the count below covers the preloading alone.
    audio.clearCalls();
    TdefAudioManager::PreLoadAll();
    // Two music tracks and seven effects; a sound added to the kit's tables changes this number.
    ASSERT_EQ(audio.calls().size(), 9u);
    const std::set<std::string> listed(manifest.sounds.begin(), manifest.sounds.end());
    for (const std::string& call : audio.calls()) {
        // A log entry is a call name, a space and the file, so the text after the first space is
        // the kit's plain name. The pack folder is put in front without a separator and has to
        // bring its own slash.
        const std::string path = SideGames::packFolder("towerdefence") + call.substr(call.find(' ') + 1);
        EXPECT_TRUE(listed.count(path)) << path << " is not in the manifest";
        EXPECT_TRUE(exists(path)) << path << " is not in the pack";
    }
}

TEST_F(AssetPackTest, EffectsDescribeParticlesWithTheirTexture) {
    ASSERT_FALSE(manifest.effects.empty());
    for (const std::string& path : manifest.effects) {
        SCOPED_TRACE(path);
        const ValueMap map = PropertyList::parse(readText(kAssets + path));
        const EmitterConfig config = EmitterConfig::fromValueMap(map);
        EXPECT_GT(config.maxParticles, 0);
        EXPECT_GT(config.life, 0.f);
        ASSERT_FALSE(config.textureFile.empty());
        // The effect names its texture relative to its own folder, so "particles/a.plist" with
        // "b.png" is looked for as "particles/b.png".
        const std::string beside = path.substr(0, path.rfind('/') + 1) + config.textureFile;
        EXPECT_TRUE(exists(beside)) << beside;
        // Beyond the values, the effect has to load by its relative path through the engine, as
        // the game would do it, and end up with a texture.
        ParticleSystem* system = ParticleSystem::create(path);
        ASSERT_NE(system, nullptr);
        EXPECT_NE(system->getTexture(), nullptr);
    }
}

// The file kind is told by its first four bytes. The TrueType signature starts with a zero byte,
// so its string is built with an explicit length of 4; from the bare literal it would be empty.
TEST_F(AssetPackTest, TrueTypeFontsAreShipped) {
    ASSERT_FALSE(manifest.ttfs.empty());
    for (const std::string& path : manifest.ttfs) {
        const std::string bytes = readText(kAssets + path);
        ASSERT_GT(bytes.size(), 40000u) << path;
        // OpenType with TrueType outlines, or with CFF outlines ("OTTO").
        const bool trueType = bytes.compare(0, 4, std::string("\0\1\0\0", 4)) == 0;
        const bool cff = bytes.compare(0, 4, "OTTO") == 0;
        EXPECT_TRUE(trueType || cff) << path << " is no OpenType file";
    }
}

// The keys listed; ScreenTextsTest checks the keys the screens really read.
TEST_F(AssetPackTest, TextDictionaryHoldsEveryKeyTheGameReads) {
    ASSERT_FALSE(manifest.texts.empty());
    const ValueMap texts = PropertyList::parse(readText(kAssets + "fonts/text_en.plist"));
    for (const std::string& key : manifest.texts) {
        const Value& v = valueAt(texts, key);
        // A key that is present with an empty text fails as well.
        EXPECT_TRUE(v.isString() && !v.asString().empty()) << key;
    }
}

}  // namespace
