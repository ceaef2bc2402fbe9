/*
 * Turns the math window's inputs into the texts of its result fields; no function keeps state
 * between calls. A unit row applies its two conversion functions and formats both results with the
 * row's pattern. Number-base conversions go through a 32-bit signed value: a decimal input is
 * rounded and range-checked, a digit text is read by BaseToDecimal and clamped at kBeyond32Bits.
 * Each money function evaluates one formula and formats it with "0.00".
 */
#include "core/math/Conversions.hpp"

#include <array>
#include <cmath>

#include "core/common/NumberText.hpp"
#include "core/math/Calculator.hpp"

namespace zelkano {
namespace {

// 2³², one past the largest 32-bit pattern; BaseToDecimal clamps to it and ConvertFromDigits
// treats it as out of range.
constexpr std::uint64_t kBeyond32Bits = std::uint64_t{1} << 32;

// Each reverse row divides by the factor its forward row multiplies by, so 1 千米 gives 0.621 英里,
// and 0.621 英里 gives 1 千米 again; 100 摄氏C gives 212 华氏F and 373.15 开氏K.
const std::array<UnitRow, 10> kUnitRows = {{
    {"km", "千米", "英里", "海里", [](double v) { return v * 0.621; }, [](double v) { return v * 0.54; }, "0.000000"},
    {"square-metre", "平方米", "亩", "公顷", [](double v) { return v * 3 / 2000; }, [](double v) { return v / 10000; },
     "0.000000"},
    {"kg", "千克", "磅", "盎司", [](double v) { return v * 2.205; }, [](double v) { return v * 2.205 * 16; },
     "0.000000"},
    {"litre", "公升L", "毫升", "加仑", [](double v) { return v * 1000; }, [](double v) { return v * 0.22; },
     "0.000000"},
    {"celsius", "摄氏C", "华氏F", "开氏K", [](double v) { return v * 9 / 5 + 32; }, [](double v) { return v + 273.15; },
     "0.00"},
    {"mile", "英里", "千米", "海里", [](double v) { return v / 0.621; }, [](double v) { return v / 0.621 * 0.54; },
     "0.000000"},
    {"mu", "亩", "平方米", "公顷", [](double v) { return v * 2000 / 3; }, [](double v) { return v * 2000 / 3 / 10000; },
     "0.000000"},
    {"pound", "磅", "千克", "盎司", [](double v) { return v / 2.205; }, [](double v) { return v * 16; }, "0.000000"},
    {"millilitre", "毫升", "公升", "加仑", [](double v) { return v / 1000; }, [](double v) { return v / 1000 * 0.22; },
     "0.000000"},
    {"fahrenheit", "华氏F", "摄氏C", "开氏K", [](double v) { return (v - 32) * 5 / 9; },
     [](double v) { return (v - 32) * 5 / 9 + 273.15; }, "0.00"},
}};

// The 32-bit pattern of n in base 8 or 16, upper-case digits, no prefix.
std::string PatternDigits(std::int32_t n, unsigned base) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Working on the unsigned pattern writes a negative number without a sign: −1 becomes FFFFFFFF
    // in base 16 and 37777777777 in base 8.
    auto u = static_cast<std::uint32_t>(n);
    std::string text;
    // A do-while loop, so that 0 still yields "0"; each digit is prepended, least significant
    // first.
    do {
        text.insert(text.begin(), kDigits[u % base]);
        u /= base;
    } while (u != 0);
    return text;
}

// 99 is at least every base in use, so the caller's test digit >= base rejects any character that
// is not a digit.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 99;
}

BaseTexts AllFields(std::string_view text) {
    const std::string t(text);
    return {t, t, t, t};
}

}  // namespace

std::span<const UnitRow> UnitRows() { return kUnitRows; }

UnitTexts ConvertUnit(const UnitRow& row, double v) {
    return {NumberField(row.toFirst(v), row.pattern), NumberField(row.toSecond(v), row.pattern)};
}

// The same scheme as PatternDigits, using a mask and a shift for base 2; −1 gives thirty-two ones.
std::string DecimalToBinary(std::int32_t n) {
    auto u = static_cast<std::uint32_t>(n);
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + (u & 1)));
        u >>= 1;
    } while (u != 0);
    return text;
}

std::optional<std::uint64_t> BaseToDecimal(int base, std::string_view digits) {
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
    // A text of only blanks has no digits and is refused like a bad digit.
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int digit = DigitValue(c);
        // Also rejects the letters A to F in bases 2 and 8, and the digits 2 to 9 in base 2.
        if (digit >= base) return std::nullopt;
        // Past 32 bits the value is out of range whatever follows; keep it there without overflowing.
        value = value >= kBeyond32Bits ? kBeyond32Bits : value * static_cast<std::uint64_t>(base) + digit;
    }
    return value < kBeyond32Bits ? value : kBeyond32Bits;
}

BaseTexts ConvertFromDecimal(double d) {
    // Under the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double whole = std::nearbyint(d);
    // The test is negated, so a NaN, which fails every comparison, also lands here.
    if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) {
        BaseTexts t = AllFields(kOutside32BitsText);
        // The decimal field is the input's own notation and stays empty even when the others show
        // the message.
        t.decimal.clear();
        return t;
    }
    const auto n = static_cast<std::int32_t>(whole);
    return {DecimalToBinary(n), PatternDigits(n, 8), {}, PatternDigits(n, 16)};
}

BaseTexts ConvertFromDigits(NumberBase base, std::string_view digits) {
    const std::optional<std::uint64_t> value = BaseToDecimal(static_cast<int>(base), digits);
    BaseTexts t;
    if (!value) {
        t = AllFields(base == NumberBase::Binary  ? "不是二进制数！"
                      : base == NumberBase::Octal ? "不是八进制数！"
                                                  : "不是十六进制数！");
    } else if (*value >= kBeyond32Bits) {
        t = AllFields(kOutside32BitsText);
    } else {
        // Reinterpreting the pattern as signed turns a set top bit into a negative number, so
        // "FFFFFFFF" shows −1 in the decimal field.
        const auto n = static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
        t = {DecimalToBinary(n), PatternDigits(n, 8), GeneralText(n), PatternDigits(n, 16)};
    }
    // The input's own field is cleared whether the other fields hold numbers or a message.
    switch (base) {
        case NumberBase::Binary:
            t.binary.clear();
            break;
        case NumberBase::Octal:
            t.octal.clear();
            break;
        case NumberBase::Decimal:
            t.decimal.clear();
            break;
        case NumberBase::Hexadecimal:
            t.hexadecimal.clear();
            break;
    }
    return t;
}

std::string InterestField(double principal, double ratePerMille, double periods) {
    // 1000 at 5‰ over 12 periods gives 1000 + 1000 · 0.005 · 12 = 1060.00.
    return NumberField(principal + principal * (ratePerMille / 1000) * std::nearbyint(periods), "0.00");
}

std::string GrowthField(double base, double ratePercent, double periods) {
    // Nothing grows from nothing, however many periods (the power alone may overflow).
    if (base == 0) return NumberField(0, "0.00");
    // 100 growing by 10% over 2 periods gives 100 · 1.1² = 121.00.
    return NumberField(base * std::pow(1 + ratePercent / 100, std::nearbyint(periods)), "0.00");
}

LoanTexts HomeLoan(double unitPrice, double area, double downPayment, double monthlyRatePerMille, double years) {
    LoanTexts t;
    const double total = unitPrice * area;
    const double loan = total - downPayment;
    t.totalPrice = NumberField(total, "0.00");
    t.loan = NumberField(loan, "0.00");
    const double y = std::nearbyint(years);
    // The test is negated, so a NaN number of years is refused along with 0 and negative counts.
    if (!(y > 0)) {
        t.interest = t.repaid = t.monthly = std::string(kYearsNotPositiveText);
        return t;
    }
    // (1 + 2 + … + y) · (L / y) = (y + 1) / 2 · L: the principal owed, on average over the years.
    const double interest = (y + 1) / 2 * loan * (monthlyRatePerMille / 1000) * 12;
    const double repaid = downPayment + loan + interest;
    t.interest = NumberField(interest, "0.00");
    t.repaid = NumberField(repaid, "0.00");
    // The whole amount repaid, down payment included, is spread evenly over y · 12 months.
    t.monthly = NumberField(repaid / (y * 12), "0.00");
    return t;
}

}  // namespace zelkano
