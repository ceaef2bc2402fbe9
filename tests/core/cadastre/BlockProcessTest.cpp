#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "CrLfLines.hpp"
#include "LiteralOracles.hpp"
#include "core/cadastre/BlockProcess.hpp"
#include "core/cadastre/ExchangeSort.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

std::vector<std::string> Decoded(const std::filesystem::path& file) {
    const LineList lines = ReadTextLines(file);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) out.emplace_back(lines[i]);
    return out;
}

const ReportFile* Report(const BlockResult& r, const std::string& name) {
    for (const auto& report : r.reports)
        if (report.name == name) return &report;
    return nullptr;
}

// The command's golden case, run through the core: the same inputs give the same files.
TEST(BlockProcess, WritesTheGoldenFilesOfTheCommandCase) {
    const std::filesystem::path dir =
        std::filesystem::path(ZELKANO_TEST_DATA) / "cli/cadastre/block-process/checks-and-reports";
    const LineList lab = ReadTextLines(dir / "in/blk.lab"), line = ReadTextLines(dir / "in/blk.line"),
                   boundary = ReadTextLines(dir / "in/outer.txt");
    const BlockResult r = BlockProcess({lab, line, boundary, "blk.lab", "blk.line", "outer.txt"}, {});
    EXPECT_EQ(r.xyLines, Decoded(dir / "expected/blk.xy"));
    EXPECT_EQ(r.linLines, Decoded(dir / "expected/blk.lin"));
    ASSERT_EQ(r.reports.size(), 4u);
    for (const auto& report : r.reports)
        EXPECT_EQ(report.lines, Decoded(dir / "expected/reports" / report.name)) << report.name;
    EXPECT_EQ(r.shortInformationLines, (std::vector<std::string>{" line文件宗地信息行出错!所在行号:6"}));
}

// n parcels of one vertex each at its own lab point, land class `landClass`.
std::vector<std::string> OneVertexParcels(int n, const std::string& landClass) {
    std::vector<std::string> line;
    for (int p = 1; p <= n; ++p) {
        line.push_back("1");
        line.push_back(",ZD,J01-02-" + std::to_string(p) + ",某某权利人名称," + landClass);
        line.push_back(std::to_string(p) + ",0");
    }
    return line;
}

std::vector<std::string> LabPoints(int n) {
    std::vector<std::string> lab;
    for (int p = 1; p <= n; ++p) lab.push_back(std::to_string(p) + "," + std::to_string(p) + ",0");
    return lab;
}

TEST(BlockProcess, UpToThirtyWrongClassesGoToTheMessageWindowMoreToAFile) {
    const LineList boundary;
    {
        const LineList lab = Lines(LabPoints(30)), line = Lines(OneVertexParcels(30, "011"));
        const BlockResult r = BlockProcess({lab, line, boundary, "a.lab", "a.line", "b.txt"}, {});
        ASSERT_EQ(r.messageWindowLines.size(), 33u);
        EXPECT_EQ(r.messageWindowLines[0], "-*-*-*-*-*-警告-*-*-*-*-*-");
        EXPECT_EQ(r.messageWindowLines[2], "    J01-02-1");
        EXPECT_EQ(r.messageWindowLines.back(), "请参照原宗地图修改lin文件中错误地类号和权利人名称!");
        EXPECT_FALSE(r.landClassNotice);
        EXPECT_EQ(Report(r, "地类号错误.txt"), nullptr);
    }
    {
        const LineList lab = Lines(LabPoints(31)), line = Lines(OneVertexParcels(31, "011"));
        const BlockResult r = BlockProcess({lab, line, boundary, "a.lab", "a.line", "b.txt"}, {});
        EXPECT_TRUE(r.messageWindowLines.empty());
        EXPECT_EQ(r.landClassNotice, "地类错误宗地超过30宗！信息已发送至文件‘地类号错误.txt’中，请检查！");
        const ReportFile* report = Report(r, "地类号错误.txt");
        ASSERT_NE(report, nullptr);
        ASSERT_EQ(report->lines.size(), 32u);
        EXPECT_EQ(report->lines[0], "请修改lin文件中以下宗地的地类号和权利人名称:");
        EXPECT_EQ(report->lines[31], "J01-02-31");
    }
}

TEST(BlockProcess, DealsVerticesByTheCountsWhenTheyDoNotMatch) {
    // The first count claims three vertices, but the file has two before the next parcel.
    const LineList lab = Lines({"1,0,0", "2,0,10", "3,0,20"}), boundary;
    const LineList line =
        Lines({"3", ",ZD,J01-02-1,甲乙丙丁戊己庚,221", "0,0", "0,10", "1", ",ZD,J01-02-2,甲乙丙丁戊己庚,221", "0,20"});
    const BlockResult r = BlockProcess({lab, line, boundary, "a.lab", "a.line", "b.txt"}, {});
    EXPECT_EQ(r.linLines,
              (std::vector<std::string>{"J01-02-1,221,3,1,2,3,甲乙丙丁戊己庚", "J01-02-2,221,1,,甲乙丙丁戊己庚"}));
    EXPECT_NE(r.message.find("警告： line文件匹配错误！"), std::string::npos);
}

struct Refusal {
    const char* what;
    std::vector<std::string> lab, line;
    std::string file;
    std::size_t lineNo;
};

class BlockRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(BlockRefusal, NamesFileAndLine) {
    const Refusal& c = GetParam();
    const LineList lab = Lines(c.lab), line = Lines(c.line), boundary;
    try {
        BlockProcess({lab, line, boundary, "a.lab", "a.line", "b.txt"}, {});
        FAIL() << c.what;
    } catch (const InputError& e) {
        EXPECT_EQ(e.File(), c.file) << c.what;
        EXPECT_EQ(e.Line(), c.lineNo) << c.what;
    }
}

std::vector<std::string> Coincident(int n) { return std::vector<std::string>(static_cast<std::size_t>(n), "7,1,1"); }

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockRefusal,
    testing::Values(
        Refusal{"empty lab file", {}, {"1", ",ZD,J01-02-1,甲乙丙丁戊己庚,221", "0,0"}, "a.lab", 0},
        Refusal{"sequence beyond 16 bits", {"1,0,0"}, {"1", ",ZD,J01-02-32768,甲乙丙丁戊己庚,221", "0,0"}, "a.line", 2},
        Refusal{"negative count", {"1,0,0"}, {"-1", ",ZD,J01-02-1,甲乙丙丁戊己庚,221"}, "a.line", 1},
        Refusal{"count beyond 16 bits", {"1,0,0"}, {"40000", ",ZD,J01-02-1,甲乙丙丁戊己庚,221"}, "a.line", 1},
        Refusal{"5001 parcels", {"1,0,0"}, OneVertexParcels(5001, "221"), "a.line", 5001 * 3 - 1},
        // 46 coincident points give 1035 pairs; the 1001st pairs sorted positions 38 and 40 (equal
        // point numbers keep their order), and the refusal names the lab line of the second.
        Refusal{"more than 1000 coincident pairs", Coincident(46), {}, "a.lab", 40}));

// The literal run of the checks that the fast run reproduces: the nested loops over points,
// vertices and boundary points, in their order.
struct LiteralBlock {
    std::vector<std::string> labDuplicates, repeated, isolated, linLines;
};

struct RandomBlock {
    std::vector<std::string> lab, line, boundary;
    LiteralBlock expected;
};

RandomBlock MakeRandomBlock(std::mt19937& random) {
    RandomBlock b;
    std::uniform_int_distribution<int> coord(0, 6), number(1, 40), count(1, 6), pick(0, 9);
    struct Point {
        double number, y, x;
    };
    std::vector<Point> points;
    for (int k = 0, n = std::uniform_int_distribution<int>(1, 40)(random); k < n; ++k)
        points.push_back({static_cast<double>(number(random)), static_cast<double>(coord(random)),
                          static_cast<double>(coord(random))});
    for (const auto& p : points)
        b.lab.push_back(GeneralText(p.number) + "," + GeneralText(p.y) + "," + GeneralText(p.x));

    // The literal run: sort, coincident pairs, vertex numbers, repeated numbers, isolated points.
    std::vector<double> keys;
    for (const auto& p : points) keys.push_back(p.number);
    std::vector<Point> sorted;
    for (std::size_t k : literal::ExchangeSortOrder(keys)) sorted.push_back(points[k]);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        for (std::size_t j = i + 1; j < sorted.size(); ++j)
            if (sorted[i].y == sorted[j].y && sorted[i].x == sorted[j].x)
                b.expected.labDuplicates.push_back(GeneralText(sorted[i].number) + "---" +
                                                   GeneralText(sorted[j].number) + "坐标重复,所在lab文件行：" +
                                                   std::to_string(i + 1) + "," + std::to_string(j + 1));

    struct Vertex {
        double y, x;
        std::string number;
    };
    struct Parcel {
        int sequence;
        std::vector<Vertex> vertices;
    };
    std::vector<Parcel> parcels;
    std::vector<Vertex> all;
    for (int p = 0, n = std::uniform_int_distribution<int>(1, 8)(random); p < n; ++p) {
        Parcel parcel{std::uniform_int_distribution<int>(1, 5)(random), {}};
        for (int v = 0, c = count(random); v < c; ++v) {
            Vertex vertex{static_cast<double>(coord(random)), static_cast<double>(coord(random)), ""};
            if (pick(random) == 0 && !parcel.vertices.empty()) vertex = parcel.vertices.front();  // a repeat
            for (const auto& pt : sorted)
                if (pt.x == vertex.x && pt.y == vertex.y) vertex.number = GeneralText(pt.number);
            parcel.vertices.push_back(vertex);
            all.push_back(vertex);
        }
        b.line.push_back(std::to_string(parcel.vertices.size()));
        b.line.push_back(",ZD,J01-02-" + std::to_string(parcel.sequence) + ",权利人名称甲乙丙,221");
        for (const auto& v : parcel.vertices) b.line.push_back(GeneralText(v.y) + "," + GeneralText(v.x));
        for (std::size_t t = 0; t < parcel.vertices.size(); ++t)
            for (std::size_t u = t + 1; u < parcel.vertices.size(); ++u)
                if (parcel.vertices[t].number == parcel.vertices[u].number)
                    b.expected.repeated.push_back("宗地J01-02-" + std::to_string(parcel.sequence) + "存在重复点号：" +
                                                  parcel.vertices[t].number + "，line文件位置坐标：" +
                                                  GeneralText(parcel.vertices[t].y) + "," +
                                                  GeneralText(parcel.vertices[t].x));
        parcels.push_back(parcel);
    }
    std::vector<std::pair<double, double>> boundary;
    for (int k = 0, n = std::uniform_int_distribution<int>(0, 6)(random); k < n; ++k) {
        boundary.emplace_back(coord(random), coord(random));
        b.boundary.push_back("B," + GeneralText(boundary.back().first) + "," + GeneralText(boundary.back().second));
    }
    for (std::size_t t = 0; t < all.size(); ++t) {
        int uses = 1;
        for (std::size_t u = 0; u < all.size(); ++u)
            if (u != t && all[u].x == all[t].x && all[u].y == all[t].y) ++uses;
        for (const auto& [y, x] : boundary)
            if (x == all[t].x && y == all[t].y) ++uses;
        if (uses < 2) b.expected.isolated.push_back(GeneralText(all[t].y) + "," + GeneralText(all[t].x));
    }
    std::vector<double> sequences;
    for (const auto& p : parcels) sequences.push_back(p.sequence);
    for (std::size_t k : literal::ExchangeSortOrder(sequences)) {
        std::string lin = "J01-02-" + std::to_string(parcels[k].sequence) + ",221," +
                          std::to_string(parcels[k].vertices.size()) + ",";
        for (const auto& v : parcels[k].vertices) lin += v.number + ",";
        b.expected.linLines.push_back(lin + "权利人名称甲乙丙");
    }
    return b;
}

TEST(BlockProcess, FindingsEqualTheLiteralLoopsOnRandomBlocks) {
    std::mt19937 random(4141);
    for (int round = 0; round < 300; ++round) {
        const RandomBlock b = MakeRandomBlock(random);
        const LineList lab = Lines(b.lab), line = Lines(b.line), boundary = Lines(b.boundary);
        const BlockResult r = BlockProcess({lab, line, boundary, "a.lab", "a.line", "b.txt"}, {1e9, 1e9});
        auto lines = [&](const char* name) {
            const ReportFile* report = Report(r, name);
            return report ? report->lines : std::vector<std::string>{};
        };
        ASSERT_EQ(lines("lab文件重复点.txt"), b.expected.labDuplicates) << round;
        ASSERT_EQ(lines("line文件重复点.txt"), b.expected.repeated) << round;
        std::vector<std::string> isolated = lines("街坊界址孤点坐标.txt");
        if (!isolated.empty()) isolated.erase(isolated.begin());  // its header
        ASSERT_EQ(isolated, b.expected.isolated) << round;
        ASSERT_EQ(r.linLines, b.expected.linLines) << round;
    }
}

}  // namespace
}  // namespace zelkano
