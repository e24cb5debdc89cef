/*
 * Checks parseCutNumbers from both sides: valid JSON must give numbers that keep their own type,
 * with refused ones turned to null, and text that is no JSON must return false. The refused texts
 * are parsed into a document that is already an array, so the null at the end shows that old
 * content is dropped.
 */
#include "model/RapidJsonRead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RapidJsonReadTest, CutNumbersComeBackWithTheirOwnType) {
    rapidjson::Document doc;
    ASSERT_TRUE(RapidJsonRead::parseCutNumbers(
        doc, R"([-7, 4294967295, 18446744073709551615, 2.5e3, "1e400 \" 9", [[1e400], 0e999], {"k": 12}])"));
    ASSERT_TRUE(doc.IsArray());
    ASSERT_EQ(doc.Size(), 7u);
    EXPECT_EQ(doc[0].GetInt(), -7);
    // 4294967295 is 2^32 - 1, which fits 32 unsigned bits but not 32 signed ones.
    EXPECT_TRUE(doc[1].IsUint() && !doc[1].IsInt());
    EXPECT_EQ(doc[2].GetUint64(), 18446744073709551615ull);
    EXPECT_TRUE(doc[3].IsDouble());
    EXPECT_DOUBLE_EQ(doc[3].GetDouble(), 2500.0);
    EXPECT_STREQ(doc[4].GetString(), "1e400 \" 9");  // digits inside a string stay text
    EXPECT_TRUE(doc[5][0][0].IsNull());                 // refused by the parser
    EXPECT_TRUE(doc[5][1].IsNull());
    EXPECT_EQ(RapidJsonRead::integer(doc[6], "k"), 12);
}

TEST(RapidJsonReadTest, CutNumbersStillRefuseTextThatIsNoJson) {
    for (const char* text : {"[1,", "[01]", "[1.]", "[-]", "[1e]", "", "[1] 2"}) {
        SCOPED_TRACE(text);
        rapidjson::Document doc;
        doc.SetArray();
        EXPECT_FALSE(RapidJsonRead::parseCutNumbers(doc, text));
        EXPECT_TRUE(doc.IsNull());
    }
}

}  // namespace
