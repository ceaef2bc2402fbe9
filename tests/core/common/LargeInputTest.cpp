// The paths that only large inputs take: files mapped instead of read, and tools that cut a file
// into chunks for both cores. Each is compared with the path that small inputs take.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "TempFolder.hpp"
#include "core/cadastre/DuplicatePoints.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/LineList.hpp"
#include "core/common/TextFile.hpp"
#include "core/convert/TopconToDat.hpp"
#include "core/geodesy/Gauss.hpp"

namespace zelkano {
namespace {

std::string Joined(const std::vector<std::string>& lines, std::size_t begin, std::size_t end) {
    std::string text;
    for (std::size_t i = begin; i < end; ++i) text += lines[i] + "\r\n";
    return text;
}

// The result of a tool on the whole text, and the concatenated results on pieces small enough to
// be worked on one thread.
template <class Tool>
void ExpectSameAsInPieces(const std::vector<std::string>& lines, std::size_t piece, Tool tool) {
    const ToolResult whole = tool(LineList(Joined(lines, 0, lines.size())));
    std::vector<std::string> pieces;
    for (std::size_t begin = 0; begin < lines.size(); begin += piece) {
        const ToolResult part = tool(LineList(Joined(lines, begin, std::min(begin + piece, lines.size()))));
        pieces.insert(pieces.end(), part.lines.begin(), part.lines.end());
    }
    ASSERT_EQ(whole.lines.size(), pieces.size());
    EXPECT_TRUE(whole.lines == pieces);
}

// The line of the error a tool reports on the lines.
template <class Tool>
std::size_t ErrorLine(const std::vector<std::string>& lines, Tool tool) {
    try {
        tool(LineList(Joined(lines, 0, lines.size())));
    } catch (const InputError& e) {
        return e.Line();
    }
    return 0;
}

TEST(InputBytes, MappedBytesEqualReadBytes) {
    TempFolder folder;
    std::mt19937 random(18);
    // Sizes around the page boundary (a file that fills its last page is read, not mapped), empty,
    // and large.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096},
                                   std::size_t{4097}, std::size_t{8192}, std::size_t{3} << 20}) {
        std::string bytes(size, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        const auto path = folder.Path() / ("f" + std::to_string(size));
        std::ofstream(path, std::ios::binary) << bytes;
        const InputBytes mapped = InputBytes::OfFile(path);
        EXPECT_EQ(mapped.View(), ReadFileBytes(path)) << size;
        EXPECT_EQ(mapped.View().data()[size], '\0') << size;
        InputBytes moved = InputBytes::OfFile(path);
        InputBytes target(std::string("old"));
        target = std::move(moved);
        EXPECT_EQ(target.View(), bytes) << size;
    }
    EXPECT_THROW(InputBytes::OfFile(folder.Path() / "missing"), InputError);
    EXPECT_THROW(InputBytes::OfFile(folder.Path()), InputError);
    const auto large = folder.Path() / "f" += std::to_string(std::size_t{3} << 20);
    EXPECT_THROW(InputBytes::OfFile(large, 1 << 20), InputError);
}

TEST(InputBytes, DecodedLikeReadText) {
    TempFolder folder;
    const auto ascii = folder.Path() / "a.txt", gbk = folder.Path() / "g.txt", bad = folder.Path() / "b.txt";
    std::ofstream(ascii, std::ios::binary) << "P1,1,2\r\nP2,3,4\r\n";
    std::ofstream(gbk, std::ios::binary) << "\xB5\xE3,1\r\n";
    std::ofstream(bad, std::ios::binary) << std::string("P1\r\nP\0", 6);
    for (const auto& path : {ascii, gbk})
        EXPECT_EQ(DecodeInputBytes(InputBytes::OfFile(path), TextEncoding::Cp936, "x").View(),
                  DecodeInputText(ReadFileBytes(path), TextEncoding::Cp936, "x"));
    try {
        DecodeInputBytes(InputBytes::OfFile(bad), TextEncoding::Cp936, "x");
        ADD_FAILURE() << "a NUL byte passed";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 2u);
    }
}

TEST(LargeInput, GaussFileInChunksAsLineByLine) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> degrees(20, 49), minutes(0, 59), seconds(0, 599999);
    std::vector<std::string> lines;
    for (int i = 0; i < 250000; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "P%d,%d.%02d%06d,%d.%02d%06d", i, degrees(random), minutes(random),
                      seconds(random), 114 + i % 6, minutes(random), seconds(random));
        lines.push_back(i % 100000 == 77777 ? std::string() : std::string(text));
    }
    auto gauss = [](const LineList& input) { return GaussFile(input, GaussFileOptions{}, "p.txt"); };
    ExpectSameAsInPieces(lines, 50000, gauss);
    const ToolResult whole = gauss(LineList(Joined(lines, 0, lines.size())));
    ASSERT_EQ(whole.warnings.size(), 1u);
    EXPECT_EQ(whole.warnings[0], "跳过空行 2 行（第一处在第 77778 行）");
    // Bad lines in both halves: the first in the file is reported.
    lines[230000] = "P,x";
    EXPECT_EQ(ErrorLine(lines, gauss), 230001u);
    lines[1500] = "P,1";
    EXPECT_EQ(ErrorLine(lines, gauss), 1501u);
}

TEST(LargeInput, TopconToDatInChunksAsLineByLine) {
    std::mt19937 random(9);
    std::uniform_int_distribution<int> coordinate(0, 99999999);
    std::vector<std::string> lines;
    for (int i = 1; i <= 150000; ++i) {
        lines.push_back("DX      " + std::to_string(i) + ",0");
        lines.push_back("XYZ     " + std::to_string(coordinate(random)) + ".5," + std::to_string(coordinate(random)) +
                        ",1" + std::to_string(i % 1000));
        if (i % 40000 == 0) {  // an observation without coordinates, and a note
            lines.push_back("SS      X,0");
            lines.push_back("CO      note");
        }
    }
    auto keep = [](const LineList& input) { return TopconToDat(input, TopconOptions{}, "t.txt"); };
    ExpectSameAsInPieces(lines, 50000, keep);
    // The points are named 1, 2, 3 … in the file, so numbering them anew gives the same lines.
    auto numbered = [](const LineList& input) {
        return TopconToDat(input, TopconOptions{.keepNames = false, .keepCodes = true}, "t.txt");
    };
    const LineList all(Joined(lines, 0, lines.size()));
    const ToolResult kept = keep(all);
    EXPECT_TRUE(numbered(all).lines == kept.lines);
    ASSERT_EQ(kept.warnings.size(), 1u);
    EXPECT_NE(kept.warnings[0].find("另有 3 个碎部点"), std::string::npos);
    lines[290001] = "XYZ     1,2";
    EXPECT_EQ(ErrorLine(lines, keep), 290002u);
    lines[3] = "XYZ     x";
    EXPECT_EQ(ErrorLine(lines, keep), 4u);
}

TEST(LargeInput, DatDedupeNamesFirstBadCoordinate) {
    std::vector<std::string> lines;
    for (int i = 0; i < 250000; ++i)
        lines.push_back(std::to_string(i) + ",," + std::to_string(i) + ".5," + std::to_string(i % 977) + ",1");
    auto dedupe = [](const LineList& input) { return DatDedupe(input.Buffer(), "d.dat", 50); };
    EXPECT_EQ(dedupe(LineList(Joined(lines, 0, lines.size()))).lines.size(), lines.size());
    lines[200000] = "200000,,y,1,1";
    EXPECT_EQ(ErrorLine(lines, dedupe), 200001u);
    lines[1000] = "1000,,1,x,1";
    EXPECT_EQ(ErrorLine(lines, dedupe), 1001u);
}

}  // namespace
}  // namespace zelkano
