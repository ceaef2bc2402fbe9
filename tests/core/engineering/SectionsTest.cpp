#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/InputError.hpp"
#include "core/engineering/Sections.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

TEST(CrossSections, SplitsEachSectionWhereTheOffsetsFallBack) {
    // Second section: offsets that never fall back are all first side; the third line keeps only
    // the centre pair.
    const ToolResult r =
        CrossSections("0,100\r\n2,99.5\r\n5,99\r\n3,99.8\r\n6,99.4\r\n0,101\r\n1.5,100.25\r\n4,100\r\n", "横断面.txt",
                      "1250,100.2\r\n1270.5,101.000\r\n", "中线.txt");
    // The offsets run 2, 5 and then 3, and the drop from 5 to 3 starts the second side. Both side
    // lines begin with 0 100.2 from the centre file, not the section's own 100, and 101.000 is
    // written as 101.
    EXPECT_EQ(r.lines, (Lines{"1250", "0 100.2 2 99.5 5 99", "0 100.2 3 99.8 6 99.4", "1270.5",
                              "0 101 1.5 100.25 4 100", "0 101"}));
    EXPECT_EQ(r.message, "转换完毕！共转换横断面点 6 个，中线断面点 2 个，请检查！");
}

TEST(CrossSections, RefusesWhatWouldMisplacePoints) {
    struct Case {
        const char* sections;
        const char* centres;
        const char* file;
        std::size_t line;
        const char* says;
    };
    for (const Case& c : {
             // Two sections against three centres blames neither file, and a first line not at
             // offset 0 belongs to no section. A one-field line is refused as a wrong field count
             // when lines follow it, and as an incomplete record when it is the last line.
             Case{"0,100\r\n2,99\r\n0,101\r\n", "10,100\r\n20,101\r\n30,102\r\n", "", 0, kSectionCountMismatch},
             Case{"2,99\r\n0,100\r\n3,99\r\n", "10,100\r\n", "s.txt", 1, "不属于任何横断面"},
             Case{"0,100\r\n2,abc\r\n", "10,100\r\n", "s.txt", 2, "“abc”不是数字"},
             Case{"0,100\r\n2\r\n99,5\r\n", "10,100\r\n", "s.txt", 2, "少了或多了项"},
             Case{"0,100\r\n2\r\n", "10,100\r\n", "s.txt", 2, "凑不成一条记录"},
             Case{"0,100\r\n", "", "c.txt", 0, "没有数据"},
         }) {
        try {
            CrossSections(c.sections, "s.txt", c.centres, "c.txt");
            ADD_FAILURE() << c.sections;
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), c.file) << c.sections;
            EXPECT_EQ(e.Line(), c.line) << c.sections;
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
}

TEST(ProfileChainages, MeasuresFromTheStakeBeforeEachPoint) {
    // Stakes A (0,0), B (30,40), C (30,100); P lies 5 m past A, R 6.004 m past B (rounded to
    // centimetres first, then to decimetres), O before A and Z after C get 0.
    const ToolResult r =
        ProfileChainages(100, "A,0,0,10.04\r\nB,30,40,11.06\r\nC,30,100,12\r\n", "中桩.txt",
                         "O,-1,0,9\r\nA,0,0,1\r\nP,3,4,10.45\r\nB,30,40,0\r\nR,30.004,46.004,11.54\r\nC,30,100,0\r\n"
                         "Z,30,101,12\r\n",
                         "纵断面.txt");
    // Each point gives three lines: 00000, its chainage and its height. B is 50 m from A and C is
    // 60 m from B, so the stakes sit at 100, 150 and 210; P, 5 m past A, gets 105 and R gets 156.
    // Stake heights come from the stake file (10.04 gives 10), and points take the height on their
    // own line.
    EXPECT_EQ(r.lines,
              (Lines{"00000", "0",     "0",   "00000", "100",   "10",  "00000", "105",   "10.5", "00000", "150",
                     "11.1",  "00000", "156", "11.5",  "00000", "210", "12",    "00000", "0",    "0"}));
    EXPECT_EQ(r.message, "转换完毕！共转换纵断面点 7 个，其中包括中桩点 3 个，请检查！");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("O、Z"), std::string::npos) << r.warnings[0];
}

TEST(ProfileChainages, RefusesStakesThatWouldGiveWrongChainages) {
    struct Case {
        const char* profile;
        const char* file;
        std::size_t line;
        const char* says;
    };
    const char* stakes = "A,0,0,1\r\nB,30,40,1\r\nC,30,100,1\r\n";
    for (const Case& c : {
             // A profile whose stake count differs from the stake file blames neither file. With
             // equal counts, a stake named twice is blamed on its stake-file line, and a stake out
             // of order is blamed on its profile line.
             Case{"A,0,0,1\r\nB,30,40,1\r\n", "", 0, kStakeCountMismatch},
             Case{"A,0,0,1\r\nA,1,1,1\r\nB,30,40,1\r\nC,30,100,1\r\nA,0,0,1\r\n", "", 0, kStakeCountMismatch},
             Case{"A,0,0,1\r\nA,1,1,1\r\nB,30,40,1\r\n", "z.txt", 1, "出现 2 次"},
             Case{"A,0,0,1\r\nC,30,100,1\r\nB,30,40,1\r\n", "q.txt", 2, "“C”在纵断面文件中排在前一中桩“B”之前"},
             Case{"A,0,0,1\r\nB,3O,40,1\r\nC,30,100,1\r\n", "q.txt", 2, "北坐标X“3O”不是数字"},
         }) {
        try {
            ProfileChainages(0, stakes, "z.txt", c.profile, "q.txt");
            ADD_FAILURE() << c.profile;
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), c.file) << c.profile;
            EXPECT_EQ(e.Line(), c.line) << c.profile;
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << e.Message();
        }
    }
}

TEST(SectionFiles, MoreRecordsThanHeldAreRefused) {
    std::string stakes;
    for (std::size_t i = 0; i <= kStakeRecordCapacity; ++i)
        stakes.append("S").append(std::to_string(i)).append(",0,0,0\r\n");
    try {
        // kStakeRecordCapacity + 1 stakes exceed what is held, and the stake file is blamed with
        // ErrorKind::Capacity.
        ProfileChainages(0, stakes, "z.txt", "S0,0,0,0\r\n", "q.txt");
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Capacity);
        EXPECT_EQ(e.File(), "z.txt");
    }
}

}  // namespace
}  // namespace zelkano
