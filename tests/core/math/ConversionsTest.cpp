#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <string>

#include "core/math/Calculator.hpp"
#include "core/math/Conversions.hpp"

namespace zelkano {
namespace {

const UnitRow& Row(std::string_view option) {
    for (const UnitRow& row : UnitRows())
        if (row.option == option) return row;
    throw std::runtime_error("no unit row " + std::string(option));
}

TEST(Units, ConvertBothWays) {
    struct Case {
        const char* option;
        double value;
        const char *first, *second;
    };
    const Case cases[] = {
        {"km", 10, "6.210000", "5.400000"},        {"square-metre", 1000, "1.500000", "0.100000"},
        {"kg", 1, "2.205000", "35.280000"},        {"litre", 2, "2000.000000", "0.440000"},
        {"celsius", 20, "68.00", "293.15"},        {"celsius", -40, "-40.00", "233.15"},
        {"mile", 1, "1.610306", "0.869565"},       {"mu", 1, "666.666667", "0.066667"},
        {"pound", 2.205, "1.000000", "35.280000"}, {"millilitre", 500, "0.500000", "0.110000"},
        {"fahrenheit", 212, "100.00", "373.15"},   {"kg", DBL_MAX, "计算结果溢出！", "计算结果溢出！"},
    };
    for (const Case& c : cases) {
        const UnitTexts t = ConvertUnit(Row(c.option), c.value);
        EXPECT_EQ(t.first, c.first) << c.option << " " << c.value;
        EXPECT_EQ(t.second, c.second) << c.option << " " << c.value;
    }
}

std::array<std::string, 4> Fields(const BaseTexts& t) { return {t.binary, t.octal, t.decimal, t.hexadecimal}; }

TEST(NumberBases, FromDecimalOverTheWholeSignedRange) {
    const std::string outside(kOutside32BitsText);
    struct Case {
        double d;
        std::array<std::string, 4> expected;  // binary, octal, decimal (empty: the input), hex
    };
    const Case cases[] = {
        {0, {"0", "0", "", "0"}},
        {255, {"11111111", "377", "", "FF"}},
        {10.5, {"1010", "12", "", "A"}},  // halves to even
        {11.5, {"1100", "14", "", "C"}},
        {-1, {std::string(32, '1'), "37777777777", "", "FFFFFFFF"}},
        {2147483647, {"1" + std::string(30, '1'), "17777777777", "", "7FFFFFFF"}},
        {-2147483648.0, {"1" + std::string(31, '0'), "20000000000", "", "80000000"}},
        {2147483647.5, {outside, outside, "", outside}},
        {-2147483649.0, {outside, outside, "", outside}},
        {1e308, {outside, outside, "", outside}},
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(ConvertFromDecimal(c.d)), c.expected) << c.d;
}

TEST(NumberBases, FromDigitsRoundTripAndRefuseWhatIsNotADigit) {
    const std::string outside(kOutside32BitsText);
    struct Case {
        NumberBase base;
        std::string digits;
        std::array<std::string, 4> expected;
    };
    const Case cases[] = {
        {NumberBase::Binary, "1010", {"", "12", "10", "A"}},
        {NumberBase::Hexadecimal, "ff", {"11111111", "377", "255", ""}},
        {NumberBase::Hexadecimal, " 7FFFFFFF ", {"1" + std::string(30, '1'), "17777777777", "2147483647", ""}},
        {NumberBase::Hexadecimal, "FFFFFFFF", {std::string(32, '1'), "37777777777", "-1", ""}},
        {NumberBase::Hexadecimal, "000000080000000", {"1" + std::string(31, '0'), "20000000000", "-2147483648", ""}},
        {NumberBase::Octal, "377", {"11111111", "", "255", "FF"}},
        {NumberBase::Octal, "37777777777", {std::string(32, '1'), "", "-1", "FFFFFFFF"}},
        {NumberBase::Octal, "40000000000", {outside, "", outside, outside}},
        {NumberBase::Hexadecimal, "100000000", {outside, outside, outside, ""}},
        {NumberBase::Binary, std::string(33, '1'), {"", outside, outside, outside}},
        {NumberBase::Binary, "1" + std::string(10000, '0'), {"", outside, outside, outside}},
        {NumberBase::Binary, "102", {"", "不是二进制数！", "不是二进制数！", "不是二进制数！"}},
        {NumberBase::Octal, "8", {"不是八进制数！", "", "不是八进制数！", "不是八进制数！"}},
        {NumberBase::Hexadecimal, "0x1F", {"不是十六进制数！", "不是十六进制数！", "不是十六进制数！", ""}},
        {NumberBase::Binary, "-1", {"", "不是二进制数！", "不是二进制数！", "不是二进制数！"}},
        {NumberBase::Binary, "", {"", "不是二进制数！", "不是二进制数！", "不是二进制数！"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Fields(ConvertFromDigits(c.base, c.digits)), c.expected) << c.digits;
}

TEST(Money, InterestGrowthAndHomeLoan) {
    EXPECT_EQ(InterestField(10000, 3, 12), "10360.00");
    EXPECT_EQ(InterestField(10000, 3, 12.5), "10360.00");  // periods round halves to even
    EXPECT_EQ(InterestField(DBL_MAX, 1000, 2), "计算结果溢出！");
    EXPECT_EQ(GrowthField(100, 10, 2), "121.00");
    EXPECT_EQ(GrowthField(100, 10, -1), "90.91");
    EXPECT_EQ(GrowthField(100, 10, 1e308), "计算结果溢出！");
    EXPECT_EQ(GrowthField(0, 10, 1e308), "0.00");

    const auto loan = [](double price, double area, double down, double rate, double years) {
        const LoanTexts t = HomeLoan(price, area, down, rate, years);
        return std::array{t.totalPrice, t.loan, t.interest, t.repaid, t.monthly};
    };
    using Texts = std::array<std::string, 5>;
    EXPECT_EQ(loan(5000, 100, 150000, 5, 20), (Texts{"500000.00", "350000.00", "220500.00", "720500.00", "3002.08"}));
    const std::string noYears(kYearsNotPositiveText);
    EXPECT_EQ(loan(5000, 100, 150000, 5, 0), (Texts{"500000.00", "350000.00", noYears, noYears, noYears}));
    EXPECT_EQ(loan(5000, 100, 150000, 5, 0.5), (Texts{"500000.00", "350000.00", noYears, noYears, noYears}));
    EXPECT_EQ(loan(5000, 100, 150000, 5, -3), (Texts{"500000.00", "350000.00", noYears, noYears, noYears}));
    // The sum of the years in closed form: a huge term neither loops nor overflows.
    EXPECT_EQ(loan(1, 1, 0, 0, 1e308), (Texts{"1.00", "1.00", "0.00", "1.00", "0.00"}));
    EXPECT_EQ(loan(DBL_MAX, 2, 0, 5, 20)[0], "计算结果溢出！");
}

}  // namespace
}  // namespace zelkano
