/*
 * Checks how a data file is turned back into text: the digits of the file name give a seed, the
 * seed picks the entries of a table that unscramble the bytes, and the result is opened as a zip
 * whose entries are joined. The plain tests pin the seed, index and helper functions on fixed
 * values. The fixture tests write files with DataWriteUtil, read them back, and compare both the
 * text and the line on stderr. Path and type have to match on both sides, because the seed comes
 * from the path and the table from the type.
 */
#include <gtest/gtest.h>

#include "model/DataEncryptUtil.h"
#include "model/DataReadUtil.h"
#include "model/DataWriteUtil.h"
#include "model/ScrambleTables.h"
#include "tests/model/ModelFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Offsets of a zip record signature "PK", a, b in the archive.
std::vector<size_t> records(const Bytes& zip, uint8_t a, uint8_t b) {
    std::vector<size_t> at;
    // Written as i + 4 <= size because size - 4 would wrap for an archive under four bytes.
    for (size_t i = 0; i + 4 <= zip.size(); ++i) {
        if (zip[i] == 'P' && zip[i + 1] == 'K' && zip[i + 2] == a && zip[i + 3] == b) at.push_back(i);
    }
    return at;
}

class DataReadUtilTest : public ModelFixture {
protected:
    // Reads path and returns (text, stderr).
    std::pair<std::string, std::string> read(const std::string& full, int type) {
        ::testing::internal::CaptureStderr();
        // GoogleTest allows one stderr capture at a time, so it is opened and closed around this
        // single read.
        std::string text = DataReadUtil::readDataForPath(full, type);
        return {text, ::testing::internal::GetCapturedStderr()};
    }
};

TEST(DataReadUtilSeed, SeedTextIsTheDigitsOfTheFileName) {
    struct Case {
        const char* path;
        const char* seedText;
        unsigned seed;
    };
    // The text keeps leading zeros, while the seed is its value modulo 40: "007" gives 7, 105
    // gives 25, 123 gives 3. The twenty-two nines give 39, as 10^22 is a multiple of 40.
    const Case cases[] = {
        {"/data/assets/level/puzzle/105.dqv", "105", 105 % 40},
        {"/data/assets/level/pc.dqv", "0", 0},
        {"paths/007.mhw", "007", 7},
        {"/x/paths/a12b3.mhw", "123", 123 % 40},
        {"/x/12/abc.mhw", "0", 0},             // folder digits do not count
        {"abc", "0", 0},                       // shorter than 4: all of it
        {"ab12", "0", 0},                      // at most length - 4 characters
        {"9999999999999999999999.dqv", "9999999999999999999999", 39},  // far beyond 32 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DataReadUtil::replaceNonDigits(c.path), c.seedText);
        EXPECT_EQ(DataReadUtil::seedFromText(c.seedText), c.seed);
    }
}

TEST(DataReadUtilSeed, IndexStepsThroughTheTableAndWraps) {
    EXPECT_EQ(DataReadUtil::getIndex(0, 0), 0u);
    EXPECT_EQ(DataReadUtil::getIndex(0, 1), ScrambleTables::STEP % 40);
    EXPECT_EQ(DataReadUtil::getIndex(39, 1), (39 + ScrambleTables::STEP) % 40);
    // The expected value reduces the byte index modulo 40 before multiplying, so large indexes
    // cannot overflow: 41 acts as 1, 1000000 as 0 and 2^40 as 16.
    for (size_t i : {size_t(0), size_t(41), size_t(1000000), size_t(1) << 40}) {
        unsigned expect = static_cast<unsigned>((5 + static_cast<unsigned long long>(ScrambleTables::STEP) * (i % 40)) % 40);
        EXPECT_EQ(DataReadUtil::getIndex(5, i), expect);
    }
    // Types other than 1 and 2 use the third table.
    for (int type : {0, 3, 4, -1}) EXPECT_EQ(DataReadUtil::getKeyByIndex(0, 0, type), ScrambleTables::table(3)[0]);
    // If these two tables were equal, reading with the wrong type would go unnoticed.
    EXPECT_NE(std::string(ScrambleTables::table(1)), std::string(ScrambleTables::table(2)));
}

TEST(DataReadUtilSeed, DecryptPutsTheSeedTextFirst) {
    const uint8_t bytes[] = {0x00, 0x01};
    std::string out = DataReadUtil::decrypt("dir/007.dqv", bytes, 2, 2);
    // Three digits of "007" plus two data bytes. The seed is 7, so byte 0 is XORed with table
    // entry 7 and byte 1 with the entry one STEP further; a zero byte shows the table entry
    // itself.
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out.substr(0, 3), "007");
    EXPECT_EQ(static_cast<uint8_t>(out[3]), static_cast<uint8_t>(ScrambleTables::table(2)[7]));
    EXPECT_EQ(static_cast<uint8_t>(out[4]),
              static_cast<uint8_t>(ScrambleTables::table(2)[(7 + ScrambleTables::STEP) % 40]) ^ 0x01);
    EXPECT_EQ(DataReadUtil::decrypt("level/pc.dqv", nullptr, 0, 3), "0");
}

TEST(DataReadUtilHelpers, TrimAndHex) {
    std::string t = " \t\n\v\f\rab c\r\n";
    DataReadUtil::trim(t);
    EXPECT_EQ(t, "ab c");
    std::string blanks = " \t ";
    DataReadUtil::trim(blanks);
    EXPECT_EQ(blanks, "");

    const unsigned char data[] = {0x00, 0xab, 0x7f, 0xff};
    EXPECT_EQ(DataEncryptUtil::hex2str(data, 4, ":", true), "00:ab:7f:ff");
    EXPECT_EQ(DataEncryptUtil::hex2str(data, 4, "", false), "00AB7FFF");
    EXPECT_EQ(DataEncryptUtil::hex2str(data, 0, ":", true), "");
}

TEST_F(DataReadUtilTest, RoundTripsAndFailuresGiveTheirLine) {
    const std::string level = R"({"id": 5, "speed": 30})";
    const std::string big(400, 'x');
    Bytes twoShort = DataWriteUtil::zipEntries({{"a.json", "{\"id\":"}, {"b.json", "7}"}});
    Bytes normal = DataWriteUtil::zipEntries({{"data.json", level}});
    // A zip keeps its directory at the end, so the first half of an archive has none to open.
    Bytes truncated(normal.begin(), normal.begin() + static_cast<long>(normal.size() / 2));
    Bytes noEntries = DataWriteUtil::zipEntries({});
    // The first entry's 400 characters already pass the limit of 300, so "tail" is left out.
    Bytes bigThenSmall = DataWriteUtil::zipEntries({{"a", big}, {"b", "tail"}});
    // The second entry's directory record is broken: reading stops there.
    Bytes badSecondRecord = twoShort;
    badSecondRecord[records(twoShort, 1, 2).at(1)] = 'X';
    // The local header disagrees with the directory about the checksum.
    Bytes badLocalHeader = normal;
    badLocalHeader[14] ^= 0x55;
    // Zeros deflate to a few kilobytes, so entries past the cap stay cheap.
    const std::size_t cap = DataReadUtil::MAX_TEXT;
    Bytes overCap = DataWriteUtil::zipEntries({{"data.json", std::string(cap + 1, '0')}, {"b", "tail"}});
    // Short entries join, so the cap counts the archive's text, not one entry's.
    Bytes overCapJoined = DataWriteUtil::zipEntries({{"a", "0123456789"}, {"b", std::string(cap - 9, '0')}});

    struct Case {
        const char* name;
        Bytes bytes;  // written as they are
        int readType;
        std::string text;
        // The expected line without its path; the loop puts ": " and the full path before the line
        // break.
        std::string err;
    };
    const std::string rel = "level/puzzle/12.dqv";
    const Case cases[] = {
        {"normal level", DataWriteUtil::encode(rel, level, 2), 2, level, ""},
        {"two short entries join", DataWriteUtil::scramble(rel, twoShort, 2), 2, "{\"id\":7}", ""},
        {"reading stops after 300 characters", DataWriteUtil::scramble(rel, bigThenSmall, 2), 2, big, ""},
        {"no entries", DataWriteUtil::scramble(rel, noEntries, 2), 2, "", ""},
        {"broken second entry", DataWriteUtil::scramble(rel, badSecondRecord, 2), 2, "", "Cannot read file info\n"},
        {"entry does not open", DataWriteUtil::scramble(rel, badLocalHeader, 2), 2, "", "Cannot open current file in zip\n"},
        {"truncated archive", DataWriteUtil::scramble(rel, truncated, 2), 2, "", "Cannot open zip file\n"},
        {"empty file", Bytes(), 2, "", "Cannot open zip file\n"},
        {"wrong table", DataWriteUtil::encode(rel, level, 1), 2, "", "Cannot open zip file\n"},
        {"unscrambled zip", normal, 2, "", "Cannot open zip file\n"},
        {"entry over the size cap, nothing after it", DataWriteUtil::scramble(rel, overCap, 2), 2, "",
         "Zip entry too large\n"},
        {"joined entries over the size cap", DataWriteUtil::scramble(rel, overCapJoined, 2), 2, "",
         "Zip entry too large\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string full = writeRaw(rel, c.bytes);
        auto [text, err] = read(full, c.readType);
        EXPECT_EQ(text, c.text);
        // The line names the file it is about.
        EXPECT_EQ(err, c.err.empty() ? "" : c.err.substr(0, c.err.size() - 1) + ": " + full + "\n");
    }
}

TEST_F(DataReadUtilTest, ATextOfExactlyTheSizeCapIsKept) {
    const std::string rel = "level/puzzle/12.dqv";
    // The cap is inclusive: exactly MAX_TEXT characters pass, while one more is refused in the
    // test above.
    std::string full = writeData(rel, std::string(DataReadUtil::MAX_TEXT, '0'), 2);
    auto [text, err] = read(full, 2);
    EXPECT_EQ(text.size(), DataReadUtil::MAX_TEXT);
    EXPECT_EQ(text.find_first_not_of('0'), std::string::npos);
    EXPECT_EQ(err, "");
}

TEST_F(DataReadUtilTest, MissingFileAndNamesWithoutDigits) {
    auto [text, err] = read(engine::Context::current().files().fullPath("level/puzzle/999.dqv"), 2);
    EXPECT_EQ(text, "");
    // A missing file has its own line without a path, unlike an existing file that does not open.
    EXPECT_EQ(err, "Cannot open zip file: no such file\n");

    // "pc" has no digits: seed 0, and the buffer starts with "0".
    std::string full = writeData("level/pc.dqv", "{\"bgs\":[]}", 3);
    auto [pc, pcErr] = read(full, 3);
    EXPECT_EQ(pc, "{\"bgs\":[]}");
    EXPECT_EQ(pcErr, "");
    // Any type but 1 and 2 reads it the same.
    EXPECT_EQ(read(full, 7).first, "{\"bgs\":[]}");
}

TEST_F(DataReadUtilTest, ABrokenEntryIsNotReturnedAsText) {
    Bytes zip = DataWriteUtil::zipEntries({{"data.json", std::string(2000, 'a')}});
    // Spoil the entry's checksum in both headers: the entry opens, and fails
    // its check once it has been read to the end.
    zip[records(zip, 1, 2).at(0) + 16] ^= 0x55;
    // Offset 14 below counts from the first local header, so the archive has to start with it.
    ASSERT_EQ(zip[0], 'P');
    zip[14] ^= 0x55;
    std::string full = writeRaw("paths/3.mhw", DataWriteUtil::scramble("paths/3.mhw", zip, 1));
    auto [text, err] = read(full, 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(err, "Cannot read file in zip: " + full + "\n");
}

TEST_F(DataReadUtilTest, WriterIsDeterministic) {
    // A zip entry can store a modification time; one taken from the clock could make these two
    // results differ.
    EXPECT_EQ(DataWriteUtil::encode("paths/7.mhw", "{\"paths\":[]}", 1),
              DataWriteUtil::encode("paths/7.mhw", "{\"paths\":[]}", 1));
}

}  // namespace
