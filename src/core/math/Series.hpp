#pragma once
// The small window of series and combinatorics: the sum or product of an arithmetic sequence
// given by its bounds and step, and the numbers of combinations and permutations of m items
// taken from n. As in Calculator.hpp, each function returns the text of its result field.
#include <string>
#include <string_view>

namespace zelkano {

inline constexpr std::string_view kZeroStepText = "级差不能为0！";
inline constexpr std::string_view kTooManyTermsText = "项数超过一千万！请检查！";
inline constexpr std::string_view kNotWholeCountsText = "m和n必须为非负整数！";
// What both result fields show before anything is computed.
inline constexpr std::string_view kSeriesHintText = "请确保计算值不大于1E+308！";

enum class SeriesKind { Sum, Product };

// The terms lo, lo + step, lo + 2·step, … while they do not pass hi (going up for a positive step,
// down for a negative one). The sum starts at 0 and the product at 1, so an empty sequence gives
// 0 and 1; so does a step of 0, which never advances. A running sum or product beyond ±1E308, or
// more than kMathLoopLimit terms, makes the result infinite.
double SequenceSum(double lo, double hi, double step);
double SequenceProduct(double lo, double hi, double step);

// "累加" or "连乘" in the general form; kZeroStepText for a step of 0, kTooManyTermsText for more
// than ten million terms (both checked before any term is computed), kOverflowText on overflow.
std::string SeriesField(SeriesKind kind, double lo, double hi, double step);

// "组合数Cm/n" = n! / (m! · (n − m)!) and "排列数Pm/n" = n! / (n − m)! in the general form.
// m and n must be whole numbers ≥ 0 (else kNotWholeCountsText); m > n gives 0 (no way to take more
// items than there are); n > 170, whose factorial exceeds the range of a double, gives
// kOverflowText.
std::string CombinationsField(double m, double n);
std::string PermutationsField(double m, double n);

}  // namespace zelkano
