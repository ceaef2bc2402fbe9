#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/InputError.hpp"
#include "core/drawing/ContractedLand.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

// A plot number label: the layer line, six lines down "AcDbText", sixteen lines down the number.
Lines Label(const std::string& number, const std::string& layer = "地块号") {
    return {"  0", "TEXT", "  8", layer, "  6", "Continuous", " 62", "7",   "100",  "AcDbText", " 10",
            "1.0", " 20",  "2.0", " 30", "0.0", " 40",        "2.0", "  1", number, "100",      "AcDbText"};
}

DxfLineList Dxf(const std::vector<Lines>& entities) {
    std::string text;
    for (const auto& entity : entities)
        for (const auto& line : entity) text += line + "\r\n";
    return DxfLineList(std::move(text), kPlotNumberMaxLines);
}

LineList File(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return LineList(std::move(text));
}

ToolResult Check(const std::vector<Lines>& labels) {
    return CheckPlotNumbers(Dxf(labels), {}, TextEncoding::Utf8, "a.dxf", "/out/");
}

TEST(PlotNumbers, RecordsEveryPairOfEqualNumbers) {
    const ToolResult once = Check({Label("0001"), Label("0002"), Label("0001"), Label("0003", "其他")});
    ASSERT_EQ(once.reports.size(), 2u);
    EXPECT_EQ(once.reports[0].name, "地块号清单.txt");
    EXPECT_EQ(once.reports[0].lines, (Lines{"0001", "0002", "0001"}));
    EXPECT_EQ(once.reports[1].name, "地块号重复记录.txt");
    EXPECT_EQ(once.reports[1].lines, (Lines{"地块号 0001 重复！"}));
    EXPECT_EQ(once.message,
              "………查找结束！共发现重复记录 1 个，地块总数 3 个，重复记录已保存至【/out/地块号重复记录.txt】"
              "中，请检查！………");
    EXPECT_EQ(Check({Label("0001"), Label("0001"), Label("0001")}).reports[1].lines.size(), 3u);

    const ToolResult none = Check({Label("0001"), Label("00012"), Label("地块7")});
    ASSERT_EQ(none.reports.size(), 1u);
    EXPECT_EQ(
        none.message,
        "-----查找结束！共有地块数: 3 个，地块号无重复，编号清单已保存至【/out/地块号清单.txt】中，请检查！-----");
    EXPECT_EQ(none.warnings, (Lines{"非法数据！地块编号 00012 位数错误，请检查！",
                                    "非法数据！地块编号 地块7 位数错误，请检查！"}));  // three characters
}

TEST(PlotNumbers, PrefixAddedAndRemovedAgain) {
    const DxfLineList drawing = Dxf({Label("0001"), Label("0002")});
    PlotNumberOptions add;
    add.mode = PlotNumberMode::AddPrefix;
    const PlotNumberRewrite added = RewritePlotNumbers(drawing, add, TextEncoding::Utf8, "a.dxf", "/b.dxf");
    ASSERT_EQ(added.edits.size(), 2u);
    EXPECT_EQ(added.edits[0].line, 20u);
    EXPECT_EQ(added.edits[0].text, "511902119200010001");
    EXPECT_EQ(added.message, "处理完毕！共处理地块号 2 个，已保存至【/b.dxf】中，请检查！");

    PlotNumberOptions remove;
    remove.mode = PlotNumberMode::RemovePrefix;
    const PlotNumberRewrite removed =
        RewritePlotNumbers(Dxf({Label("511902119200010001")}), remove, TextEncoding::Utf8, "a.dxf", "/b.dxf");
    ASSERT_EQ(removed.edits.size(), 1u);
    EXPECT_EQ(removed.edits[0].text, "0001");
    remove.removeChars = 4;
    EXPECT_EQ(RewritePlotNumbers(Dxf({Label("某某村组0001")}), remove, TextEncoding::Utf8, "a", "b").edits[0].text,
              "0001");
    remove.removeChars = 14;
    EXPECT_THROW(RewritePlotNumbers(drawing, remove, TextEncoding::Utf8, "a", "b"), InputError);  // nothing left
}

TEST(PlotNumbers, Refusals) {
    EXPECT_THROW(Check({Label("0001", "其他")}), InputError);
    PlotNumberOptions offset;
    offset.markerOffset = 0;
    EXPECT_THROW(CheckPlotNumbers(Dxf({Label("1")}), offset, TextEncoding::Utf8, "a", "/"), InputError);
    PlotNumberOptions breakLine;
    breakLine.mode = PlotNumberMode::AddPrefix;
    breakLine.prefix = "51\n  0";
    EXPECT_THROW(RewritePlotNumbers(Dxf({Label("1")}), breakLine, TextEncoding::Utf8, "a", "b"), InputError);
}

std::string Household(const std::string& contract, const Lines& names) {
    std::string line = contract;
    for (std::size_t p = 0; p < 11; ++p) {
        const std::string name = p < names.size() ? names[p] : "";
        line += "," + name + (name.empty() ? ",,,," : ",男,户主,51000" + std::to_string(p) + ",");
    }
    return line;
}

TEST(CoOwnerRows, OnePersonARowUntilTheEndMark) {
    const ToolResult result = CoOwnerRows(
        File({Household("C1", {"张三", "&", "李四"}), "", Household("C2", {"王五", "赵六", "", "\"钱七\""})}), "t");
    EXPECT_EQ(result.lines, (Lines{"C1,张三,男,户主,510000,", "C2,王五,男,户主,510000,", "C2,赵六,男,户主,510001,",
                                   "C2,钱七,男,户主,510003,"}));
    EXPECT_EQ(result.message, "完毕！共发现有效共有人 4 人，请检查转换后数据！");
}

TEST(CoOwnerRows, RefusesLinesThatWouldShiftTheRecords) {
    const std::string full = Household("C1", {"张三"});
    const std::string cases[] = {full.substr(0, full.rfind(',')), full + ",",
                                 "C1,\"张,三\"" + full.substr(full.find(',', 3))};
    for (const std::string& bad : cases) {
        try {
            CoOwnerRows(File({full, bad}), "t");
            ADD_FAILURE() << bad;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), 2u) << bad;
        }
    }
}

TEST(CoOwnerRows, ReadsUpToItsCapacityWithAWarning) {
    const ToolResult result = CoOwnerRows(File({Household("C1", {"张三"}), Household("C2", {"李四"})}), "t", 1);
    EXPECT_EQ(result.lines.size(), 1u);
    EXPECT_TRUE(result.inputLeftUnread);
}

TEST(JoinCoOwners, CoOwnerLinesJoinTheLineBefore) {
    const ToolResult result = JoinCoOwners(File({",孤", "C1,张三", ",李四,女", ",王五", "C2,赵六"}), "t");
    EXPECT_EQ(result.lines, (Lines{",孤", "C1,张三,李四,女,王五", "C2,赵六"}));
    EXPECT_EQ(result.message, "完毕！");
}

TEST(MergeInfoTable, OneLinePerRunOfEqualNumbers) {
    const ToolResult result =
        MergeInfoTable(File({"编号    地块", "A01    1", "A01    2", "A01    3", "B02    4", "A01    5", "C03"}), "t");
    EXPECT_EQ(result.lines, (Lines{"A01", "B02", "A01", "C03"}));
    EXPECT_EQ(result.message, "完毕！共发现不同编号数 4 个，地块总数 6 个，最多地块数 3 个。");
    EXPECT_THROW(MergeInfoTable(File({"编号"}), "t"), InputError);
}

}  // namespace
}  // namespace zelkano
