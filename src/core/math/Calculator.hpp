#pragma once
// The desk calculator of the math tools window: two operands and the four operations, the
// functions of the result, angle conversions, the factorial, the trigonometric functions of a
// packed degree-minute-second angle and integer powers.
//
// Every function here returns the text that its result field shows: a number written with the
// field's pattern (or in the general form), or a message in place of the number. No field ever
// shows an infinity or NaN: a result beyond the range of a double shows kOverflowText.
#include <string>
#include <string_view>

namespace zelkano {

// The messages that result fields show instead of a number.
inline constexpr std::string_view kOverflowText = "计算结果溢出！";
inline constexpr std::string_view kFactorialTooLargeText = "结果位数超出限制！";
inline constexpr std::string_view kTangentInfiniteText = "该角度正切函数值为无穷！";
inline constexpr std::string_view kCotangentInfiniteText = "该角度余切函数值为无穷！";
inline constexpr std::string_view kExponentTooLargeText = "幂指数超过一千万！请检查！";
// What the power field shows before anything is typed.
inline constexpr std::string_view kPowerHintText = "结果应小于1E+308，否则可能产生溢出错误！";

// Powers and series stop at this many multiplications or terms: beyond it a keystroke would keep
// the window busy for seconds, and no surveyor's computation needs more.
inline constexpr double kMathLoopLimit = 10000000;

// A result as its field shows it: with the pattern ("0.000"), or in the general form when the
// pattern is empty; kOverflowText when the value is not finite.
std::string NumberField(double value, std::string_view pattern = {});

// ---- calculator

enum class Operation { Add, Subtract, Multiply, Divide };

// The four operations; a divisor of 0 gives 0 (the calculator shows 0 rather than an error).
double Calculate(double a, double b, Operation operation);

// The patterns of the decimals options "2位", "3位", "4位", "15位": the result and its functions.
// decimals must be 2, 3, 4 or 15.
std::string ResultPattern(int decimals);
std::string FunctionPattern(int decimals);

// The six functions of the result a, as the fields "平方", "开根", "倒数", "立方", "ln", "lg" show
// them. Root, ln and lg of a ≤ 0 are 0, and so is the reciprocal of 0.
struct ResultFunctionTexts {
    std::string square, root, reciprocal, cube, ln, lg;
};
ResultFunctionTexts ResultFunctions(double a, int decimals);

// The calculator's fields for two operands: the result with the decimals' pattern, and the
// functions of the result as that text shows it (after its rounding). When the result overflows,
// its field shows kOverflowText and the function fields stay empty.
struct CalculatorTexts {
    std::string result;
    ResultFunctionTexts functions;
};
CalculatorTexts CalculatorFields(double a, double b, Operation operation, int decimals);

// ---- angles (packed DMS values, see core/common/Angle.hpp)

// "角度" → "弧度" and "十进制度", or "弧度" → "角度" and "十进制度"; all with 14 decimals.
struct AngleTexts {
    std::string converted, degrees;
};
AngleTexts DmsToRadianFields(double dms);
AngleTexts RadianToDmsFields(double radians);

// ---- factorial, trigonometry, power

// n rounded to a whole number (halves to even); 1·2·…·n in the general form (1 for n ≤ 0), or
// kFactorialTooLargeText beyond 170, whose factorial exceeds the range of a double.
std::string FactorialField(double n);

enum class TrigFunction { Sin, Cos, Tan, Cot, Arctan };

// sin, cos, tan and cot of a DMS angle, with 12 decimals. tan shows kTangentInfiniteText at
// 90° + k·180°, cot shows kCotangentInfiniteText at k·180°; the test is made on the angle's
// decimal digits, so that 450 and −90 are caught as well as 90. Arctan takes a plain number and
// gives a DMS angle.
std::string TrigField(TrigFunction function, double value);

// xⁿ by repeated multiplication; 1 for n = 0, 1/x^|n| for negative n. A power beyond the range of
// a double is infinite (an x^|n| that overflows under a negative n gives 0). |n| must be below
// kMathLoopLimit.
double IntegerPower(double x, long long n);

// x to the power of n rounded to a whole number (halves to even), in the general form;
// kExponentTooLargeText when |n| reaches kMathLoopLimit.
std::string PowerField(double x, double n);

}  // namespace zelkano
