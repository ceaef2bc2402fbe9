#include <gtest/gtest.h>

#include "ConvertTestSupport.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/TopconToDat.hpp"

namespace zelkano {
namespace {

using namespace testing_support;

TEST(TopconToDat, ConvertsADownloadWithEitherChoiceOfNamesAndCodes) {
    // Header, station and observation lines give nothing, nor does a lower-case "xyz" line; the
    // first number of a coordinate line lands in the east field.
    const LineList lines = FixtureLines("topcon/download.txt");
    const ConvertResult kept = TopconToDat(lines, TopconOptions{true, true}, "download.txt");
    EXPECT_EQ(FileBytes(kept.lines), FixtureBytes("topcon/download.dat"));
    EXPECT_EQ(kept.message, "转换完毕！共转换点4个，请检查转换数据是否正确！");
    EXPECT_TRUE(kept.warnings.empty());
    const ConvertResult numbered = TopconToDat(lines, TopconOptions{false, false}, "download.txt");
    EXPECT_EQ(FileBytes(numbered.lines), FixtureBytes("topcon/download-numbered.dat"));
}

TEST(TopconToDat, HandlesLineEndsFramingAndPointsAfterPoints) {
    const auto convert = [](const std::string& text) {
        return TopconToDat(Lines(text), TopconOptions{}, "t.txt").lines;
    };
    EXPECT_EQ(convert("DX      1,\nXYZ     1,2,3\rJD      测站2,\r\nXYZ     4,5,6"),
              (std::vector<std::string>{"1,DX,1.000,2.000,3.000", "测站2,JD,4.000,5.000,6.000"}));
    EXPECT_EQ(convert("\x02" "DX      1,\x03\r\n\x02XYZ     1,2,3\x03\r\n"),
              std::vector<std::string>{"1,DX,1.000,2.000,3.000"});
    // A coordinate line after a coordinate line takes it as its point line.
    EXPECT_EQ(convert("DX      1,\nXYZ     1,2,3\nXYZ     4,5,6\n"),
              (std::vector<std::string>{"1,DX,1.000,2.000,3.000", "1,XYZ,4.000,5.000,6.000"}));
    const ConvertResult empty = TopconToDat(Lines("JOB     X,\r\n"), TopconOptions{}, "t.txt");
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.message, "转换完毕！共转换点0个，请检查转换数据是否正确！");
}

TEST(TopconToDat, RefusesABrokenLayoutNamingTheLine) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"XYZ     1,2,3\r\n", 1},                         // no point line before the first line
        {"DX1001,\r\nXYZ     1,2,3\r\n", 1},              // point line without a blank
        {"DX  1,\r\nXYZ     1,2,3\r\n", 1},               // its comma before the 9th character
        {"DX      1,\r\nXYZ     1,2\r\n", 2},             // one comma
        {"DX      1,\r\nXYZ     1,2,3m\r\n", 2},          // not a number
        {"DX      1,\r\nXYZ     1, ,3\r\n", 2},           // an empty field
        {"DX      1,\r\nXYZ,    1,2,3\r\n", 2},           // its first comma before the 9th character
    };
    for (const auto& [text, line] : cases) {
        try {
            TopconToDat(Lines(text), TopconOptions{}, "t.txt");
            ADD_FAILURE() << text << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), line) << text;
            EXPECT_EQ(e.File(), "t.txt");
        }
    }
}

TEST(TopconToDat, StopsAtAMillionLinesAndWarns) {
    std::string text(kTopconLineCapacity - 2, '\n');
    text += "DX      1,\nXYZ     1,2,3\nDX      2,\nXYZ     4,5,6\n";
    const ConvertResult result = TopconToDat(Lines(text), TopconOptions{}, "t.txt");
    EXPECT_EQ(result.lines, std::vector<std::string>{"1,DX,1.000,2.000,3.000"});
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("其后 2 行未读入"), std::string::npos) << result.warnings[0];
}

}  // namespace
}  // namespace zelkano
