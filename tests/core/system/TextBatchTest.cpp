#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"
#include "core/system/TextBatch.hpp"

namespace zelkano {
namespace {

LineList Numbered(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text.append("L").append(std::to_string(i)).append("\r\n");
    return LineList(text);
}

std::vector<std::string> Names(std::initializer_list<int> numbers) {
    std::vector<std::string> lines;
    for (int i : numbers) lines.push_back(i ? std::string("L").append(std::to_string(i)) : std::string());
    return lines;
}

TEST(TextBatch, ExtractsLinesByPosition) {
    using K = LineSelection::Kind;
    struct Case {
        const char* what;
        int lines;
        LineSelection selection;
        std::vector<std::string> expected;
        const char* message;
    };
    const Case cases[] = {
        {"odd", 10, {K::Odd}, Names({1, 3, 5, 7, 9}), "奇数行成功提取完毕！"},
        {"even", 10, {K::Even}, Names({2, 4, 6, 8, 10}), "偶数行成功提取完毕！"},
        {"odd of one line", 1, {K::Odd}, Names({1}), "奇数行成功提取完毕！"},
        {"even of one line", 1, {K::Even}, {}, "偶数行成功提取完毕！"},
        {"start 2 gap 2", 10, {K::Interval, 2, 2}, Names({2, 5, 8}), "自定义提取完毕!"},
        {"start 1 gap 1 is odd", 10, {K::Interval, 1, 1}, Names({1, 3, 5, 7, 9}), "自定义提取完毕!"},
        {"gap 0 takes every line from start", 4, {K::Interval, 3, 0}, Names({3, 4}), "自定义提取完毕!"},
        {"start past the end", 4, {K::Interval, 9, 0}, {}, "自定义提取完毕!"},
        {"range past the end gives empty lines",
         10,
         {K::Range, 1, 1, 8, 12},
         Names({8, 9, 10, 0, 0}),
         "自定义提取完毕!"},
        {"range from after to", 10, {K::Range, 1, 1, 5, 4}, {}, "自定义提取完毕!"},
    };
    for (const Case& c : cases) {
        const ToolResult r = ExtractLines(Numbered(c.lines), c.selection, "a.txt");
        EXPECT_EQ(r.lines, c.expected) << c.what;
        EXPECT_EQ(r.message, c.message) << c.what;
    }
}

TEST(TextBatch, FirstLinesAreKeptAndTheRestOnlyCounted) {
    TempFolder folder;
    const auto write = [&](const std::string& bytes) {
        std::ofstream(folder.Path() / "a.txt", std::ios::binary) << bytes;
        return folder.Path() / "a.txt";
    };
    struct Case {
        std::string bytes;
        std::size_t maxLines, kept, left;
    };
    // The long line puts its CR last in the first block read (4 MiB), its LF first in the next.
    const std::string longLine((std::size_t{1} << 22) - 1, 'a');
    const Case cases[] = {
        {"x\ry\n\nz", 1, 1, 3},  {"x\ry\n\nz", 9, 4, 0}, {"x\r\ny\r\n", 1, 1, 1},
        {"x\r\ny\r\n", 2, 2, 0}, {"", 3, 0, 0},          {longLine + "\r\nb\r\nc", 1, 1, 2},
    };
    for (const Case& c : cases) {
        const FirstLines read = ReadFirstLines(write(c.bytes), TextEncoding::Cp936, c.maxLines);
        EXPECT_EQ(read.lines.size(), c.kept) << c.bytes.size();
        EXPECT_EQ(read.linesLeft, c.left) << c.bytes.size();
    }
    // Only what is kept is decoded: bytes that are not text past the cut are counted, not refused.
    EXPECT_EQ(ReadFirstLines(write("ok\r\n\x81\r\n"), TextEncoding::Cp936, 1).linesLeft, 1u);
    EXPECT_THROW(ReadFirstLines(write("\x81\r\n"), TextEncoding::Cp936, 1), InputError);
    EXPECT_THROW(ReadFirstLines(folder.Path() / "none.txt", TextEncoding::Cp936, 1), InputError);
}

TEST(TextBatch, RefusesSelectionsThatSelectNothingSensible) {
    using K = LineSelection::Kind;
    const LineSelection bad[] = {
        {K::Interval, 0, 1}, {K::Interval, 1, -1}, {K::Range, 1, 1, 0, 5}, {K::Range, 1, 1, 1, 1000000 + 1}};
    for (const LineSelection& s : bad) EXPECT_THROW(ExtractLines(Numbered(3), s, "a.txt"), InputError);
    EXPECT_NO_THROW(ExtractLines(Numbered(3), {K::Range, 1, 1, 1, 1000000}, "a.txt"));
    // Lines the caller left unread are named in the one warning, and flagged.
    const ToolResult cut = ExtractLines(Numbered(3), {K::Odd}, "a.txt", 5);
    EXPECT_TRUE(cut.inputLeftUnread);
    ASSERT_EQ(cut.warnings.size(), 1u);
    EXPECT_NE(cut.warnings[0].find("其后 5 行未读入"), std::string::npos) << cut.warnings[0];
    EXPECT_EQ(WholeLineNumber(2.5, "x"), 3);
    EXPECT_THROW(WholeLineNumber(1e300, "x"), InputError);
}

TEST(TextBatch, ReplacesOneCharacterAndWholeLines) {
    const LineList lines(std::string("1,2,3\r\n甲,乙\r\n,\r\n"));
    EXPECT_EQ(ReplaceCharacter(lines, ",", ";", "a").lines, (std::vector<std::string>{"1;2;3", "甲;乙", ";"}));
    EXPECT_EQ(ReplaceCharacter(lines, ",", "", "a").lines, (std::vector<std::string>{"123", "甲乙", ""}));
    EXPECT_EQ(ReplaceCharacter(lines, "乙", "丙丁", "a").lines[1], "甲,丙丁");
    for (const char* from : {"", ",,", "\n"}) EXPECT_THROW(ReplaceCharacter(lines, from, ";", "a"), InputError) << from;

    const LineList text(std::string("JD1\r\nJD1 \r\nJD1\r\njd1\r\n"));
    const ToolResult r = ReplaceWholeLines(text, "JD1", "交点1", "a");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"交点1", "JD1 ", "交点1", "jd1"}));
    EXPECT_EQ(r.message, "替换完毕！共替换 2 行，请检查！");
}

TEST(TextBatch, PairTableReadsItemsLikeTheDataFileAndLaterPairsWin) {
    const PairTable table = PairTable::Parse(
        "国,國\r\n \"东\" , \"東\"\r\n\r\n后,後\r\n后,后\r\n发,發,发,髮\r\n\"，\",\",\"\r\n", "FJZH.txt");
    EXPECT_EQ(table.size(), 7u);
    EXPECT_EQ(table.ToSimplified("國東後發髮,ab"), "国东后发发，ab");
    EXPECT_EQ(table.ToTraditional("国东后发，"), "國東後發,");

    const std::pair<const char*, std::size_t> broken[] = {
        {"", 0},
        {"\r\n\r\n", 0},
        {"国\r\n", 1},
        {"国,國,东\r\n", 1},
        {"国国,國\r\n", 1},
        {"\"国,國\r\n", 1},
        {"国,國\r\n东,\"東\"x\r\n", 2},
    };
    for (const auto& [text, line] : broken) {
        try {
            PairTable::Parse(text, "FJZH.txt");
            ADD_FAILURE() << text;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), line) << text;
        }
    }
    std::string tooMany;
    for (std::size_t i = 0; i <= kPairTableCapacity; ++i) tooMany += "国,國\r\n";
    EXPECT_THROW(PairTable::Parse(tooMany, "FJZH.txt"), InputError);
}

TEST(TextBatch, ShippedPairTableConvertsCommonCharacters) {
    const PairTable table = PairTable::Parse(DecodeText(ReadFileBytes(ZELKANO_FJZH)), "FJZH.txt");
    EXPECT_LE(table.size(), kPairTableCapacity);
    EXPECT_EQ(table.ToSimplified("測量點位與權屬單位 JD12"), "测量点位与权属单位 JD12");
    const ToolResult r = ConvertLines(LineList(std::string("國土\r\n")), table, false, "a");
    EXPECT_EQ(table.ToTraditional("国土"), "國土");
    EXPECT_EQ(r.message, "转换完毕！");
}

TEST(TextBatch, VillageNamesNotInTheStandardListAreReportedInOrderEachTime) {
    const LineList names(std::string("东村一组\r\n西村 \r\n东村一组\r\n北村\r\n北村\r\n"));
    const LineList standard(std::string("东村一组\r\n西村\r\n"));
    const ToolResult r = CheckVillageNames(names, standard, "a", "b");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"西村 ", "北村", "北村"}));
    EXPECT_EQ(r.message, "处理完毕！共查出错误权属单位名 3 个，请检查提取文件！");
}

TEST(TextBatch, SheetFieldsAreTakenBetweenTheTwoLabels) {
    const std::vector<NamedText> forms = {
        {"J50G012034-0001.txt", "地籍调查表\r\n图    号 50.25-36.75  调查表号 001\r\n"},
        {"短名.txt", "图    号 甲乙  调查表号"},
        {"no-label.txt", "调查表号 002"},
    };
    const ToolResult r = ExtractSheetFields(forms);
    ASSERT_EQ(r.reports.size(), 1u);
    EXPECT_EQ(r.reports[0].name, "tuhao.TXT");
    EXPECT_EQ(r.reports[0].lines,
              (std::vector<std::string>{"J50G012034-0001.txt 50.25-36.75", "短名.txt 甲乙", "no-label.txt"}));
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("no-label.txt"), std::string::npos);
    EXPECT_EQ(r.message, "共处理文件 3 个，请检查处理后的结果。");
}

TEST(TextBatch, SheetFieldFilesAreTheVisibleTextFilesInNameOrder) {
    TempFolder folder;
    for (const char* name : {"b.TXT", "a.txt", "乙.txt", ".hidden.txt", "c.dat", "txt"})
        std::ofstream(folder.Path() / name) << "x";
    std::filesystem::create_directory(folder.Path() / "d.txt");
    std::vector<std::string> names;
    for (const auto& p : SheetFieldFiles(folder.Path())) names.push_back(p.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.TXT", "乙.txt"}));
    EXPECT_THROW(SheetFieldFiles(folder.Path() / "missing"), InputError);
}

}  // namespace
}  // namespace zelkano
