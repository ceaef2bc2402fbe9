#include <gtest/gtest.h>

#include "ConvertTestSupport.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/GsiToDat.hpp"

namespace zelkano {
namespace {

using namespace testing_support;

std::string Word(const std::string& info, const std::string& data, char sign = '+') {
    return info + sign + std::string(16 - std::min<std::size_t>(16, data.size()), '0') + data + ' ';
}

// A MASK2 measurement block: point number, angles, distance, E, N, H (millimetres), last word.
std::string Measurement(int block, const std::string& point, const std::string& e, const std::string& n,
                        const std::string& h, char eastSign = '+') {
    std::string number = std::to_string(block);
    std::string line(1, '*');
    line += Word("11" + std::string(4 - number.size(), '0') + number, point) + Word("21.004", "6520210") +
            Word("22.004", "8932000") + Word("31...0", "51646") + Word("81...0", e, eastSign) + Word("82...0", n) +
            Word("83...0", h) + Word("87...0", "1300");
    line.pop_back();
    return line;
}

std::string CodeBlock(int block, const std::string& code) {
    std::string line(1, '*');
    line += Word("41000" + std::to_string(block), code);
    std::string info = "4?....";  // words 42 to 49
    for (char k = '2'; k <= '9'; ++k) {
        info[1] = k;
        line += Word(info, "0");
    }
    line.pop_back();
    return line;
}

// A block of point id and coordinates only, with the unit digit of the coordinate words.
std::string CoordinateBlock(const std::string& point, const std::string& e, const std::string& n, const std::string& h,
                            char unit = '0') {
    const std::string info = std::string("..1") + unit;
    std::string line(1, '*');
    line += Word("110001", point) + Word("81" + info, e) + Word("82" + info, n) + Word("83" + info, h);
    line.pop_back();
    return line;
}

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const auto& line : lines) text += line + end;
    return text;
}

GsiResult Convert(const std::string& text, bool coded = true, std::optional<bool> drop = std::nullopt) {
    return GsiToDat(Lines(text), GsiOptions{coded, drop}, "t.gsi");
}

TEST(GsiToDat, CodedExportGetsTheCodeOfTheLastCodeBlockBeforeEachPoint) {
    // Points before the first code block are "DXD"; a zero point is dropped and the numbers close up.
    const GsiResult result = GsiToDat(FixtureLines("gsi/coded.gsi"), GsiOptions{}, "coded.gsi");
    EXPECT_EQ(FileBytes(result.lines), FixtureBytes("gsi/coded.dat"));
    EXPECT_EQ(result.sourcePoints, 6u);
    EXPECT_EQ(result.writtenPoints, 5u);
    EXPECT_EQ(result.message,
              "***警告：存在三维坐标为零的点！***\r\n格式转换完毕！共有原始点6个，转换有效点5个，"
              "请检查转换后的DAT数据文件的正确性！");
}

TEST(GsiToDat, UncodedExportNumbersEveryLineAndKeepsZeroPoints) {
    const GsiResult result = GsiToDat(FixtureLines("gsi/uncoded.gsi"), GsiOptions{false, {}}, "uncoded.gsi");
    EXPECT_EQ(FileBytes(result.lines), FixtureBytes("gsi/uncoded.dat"));
    EXPECT_EQ(result.zeroNote, "");
    EXPECT_EQ(result.message, "\r\n格式转换完毕！共有原始点4个，转换有效点4个，请检查转换后的DAT数据文件的正确性！");
}

// Exports of other layouts than MASK2, each against its expected DAT file: GSI-8 blocks of eleven
// words (longer than 200 characters once widened to GSI-16, which a length rule took for code
// blocks), coordinate-only blocks (which a fixed-position reader read past their end as zeros),
// tenths of a millimetre, point ids with letters.
TEST(GsiToDat, ConvertsExportsOfEveryLayoutByTheirWords) {
    struct Case {
        const char* fixture;
        std::size_t source, written, skipped;
    };
    const Case cases[] = {
        {"gsi8-remarks", 6, 5, 2},
        {"coordinates-only", 5, 5, 0},
        {"tenth-millimetres", 5, 4, 1},
        {"letter-names", 6, 5, 0},
    };
    for (const auto& c : cases) {
        const std::string name = std::string("gsi/") + c.fixture;
        const GsiResult result = GsiToDat(FixtureLines(name + ".gsi"), GsiOptions{}, "f.gsi");
        EXPECT_EQ(FileBytes(result.lines), FixtureBytes(name + ".dat")) << c.fixture;
        EXPECT_EQ(result.sourcePoints, c.source) << c.fixture;
        EXPECT_EQ(result.writtenPoints, c.written) << c.fixture;
        EXPECT_EQ(result.skippedBlocks, c.skipped) << c.fixture;
    }
}

TEST(GsiToDat, UncodedConversionReadsCoordinateOnlyBlocks) {
    const GsiResult result = GsiToDat(FixtureLines("gsi/coordinates-only.gsi"), GsiOptions{false, {}}, "f.gsi");
    EXPECT_EQ(FileBytes(result.lines), FixtureBytes("gsi/coordinates-only.dat"));
    EXPECT_TRUE(result.warnings.empty());
}

TEST(GsiToDat, CodeBookkeepingFollowsTheBlocks) {
    const std::string p1 = Measurement(1, "1", "596934", "571548", "500733");
    const std::string p2 = Measurement(3, "2", "596500", "555000", "500700");
    const std::string p3 = Measurement(4, "3", "596077", "539996", "500781");
    const std::string observation =
        "*110005+0000000000000009 21.324+0000000035959561 22.324+0000000009325006 31..06+0000000000578473";
    const std::string shortCodeBlock = "*410006+0000000000000021 42....+000000000000BP04 43....+0000000000001538";
    std::string ownCode = Measurement(4, "3", "596077", "539996", "500781");
    ownCode += " 71....+00000000000000TR";
    struct Case {
        const char* what;
        std::vector<std::string> blocks;
        std::vector<std::string> codes;  // the code field of each written point
    };
    const Case cases[] = {
        {"starts with a code block: no DXD", {CodeBlock(1, "JD"), p1, p2}, {"1JD", "2JD"}},
        {"no code block: the bare point number", {p1, p2}, {"1", "2"}},
        {"a later code block replaces an earlier one", {CodeBlock(1, "A"), CodeBlock(2, "B"), p1}, {"1B"}},
        {"sixteen zeros give no code", {p1, CodeBlock(2, "0"), p2, p3}, {"1DXD", "2", "3"}},
        {"a block without coordinates takes no part", {CodeBlock(1, "A"), p1, observation, p2, p3}, {"1A", "2A", "3A"}},
        {"a short code block is a code block", {p1, shortCodeBlock, p2}, {"1DXD", "221"}},
        {"a point's own code (word 71) is its alone", {CodeBlock(1, "A"), p1, ownCode, p2}, {"1A", "3TR", "2A"}},
        {"trailing blanks past 200 characters keep a point a point",
         {CodeBlock(1, "A"), p1 + std::string(60, ' '), p2},
         {"1A", "2A"}},
    };
    for (const auto& c : cases) {
        const GsiResult result = Convert(Join(c.blocks));
        std::vector<std::string> codes;
        for (const auto& line : result.lines) codes.push_back(SplitDatLine(line).value()[1]);
        EXPECT_EQ(codes, c.codes) << c.what;
    }
}

TEST(GsiToDat, ReadsTheSignAndWritesSmallValuesWithoutLeadingZero) {
    const GsiResult result = Convert(Measurement(1, "7", "250", "1500", "999", '-') + "\r\n", false);
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0], "1,7,-.250,1.500,.999");
}

// The 6th character of a coordinate word's information is its unit: what the last digit is worth.
TEST(GsiToDat, ReadsCoordinatesInTheUnitOfTheirWord) {
    struct Case {
        char unit;
        const char* expected;
    };
    const Case cases[] = {
        {'0', "1,7,1234567.891,-.500,12.345"},  // millimetres
        {'.', "1,7,1234567.891,-.500,12.345"},  // no unit given: millimetres
        {'6', "1,7,123456.789,-.050,1.235"},    // tenths of a millimetre, halves away from zero
        {'8', "1,7,12345.679,-.005,.123"},      // hundredths of a millimetre
    };
    for (const auto& c : cases) {
        const std::string info = std::string("..1") + c.unit;
        std::string block(1, '*');
        block += Word("110001", "7") + Word("81" + info, "1234567891") + Word("82" + info, "500", '-') +
                 Word("83" + info, "12345");
        const GsiResult result = Convert(block, false);
        EXPECT_EQ(result.lines, std::vector<std::string>{c.expected}) << c.unit;
    }
}

TEST(GsiToDat, SkipsBlocksWithoutCoordinatesWithOneWarning) {
    const std::string point = Measurement(1, "1", "596934", "571548", "500733");
    const std::string station =
        "*110002+0000000000000008 84..16+0000000009999994 85..16+0000000010494655 86..16+0000000001006701";
    const std::string observation =
        "*110003+0000000000000009 21.324+0000000035959561 22.324+0000000009325006 31..06+0000000000578473";
    const std::string noNorthing = "*110004+0000000000000010 81..10+0000000000001000 82..10+00000000000-----";
    const GsiResult result = Convert(Join({station, point, observation, noNorthing, observation}));
    EXPECT_EQ(result.lines, std::vector<std::string>{"1,1,596.934,571.548,500.733"});
    EXPECT_EQ(result.skippedBlocks, 4u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("4 个数据块没有坐标"), std::string::npos) << result.warnings[0];

    // The uncoded conversion passes code blocks over without a word: they hold no point.
    const GsiResult uncoded = Convert(Join({CodeBlock(1, "DX"), point}), false);
    EXPECT_EQ(uncoded.lines, std::vector<std::string>{"1,1,596.934,571.548,500.733"});
    EXPECT_TRUE(uncoded.warnings.empty());

    // A file without blocks is no conversion at all, not a refusal.
    EXPECT_TRUE(Convert("\r\n  \r\n").lines.empty());
}

// A file of observations only would otherwise give an empty DAT file and a report of 0 points.
TEST(GsiToDat, RefusesAFileWithoutAnyCoordinateBlock) {
    const std::pair<const char*, std::string> files[] = {
        {"station and observations (GSI-16)", FixtureText("gsi/raw-observations.gsi")},
        {"GSI-8 observations, lone CR line ends and blank lines",
         "\r110001+00000100 21.102+11545200 22.102+09885300 31..00+00000000 32..00+00000000 \r\r\r"
         "110002+00000101 21.102+00000000 22.102+09681000 31..00+00000000 32..00+00000000 \r\r\r"},
        {"code blocks only", Join({CodeBlock(1, "DX"), CodeBlock(2, "JD")})},
    };
    for (const auto& [what, text] : files) {
        for (const bool coded : {true, false}) {
            try {
                Convert(text, coded);
                ADD_FAILURE() << what << ": accepted";
            } catch (const InputError& e) {
                EXPECT_EQ(e.Line(), 0u) << what;
                EXPECT_NE(e.Message().find("没有找到坐标数据块（字 81/82/83）"), std::string::npos) << e.Message();
            }
        }
    }
}

TEST(GsiToDat, ZeroPointsFollowTheChoiceWhenOneIsMade) {
    const std::string text =
        Join({Measurement(1, "1", "596934", "571548", "500733"), Measurement(2, "2", "499", "500", "0")});
    EXPECT_EQ(Convert(text, true).lines.size(), 1u);
    EXPECT_EQ(Convert(text, true, false).lines.size(), 2u);
    EXPECT_EQ(Convert(text, true, false).zeroNote, "***警告：存在三维坐标为零的点！***");
    const GsiResult uncodedDropping = Convert(text, false, true);
    EXPECT_EQ(uncodedDropping.lines, std::vector<std::string>{"1,1,596.934,571.548,500.733"});
    EXPECT_EQ(uncodedDropping.zeroNote, "***警告：存在三维坐标为零的点！***");
    EXPECT_EQ(Convert(Join({Measurement(1, "1", "1500", "0", "0")}), true).zeroNote, "---未发现三维坐标为零的点---");
    EXPECT_EQ(Convert("", true).zeroNote, "");
}

// What instruments and download programs really write must convert like the clean export.
TEST(GsiToDat, RealFileVariantsConvertLikeTheCleanFile) {
    const std::string a = Measurement(1, "1", "596934", "571548", "500733");
    const std::string b = Measurement(2, "2", "596077", "539996", "500781");
    const std::string clean = Join({a, b});
    const std::vector<std::string> expected = Convert(clean).lines;
    ASSERT_EQ(expected, (std::vector<std::string>{"1,1,596.934,571.548,500.733", "2,2,596.077,539.996,500.781"}));
    const std::string gsi8a =
        "110001+00000001 21.004+06520210 22.004+08932000 31...0+00051646 81...0+00596934 82...0+00571548 "
        "83...0+00500733 87...0+00001300 ";
    const std::string gsi8b =
        "110002+00000002 21.004+06520210 22.004+08932000 31...0+00051646 81...0+00596077 82...0+00539996 "
        "83...0+00500781 87...0+00001300";
    const std::pair<const char*, std::string> variants[] = {
        {"LF line ends", Join({a, b}, "\n")},
        {"lone CR line ends, no final line end", a + "\r" + b},
        {"trailing blanks", Join({a + "   ", b + " "})},
        {"STX and ETX framing", Join({"\x02" + a + "\x03", "\x02" + b + "\x03"}) + "\x1A"},
        {"blank lines", "\r\n" + Join({a, "", b, "   "})},
        {"a block wrapped across lines", Join({a.substr(0, 80), a.substr(80, 100), a.substr(180), b})},
        {"GSI-8 words", Join({gsi8a, gsi8b})},
        {"GSI-8 blocks marked with *", Join({"*" + gsi8a, "*" + gsi8b})},
        {"lone CR line ends and blank lines between blocks", "\r" + a + " \r\r\r" + b + " \r\r\r"},
    };
    for (const auto& [what, text] : variants) EXPECT_EQ(Convert(text).lines, expected) << what;
}

TEST(GsiToDat, RefusesWhatItCannotReadNamingTheLine) {
    const std::string good = Measurement(1, "1", "596934", "571548", "500733");
    struct Case {
        const char* what;
        std::string text;
        bool coded;
        std::size_t line;
        const char* says;
    };
    const Case cases[] = {
        {"not a GSI line", Join({"POINT 1 596.934 571.548", good}), true, 1, "不是 GSI 数据行"},
        {"a GSI-8 word cut short", "110001+00000001 21.004+0652\r\n", true, 1, "GSI-8"},
        {"a GSI-16 word cut short", Join({good, good.substr(0, 60)}), true, 2, "GSI-16 数据字“22.004+0000”"},
        {"a GSI-16 word without its sign", Join({good, CoordinateBlock("2", "1", "1", "1").replace(31, 1, "0")}), true,
         2, "格式不对"},
        {"coordinates in feet", Join({good, CoordinateBlock("2", "1", "1", "1", '1')}), true, 2,
         "东坐标（字 81）以英尺为单位"},
        {"an angle unit on a coordinate", Join({good, CoordinateBlock("2", "1", "1", "1", '4')}), false, 2,
         "单位“4”不是长度单位"},
        {"a coordinate that is not a number", Join({good, CoordinateBlock("2", "1", "1", "12.5")}), true, 2,
         "高程（字 83）的数据“00000000000012.5”不是数字"},
        {"a comma in a point id", Join({good, CoordinateBlock("A,1", "1", "1", "1")}), false, 2, "点号“A,1”含有逗号"},
        {"a comma in a code", Join({CodeBlock(1, "D,X"), good}), true, 1, "编码“D,X”含有逗号"},
    };
    for (const auto& c : cases) {
        try {
            Convert(c.text, c.coded);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), "t.gsi") << c.what;
            EXPECT_EQ(e.Line(), c.line) << c.what;
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << c.what << ": " << e.Message();
        }
    }
}

TEST(GsiToDat, KeepsItsCapacities) {
    const std::string point = Measurement(1, "1", "596934", "571548", "500733") + "\r\n";
    std::string many;
    for (std::size_t i = 0; i <= kGsiPointCapacity; ++i) many += point;
    EXPECT_THROW(Convert(many), InputError);

    // Lines past the millionth are not read; the warning says how many were left.
    std::string longFile(kGsiLineCapacity - 1, '\n');
    longFile = point + longFile + point + point + point;
    const GsiResult result = Convert(longFile);
    EXPECT_EQ(result.sourcePoints, 1u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("其后 3 行未读入"), std::string::npos) << result.warnings[0];
}

}  // namespace
}  // namespace zelkano
