#include "core/common/NumberText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

// |x| as 15 significant digits: digits "d1…d15" and the decimal exponent of d1.
struct Significant15 {
    bool negative = false;
    std::string digits;  // exactly 15 digits, or empty for zero
    int exponent = 0;    // value = d1.d2d3… × 10^exponent
};

Significant15 SignificantOf(double x) {
    // An infinity or NaN comes from a computation that overflowed (a zone number of 1e303 put in
    // front of a coordinate); no number text can stand for it in a file that other programs read.
    if (!std::isfinite(x)) throw InputError("数值过大，无法计算！");
    Significant15 s;
    s.negative = std::signbit(x) && x != 0;
    if (x == 0) return s;
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, std::fabs(x), std::chars_format::scientific, 14);
    std::string_view t(text, static_cast<std::size_t>(result.ptr - text));
    const auto e = t.find('e');
    s.digits.reserve(15);
    for (char c : t.substr(0, e))
        if (c != '.') s.digits.push_back(c);
    std::from_chars(t.data() + e + (t[e + 1] == '+' ? 2 : 1), t.data() + t.size(), s.exponent);
    return s;
}

// Adds one unit in the last place of a digit string; returns true when it overflows ("99" → "00").
bool IncrementDigits(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

std::string StripTrailingZeros(std::string digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// |x| taken to 15 significant digits, then rounded half away from zero to `decimals` places.
struct FixedDigits {
    std::string integerDigits;   // no leading zeros; empty when the integer part is zero
    std::string fractionDigits;  // exactly `decimals` digits
};

FixedDigits RoundFixed(const DecimalDigits& d, int decimals) {
    const auto places = static_cast<std::size_t>(decimals);
    std::string fraction = d.fractionDigits;
    const bool roundUp = fraction.size() > places && fraction[places] >= '5';
    fraction.resize(places, '0');
    std::string all = d.integerDigits + fraction;
    if (roundUp && IncrementDigits(all)) all.insert(all.begin(), '1');
    FixedDigits out;
    out.integerDigits = all.substr(0, all.size() - places);
    out.fractionDigits = all.substr(all.size() - places);
    const auto firstNonZero = out.integerDigits.find_first_not_of('0');
    out.integerDigits = firstNonZero == std::string::npos ? std::string() : out.integerDigits.substr(firstNonZero);
    return out;
}

struct Pattern {
    bool optionalIntegerDigit = false;  // "#.000"
    int decimals = 0;
};

Pattern ParsePattern(std::string_view pattern) {
    Pattern p;
    p.optionalIntegerDigit = !pattern.empty() && pattern.front() == '#';
    const auto point = pattern.find('.');
    if (point != std::string_view::npos) p.decimals = static_cast<int>(pattern.size() - point - 1);
    return p;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

DecimalDigits DecimalDigitsOf(double x) {
    const Significant15 s = SignificantOf(x);
    DecimalDigits d;
    d.negative = s.negative;
    if (s.digits.empty()) {
        d.integerDigits.push_back('0');
        return d;
    }
    if (s.exponent < 0) {
        d.integerDigits.push_back('0');
        d.fractionDigits.assign(static_cast<std::size_t>(-s.exponent - 1), '0');
        d.fractionDigits += s.digits;
    } else if (s.exponent >= 14) {
        d.integerDigits = s.digits;
        d.integerDigits.append(static_cast<std::size_t>(s.exponent - 14), '0');
    } else {
        d.integerDigits = s.digits.substr(0, static_cast<std::size_t>(s.exponent + 1));
        d.fractionDigits = s.digits.substr(static_cast<std::size_t>(s.exponent + 1));
    }
    d.fractionDigits = StripTrailingZeros(d.fractionDigits);
    return d;
}

double RoundTo15Digits(double x) {
    if (x == 0 || !std::isfinite(x)) return x;
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 14);
    double value = 0;
    std::from_chars(text, result.ptr, value);
    return value;
}

double LeadingNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsBlank(c)) compact.push_back(c);

    std::size_t i = 0;
    bool negative = false;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) negative = compact[i++] == '-';
    std::string number;
    auto takeDigits = [&] {
        while (i < compact.size() && compact[i] >= '0' && compact[i] <= '9') number.push_back(compact[i++]);
    };
    takeDigits();
    if (i < compact.size() && compact[i] == '.') {
        number.push_back('.');
        ++i;
        takeDigits();
    }
    if (number.empty() || number == ".") return 0;
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent.push_back(compact[j++]);
        const std::size_t digitsStart = j;
        while (j < compact.size() && compact[j] >= '0' && compact[j] <= '9') exponent.push_back(compact[j++]);
        if (j > digitsStart) number += exponent;
    }
    if (number.front() == '.') number.insert(number.begin(), '0');
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow is a typing error that no surveyor means.
        const auto e = number.find('e');
        if (e != std::string::npos && number[e + 1] == '-') return 0;
        throw InputError("数值超出范围：" + std::string(text));
    }
    return negative ? -value : value;
}

std::optional<double> WholeNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t k = 0, digits = 0;
    while (k < text.size() && isDigit(text[k])) ++k, ++digits;
    const std::size_t point = k;
    if (k < text.size() && text[k] == '.') {
        ++k;
        while (k < text.size() && isDigit(text[k])) ++k, ++digits;
    }
    if (digits == 0) return std::nullopt;
    const std::size_t mantissaEnd = k;
    if (k < text.size() && (text[k] == 'E' || text[k] == 'e' || text[k] == 'D' || text[k] == 'd')) {
        ++k;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        std::size_t exponentDigits = 0;
        while (k < text.size() && isDigit(text[k])) ++k, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (k != text.size()) return std::nullopt;
    // Coordinates are nearly always plain decimals of at most 15 digits ("250991.594"). Their digits
    // form an integer that a double holds exactly, and so does the power of ten below it, so one
    // correctly rounded division gives exactly the double that from_chars would give.
    if (digits <= 15 && mantissaEnd == text.size()) {
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t whole = 0;
        for (std::size_t q = 0; q < mantissaEnd; ++q)
            if (q != point) whole = whole * 10 + static_cast<std::uint64_t>(text[q] - '0');
        const std::size_t decimals = point < mantissaEnd ? mantissaEnd - point - 1 : 0;
        const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
        return negative ? -value : value;
    }
    // from_chars takes neither a sign nor the exponent letter D of Fortran-style numbers.
    std::string number(text);
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'e';
    if (number.front() == '.') number.insert(number.begin(), '0');
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::string GeneralText(double x) {
    const Significant15 s = SignificantOf(x);
    if (s.digits.empty()) return "0";
    std::string text = s.negative ? "-" : "";
    const std::string digits = StripTrailingZeros(s.digits);
    if (s.exponent >= 15 || s.exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += s.exponent < 0 ? "E-" : "E+";
        const std::string e = std::to_string(std::abs(s.exponent));
        if (e.size() < 2) text += '0';
        text += e;
        return text;
    }
    const DecimalDigits d = DecimalDigitsOf(x);
    text += d.integerDigits;
    if (!d.fractionDigits.empty()) {
        text += '.';
        text += d.fractionDigits;
    }
    return text;
}

namespace detail {

std::string FixedTextByDigitStrings(double x, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    const DecimalDigits d = DecimalDigitsOf(x);
    const FixedDigits f = RoundFixed(d, p.decimals);
    std::string text = d.negative ? "-" : "";
    if (!f.integerDigits.empty())
        text += f.integerDigits;
    else if (!p.optionalIntegerDigit)
        text += "0";
    if (p.decimals > 0) text += "." + f.fractionDigits;
    return text;
}

}  // namespace detail

// The same rule as FixedTextByDigitStrings without building digit strings on the heap: converters
// write millions of coordinates. The 15 significant digits d0…d14 stand for Σ di·10^(e−i); the
// digit at power q is d(e−q), and the digit after the last decimal decides the rounding.
std::string FixedText(double x, std::string_view pattern) {
    const Pattern p = ParsePattern(pattern);
    if (!std::isfinite(x) || p.decimals < 0 || p.decimals > 30) return detail::FixedTextByDigitStrings(x, pattern);
    const auto places = p.decimals;
    char digits[15];
    int e = 0;
    const bool negative = std::signbit(x) && x != 0;
    if (x != 0) {
        char sci[40];
        const auto result = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14);
        digits[0] = sci[0];
        std::copy(sci + 2, sci + 16, digits + 1);
        const char* exponent = sci + 17;
        std::from_chars(exponent + (*exponent == '+' ? 1 : 0), result.ptr, e);
    }
    const auto digitAt = [&](int q) {  // the digit at power 10^q
        const int i = e - q;
        return x != 0 && i >= 0 && i < 15 ? digits[i] : '0';
    };
    const int integerCount = std::max(e + 1, 1);
    if (integerCount > 400) return detail::FixedTextByDigitStrings(x, pattern);
    char all[440];
    int length = 0;
    all[length++] = '0';  // room for a carry out of the first digit
    for (int q = integerCount - 1; q >= -places; --q) all[length++] = digitAt(q);
    if (digitAt(-places - 1) >= '5') {
        for (int i = length - 1; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
    }
    const int integerEnd = length - places;
    int first = 0;
    while (first < integerEnd && all[first] == '0') ++first;
    std::string text;
    text.reserve(static_cast<std::size_t>(length + 2));
    if (negative) text.push_back('-');
    if (first < integerEnd)
        text.append(all + first, all + integerEnd);
    else if (!p.optionalIntegerDigit)
        text.push_back('0');
    if (places > 0) {
        text.push_back('.');
        text.append(all + integerEnd, all + length);
    }
    return text;
}

std::string FixedDecimals(double x, int decimals) {
    return FixedText(x, decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0");
}

}  // namespace zelkano
