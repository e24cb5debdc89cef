// Inputs that once broke a reader (tests/fixtures/hostile/<fuzz target>/),
// read through the same entry point as their fuzz target, each with the
// outcome a player must get: the empty result with its log line, the
// default value, the copy kept aside.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/AchivementManager.h"
#include "core/ArcadeAchivementManager.h"
#include "core/ArcadeRecord.h"
#include "core/Config.h"
#include "core/GameConfig.h"
#include "core/Record.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/resources/Image.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"
#include "model/DataWriteUtil.h"
#include "model/Level.h"
#include "model/LevelFactoryRapid.h"
#include "model/PathBgColorManager.h"
#include "model/PathFactory.h"
#include "model/PathFactoryRapid.h"
#include "model/PathManager.h"
#include "sidegames/towerdefence/Entity.h"
#include "sidegames/towerdefence/Pos.h"
#include "sidegames/towerdefence/ReaderJson.h"
#include "tests/model/ModelFixture.h"

namespace fs = std::filesystem;

namespace {

std::string hostile(const std::string& name) {
    std::ifstream in(std::string(KESH_FIXTURES) + "/hostile/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << name;
    return s.str();
}

class HostileInputTest : public ModelFixture {
protected:
    void TearDown() override {
        AchivementManager::purgeAchivementManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        PathBgColorManager::destroyInstance();
        ModelFixture::TearDown();
    }
    int linesStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : m_log) n += line.compare(0, prefix.size(), prefix) == 0;
        return n;
    }
};

TEST_F(HostileInputTest, SettingsFileStartsTheStoreWithWhatCanBeRead) {
    struct Case {
        const char* file;
        bool readable;
        double a;  // getDouble("a", 7)
    };
    const Case cases[] = {
        {"deep-brackets.json", false, 7.0},              // an entry nested 100,000 deep: no stack overflow
        {"zero-with-exponent.json", true, 0.0},          // zero, whatever its exponent
        {"below-the-smallest-double.json", false, 7.0},  // no double: the key's default
        {"exponent-above-308.json", false, 7.0},         // one the JSON parser refuses: the same
        {"four-hundred-digits.json", false, 7.0},
        {"zero-with-large-exponent.json", true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path dir = m_driver.writablePath() + "store-" + std::to_string(&c - cases);
        fs::create_directories(dir);
        const std::string bytes = hostile(std::string("settings_store/") + c.file);
        std::ofstream(dir / "settings.json", std::ios::binary) << bytes;
        m_log.clear();

        engine::SettingsStore store;
        EXPECT_EQ(store.open((dir / "settings.json").string()), c.readable);
        EXPECT_EQ(store.getInt("keep"), 5);
        const double a = store.getDouble("a", 7.0);
        EXPECT_EQ(std::memcmp(&a, &c.a, sizeof a), 0) << a;
        const fs::path aside = dir / "settings.json.unreadable-1";
        EXPECT_EQ(fs::exists(aside), !c.readable);
        EXPECT_EQ(m_log.size(), c.readable ? 0u : 1u);
        if (!c.readable) {
            std::ifstream in(aside, std::ios::binary);
            std::ostringstream copy;
            copy << in.rdbuf();
            EXPECT_EQ(copy.str(), bytes);
        }
    }
}

TEST_F(HostileInputTest, LevelArchivesReadOnlyWhenWhole) {
    struct Case {
        const char* file;
        int speed;
        const char* err;
    };
    const Case cases[] = {
        // A changed byte behind a wrong recorded size is caught.
        {"wrong-size.zip", 0, "Cannot read file in zip: "},
        // Zip64 records count from the archive, not from the seed text.
        {"zip64-from-pipe.zip", 48, ""},
        {"zip64-forced.zip", 48, ""},
        {"zip64-forced-deflated.zip", 48, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string zip = hostile(std::string("level_data/") + c.file);
        const std::string name = LevelFactoryRapid::taskFileName(GAME_MODE_PUZZLE, 7);
        const std::string full = writeRaw(name, DataWriteUtil::scramble(name, std::vector<uint8_t>(zip.begin(), zip.end()), 2));
        m_log.clear();
        ::testing::internal::CaptureStderr();
        Level* level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 7);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), *c.err ? c.err + full + "\n" : "");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getSpeed(), c.speed);
        EXPECT_EQ(level->getId(), c.speed ? 7 : 0);
        EXPECT_EQ(linesStartingWith("GetParseError"), c.speed ? 0 : 1);
    }
}

TEST_F(HostileInputTest, DeepBracketsInADataFileAreAParseError) {
    const std::string deep = hostile("level_json/deep-brackets.json");
    writeData(LevelFactoryRapid::taskFileName(GAME_MODE_CHALLENGE, 12), deep, 2);
    writeData(PathFactoryRapid::pathFileName("deep"), deep, 1);
    writeData(PathBgColorManager::colourFileName(), deep, 3);

    Level* level = LevelFactoryRapid::createLevel(GAME_MODE_CHALLENGE, 12);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getSpeed(), 0);
    PathManager* paths = PathFactoryRapid::create("deep");
    ASSERT_NE(paths, nullptr);
    EXPECT_EQ(paths->getPathCount(), 0);
    EXPECT_EQ(PathBgColorManager::getInstance()->getPathBgParams(), nullptr);
    EXPECT_EQ(linesStartingWith("GetParseError"), 3);
}

// A level keeps the first entries of each list that a map can use, and
// says once, naming its file, what it left out.
TEST_F(HostileInputTest, LongTextureAndShooterListsKeepTheirFirstEntries) {
    struct Case {
        const char* file;
        size_t textures, shooters;
        const char* line;
    };
    const Case cases[] = {
        {"many-textures.json", 4, 1, "[LevelFactoryRapid] level/puzzle/3.dqv has 1000 texture entries; the first 4 are kept"},
        {"many-shooters.json", 1, 16, "[LevelFactoryRapid] level/puzzle/3.dqv has 1000 shooter entries; the first 16 are kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeData(LevelFactoryRapid::taskFileName(GAME_MODE_PUZZLE, 3), hostile(std::string("level_json/") + c.file), 2);
        m_log.clear();
        Level* level = LevelFactoryRapid::createLevel(GAME_MODE_PUZZLE, 3);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->getId(), 3);
        EXPECT_EQ(level->textures.size(), c.textures);
        ASSERT_EQ(level->getShooter().size(), c.shooters);
        EXPECT_EQ(level->getShooter().back(), engine::Vec2(static_cast<float>(c.shooters - 1), static_cast<float>(100 + c.shooters - 1)))
            << "the first entries, in file order";
        EXPECT_EQ(linesStartingWith(c.line), 1);
    }
}

// One control point ten million units away: the track is left out, by the
// packed reader and the plain one alike, before it is sampled.
TEST_F(HostileInputTest, AFarControlPointLeavesItsTrackOut) {
    const std::string text = hostile("path_file/far-control-point.json");
    writeData(PathFactoryRapid::pathFileName("far"), text, 1);
    writeText("paths/far.json", text);
    for (PathManager* paths : {PathFactoryRapid::create("far"), PathFactory::create("far")}) {
        ASSERT_NE(paths, nullptr);
        EXPECT_EQ(paths->randomPath("path1"), nullptr);
        EXPECT_NE(paths->randomPath("path2"), nullptr);
    }
    EXPECT_EQ(linesStartingWith("[PathFactoryRapid] track path1 is longer than"), 1);
    EXPECT_EQ(linesStartingWith("[PathFactory] track path1 is longer than"), 1);
}

// Nine tracks each under the track cap but past the file's together: the
// first four are read, the rest left out with one line naming the file.
TEST_F(HostileInputTest, ManyLongTracksStopAtTheFilesCap) {
    const std::string text = hostile("path_file/many-long-tracks.json");
    writeData(PathFactoryRapid::pathFileName("many"), text, 1);
    writeText("paths/many.json", text);
    for (PathManager* paths : {PathFactoryRapid::create("many"), PathFactory::create("many")}) {
        ASSERT_NE(paths, nullptr);
        EXPECT_EQ(paths->getPathCount(), 4);
        EXPECT_NE(paths->randomPath("path4"), nullptr);
        EXPECT_EQ(paths->randomPath("path5"), nullptr);
    }
    EXPECT_EQ(linesStartingWith("[PathFactoryRapid] paths/many.mhw holds more than 800000 points; track path5 and"), 1);
    EXPECT_EQ(linesStartingWith("[PathFactory] paths/many.json holds more than 800000 points; track path5 and"), 1);
}

// The kit reads its value lists through the shared parse: brackets nested
// 100,000 deep are skipped as an element of another kind, or, left open,
// make the file unreadable with the reader's line.
TEST_F(HostileInputTest, DeepBracketsInAValueListAreSkippedOrRefused) {
    struct Case {
        const char* file;
        std::vector<int> speed;
        size_t lines;
    };
    const Case cases[] = {{"deep-brackets.json", {1, 2}, 0}, {"deep-brackets-unclosed.json", {}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = writeText(std::string("td/") + c.file, hostile(std::string("tdef_values/") + c.file));
        m_log.clear();
        std::vector<int> speed;
        for (const engine::Value& v : ReaderJson::LoadJsonIntFromFile(path, "speed")) speed.push_back(v.asInt());
        EXPECT_EQ(speed, c.speed);
        EXPECT_EQ(ReaderJson::LoadJsonStringFromFile(path, "names").size(), c.speed.empty() ? 0u : 1u);
        EXPECT_EQ(linesStartingWith("ReaderJson: "), static_cast<int>(2 * c.lines));
        EXPECT_EQ(m_log.size(), 2 * c.lines);
    }
}

// A frame count of 2^31 - 1 from a value list once read pictures for
// about two hours: the animation reads its first frames, with one line.
TEST_F(HostileInputTest, AHugeFrameCountReadsTheFirstFramesOnly) {
    const std::string path = writeText("td/frames.json", hostile("tdef_values/huge-frame-count.json"));
    const engine::ValueVector frames = ReaderJson::LoadJsonIntFromFile(path, "frames");
    ASSERT_EQ(frames.size(), 1u);
    engine::Image white(8, 8);
    for (int i : {0, 1, 2}) ASSERT_TRUE(white.savePng(m_root + "shot" + std::to_string(i) + ".png"));
    m_log.clear();
    Entity* shot = Entity::create(Pos::create(0, 0));
    ASSERT_NE(shot, nullptr);
    shot->BindAnimation("shot", frames[0].asInt(), engine::Size(8, 8), 0.1f);
    ASSERT_NE(shot->GetAnimation(), nullptr);
    EXPECT_EQ(shot->GetAnimation()->frameCount(), 3);
    EXPECT_EQ(linesStartingWith("[Entity] animation shot asks for 2147483647 frames; the first 64 are read"), 1);
    // One line for each of the other frames the bound reads, none beyond.
    EXPECT_EQ(linesStartingWith("TextureCache: cannot load texture shot"), Entity::kMostAnimationFrames - 3);
}

TEST_F(HostileInputTest, RecordTextsKeepWhatTheyCannotReadAside) {
    struct Case {
        const char* file;
        GameModes mode;
        int stars;  // all stars read
        int score;  // all score read
    };
    const Case cases[] = {
        {"deep-brackets.json", GAME_MODE_PUZZLE, 0, 0},
        {"deep-brackets.json", GAME_MODE_CHALLENGE, 0, 0},
        {"record-without-id.json", GAME_MODE_CHALLENGE, 1, 5},  // no record of level 0
        {"record-without-id.json", GAME_MODE_PUZZLE, 1, 5},
        // A number the JSON parser refuses is that member's wrong value only.
        {"exponent-above-308.json", GAME_MODE_PUZZLE, 2, 14},  // its stars 0
        {"four-hundred-digits.json", GAME_MODE_CHALLENGE, 3, 5},  // its score 0
        {"id-above-308.json", GAME_MODE_PUZZLE, 2, 5},          // no level: left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AchivementManager::purgeAchivementManager();
        const std::string text = hostile(std::string("level_records/") + c.file);
        const bool puzzle = c.mode == GAME_MODE_PUZZLE;
        const std::string aside = puzzle ? "achivement_puzzle_unreadable" : "achivement_classical_unreadable";
        Config::setStringForKey(aside, "");
        puzzle ? GameConfig::setPuzzleAchivement(text) : GameConfig::setClassicalAchivement(text);

        AchivementManager* records = AchivementManager::sharedAchivementManager();
        EXPECT_EQ(records->getAllStar(c.mode), c.stars);
        EXPECT_EQ(records->getAllScore(c.mode), c.score);
        EXPECT_EQ(records->getStar(c.mode, 0), 0);
        records->save(c.mode, 9, Record::make(1, 10));
        EXPECT_EQ(Config::getStringForKey(aside, ""), text);
    }
}

TEST_F(HostileInputTest, UnreadableArcadeTableGivesTwentyDefaultRows) {
    for (const char* file : {"deep-brackets.json", "cut-short.json"}) {
        SCOPED_TRACE(file);
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        const std::string text = hostile(std::string("arcade_table/") + file);
        GameConfig::setArcadeAchivement(text);
        engine::RefArray<ArcadeRecord>* rows = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
        ASSERT_EQ(rows->count(), ArcadeAchivementManager::kTableSize);
        for (int i = 0; i < rows->count(); ++i) {
            EXPECT_EQ(rows->at(i)->level, 1);
            EXPECT_EQ(rows->at(i)->score, 0);
        }
        ArcadeAchivementManager::sharedArcadeAchivementManager()->save(ArcadeRecord::make(2, 10));
        EXPECT_EQ(Config::getStringForKey("achivement_arcade_unreadable", ""), text);
    }
}

TEST_F(HostileInputTest, ArcadeRowWithARefusedNumberLosesOnlyThatMember) {
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    Config::setStringForKey("achivement_arcade_unreadable", "");
    const std::string text = hostile("arcade_table/refused-numbers.json");  // 1e400, 400 digits
    GameConfig::setArcadeAchivement(text);
    ArcadeAchivementManager* table = ArcadeAchivementManager::sharedArcadeAchivementManager();
    engine::RefArray<ArcadeRecord>* rows = table->getRecords();
    ASSERT_EQ(rows->count(), 3);
    const int levels[] = {3, 0, 2};
    const int scores[] = {0, 480, 200};
    for (int i = 0; i < rows->count(); ++i) {
        EXPECT_EQ(rows->at(i)->level, levels[i]) << i;
        EXPECT_EQ(rows->at(i)->score, scores[i]) << i;
    }
    table->save(ArcadeRecord::make(2, 10));
    EXPECT_EQ(Config::getStringForKey("achivement_arcade_unreadable", ""), text);
}

// Pictures are judged by their header before anything decodes them: a
// chunk past the end once hung the decoder, a 69-byte header asked for
// 14 GB, and bytes of other formats reached loaders never meant to run.
TEST_F(HostileInputTest, HostilePicturesAreRefusedByTheirHeader) {
    struct Case {
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"chunk-past-the-end.png", "a chunk runs past the end of the picture"},
        {"text-past-the-end.png", "a chunk runs past the end of the picture"},
        {"bad-checksum.png", "a chunk fails its checksum"},
        {"sixty-thousand-square.png", "the picture is larger than any the game draws"},
        {"sixteen-thousand-square.webp", "the picture is larger than any the game draws"},
        {"over-the-area.webp", "the picture is larger than any the game draws"},
        {"sixty-thousand-square.jpg", "the picture is larger than any the game draws"},
        {"segment-past-the-end.jpg", "the picture has no frame header"},
        {"vector-drawing.png", "not a PNG, WebP or JPEG picture"},
        {"layered-drawing.png", "not a PNG, WebP or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = hostile(std::string("picture/") + c.file);
        const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
        engine::Image decoded, sized;
        EXPECT_FALSE(decoded.decode(data, bytes.size()));
        EXPECT_FALSE(sized.readSize(data, bytes.size()));
        EXPECT_STREQ(decoded.fault(), c.fault);
        EXPECT_STREQ(sized.fault(), c.fault);

        writeText(std::string("images/") + c.file, bytes);
        m_log.clear();
        EXPECT_EQ(engine::Context::current().textures().addImage(std::string("images/") + c.file), nullptr);
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_EQ(m_log[0], std::string("TextureCache: cannot load texture images/") + c.file + ": " + c.fault);
    }
}

// The pack's font with bytes of its tables changed, as a damaged font has
// them.
struct FontPatch {
    const char* table;
    size_t offset;
    std::string bytes;
};
std::string packFontWith(const std::vector<FontPatch>& patches) {
    std::ifstream in(std::string(KESH_ASSETS) + "/fonts/Marker Felt.ttf", std::ios::binary);
    std::string font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto be = [&font](size_t at, int size) {
        uint32_t v = 0;
        for (int i = 0; i < size; ++i) v = (v << 8) | static_cast<uint8_t>(font[at + static_cast<size_t>(i)]);
        return v;
    };
    const uint32_t tables = font.size() > 12 ? be(4, 2) : 0;
    for (const FontPatch& patch : patches) {
        bool found = false;
        for (uint32_t i = 0; i < tables && !found; ++i) {
            const size_t entry = 12 + 16 * size_t(i);
            if (font.compare(entry, 4, patch.table) != 0) continue;
            font.replace(be(entry + 8, 4) + patch.offset, patch.bytes.size(), patch.bytes);
            found = true;
        }
        EXPECT_TRUE(found) << "no " << patch.table << " table in the pack's font";
    }
    return font;
}

// A font that cannot be opened, or gives texts no rows or far too many,
// falls back to the built-in font with one line for the file, however
// often it is asked.
TEST_F(HostileInputTest, DamagedFontsFallBackToTheBuiltInFontWithOneLine) {
    const std::pair<const char*, std::string> cases[] = {
        {"cut-short.ttf", hostile("ttf_font/cut-short.ttf")},
        // Ascent -2000, descent 0, in the horizontal header and in the
        // typographic metrics a font may ask to be measured by.
        {"no-line-height.ttf", packFontWith({{"hhea", 4, std::string("\xf8\x30\x00\x00", 4)},
                                             {"OS/2", 68, std::string("\xf8\x30\x00\x00", 4)}})},
        // 16 units to the em: every glyph many times its size, a text of
        // gigabytes.
        {"huge-metrics.ttf", packFontWith({{"head", 18, std::string("\x00\x10", 2)}})},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        const std::string path = writeText(std::string("fonts/") + name, bytes);
        engine::SdlBackend backend(engine::SdlBackend::Mode::Software, engine::Size(64, 64));
        ASSERT_TRUE(backend.ok());
        engine::Image builtIn;
        ASSERT_TRUE(backend.renderText("", 24, "Kesh", builtIn));
        m_log.clear();
        for (int size : {24, 12}) {
            engine::Image out;
            ASSERT_TRUE(backend.renderText(path, static_cast<float>(size), "Kesh", out));
            EXPECT_FALSE(out.empty());
            if (size == 24) {
                EXPECT_EQ(out.width(), builtIn.width());
            }
            EXPECT_GT(backend.textLineHeight(path, static_cast<float>(size)), 0.f);
        }
        ASSERT_EQ(m_log.size(), 1u);
        EXPECT_EQ(m_log[0].rfind("Backend: cannot ", 0), 0u) << m_log[0];
        EXPECT_NE(m_log[0].find(path), std::string::npos) << m_log[0];
        EXPECT_NE(m_log[0].find("the built-in font is used"), std::string::npos) << m_log[0];
    }
}

}  // namespace
