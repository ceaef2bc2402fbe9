#include "core/math/Calculator.hpp"

#include <cmath>
#include <optional>

#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// π as the calculator's degree conversions have always taken it (to 15 digits); the radian side
// of the packed angles uses ρ (kRho) instead.
constexpr double kPi = 3.14159265358979;

constexpr long long kHalfTurnSeconds = 180 * 3600;

// The whole arc seconds of a DMS angle modulo 180°, read from its decimal digits as DmsToRadian
// reads them; nullopt when the seconds have a fraction (the angle is no whole number of seconds).
std::optional<long long> SecondsModuloHalfTurn(double dms) {
    const DecimalDigits d = DecimalDigitsOf(dms);
    if (d.fractionDigits.size() > 4) return std::nullopt;
    std::string fraction = d.fractionDigits;
    fraction.resize(4, '0');
    long long degrees = 0;
    for (char c : d.integerDigits) degrees = (degrees * 10 + (c - '0')) % 180;
    const long long minutes = (fraction[0] - '0') * 10 + (fraction[1] - '0');
    const long long seconds = (fraction[2] - '0') * 10 + (fraction[3] - '0');
    return (degrees * 3600 + minutes * 60 + seconds) % kHalfTurnSeconds;
}

}  // namespace

std::string NumberField(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return std::string(kOverflowText);
    return pattern.empty() ? GeneralText(value) : FixedText(value, pattern);
}

double Calculate(double a, double b, Operation operation) {
    switch (operation) {
        case Operation::Add:
            return a + b;
        case Operation::Subtract:
            return a - b;
        case Operation::Multiply:
            return a * b;
        case Operation::Divide:
            return b == 0 ? 0 : a / b;
    }
    return 0;
}

std::string ResultPattern(int decimals) { return "0." + std::string(static_cast<std::size_t>(decimals), '0'); }

// The functions carry more decimals than the result: 2 → 6, 3 → 8, 4 → 10, 15 → 15.
std::string FunctionPattern(int decimals) {
    const int places = decimals == 15 ? 15 : 2 * decimals + 2;
    return "0." + std::string(static_cast<std::size_t>(places), '0');
}

ResultFunctionTexts ResultFunctions(double a, int decimals) {
    const std::string pattern = FunctionPattern(decimals);
    const bool positive = a > 0;
    ResultFunctionTexts t;
    t.square = NumberField(a * a, pattern);
    t.cube = NumberField(a * a * a, pattern);
    t.root = NumberField(positive ? std::sqrt(a) : 0, pattern);
    t.reciprocal = NumberField(a == 0 ? 0 : 1 / a, pattern);
    t.ln = NumberField(positive ? std::log(a) : 0, pattern);
    t.lg = NumberField(positive ? std::log(a) / std::log(10.0) : 0, pattern);
    return t;
}

CalculatorTexts CalculatorFields(double a, double b, Operation operation, int decimals) {
    CalculatorTexts t;
    t.result = NumberField(Calculate(a, b, operation), ResultPattern(decimals));
    // The functions follow the result as its field shows it, after the rounding to its decimals.
    if (const std::optional<double> shown = WholeNumber(t.result)) t.functions = ResultFunctions(*shown, decimals);
    return t;
}

AngleTexts DmsToRadianFields(double dms) {
    const double r = DmsToRadian(dms);
    return {NumberField(r, "0.00000000000000"), NumberField(r * 180 / kPi, "0.00000000000000")};
}

AngleTexts RadianToDmsFields(double radians) {
    return {NumberField(RadianToDms(radians), "0.00000000000000"),
            NumberField(radians * 180 / kPi, "0.00000000000000")};
}

std::string FactorialField(double n) {
    const double whole = std::nearbyint(n);
    if (whole > 170) return std::string(kFactorialTooLargeText);
    return NumberField(Factorial(whole));
}

std::string TrigField(TrigFunction function, double value) {
    constexpr std::string_view pattern = "0.000000000000";
    if (function == TrigFunction::Arctan) return NumberField(RadianToDms(std::atan(value)), pattern);
    const double r = DmsToRadian(value);
    const std::optional<long long> seconds = SecondsModuloHalfTurn(value);
    switch (function) {
        case TrigFunction::Sin:
            return NumberField(std::sin(r), pattern);
        case TrigFunction::Cos:
            return NumberField(std::cos(r), pattern);
        case TrigFunction::Tan:
            if (seconds == kHalfTurnSeconds / 2) return std::string(kTangentInfiniteText);
            return NumberField(std::tan(r), pattern);
        case TrigFunction::Cot:
            if (seconds == 0) return std::string(kCotangentInfiniteText);
            return NumberField(1 / std::tan(r), pattern);
        case TrigFunction::Arctan:
            break;
    }
    return {};
}

double IntegerPower(double x, long long n) {
    const long long count = n < 0 ? -n : n;
    double b = 1;
    // Once the power is infinite or zero it stays so: stop there instead of multiplying on.
    for (long long i = 0; i < count && std::isfinite(b) && b != 0; ++i) b *= x;
    return n < 0 ? 1 / b : b;
}

std::string PowerField(double x, double n) {
    const double whole = std::nearbyint(n);
    if (std::fabs(whole) >= kMathLoopLimit) return std::string(kExponentTooLargeText);
    return NumberField(IntegerPower(x, static_cast<long long>(whole)));
}

}  // namespace zelkano
