// Land classes and sorting of lin and xy files.
#include <gtest/gtest.h>

#include "CrLfLines.hpp"

#include "core/cadastre/CadastralSort.hpp"
#include "core/cadastre/LinLandClass.hpp"
#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

struct ClassCase {
    const char* oldClass;
    const char* newClass;  // nullptr: no automatic counterpart
};

class NewLandClassTest : public testing::TestWithParam<ClassCase> {};

TEST_P(NewLandClassTest, LooksUpTheWholeCode) {
    const auto found = NewLandClass(GetParam().oldClass);
    if (GetParam().newClass == nullptr) {
        EXPECT_FALSE(found) << GetParam().oldClass;
    } else {
        ASSERT_TRUE(found) << GetParam().oldClass;
        EXPECT_EQ(*found, GetParam().newClass);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NewLandClassTest,
                         testing::Values(ClassCase{"100", "100"}, ClassCase{"11", "100"}, ClassCase{"221", "061"},
                                         ClassCase{"133", "033"}, ClassCase{"136", "033"}, ClassCase{"284", "093"},
                                         ClassCase{"283", "094"}, ClassCase{"158", "122"}, ClassCase{"316", "127"},
                                         ClassCase{"201", nullptr}, ClassCase{"300", nullptr},
                                         ClassCase{"011", nullptr}, ClassCase{"111 ", nullptr},
                                         ClassCase{"", nullptr}));

TEST(LinReclass, ConvertsTheFirst10000LinesAndWarnsAboutTheRest) {
    std::vector<std::string> lin(kLinClassCapacity + 1, "J1-1-1,221,0,甲");
    const LinClassResult r = LinReclass(Lines(lin), "a.lin");
    ASSERT_EQ(r.lines.size(), kLinClassCapacity);
    EXPECT_EQ(r.lines.back(), "J1-1-1,061,0,甲");
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("1 行未读入"), std::string::npos);
}

TEST(LinClasses, ListsEachValueOnceWithTheSignBlank) {
    const LinClassResult r =
        LinClasses(Lines({"J,221,x", "J,100,x", "J,221,x", "J,300,x", "J,011,x", "J,-5,x", "无逗号"}), "a");
    EXPECT_EQ(r.lines, (std::vector<std::string>{"-----本街坊内包含地类及对应新地类如下（省略重复地类）-----", "-5 ",
                                                 " 0 ", " 11 ", " 100 ", " 221 ", " 300 "}));
}

TEST(LinSort, RefusesMoreThan10000Lines) {
    std::vector<std::string> lin(kLinSortCapacity + 1, "J1-1-1,221,0,甲");
    EXPECT_THROW(LinSort(Lines(lin), "a.lin", SortDirection::Ascending), InputError);
    lin.pop_back();
    EXPECT_EQ(LinSort(Lines(lin), "a.lin", SortDirection::Ascending).lines.size(), kLinSortCapacity);
}

TEST(LinSort, SortsBySequenceAcrossPrefixes) {
    const SortResult r =
        LinSort(Lines({"J2-1-10,a", "J1-1-100,b", "J1-1-9,c", "J3-5,d", "7,e"}), "a.lin", SortDirection::Ascending);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"J3-5,d", "7,e", "J1-1-9,c", "J2-1-10,a", "J1-1-100,b"}));
}

TEST(XySort, ReadsUpTo100000LinesAndRefusesNumbersBeyond32Bits) {
    std::vector<std::string> xy;
    for (int i = 40000; i > 0; --i) xy.push_back(std::to_string(i) + ",1,2,5");
    const SortResult all = XySort(Lines(xy), "a.xy", SortDirection::Ascending);
    EXPECT_EQ(all.lines.front(), "1,1,2,5");
    EXPECT_EQ(all.lines.back(), "40000,1,2,5");
    EXPECT_TRUE(all.warnings.empty());

    std::vector<std::string> many(kXySortCapacity + 3, "1,1,2,5");
    EXPECT_EQ(XySort(Lines(many), "a.xy", SortDirection::Ascending).warnings.size(), 1u);

    try {
        XySort(Lines({"1,1,2,5", "3000000000,1,2,5"}), "a.xy", SortDirection::Ascending);
        FAIL();
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 2u);
    }
}

}  // namespace
}  // namespace zelkano
