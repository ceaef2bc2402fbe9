#include <gtest/gtest.h>

#include <random>

#include "DatGolden.hpp"
#include "core/common/CharPos.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/NotToDat.hpp"

namespace zelkano {
namespace {

// The 32-character key: X in characters 1–11, Y in 15–24, Z in 26–31.
std::string Key(const std::string& x, const std::string& y, const std::string& z) {
    return x + "   " + y + " " + z + " ";
}

// One annotation: "!", 79 characters of drawing attributes (a Chinese character counts as one),
// then the key.
std::string Annotation(const std::string& key, const std::string& attributes = "GCD 0") {
    return "!" + attributes + std::string(79 - CharCount(attributes), ' ') + key;
}

const std::string K1 = Key(" 239195.566", "250991.594", "452.76");
const std::string K2 = Key(" 239201.300", "250998.250", "  12.5");

TEST(NotToDat, WritesARepeatedAnnotationOnceAndCountsIt) {
    const auto result =
        NotToDat(LineList(Annotation(K1, "高程点 宋体") + Annotation(K2) + Annotation(K1) + "\r\n"), "m.NOT");
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{"1,,250991.594,239195.566,452.76", "2,,250998.250,239201.300,12.50"}));
    EXPECT_EQ(result.annotations, 3u);
    EXPECT_EQ(result.points, 2u);
    EXPECT_EQ(result.message, "转换完毕！原文件高程点总数 3 个，发现并剔除重复高程点 1 个，实际有效高程点 2 个。");
    EXPECT_TRUE(result.warnings.empty());
}

TEST(NotToDat, ConvertsOnlyTheFirstLineAndWarnsOfAnnotationsBelow) {
    const auto result = NotToDat(LineList(Annotation(K1) + "\r\n" + Annotation(K2) + Annotation(K2) + "\r\n"), "m.NOT");
    EXPECT_EQ(result.lines, (std::vector<std::string>{"1,,250991.594,239195.566,452.76"}));
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("另有 2 个"), std::string::npos) << result.warnings[0];
}

TEST(NotToDat, AFileOfBlankLinesGivesNoPoints) {
    for (const char* text : {"", "\r\n", " \r\n\r\n"}) {
        const auto result = NotToDat(LineList(text), "m.NOT");
        EXPECT_TRUE(result.lines.empty());
        EXPECT_EQ(result.message, "转换完毕！原文件高程点总数 0 个，发现并剔除重复高程点 0 个，实际有效高程点 0 个。");
    }
}

// An editor that trims trailing blanks shortens the last annotation; its key must not shift.
TEST(NotToDat, ReadsALastAnnotationWhoseTrailingBlanksWereTrimmed) {
    const auto result =
        NotToDat(LineList(Annotation(K1) + Annotation(Key(" 239201.300", "250998.250", "  12  "))), "m");
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1], "2,,250998.250,239201.300,12.00");
}

struct BadKeyCase {
    const char* what;
    std::string key;
    const char* field;
};

class NotBadKey : public testing::TestWithParam<BadKeyCase> {};

TEST_P(NotBadKey, IsRefusedNamingTheAnnotationAndTheField) {
    try {
        NotToDat(LineList(Annotation(K1) + Annotation(GetParam().key)), "m.NOT");
        FAIL() << "a key that is no number was converted";
    } catch (const InputError& e) {
        EXPECT_EQ(e.File(), "m.NOT");
        EXPECT_EQ(e.Line(), 1u);
        EXPECT_NE(e.Message().find("第 2 个高程注记"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find("第 113 个字符"), std::string::npos) << e.Message();
        EXPECT_NE(e.Message().find(GetParam().field), std::string::npos) << e.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NotBadKey,
                         testing::Values(BadKeyCase{"letters", Key(" 23919x.566", "250991.594", "452.76"), "北坐标X"},
                                         BadKeyCase{"blank", Key(" 239195.566", "          ", "452.76"), "东坐标Y"},
                                         BadKeyCase{"two_numbers", Key(" 239195.566", "250991.594", "45 .76"), "高程Z"},
                                         BadKeyCase{"cut_short", "", "北坐标X"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(NotToDat, RefusesMoreAnnotationsThanItsCapacity) {
    EXPECT_THROW(NotToDat(LineList(std::string(kNotAnnotationCapacity + 1, '!')), "m.NOT"), InputError);
}

// The dropping of repeats, literally: every later copy of a key is emptied, the others are the
// points in order.
std::vector<std::string> LiteralDistinctKeys(std::vector<std::string> keys) {
    for (std::size_t b = 0; b + 1 < keys.size(); ++b)
        for (std::size_t c = b + 1; c < keys.size(); ++c)
            if (!keys[b].empty() && keys[c] == keys[b]) keys[c].clear();
    std::vector<std::string> kept;
    for (auto& k : keys)
        if (!k.empty()) kept.push_back(k);
    return kept;
}

TEST(NotToDat, DropsRepeatsLikeComparingEveryPair) {
    std::mt19937 random(20141);
    for (int round = 0; round < 20; ++round) {
        // A small pool, so that repeats are frequent; two keys of the pool differ only in a blank.
        std::vector<std::string> pool;
        for (int i = 0; i < 12; ++i)
            pool.push_back(
                Key(" 2391" + std::to_string(10 + random() % 90) + ".566", "250991.594", i % 2 ? "452.76" : "452.7 "));
        std::vector<std::string> keys;
        std::string line;
        for (int i = 0; i < 300; ++i) {
            keys.push_back(pool[random() % pool.size()]);
            line += Annotation(keys.back());
        }
        const auto result = NotToDat(LineList(line), "m.NOT");
        const auto expected = LiteralDistinctKeys(keys);
        ASSERT_EQ(result.points, expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto alone = NotToDat(LineList(Annotation(expected[i])), "m.NOT");
            EXPECT_EQ(result.lines[i].substr(result.lines[i].find(',')), alone.lines[0].substr(1));
        }
    }
}

// Several annotations with Chinese attributes, repeats, the last key trimmed, a second line.
TEST(NotToDat, ConvertsAMapFileToTheExpectedBytes) {
    const auto result = NotToDat(ReadTextLines(TestDataPath("convert/not/map.NOT")), "map.NOT");
    EXPECT_EQ(DatFileBytes(result.lines), ReadFileBytes(TestDataPath("convert/not/map.dat")));
    EXPECT_EQ(result.message, "转换完毕！原文件高程点总数 5 个，发现并剔除重复高程点 2 个，实际有效高程点 3 个。");
    EXPECT_EQ(result.warnings.size(), 1u);
}

}  // namespace
}  // namespace zelkano
