#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

struct FixedCase {
    double value;
    const char* pattern;
    const char* expected;
};

class FixedTextTest : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, WritesTheValueAfterThePattern) {
    const auto& c = GetParam();
    EXPECT_EQ(FixedText(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedTextTest,
                         testing::Values(
                             // 15 significant digits first, then half away from zero on the decimal digits.
                             FixedCase{2.345, "0.00", "2.35"}, FixedCase{-2.345, "0.00", "-2.35"},
                             FixedCase{1.0005, "0.000", "1.001"}, FixedCase{0.0005, "0.000", "0.001"},
                             FixedCase{2.675, "0.00", "2.68"}, FixedCase{1.005, "0.00", "1.01"},
                             FixedCase{0.5, "0", "1"}, FixedCase{-0.5, "0", "-1"}, FixedCase{2.5, "0", "3"},
                             FixedCase{0.5, "0.000", "0.500"}, FixedCase{-12, "0.000", "-12.000"},
                             FixedCase{250630.745, "0.000", "250630.745"}, FixedCase{9.9995, "0.000", "10.000"},
                             FixedCase{999.9996, "0.000", "1000.000"}, FixedCase{0, "0.000", "0.000"},
                             FixedCase{453.46, "0.00", "453.46"}, FixedCase{1e20, "0.0", "100000000000000000000.0"},
                             FixedCase{1.23456789012345678, "0.00000000000000", "1.23456789012346"},
                             FixedCase{0.00004, "0.0000", "0.0000"}, FixedCase{0.00005, "0.0000", "0.0001"},
                             // "#.000" drops the integer digit when the integer part is zero.
                             FixedCase{0.25, "#.000", ".250"}, FixedCase{-0.25, "#.000", "-.250"},
                             FixedCase{0, "#.000", ".000"}, FixedCase{452.756, "#.000", "452.756"},
                             FixedCase{0.9996, "#.000", "1.000"}, FixedCase{0.25, "0.000", "0.250"},
                             FixedCase{-0.25, "0.000", "-0.250"},
                             // The six-decimal minutes of the degree conversions.
                             FixedCase{30.000000000001137, "0.000000", "30.000000"}));

struct GeneralCase {
    double value;
    const char* expected;
};

class GeneralTextTest : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTextTest, WritesTheShortestForm) { EXPECT_EQ(GeneralText(GetParam().value), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralTextTest,
    testing::Values(GeneralCase{0, "0"}, GeneralCase{-0.0, "0"}, GeneralCase{0.5, "0.5"}, GeneralCase{-0.5, "-0.5"},
                    GeneralCase{239194.66, "239194.66"}, GeneralCase{250630, "250630"}, GeneralCase{34, "34"},
                    GeneralCase{0.1 + 0.2, "0.3"}, GeneralCase{1.0 / 3, "0.333333333333333"},
                    GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00001, "1E-05"},
                    GeneralCase{-0.000012345, "-1.2345E-05"}, GeneralCase{999999999999999, "999999999999999"},
                    GeneralCase{1e15, "1E+15"}, GeneralCase{7.257415615307998e306, "7.257415615308E+306"},
                    GeneralCase{1e100, "1E+100"}, GeneralCase{3.14159265358979, "3.14159265358979"},
                    GeneralCase{0.53272999887516, "0.53272999887516"}));

struct LeadingCase {
    const char* text;
    double expected;
};

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumberTest,
                         testing::Values(LeadingCase{"30.31abc", 30.31}, LeadingCase{"", 0},
                                         LeadingCase{" 1 2.5", 12.5}, LeadingCase{"\t-3.5\n", -3.5},
                                         LeadingCase{"+7", 7}, LeadingCase{".5", 0.5}, LeadingCase{"5.", 5},
                                         LeadingCase{"abc", 0}, LeadingCase{"-", 0}, LeadingCase{".", 0},
                                         LeadingCase{"1E3", 1000}, LeadingCase{"1d3", 1000},
                                         LeadingCase{"2.5e-2x", 0.025}, LeadingCase{"1E", 1}, LeadingCase{"1E+", 1},
                                         LeadingCase{"12,5", 12}, LeadingCase{"1e-400", 0}, LeadingCase{"１２", 0}));

TEST(LeadingNumber, RefusesANumberBeyondTheRangeOfADouble) { EXPECT_THROW(LeadingNumber("1e400"), InputError); }

// An infinity or NaN (a computation that overflowed) has no number text; the writers used to read
// digits out of "inf" past the end of the text.
TEST(NumberText, RefusesValuesThatAreNotFinite) {
    for (const double value : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(GeneralText(value), InputError) << value;
        EXPECT_THROW(FixedText(value, "0.000"), InputError) << value;
        EXPECT_THROW(FixedText(value, "#.000"), InputError) << value;
        EXPECT_THROW(FixedDecimals(value, 0), InputError) << value;
        EXPECT_THROW(DecimalDigitsOf(value), InputError) << value;
    }
}

TEST(LeadingNumber, ReadsBackWhatTheWritersWrite) {
    for (double v : {0.1, 123456.789, -0.000123, 1e-7, 6378137.0, 1.0 / 7})
        EXPECT_EQ(LeadingNumber(GeneralText(v)), RoundTo15Digits(v)) << v;
}

struct WholeCase {
    const char* text;
    std::optional<double> expected;
};

class WholeNumberTest : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumberTest, ReadsOnlyFieldsThatAreNumbersThroughout) {
    EXPECT_EQ(WholeNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeNumberTest,
    testing::Values(WholeCase{"250991.594", 250991.594}, WholeCase{" -12.5\t", -12.5}, WholeCase{"+7", 7.0},
                    WholeCase{".5", 0.5}, WholeCase{"5.", 5.0}, WholeCase{"1.5E3", 1500.0}, WholeCase{"2d-2", 0.02},
                    WholeCase{"1234567890.12345678", 1234567890.12345678}, WholeCase{"", std::nullopt},
                    WholeCase{"  ", std::nullopt}, WholeCase{"-", std::nullopt}, WholeCase{".", std::nullopt},
                    WholeCase{"12a", std::nullopt}, WholeCase{"1 2", std::nullopt}, WholeCase{"1E", std::nullopt},
                    WholeCase{"0x10", std::nullopt}, WholeCase{"inf", std::nullopt}, WholeCase{"1e400", std::nullopt}));

TEST(WholeNumber, PlainDecimalsReadExactlyAsTheStandardLibraryReadsThem) {
    // The fast path for plain decimals must give the very double that from_chars gives.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        const double value = std::ldexp(static_cast<double>(random() % (1ULL << 50)), -static_cast<int>(random() % 40));
        const std::string text = FixedDecimals(value, static_cast<int>(random() % 8));
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(WholeNumber(text), expected) << text;
    }
}

}  // namespace
}  // namespace zelkano

#include <random>

namespace zelkano {
namespace {

// The allocation-free FixedText against its literal digit-string steps.
TEST(FixedText, AgreesWithTheDigitStringRuleOnRandomValues) {
    std::mt19937_64 random(20141);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-8, 17);
    const char* patterns[] = {"0", "0.0", "0.00", "0.000", "#.000", "0.0000", "0.000000"};
    for (int i = 0; i < 200000; ++i) {
        double x = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 4 == 0) x = std::round(x * 1000) / 1000 + (i % 8 == 0 ? 0.0005 : 0);  // halves and near-halves
        for (const char* pattern : patterns)
            ASSERT_EQ(FixedText(x, pattern), detail::FixedTextByDigitStrings(x, pattern)) << x << " " << pattern;
    }
    for (double x : {0.0, -0.0, 1e300, -1e-300, 0.9995, 9.9995, -0.0004, 999999.9995})
        for (const char* pattern : patterns)
            EXPECT_EQ(FixedText(x, pattern), detail::FixedTextByDigitStrings(x, pattern)) << x << " " << pattern;
}

}  // namespace
}  // namespace zelkano
