#include <gtest/gtest.h>

#include "DatGolden.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/CorrectCoordinates.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

struct CodeCase {
    CodeOption option;
    const char* name;
    const char* code;
    const char* expected;
};

class CorrectedCodeCase : public testing::TestWithParam<CodeCase> {};

TEST_P(CorrectedCodeCase, RewritesTheCodeAsChosen) {
    const auto& c = GetParam();
    EXPECT_EQ(CorrectedCode(DatFields{c.name, c.code, "1", "2", "3"}, c.option), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorrectedCodeCase,
                         testing::Values(CodeCase{CodeOption::Keep, "1", "1DXD", "1DXD"},
                                         CodeCase{CodeOption::StripDigits, "1", "12DX", "DX"},
                                         CodeCase{CodeOption::StripDigits, "1", "1DXD", "DXD"},
                                         CodeCase{CodeOption::StripDigits, "1", "123", "123"},
                                         CodeCase{CodeOption::StripDigits, "1", "DX1", "DX1"},
                                         CodeCase{CodeOption::StripDigits, "1", "3房角", "房角"},
                                         CodeCase{CodeOption::StripDigits, "1", "", ""},
                                         CodeCase{CodeOption::MergeName, "7", "DX", "7DX"},
                                         CodeCase{CodeOption::MergeName, "A7", "", "A7"},
                                         CodeCase{CodeOption::MergeName, "7", " ", "7ZZ"},
                                         CodeCase{CodeOption::Empty, "7", "DX", ""}));

TEST(CorrectCoordinates, AddsTheConstantsAndWritesThreeDecimals) {
    const std::vector<DatFields> records{{"1", "1DXD", "250991.594", "239195.566", "452.756"},
                                         {"A1", "A1", "250630.745", "239194.201", ""},
                                         {"X", "DX", "abc", "-20", "5.5m"}};
    EXPECT_EQ(CorrectCoordinates(records, {}),
              (Lines{"1,1DXD,650991.594,3239195.566,452.756", "A1,A1,650630.745,3239194.201,0.000",
                     "X,DX,400000.000,2999980.000,5.500"}));
    // With the constants set to zero only the number format changes.
    EXPECT_EQ(CorrectCoordinates({{"3", "", "250630.7", "239194", "453.46"}}, {0, 0, 0, CodeOption::Keep}),
              (Lines{"3,,250630.700,239194.000,453.460"}));
    EXPECT_EQ(CorrectCoordinates({{"7", "DX", "1", "2", "3"}}, {-1, 0.5, 100, CodeOption::MergeName}),
              (Lines{"7,7DX,0.000,2.500,103.000"}));
}

struct BadLineCase {
    const char* what;
    const char* text;
    std::size_t line;
    const char* says;
};

class CorrectionBadLine : public testing::TestWithParam<BadLineCase> {};

TEST_P(CorrectionBadLine, IsRefusedNamingTheLine) {
    try {
        CorrectDatFile(LineList(GetParam().text), "p.dat", {});
        FAIL() << "the file was corrected";
    } catch (const InputError& e) {
        EXPECT_EQ(e.File(), "p.dat");
        EXPECT_EQ(e.Line(), GetParam().line);
        EXPECT_NE(e.Message().find(GetParam().says), std::string::npos) << e.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionBadLine,
    testing::Values(
        // A line with four items: the point that begins there ends inside the next line.
        BadLineCase{"four_fields", "1,,1,2,3\r\n2,,1,2\r\n3,,1,2,3\r\n", 2, "到第 3 行中间才凑齐五项"},
        // Six: the sixth item begins a point that ends inside the next line.
        BadLineCase{"six_fields", "1,,1,2,3,\r\n\r\n2,,1,2,3\r\n", 1, "到第 3 行中间才凑齐五项"},
        BadLineCase{"seven_fields", "1,,1,2,3,X,Y\r\n2,,1,2,3\r\n", 1, "到第 2 行中间"},
        BadLineCase{"six_fields_last", "1,,1,2,3\r\n\r\n2,,1,2,3,\r\n", 3, "只有 1 项"},
        BadLineCase{"one_field", "1,,1,2,3\nEND\n", 2, "只有 1 项"},
        BadLineCase{"comma_in_code", "1,\"D,X\",1,2,3\r\n", 1, "逗号"},
        BadLineCase{"comma_in_name_on_second_line", "1,,1,2,3,\"A,1\",DX\r\n1,2,3\r\n", 1, "逗号"}),
    [](const auto& info) { return std::string(info.param.what); });

// Points are read as the point readers read them: five items each, whatever lines they stand on,
// as long as every point ends at the end of a line or on the line where it began.
TEST(CorrectDatFile, ReadsPointsAcrossLinesAsThePointReadersDo) {
    const struct {
        const char* text;
        Lines expected;
    } cases[] = {
        {"1,C,1,2,3,2,D,4,5,6\r\n3,E\r\n7,8,9\r\n",
         {"1,C,1.000,2.000,3.000", "2,D,4.000,5.000,6.000", "3,E,7.000,8.000,9.000"}},
        {"1,C\n\n 1 , 2 \n3\r4,D,4,5,6", {"1,C,1.000,2.000,3.000", "4,D,4.000,5.000,6.000"}},
        {"1,\"C 1\",1,2,", {"1,C 1,1.000,2.000,0.000"}},
        {"", {}},
        {" \r\n\r\n", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CorrectDatFile(LineList(c.text), "p.dat", {0, 0, 0, CodeOption::Keep}).lines, c.expected) << c.text;
}

TEST(CorrectDatFile, StopsAtItsCapacityAndSaysHowManyLinesWereLeft) {
    std::string text;
    for (std::size_t i = 0; i < kCorrectionRecordCapacity + 1; ++i) text += "1,DX,1,2,3\r\n";
    const auto result = CorrectDatFile(LineList(std::move(text)), "p.dat", {});
    EXPECT_EQ(result.lines.size(), kCorrectionRecordCapacity);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("其后 1 行未读入"), std::string::npos) << result.warnings[0];
}

// Mixed line ends, a blank line, blanks around items, an empty height, a last line without a
// line end; the codes stripped of their running numbers.
TEST(CorrectDatFile, CorrectsAFileToTheExpectedBytes) {
    const auto result = CorrectDatFile(ReadTextLines(TestDataPath("convert/correct/local.dat")), "local.dat",
                                       {400000, 3000000, 0, CodeOption::StripDigits});
    EXPECT_EQ(DatFileBytes(result.lines), ReadFileBytes(TestDataPath("convert/correct/local-strip-digits.dat")));
    EXPECT_EQ(result.message, "修正完成！请检查转换后的数据是否符合要求！");
    EXPECT_TRUE(result.warnings.empty());
}

}  // namespace
}  // namespace zelkano
