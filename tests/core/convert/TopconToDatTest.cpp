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
    ASSERT_EQ(kept.warnings.size(), 1u);  // the observed point 1003
    EXPECT_NE(kept.warnings[0].find("另有 1 个碎部点"), std::string::npos) << kept.warnings[0];
    const ConvertResult numbered = TopconToDat(lines, TopconOptions{false, false}, "download.txt");
    EXPECT_EQ(FileBytes(numbered.lines), FixtureBytes("topcon/download-numbered.dat"));
}

TEST(TopconToDat, HandlesLineEndsFramingAndPointsAfterPoints) {
    const auto convert = [](const std::string& text) {
        return TopconToDat(Lines(text), TopconOptions{}, "t.txt").lines;
    };
    EXPECT_EQ(convert("DX      1,\nXYZ     1,2,3\rJD      测站2,\r\nXYZ     4,5,6"),
              (std::vector<std::string>{"1,DX,1.000,2.000,3.000", "测站2,JD,4.000,5.000,6.000"}));
    EXPECT_EQ(convert("\x02"
                      "DX      1,\x03\r\n\x02XYZ     1,2,3\x03\r\n"),
              std::vector<std::string>{"1,DX,1.000,2.000,3.000"});
    // A coordinate line after a coordinate line takes it as its point line.
    EXPECT_EQ(convert("DX      1,\nXYZ     1,2,3\nXYZ     4,5,6\n"),
              (std::vector<std::string>{"1,DX,1.000,2.000,3.000", "1,XYZ,4.000,5.000,6.000"}));
}

// A re-saved download: tabs after the record names, commas closing the coordinate lines, lone CR
// line ends.
TEST(TopconToDat, ReadsADownloadThatAnotherProgramResaved) {
    const ConvertResult result = TopconToDat(FixtureLines("topcon/tabbed.txt"), TopconOptions{}, "tabbed.txt");
    EXPECT_EQ(FileBytes(result.lines), FixtureBytes("topcon/tabbed.dat"));
    EXPECT_EQ(result.message, "转换完毕！共转换点3个，请检查转换数据是否正确！");
    const auto convert = [](const std::string& text) {
        return TopconToDat(Lines(text), TopconOptions{}, "t.txt").lines;
    };
    // Fewer blanks than eight columns: the 9th character would cut into the data.
    EXPECT_EQ(convert("DX  A1,\r\nXYZ 4000.5,2000.25,100\r\n"),
              std::vector<std::string>{"A1,DX,4000.500,2000.250,100.000"});
    // More: the data still start at the 9th character.
    EXPECT_EQ(convert("DX        1,\r\nXYZ         4,5,6 , ,\r\n"),
              std::vector<std::string>{"  1,DX,4.000,5.000,6.000"});
}

// A raw file: its station has coordinates, its surveyed points only observations.
TEST(TopconToDat, WarnsOfSurveyedPointsThatHaveOnlyObservations) {
    const ConvertResult result =
        TopconToDat(Lines("STN     K1,1.5,\r\nXYZ     1,2,3\r\nSS      7,1.6,DX\r\nSD      90.0,45.0,12.5\r\n"
                          "SS      8,1.6,DX\r\nXYZ     4,5,6\r\nSS      9,1.6,DX\r\n"),
                    TopconOptions{}, "t.txt");
    EXPECT_EQ(result.lines, (std::vector<std::string>{"K1,STN,1.000,2.000,3.000", "8,SS,4.000,5.000,6.000"}));
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("另有 2 个碎部点"), std::string::npos) << result.warnings[0];
}

TEST(TopconToDat, AFileWithoutTextGivesNoPoints) {
    for (const char* text : {"", "\r\n", " \t\r\n\r\n"}) {
        const ConvertResult empty = TopconToDat(Lines(text), TopconOptions{}, "t.txt");
        EXPECT_TRUE(empty.lines.empty());
        EXPECT_EQ(empty.message, "转换完毕！共转换点0个，请检查转换数据是否正确！");
    }
}

// A file with text but no coordinate line is another format: refused, saying what was looked for.
TEST(TopconToDat, RefusesAFileWithoutCoordinateLinesSayingWhatItIs) {
    const std::pair<LineList, const char*> cases[] = {
        {FixtureLines("topcon/gts229-raw.txt"), "原始观测数据"},
        {FixtureLines("topcon/point-per-line.txt"), "每行一点"},
        {Lines("JOB     X,\r\nSTN     A1,1.5,\r\nSS      2,1.6,DX\r\nSD      90.0,45.0,12.5\r\n"), "观测记录"},
        {Lines("DX      1,\r\nxyz     1,2,3\r\n"), "小写"},
        {Lines("JOB     X,\r\n"), "没有以“XYZ”开头的坐标行"},
    };
    for (const auto& [lines, says] : cases) {
        try {
            TopconToDat(lines, TopconOptions{}, "t.txt");
            ADD_FAILURE() << says << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), "t.txt");
            EXPECT_NE(e.Message().find(says), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find("点号行"), std::string::npos) << e.Message();
        }
    }
}

TEST(TopconToDat, RefusesABrokenLayoutNamingTheLine) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"XYZ     1,2,3\r\n", 1},                  // no point line before the first line
        {"DX1001,\r\nXYZ     1,2,3\r\n", 1},       // point line without a blank
        {"DX,     1,\r\nXYZ     1,2,3\r\n", 1},    // a comma before its data
        {"DX      1,\r\nXYZ     1,2\r\n", 2},      // one comma
        {"DX      1,\r\nXYZ     1,2,3m\r\n", 2},   // not a number
        {"DX      1,\r\nXYZ     1,2,3,4\r\n", 2},  // a fourth number
        {"DX      1,\r\nXYZ     1, ,3\r\n", 2},    // an empty field
        {"DX      1,\r\nXYZ,    1,2,3\r\n", 2},    // a comma before its data
        {"DX      1,\r\nXYZ1,2,3\r\n", 2},         // no blank after the record name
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
