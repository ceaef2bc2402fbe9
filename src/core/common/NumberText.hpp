#pragma once
// Reading and writing numbers as text, the same way in every tool. Files written by the toolbox
// are compared byte for byte by the programs that read them, so no tool formats a number with
// printf, iostreams or std::format: they all come here.
//
// Both writers first take the value to 15 significant decimal digits (what a double can be trusted
// to hold) and only then round, half away from zero, on those decimal digits. So 2.345, stored as
// 2.34499999999999997, is written "2.35" with two decimals. A value that is not finite (an
// infinity or NaN, from a computation that overflowed) has no text: the writers refuse it
// (InputError).
#include <optional>
#include <string>
#include <string_view>

namespace zelkano {

// Reads the leading number of a text: blanks, tabs and line feeds anywhere are ignored; then an
// optional sign, digits, an optional "." and digits, and an optional exponent (E or D, optional
// sign, digits). Reading stops at the first other character; text with no leading number gives 0.
// The decimal separator is always ".". A number beyond the range of a double is refused
// (InputError).
double LeadingNumber(std::string_view text);

// Reads a field that must be a number in its own right (fields that a tool reads "directly as a
// number", where text must not quietly read as 0): blanks (spaces, tabs) around it, an optional
// sign, digits with an optional "." and an optional exponent (E or D, optional sign, digits); nothing
// else. nullopt for anything else, an empty field, and numbers beyond the range of a double.
std::optional<double> WholeNumber(std::string_view text);

// General form: up to 15 significant digits, no trailing zeros, no trailing point, "0" before the
// point below 1 ("0.5"); magnitudes of 1E15 and more or below 0.0001 in scientific form
// ("7.257415615308E+306", "1E-05").
std::string GeneralText(double x);

// Fixed form after a pattern: "0", "0.0", "0.000" … (at least one integer digit, as many decimals
// as zeros after the point) or "#.000" (as "0.000" but without the integer digit when the integer
// part is zero: ".500", "-.250"). A negative value keeps its "-".
std::string FixedText(double x, std::string_view pattern);

namespace detail {
// FixedText by its literal steps on digit strings (the oracle of the tests).
std::string FixedTextByDigitStrings(double x, std::string_view pattern);
}  // namespace detail

// FixedText with the pattern "0." followed by `decimals` zeros ("0" for none).
std::string FixedDecimals(double x, int decimals);

// The value rounded to 15 significant decimal digits, as the number writers see it.
double RoundTo15Digits(double x);

// The 15-significant-digit decimal expansion of |x|: integer digits ("0" when below 1) and
// fraction digits (without trailing zeros). Rules that cut a number at its decimal digits (the
// packed degree-minute-second value) use it so that 105.3 splits into 105 and "3", although the
// double lies just below 105.3.
struct DecimalDigits {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
};
DecimalDigits DecimalDigitsOf(double x);

}  // namespace zelkano
