/*
 * Checks that the settings store keeps typed values exactly and looks after the file they live in.
 * Most tests write through one store, flush, and open a second store on the same path, so what is
 * compared has been through the disk. Others put crafted bytes in the file first and look at what
 * open keeps, copies aside or removes. The fixture gives each test its own directory and collects
 * log lines, whose number is part of what is checked.
 */
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

// Reads in binary so that copies can be compared byte for byte. A file that can't be opened gives
// an empty string, the same as an empty file, so callers check existence separately where it
// matters.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> listDir(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory is listed in no particular order; sorting makes the result comparable with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Comparing bits and not values matters twice: == takes 0.0 and -0.0 for equal, and it takes a NaN
// for different from itself.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep parallel runs apart. Leftovers of an earlier run
        // under the same name are removed, since a stray file would upset the directory listings.
        m_dir = fs::temp_directory_path() /
                ("kesh-settings-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_file = m_dir / "settings.json";
        engine::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink points into this fixture, so it must be taken off before m_log is destroyed.
        engine::setLogSink({});
        std::error_code ec;
        // The overload with an error code doesn't throw, so a failed clean-up can't fail the test.
        fs::remove_all(m_dir, ec);
    }

    fs::path m_dir;
    fs::path m_file;
    std::vector<std::string> m_log;
};

TEST_F(SettingsStoreTest, EveryKindRoundTripsBitForBitThroughTheFile) {
    std::string bigJson = "{\"chains\":[";
    for (int i = 0; i < 20000; ++i) {
        if (i > 0) bigJson += ',';
        // The doubled backslash puts the six characters of the escape itself into the value. The
        // store has to give them back as text and not turn them into the letter they stand for.
        bigJson += "{\"c\":\"\\u00e9\",\"n\":" + std::to_string(i) + "}";
    }
    bigJson += "]}";
    // The zero byte is joined on as its own string, because building one from a literal would stop
    // there and lose the end.
    const std::string awkward = std::string("quote\" back\\slash\nline\ttab \xc3\xa9 \xf0\x9f\x8e\xb2 nul:") +
                                std::string(1, '\0') + "end";

    // JSON has no number for infinity or NaN, so these values test that the store has its own way
    // of writing them.
    const std::vector<float> floats = {0.1f, -0.0f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    const std::vector<double> doubles = {0.1, 1.0 / 3.0, -0.0, DBL_MAX, std::numeric_limits<double>::denorm_min(),
                                         123456789012345678.0, 90345.60377358491, 5.409760742964738e124,
                                         std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()};
    const std::vector<int32_t> ints = {0, -1, INT32_MIN, INT32_MAX};
    const std::vector<std::string> strings = {"", "plain", awkward, bigJson};

    {
        SettingsStore store(m_file.string());
        store.setBool("b.true", true);
        store.setBool("b.false", false);
        for (size_t i = 0; i < ints.size(); ++i) store.setInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < doubles.size(); ++i) store.setDouble("d" + std::to_string(i), doubles[i]);
        for (size_t i = 0; i < strings.size(); ++i) store.setString("s" + std::to_string(i), strings[i]);
        store.setString(std::string("key with \"odd\"\nchars \xc3\xa9"), "x");
        ASSERT_TRUE(store.flush());
    }

    SettingsStore reread(m_file.string());
    // The defaults differ from the stored values, here and below, so a key that was lost or
    // misread can't pass by chance.
    EXPECT_TRUE(reread.getBool("b.true", false));
    EXPECT_FALSE(reread.getBool("b.false", true));
    EXPECT_TRUE(reread.hasKey("b.false"));
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(reread.getInt("i" + std::to_string(i), 7), ints[i]) << i;
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_TRUE(sameBits(reread.getFloat("f" + std::to_string(i), 7.0f), floats[i])) << "float " << i;
    for (size_t i = 0; i < doubles.size(); ++i)
        EXPECT_TRUE(sameBits(reread.getDouble("d" + std::to_string(i), 7.0), doubles[i])) << "double " << i;
    for (size_t i = 0; i < strings.size(); ++i)
        EXPECT_EQ(reread.getString("s" + std::to_string(i), "default"), strings[i]) << "string " << i;
    EXPECT_EQ(reread.getString(std::string("key with \"odd\"\nchars \xc3\xa9")), "x");
    // Two booleans, 4 ints, 8 floats, 10 doubles, 4 strings and the odd key make 29 entries, so no
    // key was dropped, merged or added.
    EXPECT_EQ(reread.size(), 2 + ints.size() + floats.size() + doubles.size() + strings.size() + 1);
    EXPECT_TRUE(m_log.empty());
}

TEST_F(SettingsStoreTest, GetterOfAnotherKindGivesTheDefaultAlsoAfterReload) {
    {
        SettingsStore store(m_file.string());
        store.setBool("bool", true);
        store.setInt("int", 5);
        store.setFloat("float", 2.5f);
        store.setDouble("double", 3.5);
        store.setString("string", "1");
        ASSERT_TRUE(store.flush());
    }
    SettingsStore memory;
    memory.setBool("bool", true);
    memory.setInt("int", 5);
    memory.setFloat("float", 2.5f);
    memory.setDouble("double", 3.5);
    memory.setString("string", "1");
    SettingsStore reread(m_file.string());

    // The same checks run on a store that was never written and on one read back, so the kind of
    // an entry must survive the file as well as its value.
    for (const SettingsStore* store : {&memory, &reread}) {
        for (const std::string key : {"bool", "int", "float", "double", "string", "absent"}) {
            SCOPED_TRACE(key + (store == &memory ? " in memory" : " after reload"));
            EXPECT_EQ(store->getBool(key, false), key == "bool");
            EXPECT_EQ(store->getInt(key, -9), key == "int" ? 5 : -9);
            EXPECT_EQ(store->getFloat(key, -9.0f), key == "float" ? 2.5f : -9.0f);
            EXPECT_EQ(store->getDouble(key, -9.0), key == "double" ? 3.5 : -9.0);
            // The stored string is "1", which could pass for a number or a boolean; the getters
            // for those must still give their defaults, with no conversion.
            EXPECT_EQ(store->getString(key, "dflt"), key == "string" ? "1" : "dflt");
        }
    }
}

TEST_F(SettingsStoreTest, SetIsVisibleAtOnceButReachesDiskOnlyOnFlush) {
    SettingsStore store(m_file.string());
    store.setInt("level", 3);
    store.setString("name", "a");
    EXPECT_EQ(store.getInt("level"), 3);
    EXPECT_FALSE(fs::exists(m_file));
    EXPECT_EQ(store.flushCount(), 0);

    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.flushCount(), 1);

    // Changing a kind and removing a key are also only in memory until flush.
    store.setString("level", "four");
    store.removeKey("name");
    EXPECT_FALSE(store.hasKey("name"));
    EXPECT_EQ(store.getInt("level", -1), -1);
    {
        // A second store on the same path sees what is on disk while the first still holds
        // unflushed changes, so it reads the old int and the removed name.
        SettingsStore onDisk(m_file.string());
        EXPECT_EQ(onDisk.getInt("level"), 3);
        EXPECT_EQ(onDisk.getString("name"), "a");
    }
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(store.flushCount(), 2);
    SettingsStore onDisk(m_file.string());
    EXPECT_EQ(onDisk.getString("level"), "four");
    EXPECT_FALSE(onDisk.hasKey("name"));
}

TEST_F(SettingsStoreTest, FlushLeavesOnlyTheTargetFile) {
    SettingsStore store(m_file.string());
    for (int i = 0; i < 3; ++i) {
        store.setInt("n", i);
        ASSERT_TRUE(store.flush());
    }
    // Each flush goes through a temp file that is renamed over the target; after three of them no
    // temp file may be left beside it.
    EXPECT_EQ(listDir(m_dir), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(SettingsStore(m_file.string()).getInt("n"), 2);
}

TEST_F(SettingsStoreTest, FailedFlushLogsKeepsTheOldTargetAndCleansUp) {
    // A non-empty directory where the file should be makes the final rename fail.
    fs::create_directories(m_file);
    // The file inside is what makes the directory non-empty; a rename can't replace such a
    // directory.
    writeFile(m_file / "keep", "old");
    SettingsStore store(m_file.string());
    // Opening a directory as a settings file may log by itself, so the log is emptied to count the
    // flush's lines alone.
    m_log.clear();
    store.setInt("n", 1);

    EXPECT_FALSE(store.flush());
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_EQ(store.flushCount(), 0);
    // A failed flush neither counts nor loses anything: the value stays in memory and a later
    // flush can still write it.
    EXPECT_EQ(store.getInt("n"), 1);
    EXPECT_EQ(listDir(m_dir), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(readFile(m_file / "keep"), "old");

    // A parent that is a plain file fails before any temp file exists.
    writeFile(m_dir / "plain", "x");
    SettingsStore blocked((m_dir / "plain" / "settings.json").string());
    m_log.clear();
    // Nothing was set in this store, yet flush still tries to write and reports the failure.
    EXPECT_FALSE(blocked.flush());
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(SettingsStoreTest, UnreadableFileIsCopiedAsideAndLaterFlushRewritesIt) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> keptKeys;
    };
    // In the last case each bad entry is wrong in its own way: text where an int belongs,
    // 4294967296 which is 2 to the 32nd and too big for 32 bits, no kind, an unknown kind, and a
    // value that is no object. The two sound entries around them must be kept. The junk case
    // passes its length because it begins with a zero byte.
    const std::vector<Case> cases = {
        {"broken json", "{\"a\": {\"t\":\"int\",\"v\":1", {}},
        {"empty file", "", {}},
        {"binary junk", std::string("\x00\xff\xfe{", 4), {}},
        {"array at top", "[1,2,3]", {}},
        {"some bad entries", R"({"good":{"t":"int","v":3},"wrongtype":{"t":"int","v":"x"},)"
                             R"("big":{"t":"int","v":4294967296},"nokind":{"v":1},"kind":{"t":"long","v":1},)"
                             R"("flat":5,"s":{"t":"string","v":"ok"}})",
         {"good", "s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory for each case makes its copy number 1 again.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        writeFile(m_file, c.bytes);
        m_log.clear();

        SettingsStore store;
        // A false result says that something could not be read. The store is open all the same,
        // holding the entries that could be.
        EXPECT_FALSE(store.open(m_file.string()));
        ASSERT_EQ(m_log.size(), 1u);
        const fs::path aside = m_dir / "settings.json.unreadable-1";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(readFile(aside), c.bytes);
        EXPECT_EQ(store.size(), c.keptKeys.size());
        for (const std::string& key : c.keptKeys) EXPECT_TRUE(store.hasKey(key)) << key;

        store.setInt("after", 9);
        ASSERT_TRUE(store.flush());
        m_log.clear();
        SettingsStore reread(m_file.string());
        // The flush wrote a whole new file, so opening it logs nothing, and the copy aside still
        // has the original bytes.
        EXPECT_TRUE(m_log.empty());
        EXPECT_EQ(reread.getInt("after"), 9);
        EXPECT_EQ(readFile(aside), c.bytes);
    }
}

TEST_F(SettingsStoreTest, LaterCorruptionNeverOverwritesAnEarlierCopy) {
    writeFile(m_file, "first{");
    SettingsStore first(m_file.string());
    // The second bad file must not take the place of the first copy, so its own copy gets the next
    // number.
    writeFile(m_file, "second{");
    SettingsStore second(m_file.string());
    EXPECT_EQ(readFile(m_dir / "settings.json.unreadable-1"), "first{");
    EXPECT_EQ(readFile(m_dir / "settings.json.unreadable-2"), "second{");
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(SettingsStoreTest, MissingFileOrDirectoryStartsEmptyAndFlushCreatesIt) {
    const fs::path nested = m_dir / "not" / "yet" / "settings.json";
    SettingsStore store;
    // A path that doesn't exist yet is no error: open returns true, logs nothing and creates
    // nothing. The missing directories are made by the flush.
    EXPECT_TRUE(store.open(nested.string()));
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(store.hasKey("anything"));
    EXPECT_TRUE(m_log.empty());
    EXPECT_FALSE(fs::exists(nested));

    store.setBool("on", true);
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(SettingsStore(nested.string()).getBool("on"));
}

// Random bit patterns (every finite double is as likely as its share of the
// bits), subnormals and the extremes all come back bit for bit.
TEST_F(SettingsStoreTest, DoublesAndFloatsRoundTripThroughTheirText) {
    // The seed is fixed, so each run tests the same values and a failure can be repeated.
    std::mt19937_64 random(14);
    std::vector<double> doubles = {DBL_MIN, -DBL_MIN, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, -DBL_TRUE_MIN,
                                   std::nextafter(DBL_MIN, 0.0), 2.2250738585072009e-308, 1e-320, 0.0, -0.0,
                                   9007199254740993.0, 1e23, 5e-324};
    std::vector<float> floats = {FLT_MIN, FLT_MAX, -FLT_MAX, FLT_TRUE_MIN, std::nextafter(FLT_MIN, 0.0f), 1e-40f};
    while (doubles.size() < 3000) {
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        // Infinities and NaNs are left out here; the first test covers them.
        if (std::isfinite(d)) doubles.push_back(d);
        // Subnormals: exponent bits cleared.
        const uint64_t small = bits & 0x800FFFFFFFFFFFFFull;
        std::memcpy(&d, &small, sizeof d);
        doubles.push_back(d);
        float f;
        const uint32_t fbits = static_cast<uint32_t>(bits >> 32);
        std::memcpy(&f, &fbits, sizeof f);
        if (std::isfinite(f)) floats.push_back(f);
    }
    {
        SettingsStore store(m_file.string());
        for (size_t i = 0; i < doubles.size(); ++i) store.setDouble("d" + std::to_string(i), doubles[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.setFloat("f" + std::to_string(i), floats[i]);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore reread(m_file.string());
    size_t wrong = 0;
    for (size_t i = 0; i < doubles.size(); ++i) {
        const double back = reread.getDouble("d" + std::to_string(i), 7.0);
        // The count goes up for each mismatch, but just the first four are printed, so a general
        // failure doesn't flood the output. The check after the loops uses the full count.
        if (!sameBits(back, doubles[i]) && ++wrong < 5) ADD_FAILURE() << std::hexfloat << doubles[i] << " read as " << back;
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        const float back = reread.getFloat("f" + std::to_string(i), 7.0f);
        if (!sameBits(back, floats[i]) && ++wrong < 5) ADD_FAILURE() << std::hexfloat << floats[i] << " read as " << back;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_TRUE(m_log.empty());
}

// A number that is no value of its entry's kind is an entry of the wrong kind:
// the key gives its default, the file is kept aside, the rest is read.
TEST_F(SettingsStoreTest, NumbersOutOfTheirKindsRangeGiveTheDefault) {
    struct Case {
        const char* kind;
        const char* number;
        bool readable;
        double value;  // read as a double (or float, or int)
    };
    // Numbers the JSON parser itself refuses to convert: as long as digits
    // go, and past its exponent limit.
    const std::string fourHundredDigits = "1" + std::string(400, '0');
    // 17 digits and 292 zeros make 309 digits, which is 1.7976931348623157e308, the largest
    // double, written without an exponent.
    const std::string largestAsDigits = "17976931348623157" + std::string(292, '0');
    // Zero stays zero under any exponent, so 0e400 is read, while 1e-400 is refused because it
    // would become zero without being zero. A float is first judged as a double: 1e-50 is a fine
    // double and narrows to 0, but 3.5e38 is beyond the largest float. An int takes no exponent,
    // so 1e3 is refused although its value would fit.
    const Case cases[] = {
        {"double", "0e-97", true, 0.0},
        {"double", "0e400", true, 0.0},
        {"double", largestAsDigits.c_str(), true, DBL_MAX},
        {"double", "1e400", false, 7.0},
        {"double", "-1E+309", false, 7.0},
        {"double", fourHundredDigits.c_str(), false, 7.0},
        {"int", fourHundredDigits.c_str(), false, 7.0},
        {"double", "-0.0e+300", true, -0.0},
        {"double", "4.9406564584124654e-324", true, DBL_TRUE_MIN},
        {"double", "1.7976931348623157e308", true, DBL_MAX},
        {"double", "3.399339999990993e-339", false, 7.0},  // below the smallest double
        {"double", "1e-400", false, 7.0},
        {"double", "1.7976931348623159e308", false, 7.0},  // above the largest
        {"float", "3.4028234663852886e38", true, FLT_MAX},
        {"float", "3.5e38", false, 7.0},
        {"float", "1e-50", true, 0.0},  // a double in range; the float is zero
        {"int", "2147483647", true, INT32_MAX},
        {"int", "-2147483649", false, 7.0},
        {"int", "1e3", false, 7.0},
        {"int", "-0", true, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::string(c.number).substr(0, 40));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The sound entry stands before the number under test, to show that a refused number costs
        // its own key and not the rest of the file.
        writeFile(m_file, std::string(R"({"keep":{"t":"string","v":"x"},"n":{"t":")") + c.kind + R"(","v":)" +
                              c.number + "}}");
        m_log.clear();
        SettingsStore store;
        EXPECT_EQ(store.open(m_file.string()), c.readable);
        EXPECT_EQ(store.getString("keep"), "x");
        EXPECT_EQ(fs::exists(m_dir / "settings.json.unreadable-1"), !c.readable);
        EXPECT_EQ(m_log.size(), c.readable ? 0u : 1u);
        const std::string kind = c.kind;
        if (kind == "double") {
            const double got = store.getDouble("n", 7.0);
            // The bitwise comparison is needed for the -0.0 row, which would pass with == even if
            // the sign were lost.
            EXPECT_TRUE(sameBits(got, c.value)) << got;
        } else if (kind == "float") {
            const float got = store.getFloat("n", 7.0f);
            EXPECT_TRUE(sameBits(got, static_cast<float>(c.value))) << got;
        } else {
            EXPECT_EQ(store.getInt("n", 7), static_cast<int32_t>(c.value));
        }
    }
}

// A flush cut short between making its temp file and the rename leaves the
// temp file; the next open removes such files and nothing else.
TEST_F(SettingsStoreTest, OpeningRemovesTempFilesOfUnfinishedFlushes) {
    {
        SettingsStore store(m_file.string());
        store.setInt("n", 3);
        ASSERT_TRUE(store.flush());
    }
    // These names match what a flush leaves behind: the target's name, then .tmp- and six
    // characters.
    for (const char* name : {"settings.json.tmp-a1B2c3", "settings.json.tmp-ZZZZZZ"}) writeFile(m_dir / name, "{\"n\":");
    // Each of these misses the pattern in one respect: another file's name, three characters or
    // seven in place of six, or the copy of an unreadable file. The list is in sorted order
    // because it is compared with listDir below.
    const std::vector<std::string> kept = {"other.json.tmp-a1B2c3", "settings.json", "settings.json.tmp-abc",
                                           "settings.json.tmp-abcdefg", "settings.json.unreadable-1"};
    for (const std::string& name : kept) {
        // The settings file already holds the flushed value, which is read again below, so it is
        // not overwritten.
        if (name != "settings.json") writeFile(m_dir / name, "keep");
    }
    m_log.clear();
    SettingsStore store(m_file.string());
    EXPECT_EQ(store.getInt("n"), 3);
    EXPECT_EQ(listDir(m_dir), kept);
    // Two files were removed but one line is logged for both.
    EXPECT_EQ(m_log.size(), 1u);
}

TEST_F(SettingsStoreTest, InMemoryStoreFlushesWithoutWriting) {
    SettingsStore store;
    EXPECT_TRUE(store.isInMemory());
    store.setInt("n", 1);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(store.flush());
    // Without a path there is nothing to write, yet each flush succeeds and counts, so code that
    // flushes works the same with either sort of store.
    EXPECT_EQ(store.flushCount(), 2);
    EXPECT_EQ(store.getInt("n"), 1);
}

}  // namespace
