#include <gtest/gtest.h>

#include <cmath>

#include "core/math/Series.hpp"

namespace zelkano {
namespace {

TEST(Series, SumsAndProductsOfArithmeticSequences) {
    struct Case {
        SeriesKind kind;
        double lo, hi, step;
        const char* expected;
    };
    constexpr auto kSum = SeriesKind::Sum;
    constexpr auto kProduct = SeriesKind::Product;
    const Case cases[] = {
        {kSum, 1, 100, 1, "5050"},
        {kProduct, 1, 10, 1, "3628800"},
        {kSum, 10, 1, -1, "55"},
        {kSum, 1, 0, 1, "0"},      // no term
        {kProduct, 1, 0, 1, "1"},  // no term
        {kSum, 0, 1, 0.1, "5.5"},
        {kSum, 0.1, 0.3, 0.1, "0.6"},  // (0.3 − 0.1) / 0.1 is 1.9999999999999998 in doubles
        {kSum, 1, 10000000, 1, "50000005000000"},
        {kSum, 1, 10000001, 1, "项数超过一千万！请检查！"},
        {kSum, -1e308, 1e308, 1e-300, "项数超过一千万！请检查！"},
        {kSum, -1e308, 1e308, 1e308, "0"},  // three terms: −1E308, 0, 1E308
        {kSum, 1, 5, 0, "级差不能为0！"},
        {kSum, 5, 1, 0, "级差不能为0！"},
        {kProduct, 1, 200, 1, "计算结果溢出！"},
        {kSum, 1e308, 1e308, 1, "1E+308"},
        {kSum, 9e307, 1e308, 9e307, "9E+307"},            // the second term would pass the upper bound
        {kSum, 6e307, 1.7e308, 5e307, "计算结果溢出！"},  // 6E+307 + 1.1E+308 passes 1E+308
        {kSum, -6e307, -1.7e308, -5e307, "计算结果溢出！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeriesField(c.kind, c.lo, c.hi, c.step), c.expected) << c.lo << " " << c.hi << " " << c.step;
    EXPECT_EQ(SequenceSum(1, 5, 0), 0);
    EXPECT_EQ(SequenceProduct(1, 5, 0), 1);
    EXPECT_TRUE(std::isinf(SequenceProduct(1, 200, 1)));
}

TEST(Series, CombinationsAndPermutations) {
    struct Case {
        double m, n;
        const char *combinations, *permutations;
    };
    const Case cases[] = {
        {2, 5, "10", "20"},
        {3, 10, "120", "720"},
        {0, 0, "1", "1"},
        {5, 5, "1", "120"},
        {5, 3, "0", "0"},  // more items taken than there are
        {2, 171, "计算结果溢出！", "计算结果溢出！"},
        {-1, 5, "m和n必须为非负整数！", "m和n必须为非负整数！"},
        {2.5, 5, "m和n必须为非负整数！", "m和n必须为非负整数！"},
        {1, 1e308, "计算结果溢出！", "计算结果溢出！"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CombinationsField(c.m, c.n), c.combinations) << c.m << " " << c.n;
        EXPECT_EQ(PermutationsField(c.m, c.n), c.permutations) << c.m << " " << c.n;
    }
    // The largest n: the quotients of factorials agree with the exact counts to 13 digits.
    EXPECT_TRUE(CombinationsField(85, 170).starts_with("9.144841845131")) << CombinationsField(85, 170);
    EXPECT_TRUE(CombinationsField(85, 170).ends_with("E+49"));
    EXPECT_TRUE(PermutationsField(85, 170).starts_with("2.576197158727")) << PermutationsField(85, 170);
}

}  // namespace
}  // namespace zelkano
