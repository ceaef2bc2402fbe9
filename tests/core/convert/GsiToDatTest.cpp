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
    line += Word("11" + std::string(4 - number.size(), '0') + number, point) +
                       Word("21.004", "6520210") + Word("22.004", "8932000") + Word("31...0", "51646") +
                       Word("81...0", e, eastSign) + Word("82...0", n) + Word("83...0", h) + Word("87...0", "1300");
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

TEST(GsiToDat, CodeBookkeepingFollowsTheBlocks) {
    const std::string p1 = Measurement(1, "1", "596934", "571548", "500733");
    const std::string p2 = Measurement(3, "2", "596500", "555000", "500700");
    const std::string p3 = Measurement(4, "3", "596077", "539996", "500781");
    const std::string exactly200 = "*" + std::string(199, '0');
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
        {"a 200-character block is neither kind", {CodeBlock(1, "A"), p1, exactly200, p2, p3}, {"1A", "2A", "3"}},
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
        {"letter point name", Join({good, Measurement(2, "A12", "1", "1", "1")}), true, 2, "点号“0000000000000A12”不是整数"},
        {"code block in the uncoded conversion", Join({good, CodeBlock(2, "DX")}), false, 2, "字 41"},
        {"words out of MASK2 order", Join({good, Measurement(2, "2", "1", "1", "1").replace(97, 2, "84")}), true, 2, "东坐标（字 81）"},
        {"not a GSI line", Join({"POINT 1 596.934 571.548", good}), true, 1, "不是 GSI 数据行"},
        {"a GSI-8 word cut short", "110001+00000001 21.004+0652\r\n", true, 1, "GSI-8"},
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
