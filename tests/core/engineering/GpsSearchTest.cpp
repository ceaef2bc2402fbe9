#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/engineering/GpsSearch.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

// The report fixtures of tests/data/engineering/gps (written by make_reports.py there).
LineList Report(const char* name) {
    std::ifstream in(std::filesystem::path(ZELKANO_TEST_DATA) / "engineering/gps" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return LineList(DecodeInputText(bytes.str(), TextEncoding::Cp936, name));
}

struct ReportCase {
    const char* report;
    std::function<ToolResult(const LineList&)> search;
    Lines lines;
    const char* message;
};

TEST(GpsSearch, FindsTheCheckItemsOfEachReport) {
    const ReportCase cases[] = {
        {"south.txt",
         [](const LineList& r) { return SouthLoops(r, "south.txt"); },
         {"P001-P002-P003,2345.678,3,0.012,-0.005,0.007", "P002-P003-P004-P005,1876.5,4,-0.003,0.01,-0.01"},
         "转换完毕！共处理环 2 个，请检查转换后的文件！"},
        // An odd last baseline is paired with an empty line.
        {"south.txt",
         [](const LineList& r) { return SouthRepeated(r, "south.txt"); },
         {"P001-P002.0561    ,-1523.4567,2345.1234,12.3456,2796.8801,P001-P002.0562    ,-1523.4581,2345.1207,12.3512,"
          "2796.8785",
          "P003-P004.0561    ,845.0021,-332.1,-2.0045,908.1546,,0,0,0,0"},
         "转换完毕！共处理重复基线 2 条，请检查转换后的文件！"},
        // Both directions of a station pair, and three baselines of one pair give three pairs.
        {"topcon.rep",
         [](const LineList& r) { return TopconRepeated(r, "topcon.rep"); },
         {"P001-P002,0561A,-1523.4567,2345.1234,12.3456,2796.8801,0562B,1523.4581,-2345.1207,-12.3512,2796.8785",
          "P001-P002,0561A,-1523.4567,2345.1234,12.3456,2796.8801,0563C,-1523.4549,2345.1251,12.3398,2796.8812",
          "P002-P001,0562B,1523.4581,-2345.1207,-12.3512,2796.8785,0563C,-1523.4549,2345.1251,12.3398,2796.8812"},
         "转换完毕！共转换重复基线 3 条，请检查转换后的文件！"},
        // Stations named twice keep their last place.
        {"hitarget.isd",
         [](const LineList& r) { return HiTargetLoops(r, HiTargetLoopKind::Synchronous, "hitarget.isd"); },
         {"P003-P001-P002,3.2,3,12.3,-4.5,7.1"},
         "转换完毕！共转换同步环 1 个，请检查转换后的文件！"},
        {"hitarget.isd",
         [](const LineList& r) { return HiTargetLoops(r, HiTargetLoopKind::Asynchronous, "hitarget.isd"); },
         {"P005-P002-P004-P003,5.1,4,-2.5,9.5,-10.5"},
         "转换完毕！共转换异步环 1 个，请检查转换后的文件！"},
        // A group of three: the third baseline is compared with the second.
        {"hitarget.isc",
         [](const LineList& r) { return HiTargetRepeated(r, "hitarget.isc"); },
         {"P001-P002.0563,2796.8812,-1523.4549,2345.1251,12.3398,P001-P002.0562,2796.8785,-1523.4581,2345.1207,12.3512",
          "P001-P002.0561,2796.8801,-1523.4567,2345.1234,12.3456,P001-P002.0562,2796.8785,-1523.4581,2345.1207,12.3512",
          "P003-P004.0562,908.1561,845.0033,-332.1012,-2.0051,P003-P004.0561,908.1546,845.0021,-332.1,-2.0045"},
         "转换完毕！共转换重复基线 2 条，请检查转换后的文件！"},
        {"hitarget-free.txt",
         [](const LineList& r) { return HiTargetFreeNetwork(r, "hitarget-free.txt"); },
         {"P001→P002     ,2796.8795,0.0012,-0.0008,0.0021,    0.9ppm",
          "P002→P003     ,908.1549,-0.0004,0.0015,-0.0002,    1.7ppm"},
         "转换完毕！共转换自由网基线 2 条，请检查转换后的文件！"},
        // Nothing of the kind in the report: an empty table and 0.
        {"topcon.rep",
         [](const LineList& r) { return HiTargetFreeNetwork(r, "topcon.rep"); },
         {},
         "转换完毕！共转换自由网基线 0 条，请检查转换后的文件！"},
    };
    for (const ReportCase& c : cases) {
        const ToolResult r = c.search(Report(c.report));
        EXPECT_EQ(r.lines, c.lines) << c.report;
        EXPECT_EQ(r.message, c.message) << c.report;
    }
}

// Labels of one session make a synchronous loop; a label line that no loop claims (the project
// path in the header) is not written.
TEST(GpsSearch, TopconLoopsAreSortedBySessionLabels) {
    const TopconLoopsResult r = TopconLoops(Report("topcon.txt"), "topcon.txt");
    EXPECT_EQ(r.lines, (Lines{"P001-P002-P003,2345.67,3,0561,0.0123,-0.0045,0.0071",
                              "P003-P005,908.15,2,0562,0.0008,-0.0011,0.0004"}));
    EXPECT_EQ(r.asyncLines, Lines{"P002-P003-P004,1876.54,3,0561、0562、0562,-0.0025,0.0095,-0.0105"});
    EXPECT_EQ(r.message, "转换完毕！共转换同步环 2 个，异步环 1 个，请检查转换后的文件！");
}

TEST(GpsSearch, RefusesReportsThatWouldMisplaceFields) {
    struct Case {
        std::function<void(const LineList&)> search;
        const char* report;
        std::size_t line;
        const char* says;
    };
    const Case cases[] = {
        {[](const LineList& r) { SouthLoops(r, "r.txt"); }, "    1    12.5 m\r\n  环中的点:P001 P002 \r\n", 1,
         "不是数字"},
        {[](const LineList& r) { TopconLoops(r, "r.txt"); },
         " P001 - P002 - P003\r\n         环长 =100.5\r\n\r\n\r\n  0561\\P0010561.tps0561\\P002\r\n", 5,
         "只有 2 个标签"},
        {[](const LineList& r) { HiTargetLoops(r, HiTargetLoopKind::Synchronous, "r.txt"); },
         "  P001-P002\r\n  -----\r\n 同步环( 3)\r\n", 3, "上方只有 2 行"},
        {[](const LineList& r) { HiTargetRepeated(r, "r.txt"); }, "\r\n  P001-P002.0561\r\n  ----\r\n 重复边( 1)\r\n",
         4, "应为 2 到 99 的整数"},
    };
    for (const Case& c : cases) {
        try {
            c.search(LineList(c.report));
            ADD_FAILURE() << c.report;
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), "r.txt");
            EXPECT_EQ(e.Line(), c.line) << e.Message();
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
}

// A station name of the random reports.
std::string Station(int n) {
    std::string name = "Q";
    name += std::to_string(100 + n);
    return name;
}

// The search as the loop "for each d, for each later e" states it: the oracle of the hashed one.
std::vector<std::pair<std::size_t, std::size_t>> LiteralPairs(const std::vector<BaselineEnds>& b) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t d = 0; d < b.size(); ++d)
        for (std::size_t e = d + 1; e < b.size(); ++e)
            if ((b[d].from == b[e].from && b[d].to == b[e].to) || (b[d].from == b[e].to && b[d].to == b[e].from))
                pairs.emplace_back(d, e);
    return pairs;
}

TEST(GpsSearch, HashedRepeatedBaselineSearchEqualsTheLiteralLoop) {
    std::mt19937 random(12);
    for (int round = 0; round < 200; ++round) {
        // Few stations, so that repeats, reversed repeats and baselines from a station to itself
        // are frequent.
        const int stations = 2 + round % 9;
        std::uniform_int_distribution<int> station(0, stations - 1), count(0, 60);
        std::vector<BaselineEnds> baselines(static_cast<std::size_t>(count(random)));
        for (BaselineEnds& b : baselines) b = {Station(station(random)), Station(station(random))};
        ASSERT_EQ(RepeatedBaselinePairs(baselines), LiteralPairs(baselines)) << "round " << round;
    }
}

// The whole command path on a random report: every written line is the pair that the literal
// loop finds, in its order.
TEST(GpsSearch, TopconRepeatedWritesThePairsOfTheLiteralLoop) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> station(0, 5);
    std::string text = "拓普康GPS基线成果\r\n";
    std::vector<BaselineEnds> ends;
    for (int i = 0; i < 300; ++i) {
        const std::string from = Station(station(random)), to = Station(station(random));
        ends.push_back({from, to});
        const std::string value = std::to_string(i) + ".5";
        text += "      " + from + "-" + to + " " + std::to_string(10000 + i) + std::string(17, ' ') +
                std::string(12 - value.size(), ' ') + value + " \r\n";
    }
    const ToolResult r = TopconRepeated(LineList(text), "r.rep");
    const auto pairs = LiteralPairs(ends);
    ASSERT_EQ(r.lines.size(), pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto [d, e] = pairs[k];
        EXPECT_EQ(r.lines[k], ends[d].from + "-" + ends[d].to + "," + std::to_string(10000 + d) + "," +
                                  std::to_string(d) + ".5,0,0,0," + std::to_string(10000 + e) + "," +
                                  std::to_string(e) + ".5,0,0,0");
    }
}

}  // namespace
}  // namespace zelkano
