#pragma once
// Unit conversions, number bases and the small money calculations of the math tools window.
// As in Calculator.hpp, each function returns the texts of its result fields.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelkano {

inline constexpr std::string_view kOutside32BitsText = "超出32位整数范围！";
inline constexpr std::string_view kYearsNotPositiveText = "年限必须大于0！";

// ---- units

// One row of the unit frames: the unit typed and the two units it converts to, with the factors
// in common use in China (1 mile = 1/0.621 km, 1 亩 = 2000/3 m², 1 kg = 2.205 lb ...).
struct UnitRow {
    const char* option;  // the command's option: "km"
    const char* input;   // the label of the input: "千米"
    const char* first;   // the labels of the results: "英里", "海里"
    const char* second;
    double (*toFirst)(double v);
    double (*toSecond)(double v);
    const char* pattern;  // "0.000000", temperatures "0.00"
};

// The ten rows: metric to other units (千米, 平方米, 千克, 公升, 摄氏), then back (英里, 亩, 磅,
// 毫升, 华氏), in the window's order.
std::span<const UnitRow> UnitRows();

struct UnitTexts {
    std::string first, second;
};
UnitTexts ConvertUnit(const UnitRow& row, double v);

// ---- number bases

// Whole numbers in the four notations. The other notations hold 32-bit patterns: a negative
// number is written as its 32-bit two's complement (−1 is FFFFFFFF), and a pattern with its top
// bit set reads back as negative, so every conversion goes both ways. Numbers beyond the 32-bit
// signed range, and digit texts of more than 32 bits, show kOutside32BitsText.
enum class NumberBase { Binary = 2, Octal = 8, Decimal = 10, Hexadecimal = 16 };

// The binary digits of n (its two's complement for a negative n): 0 → "0", 10 → "1010".
std::string DecimalToBinary(std::int32_t n);

// The value of a digit text in base 2, 8 or 16 (hexadecimal digits in either case; blanks around
// the text allowed). nullopt when a character is not a digit of the base or there is none.
// Values beyond 32 bits come back as 2³² (the caller refuses them).
std::optional<std::uint64_t> BaseToDecimal(int base, std::string_view digits);

// The fields "-->二进制", "-->八进制", "-->十进制", "-->十六进制"; the input's own notation stays
// empty.
struct BaseTexts {
    std::string binary, octal, decimal, hexadecimal;
};
// A decimal number, rounded to a whole number (halves to even).
BaseTexts ConvertFromDecimal(double d);
// A digit text in base 2, 8 or 16. A character that is not a digit of the base fills the fields
// with "不是二进制数！" (八进制, 十六进制).
BaseTexts ConvertFromDigits(NumberBase base, std::string_view digits);

// ---- money, all with the pattern "0.00"

// "本息合计": P + P · (r / 1000) · n, the rate r in per mille per period, n periods rounded to a
// whole number (halves to even).
std::string InterestField(double principal, double ratePerMille, double periods);

// "预期数值": B · (1 + g / 100)ⁿ, the growth g in percent per period, n as above.
std::string GrowthField(double base, double ratePercent, double periods);

// A home loan repaid in equal yearly parts of the principal, the interest charged on what is still
// owed: with y years and the monthly rate m (per mille), the interest is
// (1 + 2 + … + y) · (L / y) · m / 1000 · 12. y is rounded to a whole number; for y ≤ 0 the three
// fields that depend on it show kYearsNotPositiveText.
struct LoanTexts {
    std::string totalPrice, loan, interest, repaid, monthly;
};
LoanTexts HomeLoan(double unitPrice, double area, double downPayment, double monthlyRatePerMille, double years);

}  // namespace zelkano
