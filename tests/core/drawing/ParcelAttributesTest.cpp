#include <gtest/gtest.h>

#include "core/common/InputError.hpp"
#include "core/drawing/ParcelAttributes.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

// A parcel boundary's extended data as CASS writes it: the feature code 300000 as a key, then the
// parcel number, the owner and the land class, each after its own "1000".
Lines Parcel(const std::string& number, const std::string& owner = "张三", const std::string& landClass = "072") {
    return {"1001", "SOUTH", "1000", "300000", "1000", number, "1000", owner, "1000", landClass};
}
constexpr std::size_t kNumberLine = 6, kOwnerLine = 8, kClassLine = 10;  // in a drawing of one parcel

struct Checked {
    ParcelAttributeResult result;
    Lines out;  // the rewritten drawing, UTF-8 for readability
};

Checked Check(const Lines& drawing, const ParcelAttributeOptions& options = {}) {
    std::string text;
    for (const auto& line : drawing) text += EncodeText(line) + "\r\n";
    const DxfLineList lines(text, kParcelAttributeMaxLines);
    Checked c{CheckParcelAttributes(lines, options, TextEncoding::Cp936), {}};
    std::string out;
    WriteDxf(lines, c.result.edits, [&](std::string_view bytes) { out.append(bytes); });
    const DxfLineList written(DecodeText(out), 1000);
    for (std::size_t n = 1; n <= written.size(); ++n) c.out.emplace_back(written.At(n));
    return c;
}

struct NumberCase {
    const char* name;
    std::string number;
    ParcelAttributeOptions options;
    std::string expected;
    Lines errors;
};

ParcelAttributeOptions With(void (*change)(ParcelAttributeOptions&)) {
    ParcelAttributeOptions o;
    change(o);
    return o;
}

class ParcelNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(ParcelNumbers, AreCheckedAndCompleted) {
    const auto& c = GetParam();
    const Checked checked = Check(Parcel(c.number), c.options);
    EXPECT_EQ(checked.out[kNumberLine - 1], c.expected);
    EXPECT_EQ(checked.result.errors, c.errors);
    EXPECT_EQ(checked.result.parcels, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    ParcelAttributes, ParcelNumbers,
    testing::Values(NumberCase{"FiveCharactersGetThePrefix", "01003", {}, "513229201201JC01003", {}},
                    NumberCase{"ChangeGroup",
                               "01003",
                               With([](auto& o) {
                                   o.changeGroup = true;
                                   o.group = "02";
                               }),
                               "513229201201JC02003",
                               {}},
                    NumberCase{"CheckGroup",
                               "02003",
                               With([](auto& o) { o.checkGroup = true; }),
                               "513229201201JC02003",
                               {"1---组代码错---DXF文件行号：6"}},
                    NumberCase{"ChineseCharacterCountsAsOne", "村1003", {}, "513229201201JC村1003", {}},
                    NumberCase{"WrongTownship",
                               "513229202201JC01003",
                               With([](auto& o) { o.length = "19"; }),
                               "513229201201JC01003",
                               {"1---乡镇代码错---DXF文件行号：6"}},
                    NumberCase{"EveryWrongPartInOrder",
                               "999999888777XX55003",
                               With([](auto& o) {
                                   o.length = "19";
                                   o.checkGroup = true;
                                   o.changeGroup = true;
                               }),
                               "513229201201JC01003",
                               {"1---县级代码错---DXF文件行号：6", "2---乡镇代码错---DXF文件行号：6",
                                "3---村级代码错---DXF文件行号：6", "4---权属识别码错---DXF文件行号：6",
                                "5---组代码错---DXF文件行号：6"}},
                    NumberCase{"PrefixOnly",
                               "1201003",
                               With([](auto& o) {
                                   o.prefixOnly = true;
                                   o.length = "7";
                               }),
                               "513229201201JC01003",
                               {}},
                    NumberCase{"OtherLengthUnchanged", "1201003", {}, "1201003", {"1---宗地号长度错---DXF文件行号：6"}},
                    NumberCase{
                        "Missing", "", {}, "", {"1---无宗地号---DXF文件行号：6", "2---宗地号长度错---DXF文件行号：6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParcelAttributes, NormalisesLandClasses) {
    const std::pair<const char*, const char*> cases[] = {{"81", "081"}, {"94", "094"},  {"122", "122"}, {"011", "072"},
                                                         {"", "072"},   {"081", "081"}, {"088", "088"}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(Check(Parcel("01003", "李四", input)).out[kClassLine - 1], expected) << input;
}

TEST(ParcelAttributes, ReportsAMissingOwnerAtItsLine) {
    Lines drawing = Parcel("01001");
    const Lines second = Parcel("01002", "");
    drawing.insert(drawing.end(), second.begin(), second.end());
    const Checked checked = Check(drawing);
    EXPECT_EQ(checked.result.errors, Lines{"1---无权利人---DXF文件行号：" + std::to_string(10 + kOwnerLine)});
    EXPECT_EQ(checked.result.parcels, 2u);
}

// Extended data that ends before the owner or the land class: the lines where they would stand
// belong to the next entity (its handle, its layer) and are neither rewritten nor taken for an
// owner.
TEST(ParcelAttributes, AttributesMissingFromTheExtendedDataAreMissing) {
    const Lines next = {"  0", "LWPOLYLINE", "  5", "2F1", "100", "AcDbEntity", "  8", "JZD"};
    struct Case {
        const char* name;
        Lines entries;  // after the key
        Lines errors;
    };
    const std::vector<Case> cases = {
        {"NumberOnly", {"1000", "01001"}, {"1---无权利人---DXF文件行号：6"}},
        {"NoLandClass", {"1000", "01001", "1000", "张三"}, {}},
        {"NoLandClassAndAnotherApplication", {"1000", "01001", "1000", "张三", "1001", "ACAD"}, {}},
    };
    for (const Case& c : cases) {
        Lines drawing = {"1001", "SOUTH", "1000", "300000"};
        drawing.insert(drawing.end(), c.entries.begin(), c.entries.end());
        drawing.insert(drawing.end(), next.begin(), next.end());
        const Checked checked = Check(drawing);
        EXPECT_EQ(checked.result.errors, c.errors) << c.name;
        Lines expected = drawing;
        expected[kNumberLine - 1] = "513229201201JC01001";
        EXPECT_EQ(checked.out, expected) << c.name;
    }
}

TEST(ParcelAttributes, ClearsEveryMapSheetNumberAndNothingElse) {
    const Lines drawing = {"1000", "TUFU", "1000", "3401.20-512.30", "TUFU", "TUFU", "1000", "TUFU", "1000", "x"};
    const Checked checked = Check(drawing);
    // The sheet value "TUFU" at line 8 is cleared before it is reached, so it is not a key.
    EXPECT_EQ(checked.out, (Lines{"1000", "TUFU", "1000", "", "TUFU", "TUFU", "1000", "", "1000", "x"}));
    EXPECT_EQ(checked.result.Message(), "处理完毕！图形中共发现宗地 0 宗，请将修改后的DXF文件在CASS下打开检查！");
    EXPECT_TRUE(checked.result.errors.empty());
}

TEST(ParcelAttributes, TestsTheDrawingAsRead) {
    // The second parcel's key sits where the first parcel's land class is: the first parcel's
    // change of that line to 072 does not hide the second parcel.
    const Lines drawing = {"300000", "1000",  "01001", "1000", "王五", "1000", "300000",
                           "1000",   "01002", "1000",  "赵六", "1000", "122"};
    const Checked checked = Check(drawing);
    EXPECT_EQ(checked.result.parcels, 2u);
    EXPECT_EQ(checked.out[6], "072");
    EXPECT_EQ(checked.out[8], "513229201201JC01002");
}

TEST(ParcelAttributes, MessageNamesTheErrorFile) {
    const Checked checked = Check(Parcel("", ""));
    EXPECT_EQ(checked.result.Message("/data/错误记录.txt"),
              "处理完毕！图形中共发现宗地 1 宗，请将修改后的DXF文件在CASS下打开检查！\r\n发现错误 3 处，错误记录保存在"
              "“/data/错误记录.txt”中。");
}

TEST(ParcelAttributes, RefusesMoreErrorsThanItsCapacity) {
    std::string text;
    for (int i = 0; i < 3; ++i) text += "300000\r\n1000\r\n\r\n";
    EXPECT_THROW(CheckParcelAttributes(DxfLineList(text, 100), {}, TextEncoding::Cp936, 4), InputError);
    EXPECT_NO_THROW(CheckParcelAttributes(DxfLineList(text, 100), {}, TextEncoding::Cp936, 9));
}

}  // namespace
}  // namespace zelkano
