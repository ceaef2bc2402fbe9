#include "core/math/Series.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/common/Angle.hpp"
#include "core/math/Calculator.hpp"

namespace zelkano {
namespace {

constexpr double kLargest = 1E308;

// The number of terms lo + k·step that do not pass hi, or nullopt when there are more than
// kMathLoopLimit. The quotient (hi − lo) / step is taken with a tolerance of 1E-12 of itself, so that
// decimal steps reach a decimal bound (0.1 to 0.3 by 0.1 are three terms, although (0.3 − 0.1) / 0.1 is
// 1.9999999999999998 in doubles); no rounding of typed decimals comes near that tolerance.
std::optional<long long> TermCount(double lo, double hi, double step) {
    double q = (hi - lo) / step;
    if (!std::isfinite(q)) q = hi / step - lo / step;  // bounds far apart: no overflow in between
    if (!std::isfinite(q)) return std::nullopt;
    q += 1e-12 * std::max(1.0, std::fabs(q));
    if (q < 0) return 0;
    if (q >= kMathLoopLimit) return std::nullopt;
    return static_cast<long long>(std::floor(q)) + 1;
}

// The k-th term, lo + k·step rounded once (no drift of added steps, no overflow of k·step alone).
double Term(double lo, double step, long long k) { return std::fma(static_cast<double>(k), step, lo); }

template <class Combine>
double Accumulate(double start, double lo, double step, long long count, Combine combine) {
    double accumulator = start;
    for (long long k = 0; k < count; ++k) {
        const double candidate = combine(accumulator, Term(lo, step, k));
        if (std::fabs(candidate) > kLargest) return std::numeric_limits<double>::infinity();
        accumulator = candidate;
    }
    return accumulator;
}

double Sequence(SeriesKind kind, double lo, double step, long long count) {
    return kind == SeriesKind::Sum ? Accumulate(0, lo, step, count, [](double a, double x) { return a + x; })
                                   : Accumulate(1, lo, step, count, [](double a, double x) { return a * x; });
}

// A step of 0 never advances: no term is taken. More than kMathLoopLimit terms: infinite.
double Sequence(SeriesKind kind, double lo, double hi, double step) {
    if (step == 0) return kind == SeriesKind::Sum ? 0 : 1;
    const std::optional<long long> count = TermCount(lo, hi, step);
    return count ? Sequence(kind, lo, step, *count) : std::numeric_limits<double>::infinity();
}

bool IsCount(double v) { return v >= 0 && std::floor(v) == v; }

}  // namespace

double SequenceSum(double lo, double hi, double step) { return Sequence(SeriesKind::Sum, lo, hi, step); }
double SequenceProduct(double lo, double hi, double step) { return Sequence(SeriesKind::Product, lo, hi, step); }

std::string SeriesField(SeriesKind kind, double lo, double hi, double step) {
    if (step == 0) return std::string(kZeroStepText);
    const std::optional<long long> count = TermCount(lo, hi, step);
    if (!count) return std::string(kTooManyTermsText);
    return NumberField(Sequence(kind, lo, step, *count));
}

std::string CombinationsField(double m, double n) {
    if (!IsCount(m) || !IsCount(n)) return std::string(kNotWholeCountsText);
    if (m > n) return NumberField(0);
    if (n > 170) return std::string(kOverflowText);
    return NumberField(Factorial(n) / (Factorial(m) * Factorial(n - m)));
}

std::string PermutationsField(double m, double n) {
    if (!IsCount(m) || !IsCount(n)) return std::string(kNotWholeCountsText);
    if (m > n) return NumberField(0);
    if (n > 170) return std::string(kOverflowText);
    return NumberField(Factorial(n) / Factorial(n - m));
}

}  // namespace zelkano
