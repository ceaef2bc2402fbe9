#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <string>

#include "core/math/Calculator.hpp"

namespace zelkano {
namespace {

const std::string kOverflow(kOverflowText);

TEST(Calculator, ResultAndItsFunctionsFollowTheDecimals) {
    struct Case {
        double a, b;
        Operation operation;
        int decimals;
        CalculatorTexts expected;
    };
    // clang-format off
    const Case cases[] = {
        // The functions are those of the result as shown: 3.500, and 0.33 rather than 1/3.
        {7, 2, Operation::Divide, 3, {"3.500", {"12.25000000", "1.87082869", "0.28571429", "42.87500000", "1.25276297", "0.54406804"}}},
        {1, 3, Operation::Divide, 2, {"0.33", {"0.108900", "0.574456", "3.030303", "0.035937", "-1.108663", "-0.481486"}}},
        {0, 5, Operation::Divide, 4, {"0.0000", {"0.0000000000", "0.0000000000", "0.0000000000", "0.0000000000", "0.0000000000", "0.0000000000"}}},
        // A divisor of 0 gives 0; a negative result has no root or logarithm (0).
        {5, 0, Operation::Divide, 2, {"0.00", {"0.000000", "0.000000", "0.000000", "0.000000", "0.000000", "0.000000"}}},
        {2, 6, Operation::Subtract, 2, {"-4.00", {"16.000000", "0.000000", "-0.250000", "-64.000000", "0.000000", "0.000000"}}},
        {1.5, 2, Operation::Multiply, 15, {"3.000000000000000", {"9.000000000000000", "1.732050807568880", "0.333333333333333", "27.000000000000000", "1.098612288668110", "0.477121254719662"}}},
        // Overflow of the result: a message, and nothing to take functions of.
        {DBL_MAX, DBL_MAX, Operation::Add, 3, {kOverflow, {}}},
        // The result fits but its square and cube do not.
        {1e200, 0, Operation::Add, 2, {"1" + std::string(200, '0') + ".00", {kOverflow, "1" + std::string(100, '0') + ".000000", "0.000000", kOverflow, "460.517019", "200.000000"}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " " + std::to_string(c.b));
        const CalculatorTexts t = CalculatorFields(c.a, c.b, c.operation, c.decimals);
        EXPECT_EQ(t.result, c.expected.result);
        const auto& f = t.functions;
        const auto& e = c.expected.functions;
        EXPECT_EQ((std::array{f.square, f.root, f.reciprocal, f.cube, f.ln, f.lg}),
                  (std::array{e.square, e.root, e.reciprocal, e.cube, e.ln, e.lg}));
    }
}

TEST(Calculator, ReciprocalOfATinyNumberOverflows) {
    EXPECT_EQ(ResultFunctions(1e-310, 3).reciprocal, kOverflow);
    EXPECT_EQ(ResultFunctions(-0.0, 3).cube, "0.00000000");
}

TEST(Calculator, AnglesConvertWithFourteenDecimals) {
    const AngleTexts fromDms = DmsToRadianFields(30.312345);
    EXPECT_EQ(fromDms.converted, "0.53272999887516");
    EXPECT_EQ(fromDms.degrees, "30.52318055555560");
    const AngleTexts fromRadians = RadianToDmsFields(0.53272999887516);
    EXPECT_EQ(fromRadians.converted, "30.31234500000010");  // the typed radians are rounded
    EXPECT_EQ(fromRadians.degrees, "30.52318055555580");
    EXPECT_EQ(DmsToRadianFields(180).converted, "3.14159265358980");
    // The largest typed numbers: the radians fit, the degrees or the DMS value overflow.
    EXPECT_EQ(RadianToDmsFields(1e308).converted, kOverflow);
    EXPECT_EQ(RadianToDmsFields(1e308).degrees, kOverflow);
    EXPECT_EQ(DmsToRadianFields(-1e304).converted.substr(0, 8), "-1745329");
    EXPECT_EQ(DmsToRadianFields(-1e305).converted, kOverflow);  // 3.6E+308 seconds of arc
}

TEST(Calculator, FactorialRoundsHalvesToEvenAndStopsAt170) {
    const std::pair<double, const char*> cases[] = {{0, "1"},
                                                    {-5, "1"},
                                                    {5, "120"},
                                                    {2.5, "2"},
                                                    {3.5, "24"},
                                                    {170, "7.257415615308E+306"},
                                                    {171, "结果位数超出限制！"},
                                                    {1e308, "结果位数超出限制！"}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(FactorialField(n), expected) << n;
}

TEST(Calculator, TrigonometryOfPackedAngles) {
    struct Case {
        TrigFunction function;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {TrigFunction::Sin, 30, "0.500000000000"},
        {TrigFunction::Cos, 60, "0.500000000000"},
        {TrigFunction::Sin, 30.3, "0.507538362961"},  // 30°30′
        {TrigFunction::Tan, 45, "1.000000000000"},
        {TrigFunction::Cot, 45, "1.000000000000"},
        {TrigFunction::Tan, 90, "该角度正切函数值为无穷！"},
        {TrigFunction::Tan, 270, "该角度正切函数值为无穷！"},
        {TrigFunction::Tan, 450, "该角度正切函数值为无穷！"},
        {TrigFunction::Tan, -90, "该角度正切函数值为无穷！"},
        {TrigFunction::Tan, 89.6, "该角度正切函数值为无穷！"},  // 89°60′ is 90°
        {TrigFunction::Sin, 180, "-0.000000000000"},            // ρ puts 180 a hair beyond π
        {TrigFunction::Tan, 90.0001, "-206264.806133686000"},
        {TrigFunction::Cot, 0, "该角度余切函数值为无穷！"},
        {TrigFunction::Cot, 180, "该角度余切函数值为无穷！"},
        {TrigFunction::Cot, -360, "该角度余切函数值为无穷！"},
        {TrigFunction::Cot, 90, "-0.000000000000"},
        {TrigFunction::Arctan, 1, "45.000000000000"},
        {TrigFunction::Arctan, -1e308, "-90.000000000000"},
        {TrigFunction::Sin, 1e308, "计算结果溢出！"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrigField(c.function, c.value), c.expected) << static_cast<int>(c.function) << " " << c.value;
}

TEST(Calculator, IntegerPowers) {
    struct Case {
        double x, n;
        const char* expected;
    };
    const Case cases[] = {
        {2, 10, "1024"},
        {2, -2, "0.25"},  // a negative power is the reciprocal
        {7, 0, "1"},
        {0, 0, "1"},
        {-3, 3, "-27"},
        {2, 2.5, "4"},  // the exponent rounds halves to even
        {10, 400, "计算结果溢出！"},
        {-10, 401, "计算结果溢出！"},
        {0, -1, "计算结果溢出！"},
        {10, -400, "0"},
        {1.0000001, 9999999, "2.71828142230387"},
        {2, 10000000, "幂指数超过一千万！请检查！"},
        {2, -10000000, "幂指数超过一千万！请检查！"},
        {2, 1e308, "幂指数超过一千万！请检查！"},
    };
    for (const Case& c : cases) EXPECT_EQ(PowerField(c.x, c.n), c.expected) << c.x << " ^ " << c.n;
}

}  // namespace
}  // namespace zelkano
