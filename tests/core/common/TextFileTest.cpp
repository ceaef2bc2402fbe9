#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "core/common/CharPos.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/LineList.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

std::vector<std::string> LinesOf(const LineList& list) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.size(); ++i) lines.emplace_back(list[i]);
    return lines;
}

TEST(LineList, AcceptsEveryLineEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(LinesOf(LineList("a\r\nb\r\n")), (V{"a", "b"}));
    EXPECT_EQ(LinesOf(LineList("a\nb")), (V{"a", "b"}));
    EXPECT_EQ(LinesOf(LineList("a\rb\r")), (V{"a", "b"}));
    EXPECT_EQ(LinesOf(LineList("a\r\n\r\nb")), (V{"a", "", "b"}));
    EXPECT_EQ(LinesOf(LineList("a\n\rb")), (V{"a", "", "b"}));  // LF then a lone CR: two ends
    EXPECT_EQ(LinesOf(LineList("a\rb\r\nc\nd\re\rf\n")), (V{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(LinesOf(LineList("")), V{});
    EXPECT_EQ(LinesOf(LineList("\r\n")), V{""});
    EXPECT_EQ(LineList("x").At(5), "");
}

TEST(Encoding, RoundTripsCodePage936) {
    const std::string gbk = "\xB5\xE3\xBA\xC5,A1";  // 点号,A1
    EXPECT_EQ(DecodeText(gbk), "点号,A1");
    EXPECT_EQ(EncodeText("点号,A1"), gbk);
    // A trail byte equal to '\\' (0x5C) stays inside its character.
    EXPECT_EQ(DecodeText("\xD5\x5C"), "誠");
    EXPECT_EQ(DecodeText("\x81\x7F"
                         "b"),
              "\xEF\xBF\xBD\x7F"
              "b");  // an invalid pair → U+FFFD
    EXPECT_EQ(DecodeText("abc", TextEncoding::Utf8), "abc");
}

TEST(Encoding, NamesTheCharacterThatCannotBeWritten) {
    try {
        EncodeText("点A😀", TextEncoding::Cp936, "out.dat");
        FAIL() << "expected a refusal";
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("😀"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("out.dat"), std::string::npos);
    }
}

TEST(CharPos, CountsAChineseCharacterAsOne) {
    EXPECT_EQ(CharCount("宗地513229"), 8u);
    EXPECT_EQ(CharMid("宗地513229", 2, 3), "地51");
    EXPECT_EQ(CharMid("宗地513229", 9, 3), "");
    EXPECT_EQ(CharLeft("宗地5", 2), "宗地");
    EXPECT_EQ(CharRight("村民小组", 2), "小组");
    EXPECT_EQ(CharRight("组", 4), "组");
    // A stray continuation byte at the start is one character for every helper alike.
    EXPECT_EQ(CharCount("\x80宗地"), 3u);
    EXPECT_EQ(CharMid("\x80宗地", 2, 1), "宗");
    EXPECT_EQ(CharRight("\x80宗地", 2), "宗地");
}

TEST(OutputFile, ReplacesTheTargetOnlyOnCommit) {
    TempFolder folder;
    const auto target = folder.Path() / "out.dat";
    std::ofstream(target) << "old";
    {
        TextFileWriter writer(target, TextEncoding::Cp936);
        writer.WriteLine("点1");
        EXPECT_EQ(ReadFileBytes(target), "old");  // nothing visible before the commit
        writer.Commit();
    }
    EXPECT_EQ(ReadFileBytes(target),
              "\xB5\xE3"
              "1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(OutputFile, LeavesNoTraceWhenTheOperationFails) {
    TempFolder folder;
    const auto target = folder.Path() / "out.dat";
    std::ofstream(target) << "old";
    EXPECT_THROW(
        {
            TextFileWriter writer(target, TextEncoding::Cp936);
            writer.WriteLine("1,,2,3,");
            writer.WriteLine("😀");
            writer.Commit();
        },
        InputError);
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(OutputFile, AppendsAfterTheOldContent) {
    TempFolder folder;
    const auto target = folder.Path() / "pa.txt";
    WriteTextLines(target, {"a"}, TextEncoding::Cp936, WriteMode::Append);  // missing: created
    WriteTextLines(target, {"b"}, TextEncoding::Cp936, WriteMode::Append);
    EXPECT_EQ(ReadFileBytes(target), "a\r\nb\r\n");
}

TEST(TextFile, RefusesMissingFilesAndFolders) {
    TempFolder folder;
    EXPECT_THROW(ReadFileBytes(folder.Path() / "missing.dat"), InputError);
    EXPECT_THROW(ReadFileBytes(folder.Path()), InputError);
    EXPECT_THROW(ReadFileBytes(""), InputError);
    EXPECT_THROW(OutputFile(folder.Path() / "no" / "such" / "folder.dat"), InputError);
}

}  // namespace
}  // namespace zelkano
