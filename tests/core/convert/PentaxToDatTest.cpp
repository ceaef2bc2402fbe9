#include <gtest/gtest.h>

#include "DatGolden.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/PentaxToDat.hpp"

namespace zelkano {
namespace {

struct LineCase {
    const char* what;
    const char* pentax;
    const char* dat;
};

class PentaxLine : public testing::TestWithParam<LineCase> {};

TEST_P(PentaxLine, BecomesOnePointWithEastBeforeNorth) {
    const auto result = PentaxToDat(LineList(GetParam().pentax), "p.txt");
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0], GetParam().dat);
    EXPECT_TRUE(result.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PentaxLine,
    testing::Values(
        LineCase{"plain", "A12:DX:239195.566:250991.594:452.756:", "1,DX,250991.594,239195.566,452.756"},
        LineCase{"empty_code", "A12::239195.566:250991.594:452.756:", "1,,250991.594,239195.566,452.756"},
        // Cutting the last character would read 300 as 30.
        LineCase{"no_closing_colon", "A12:DX:239195.566:250991.594:300", "1,DX,250991.594,239195.566,300.000"},
        LineCase{"trailing_blanks", "A12:DX:239195.566:250991.594:452.756:  \t", "1,DX,250991.594,239195.566,452.756"},
        LineCase{"blanks_around_numbers", "K7:DX: 239195.5 :250991.5 : 12 :", "1,DX,250991.500,239195.500,12.000"},
        LineCase{"text_for_numbers", "A:DX:abc:--:h:", "1,DX,0.000,0.000,0.000"},
        LineCase{"no_height", "A:DX:1:2:", "1,DX,2.000,1.000,0.000"},
        LineCase{"more_fields", "A:DX:1:2:3:4:5:", "1,DX,2.000,1.000,3.000"},
        LineCase{"Chinese_code", "房1:房角:1:2:3:", "1,房角,2.000,1.000,3.000"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(PentaxToDat, RenumbersThePointsAndNeverWritesTheirNames) {
    const auto result = PentaxToDat(LineList("P1:a:1:1:1:\r\nP2:a:2:2:2:\r\nP3:a:3:3:3:\r\nP4:a:4:4:4:\r\n"
                                             "A12:DX:239195.566:250991.594:452.756:\r\n"),
                                    "p.txt");
    ASSERT_EQ(result.lines.size(), 5u);
    EXPECT_EQ(result.lines[4], "5,DX,250991.594,239195.566,452.756");
    EXPECT_EQ(result.message, "格式转换完毕！共转换点5个，请检查转换后的DAT数据文件的正确性！");
}

TEST(PentaxToDat, SkipsLinesWithoutFourColonsAndReportsWhich) {
    const auto result = PentaxToDat(LineList("A:a:1:1:1:\r\n\r\nA:b:2:2\nA:c:3:3:3:\r\n"), "p.txt");
    EXPECT_EQ(result.lines, (std::vector<std::string>{"1,a,1.000,1.000,1.000", "2,c,3.000,3.000,3.000"}));
    EXPECT_EQ(result.points, 2u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("p.txt"), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[0].find("跳过 2 行"), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[0].find("第 2、3 行"), std::string::npos) << result.warnings[0];

    // A long list names the first twenty lines.
    const auto blank = PentaxToDat(LineList(std::string(25, '\n')), "p.txt");
    EXPECT_TRUE(blank.lines.empty());
    ASSERT_EQ(blank.warnings.size(), 1u);
    EXPECT_NE(blank.warnings[0].find("跳过 25 行"), std::string::npos);
    EXPECT_NE(blank.warnings[0].find("19、20 等行"), std::string::npos) << blank.warnings[0];
}

TEST(PentaxToDat, RefusesACodeWithACommaNamingTheLine) {
    try {
        PentaxToDat(LineList("A:a:1:1:1:\r\nB:D,X:1:1:1:\r\n"), "p.txt");
        FAIL() << "a code with a comma was written";
    } catch (const InputError& e) {
        EXPECT_EQ(e.File(), "p.txt");
        EXPECT_EQ(e.Line(), 2u);
    }
}

TEST(PentaxToDat, StopsAtItsCapacityAndSaysHowManyLinesWereLeft) {
    std::string text;
    for (std::size_t i = 0; i < kPentaxLineCapacity + 2; ++i) text += "P:a:1:2:3:\r\n";
    const auto result = PentaxToDat(LineList(std::move(text)), "p.txt");
    EXPECT_EQ(result.points, kPentaxLineCapacity);
    EXPECT_EQ(result.lines.back(), "1000000,a,2.000,1.000,3.000");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("其后 2 行未读入"), std::string::npos) << result.warnings[0];
}

// Mixed line ends, trailing blanks, a blank line, a note line, a height without its closing colon
// and a last line without a line end.
TEST(PentaxToDat, ConvertsAFieldFileToTheExpectedBytes) {
    const auto result = PentaxToDat(ReadTextLines(TestDataPath("convert/pentax/field.txt")), "field.txt");
    EXPECT_EQ(DatFileBytes(result.lines), ReadFileBytes(TestDataPath("convert/pentax/field.dat")));
    EXPECT_EQ(result.message, "格式转换完毕！共转换点5个，请检查转换后的DAT数据文件的正确性！");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("第 3、6 行"), std::string::npos) << result.warnings[0];
}

}  // namespace
}  // namespace zelkano
