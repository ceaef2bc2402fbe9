#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/HomesteadTables.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// A text as CASS writes it: the layer, its line type, then the text groups.
Lines Text(const std::string& layer, double x, double y, const std::string& text) {
    return {"  0", "TEXT",       "  5", "2B",       "100", "AcDbEntity", "  8", layer,
            "  6", "Continuous", "100", "AcDbText", " 10", Number(x),    " 20", Number(y),
            " 30", "0.0",        " 40", "2.0",      "  1", text,         "100", "AcDbText"};
}
Lines MText(const std::string& layer, double x, double y, const std::string& text) {
    return {"  0", "MTEXT",     "  5", "2C",      "100", "AcDbEntity", "  8", layer, "  6", "Continuous",
            "100", "AcDbMText", " 10", Number(x), " 20", Number(y),    " 30", "0.0", " 40", "2.5",
            " 41", "0.0",       " 71", "1",       " 72", "5",          "  1", text};
}

// UTF-8 drawings keep the test texts readable; the code page 936 path is the golden cases'.
DxfLineList Dxf(const std::vector<Lines>& entities, std::size_t maxLines = kHomesteadMaxLines) {
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const auto& entity : entities)
        for (const auto& line : entity) text += line + "\r\n";
    return DxfLineList(text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n", maxLines);
}

ToolResult Table(const std::vector<Lines>& entities, std::size_t maxRows = kHomesteadMaxRows) {
    return HomesteadTable(Dxf(entities), {}, TextEncoding::Utf8, "a.dxf", maxRows);
}

TEST(HomesteadTable, SharesAndFlagsPerHousehold) {
    const std::string three = "张三李四王五赵六钱", two = "张三李四王五";
    const ToolResult result = Table({
        Text("户主名", 1000, 0, "张三"), Text("MJZJ", 1001, 0, "156.5"), Text("户主名", 2000, 0, three),
        Text("MJZJ", 2001, 0, "100"), MText("户主名", 3000, 0, two), Text("MJZJ", 3001, 0, "100"),
        Text("户主名", 4000, 0, "张三李四"), Text("MJZJ", 4001, 0, "2.675"), Text("户主名", 5000, 0, three),
        Text("MJZJ", 5001, 0, "100.2"), Text("户主名", 6000, 0, "李四"), Text("MJZJ", 6001, 0, "80"),
        Text("MJZJ", 6000, 1.5, "90㎡"), Text("户主名", 7000, 0, "王五"),
        Text("MJZJ", 7002, 0, "60"),  // exactly at the radius
    });
    EXPECT_EQ(result.lines,
              (Lines{"张三,156.5,156.5,", three + ",100,33.33,否", two + ",100,50,", "张三李四,2.68,2.68,",
                     three + ",100.2,33.4,", "李四,80,80,", "李四,90,90,", "王五"}));
    EXPECT_EQ(result.message, "处理完毕！共提取有效面积 8 个，有效权利人 7 个，有效输出 7 个，请检查提取的CSV文件！");
}

TEST(HomesteadTable, HouseholdSizeFromTheOwnerText) {
    const std::pair<std::size_t, int> cases[] = {{1, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {11, 3}, {12, 4}, {30, 4}};
    for (const auto& [characters, people] : cases) EXPECT_EQ(HouseholdPeople(characters), people) << characters;
}

TEST(HomesteadTable, Refusals) {
    EXPECT_THROW(Table({Text("户主名", 0, 0, "张三,李四")}), InputError);
    EXPECT_THROW(Table({Text("0", 0, 0, "张三")}), InputError);  // no label at all
    try {
        Table({Text("户主名", 0, 0, "张三"), Text("户主名", 10, 0, "李四"), Text("户主名", 20, 0, "王五")}, 2);
        FAIL();
    } catch (const InputError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Capacity);
    }
    HomesteadOptions zero;
    zero.radius = 0;
    EXPECT_THROW(HomesteadTable(Dxf({Text("户主名", 0, 0, "张三")}), zero, TextEncoding::Utf8, "a"), InputError);
}

// An old-style polyline carrying a parcel's extended data, then its vertices.
Lines Parcel(const std::vector<std::pair<std::string, std::string>>& data,
             const std::vector<std::pair<double, double>>& vertices) {
    Lines out = {"  0", "POLYLINE", "  8", "JZD", "100", "AcDb2dPolyline", " 66",  "1", " 10", "0.0", " 20",
                 "0.0", " 30",      "0.0", " 70", "1",   "1001",           "SOUTH"};
    for (const auto& [key, value] : data) out.insert(out.end(), {"1000", key, "1000", value});
    for (const auto& [x, y] : vertices)
        out.insert(out.end(), {"  0", "VERTEX", "  8", "JZD", "100", "AcDbVertex", "100", "AcDb2dVertex", " 10",
                               Number(x), " 20", Number(y), " 30", "0.0"});
    out.insert(out.end(), {"  0", "SEQEND"});
    return out;
}

TEST(SurveyFormData, OneRowPerParcelWithItsOwnValuesAndArea) {
    const ToolResult result = SurveyFormData(
        Dxf({Parcel({{"300000", "0001"},
                     {"QLR", "张三"},
                     {"SFZHM", "510001"},
                     {"JTRKS", ""},
                     {"XJRQ", "*"},
                     {"SYQMJ", "120.5"},
                     {"BEIZHI", "路"}},
                    {{0, 0}, {0, 10}, {10, 10}, {10, 0}}),  // clockwise
             Parcel({{"300000", "0002"}, {"QLR", "李四"}, {"JTRKS", "**"}, {"XJRQ", "1998"}},
                    {{0, 0}, {10, 0}, {0, 10.005}}),  // counter-clockwise, no identity number
             Parcel({{"QLR", "王五"}, {"SFZHM", "510003"}, {"JTRKS", "5"}, {"XJRQ", "**"}}, {{0, 0}, {4, 4}})}),
        "AcDb2dVertex", TextEncoding::Utf8, "a.dxf");
    EXPECT_EQ(result.lines,
              (Lines{"权利人,身份证号码,家庭成员,人口数,修建日期,使用权面积,宗地面积,权属性质,使用权类型,批准土地用途,"
                     "通讯地址,宗地号,图幅号,土地坐落,东至,南至,西至,北至",
                     "张三,510001,,1,2009*2009,120.5,100,,,,,0001,,,,,,路", "李四,,,1*1*1,1998,,-50.03,,,,,0002,,,,,,",
                     "王五,510003,,5,2009*2009*2009,,0,,,,,,,,,,,"}));
    EXPECT_EQ(result.message, "处理完毕！共处理含共有宗宗地 3 宗，请检查提取的TXT文件！");
}

TEST(SurveyFormData, Refusals) {
    std::vector<std::pair<double, double>> many(100, {1, 1});
    EXPECT_THROW(SurveyFormData(Dxf({Parcel({{"QLR", "张三"}}, many)}), "AcDb2dVertex", TextEncoding::Utf8, "a"),
                 InputError);
    EXPECT_THROW(SurveyFormData(Dxf({Parcel({{"QLR", "张,三"}}, {})}), "AcDb2dVertex", TextEncoding::Utf8, "a"),
                 InputError);
    EXPECT_THROW(SurveyFormData(Dxf({Parcel({{"SFZHM", "1"}}, {})}), "AcDb2dVertex", TextEncoding::Utf8, "a"),
                 InputError);
}

TEST(TextStyle, ReplacesOnlyAStyleAfterItsWidthFactor) {
    const DxfLineList drawing =
        Dxf({{" 41", "1.0", "  7", "HZ", "  8", "HZ", "  7", "HZ", " 41", "0.8", "  7", "HZS"}});
    const std::vector<DxfLineEdit> edits = TextStyleEdits(drawing, "HZ", "宋体");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].line, 8u);
    EXPECT_EQ(edits[0].text, "宋体");
}

TEST(TextStyle, TakesTheDrawingsOfTheFolderInAnyCase) {
    TempFolder folder;
    for (const char* name : {"b.DXF", "a.dxf", "c.dwg", "d.Dxf.bak"}) std::ofstream(folder.Path() / name) << "x";
    const auto drawings = DrawingsOfFolder(folder.Path());
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[0].filename(), "a.dxf");
    EXPECT_EQ(drawings[1].filename(), "b.DXF");
    EXPECT_THROW(DrawingsOfFolder(folder.Path() / "none"), InputError);
}

}  // namespace
}  // namespace zelkano
