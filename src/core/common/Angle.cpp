#include "core/common/Angle.hpp"

#include <cmath>
#include <string>

#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

double DigitsValue(const std::string& digits) {
    double value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// Minutes or seconds rounded through the six-decimal text, as the degree conversions do.
double RoundedToSixDecimals(double value) { return LeadingNumber(FixedText(value, "0.000000")); }

}  // namespace

double DmsToRadian(double dms) {
    const DecimalDigits d = DecimalDigitsOf(dms);
    std::string fraction = d.fractionDigits;
    fraction.resize(std::max<std::size_t>(fraction.size(), 4), '0');
    const double degrees = DigitsValue(d.integerDigits);
    const double minutes = DigitsValue(fraction.substr(0, 2));
    // Seconds: decimals 3 and 4 are whole seconds, the rest their fraction.
    const double seconds = LeadingNumber(fraction.substr(2, 2) + "." + fraction.substr(4));
    const double arcSeconds = degrees * 3600 + minutes * 60 + seconds;
    return d.negative ? -arcSeconds / kRho : arcSeconds / kRho;
}

double RadianToDms(double radians) {
    const double s = radians * kRho;
    const double total = std::fabs(s);
    double degrees = std::trunc(total / 3600);
    const double c = total - degrees * 3600;
    double minutes = std::trunc(c / 60);
    double seconds = c - minutes * 60;
    if (seconds > 59.99999999) {
        minutes += 1;
        seconds = 0;
        if (minutes > 59) {
            minutes = 0;
            degrees += 1;
        }
    }
    const double dms = degrees + minutes / 100 + seconds / 10000;
    return s < 0 ? -dms : dms;
}

double DmsToDegree(double dms) {
    if (dms < 0) return -DmsToDegree(-dms);
    const double degrees = std::floor(dms);
    const double m = RoundedToSixDecimals((dms - degrees) * 100);
    const double minutes = std::floor(m);
    return degrees + (minutes * 60 + (m - minutes) * 100) / 3600;
}

double DegreeToDms(double value) {
    if (value < 0) return -DegreeToDms(-value);
    const double degrees = std::floor(value);
    const double m = RoundedToSixDecimals((value - degrees) * 60);
    const double minutes = std::floor(m);
    return degrees + (minutes * 100 + (m - minutes) * 60) / 10000;
}

// The product is carried in extended precision: in doubles the rounding of 170 multiplications
// adds up to the 15th digit (7.25741561530799E+306 instead of 170! = 7.257415615308E+306).
double Factorial(double n) {
    long double p = 1;
    for (double i = 1; i <= n; i += 1) {
        if (i * p > 1E308L) return 0;
        p *= i;
    }
    return static_cast<double>(p);
}

}  // namespace zelkano
