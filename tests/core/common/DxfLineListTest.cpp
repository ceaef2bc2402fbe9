#include <gtest/gtest.h>

#include "core/common/DxfLineList.hpp"

namespace zelkano {
namespace {

std::vector<std::string> LinesOf(const DxfLineList& list) {
    std::vector<std::string> lines;
    for (std::size_t n = 1; n <= list.size(); ++n) lines.emplace_back(list.At(n));
    return lines;
}

std::string Rewrite(const DxfLineList& list, const std::vector<DxfLineEdit>& edits) {
    std::string out;
    WriteDxf(list, edits, [&](std::string_view bytes) { out.append(bytes); });
    return out;
}

TEST(DxfLineList, NumbersLinesFromOneWhateverTheirEnds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(LinesOf(DxfLineList("  0\r\nLINE\r\n", 100)), (V{"  0", "LINE"}));
    EXPECT_EQ(LinesOf(DxfLineList("a\nb", 100)), (V{"a", "b"}));
    EXPECT_EQ(LinesOf(DxfLineList("a\rb\r", 100)), (V{"a", "b"}));
    EXPECT_EQ(LinesOf(DxfLineList("a\r\n\r\n\nb\r", 100)), (V{"a", "", "", "b"}));
    EXPECT_EQ(LinesOf(DxfLineList("", 100)), V{});
    // Line ends of every kind mixed, the remembered LF passed by lone CRs on both sides of it.
    EXPECT_EQ(LinesOf(DxfLineList("a\rb\rc\nd\re\r\nf\rg", 100)), (V{"a", "b", "c", "d", "e", "f", "g"}));

    const DxfLineList list(" 10\r\n  1234.5\r\n", 100);
    EXPECT_EQ(list.At(0), "");
    EXPECT_EQ(list.At(3), "");  // past the end: an empty line
    EXPECT_TRUE(list.Is(1, " 10"));
    EXPECT_FALSE(list.Is(1, "10"));  // whole lines only, blanks included
}

TEST(DxfLineList, StopsAtItsCapacityAndCountsTheRest) {
    const DxfLineList list("a\r\nb\r\nc\nd", 2);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list.UnreadLines(), 2u);
    EXPECT_EQ(list.At(3), "");
}

TEST(DxfLineList, RewritesChangedLinesAndKeepsEveryOtherByte) {
    // Bytes that are not valid code page 936 (0x81 0x20, a lone 0xFF) stay as they are; only the
    // line ends of the LF and lone-CR lines and of the unterminated last line become CR LF.
    const std::string input = "DLDM\r\n1000\r\n114\r\n\x81\x20\xFF\r\nlf\nlone\r\xB5\xE3\r\nlast";
    const DxfLineList list(input, 100);
    EXPECT_EQ(Rewrite(list, {}), "DLDM\r\n1000\r\n114\r\n\x81\x20\xFF\r\nlf\r\nlone\r\n\xB5\xE3\r\nlast\r\n");
    EXPECT_EQ(Rewrite(list, {{3, "013"}, {8, ""}, {99, "ignored"}}),
              "DLDM\r\n1000\r\n013\r\n\x81\x20\xFF\r\nlf\r\nlone\r\n\xB5\xE3\r\n\r\n");
    // Lines beyond the capacity are not examined but still written.
    EXPECT_EQ(Rewrite(DxfLineList(input, 2), {{2, "X"}}),
              "DLDM\r\nX\r\n114\r\n\x81\x20\xFF\r\nlf\r\nlone\r\n\xB5\xE3\r\nlast\r\n");
}

TEST(DxfLineList, CountsCharactersOfFileTextAsTheSurveyorSeesThem) {
    const auto gbk = TextEncoding::Cp936;
    const std::string number =
        "\xB4\xE5"
        "12";  // 村12 in code page 936
    EXPECT_EQ(FileCharCount(number, gbk), 3u);
    EXPECT_EQ(FileCharRight(number, 2, gbk), "12");
    EXPECT_EQ(FileCharLeft(number, 1, gbk), "\xB4\xE5");
    EXPECT_EQ(FileCharMid(number, 2, 5, gbk), "12");
    // A lead byte without a valid trail byte is a character of its own, as the decoder sees it.
    EXPECT_EQ(FileCharCount("\x81\x7F"
                            "a",
                            gbk),
              3u);
    EXPECT_EQ(FileCharCount("村12", TextEncoding::Utf8), 3u);
    EXPECT_EQ(FileCharRight("村12", 3, TextEncoding::Utf8), "村12");
}

}  // namespace
}  // namespace zelkano
