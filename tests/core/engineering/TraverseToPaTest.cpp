#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/engineering/TraverseToPa.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

// The fixtures of tests/data/engineering/traverse (written by make_gts.py there).
std::string Fixture(const char* name) {
    std::ifstream in(std::filesystem::path(ZELKANO_TEST_DATA) / "engineering/traverse" / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return DecodeInputText(bytes.str(), TextEncoding::Cp936, name);
}

TEST(TraverseToPa, WritesTheSectionsOfTheDataFile) {
    const PaNetwork network{.name = "城东导线",
                            .organ = "测绘队",
                            .observer = "甲",
                            .recorder = "乙",
                            .computer = "丙",
                            .mo = "5",
                            .ms = "3",
                            .mr = "2",
                            .distanceError = "10",
                            .limit = "2",
                            .levelMethod = 1,
                            .planeGrade = 5,
                            .levelGrade = 3,
                            .adjustment = 1,
                            .trigObservation = 0};
    const ToolResult r = TraverseToPa(Fixture("known.dat"), "known.dat", Fixture("obs.gts"), "obs.gts", network);
    EXPECT_EQ(r.lines, (Lines{"",
                              "[NET]",
                              "Name:城东导线",
                              "Organ:测绘队",
                              "Obser:甲",
                              "Computer:丙",
                              "Recorder:乙",
                              "Remark:",
                              "Software:南方平差易2004",
                              "",
                              "[PARA]",
                              "MO:5",
                              "MS:3",
                              "MR:2",
                              "DistanceError:10",
                              "DistanceMethod:0",
                              "LevelMethod:1",
                              "Mothed:1",
                              "LevelTrigon:",
                              "TrigonObser:0",
                              "Times:1",
                              "Level:5",
                              "Level1:3",
                              "Limit:2",
                              "Format:1",
                              "",
                              "[STATION]",
                              "GP01,11,3400123.789000,500123.456000,45.600000,,,",
                              "GP02,10,3400250.250000,500300.100000,0.000000,,,",
                              "GP03,10,3400300.000000,500700.000000,0.000000,,,",
                              "GP04,11,3400100.250000,500900.500000,52.125000,,,",
                              "K2,00,,,,,,",
                              "T1,00,,,,,,",
                              "",
                              "[OBSER]",
                              "K1,156.789,0.0000,0.0000,1.500",
                              "T1,212.345,123.4520,180.3045,1.500",
                              "T1,212.349,123.4518,240.3050,1.600",
                              "K2,212.347,0.0000,0.0000,1.500",
                              "K3,198.002,201.5512,90.0015,1.550",
                              "K4,301.450,310.1030,89.5959,1.500"}));
    EXPECT_EQ(r.message, "数据格式转换完成！");
    EXPECT_EQ(r.warnings, Lines{"观测数据中测站“T9”的数据块不足 200 个字符，没有观测，已舍去"});
}

// A block is kept from 200 characters on: the character before the station mark counts, the
// file's last character does not.
TEST(TraverseToPa, KeepsBlocksOfTwoHundredCharacters) {
    const auto observations = [](std::size_t length) { return "Z'S1 (A)1.500" + std::string(length - 13, '0'); };
    const ToolResult kept = TraverseToPa("", "k.dat", observations(201), "o.gts", {});
    EXPECT_EQ(kept.lines[kept.lines.size() - 3], "S1,00,,,,,,");
    EXPECT_THROW(TraverseToPa("", "k.dat", observations(200), "o.gts", {}), InputError);
}

TEST(TraverseToPa, RefusesWhatWouldPairFieldsWrongly) {
    const std::string block = "Z'S1 (A)1.500" + std::string(200, '0');
    const std::string observation = "_+K1" + std::string(28, '0') + "d+00156789m0000000+0000000,1.500";
    struct Case {
        std::string known, observations;
        const char* file;
        std::size_t line;
        const char* says;
    };
    const Case cases[] = {
        {"", block + "(0", "o.gts", 0, "测站的标记个数不等"},
        {"", block + observation + "m0", "o.gts", 0, "观测的标记个数不等"},
        {"", "Z'(S1)1.500" + std::string(200, '0'), "o.gts", 0, "测站名的长度为负"},
        {"", block + "_+K1d+00156789m0000000+0000000,1.500", "o.gts", 0, "观测目标的长度为负"},
        {"", std::string(201, '\n'), "o.gts", 0, "超过 200 行"},
        {"", "no station here", "o.gts", 0, "没有测站"},
        {"K1,GP01,5OO,3400,1\r\n", block, "k.dat", 1, "Y(东坐标)“5OO”不是数字"},
    };
    for (const Case& c : cases) {
        try {
            TraverseToPa(c.known, "k.dat", c.observations, "o.gts", {});
            ADD_FAILURE() << c.says;
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), c.file) << c.says;
            EXPECT_EQ(e.Line(), c.line) << c.says;
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
    PaNetwork network;
    network.remark = "第一行\r\n[STATION]";
    EXPECT_THROW(TraverseToPa("", "k.dat", block, "o.gts", network), InputError);
}

}  // namespace
}  // namespace zelkano
