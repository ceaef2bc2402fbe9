/*
 * Tests the conversions behind the test page: boundary tables into point rows, cross-section
 * pairs, and contract tables cut to three fields. It also checks the generated workbook. Text
 * tables are fed in as CRLF-joined LineLists. A table refusal must name the input line that broke
 * it. The workbook is written to a temporary folder and its XML parts are read back with the
 * external unzip tool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>

#include "TempFolder.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/TestPage.hpp"

namespace zelkano {
namespace {

LineList Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return LineList(text);
}

// J1, J2, J3 with side rows after J1 and J2 only: J3 has no side and is dropped; a side of 0
// drops its point too, and the numbers run on without a gap.
TEST(BoundaryTable, WritesThePointsThatHaveTheirSide) {
    const ToolResult result =
        BoundaryTableToDat(Lines({"1,J1,3400100.5,512300.25,", ",,,,25.5", "2,J2,3400120.5,512310.25,", ",,,,10.0", "",
                                  "3,J3,3400130.5,512320.25,"}),
                           "t.csv");
    // X and Y are swapped in the output, each point gets a fixed height of 1000.000, and the blank
    // row between records is skipped.
    EXPECT_EQ(result.lines, (std::vector<std::string>{"1,J1,512300.250,3400100.500,1000.000",
                                                      "2,J2,512310.250,3400120.500,1000.000"}));
    EXPECT_EQ(result.message, "提取完毕！请检查！");
    EXPECT_EQ(BoundaryTableToDat(Lines({"1,J1,3400100.5,512300.25,", ",,,,0", "2,J2,3400120.5,512310.25,", ",,,,10.0"}),
                                 "t.csv")
                  .lines,
              (std::vector<std::string>{"1,J2,512310.250,3400120.500,1000.000"}));
    const ToolResult cut =
        BoundaryTableToDat(Lines({"1,J1,3400100.5,512300.25,", ",,,,25.5", "2,J2,3400120.5,512310.25,"}), "t.csv", 2);
    EXPECT_EQ(cut.lines.size(), 1u);
    EXPECT_TRUE(cut.inputLeftUnread);
}

TEST(TestPageTables, RefuseARecordThatIsNotOneLineOfItsFields) {
    struct Case {
        const char* what;
        ToolResult (*convert)(const LineList&, const std::string&, std::size_t);
        std::vector<std::string> lines;
        std::size_t line;
    };
    const std::string fields31 = "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30";
    const Case cases[] = {
        {"four fields", BoundaryTableToDat, {"1,J1,3400100.5,512300.25,", ",,,25.5"}, 2},
        {"a heading", BoundaryTableToDat, {"序号,点号,X,Y,边长"}, 1},
        {"blanks inside a number", BoundaryTableToDat, {"1,J1,3400100.5,512300.25 12,"}, 1},
        {"one field", ConvertCrossSections, {"12.3,101.2", "12.3;101.2"}, 2},
        {"text as a height", ConvertCrossSections, {"12.3,abc"}, 1},
        {"an empty distance", ConvertCrossSections, {",101.2"}, 1},
        {"31 fields", ConvertContractTable, {fields31 + ",31", fields31}, 2},
    };
    for (const auto& c : cases) {
        try {
            // The cap is passed explicitly because a call through a function pointer gets no
            // default arguments.
            c.convert(Lines(c.lines), "t.txt", 9999);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.Message();
        }
    }
}

TEST(TestPageTables, ConvertSectionsAndContracts) {
    const ToolResult sections = ConvertCrossSections(Lines({"12.345,101.2", "-3,0.005"}), "t.txt");
    // Each pair becomes three rows: a 00000 marker, the distance to one decimal, and the height to
    // two decimals (0.005 becomes 0.01).
    EXPECT_EQ(sections.lines, (std::vector<std::string>{"00000", "12.3", "101.20", "00000", "-3.0", "0.01"}));
    EXPECT_EQ(sections.message, "转换完成！");
    std::string fields;
    for (int i = 0; i < 32; ++i) {
        if (i > 0) fields += ',';
        fields += 'f';
        fields += std::to_string(i);
    }
    const ToolResult contracts = ConvertContractTable(Lines({fields}), "t.txt");
    // From 32 fields, the row keeps fields 1, 2 and 13 counting from zero; the 31-field case above
    // is refused.
    EXPECT_EQ(contracts.lines, (std::vector<std::string>{"f1,f2,f13"}));
    EXPECT_EQ(contracts.message, "完毕！");
}

std::string Unzipped(const std::filesystem::path& zip, const char* member) {
    // The archive path is single-quoted for the shell, and unzip -p writes the member to standard
    // output.
    const std::string command = "unzip -p '" + zip.string() + "' " + member;
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    // Returns an empty string if the pipe cannot be opened, and the checks that follow then fail.
    return out;
}

// The workbook holds "四川" in A1:E7 of its first worksheet and nothing else.
TEST(TestPageWorkbook, FillsA1ToE7) {
    TempFolder folder;
    const auto file = folder.Path() / "book.xlsx";
    std::ofstream(file, std::ios::binary) << TestPageWorkbook();
    const std::string strings = Unzipped(file, "xl/sharedStrings.xml");
    ASSERT_NE(strings.find("<si><t>四川</t></si>"), std::string::npos) << strings;
    EXPECT_EQ(strings.find("<si>"), strings.rfind("<si>"));  // one shared string
    const std::string sheet = Unzipped(file, "xl/worksheets/sheet1.xml");
    // Matches shared-string cells whose value is index 0, the only shared string, and captures
    // each cell reference in document order.
    const std::regex cell(R"re(<c r="([A-Z]+[0-9]+)"[^>]*t="s"[^>]*><v>0</v></c>)re");
    std::vector<std::string> cells;
    for (auto i = std::sregex_iterator(sheet.begin(), sheet.end(), cell); i != std::sregex_iterator(); ++i)
        cells.push_back((*i)[1]);
    std::vector<std::string> expected;
    for (char row = '1'; row <= '7'; ++row)
        for (char column = 'A'; column <= 'E'; ++column) expected.push_back(std::string(1, column) + row);
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(sheet.find("<c r=\"F"), std::string::npos);
}

}  // namespace
}  // namespace zelkano
