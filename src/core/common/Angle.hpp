#pragma once
// Angles as surveyors type them. A packed degree-minute-second value ("DMS value") is one decimal
// number ddd.mmss…: whole degrees, then two digits of minutes, then seconds with the decimal point
// after the fourth decimal. 30.312345 is 30°31′23.45″, 1.3 is 1°30′, −30.312345 is −30°31′23.45″.
// South's PA2004 and most Chinese surveying software take angles this way.
namespace zelkano {

// Seconds of arc per radian. Every conversion between seconds and radians uses this constant
// rather than one derived from π, so DmsToRadian(180) is 3.14159265358980, not π.
inline constexpr double kRho = 206264.806247096;

// DMS value → radians. The value is split on its 15-significant-digit decimal digits, so 105.3
// (stored just below 105.3) is 105°30′00″. Minutes and seconds are not range-checked: 1.75 is
// taken as 1°75′ = 2°15′.
double DmsToRadian(double dms);

// Radians → DMS value. Seconds above 59.99999999 carry into the minute (and minutes into the
// degree), so 59°59′59.999999995″ shows as 60.0.
double RadianToDms(double radians);

// DMS value → decimal degrees, minutes-and-seconds rounded to six decimals of a minute.
// Defined for non-negative angles (negative ones are mirrored).
double DmsToDegree(double dms);

// Decimal degrees → DMS value, minutes rounded to six decimals. No carry when the rounded minutes
// reach 60: 10.999999999 gives 10.6 (10°60′). Defined for non-negative angles (negative ones are
// mirrored).
double DegreeToDms(double degrees);

// n! for the whole part of n, the double nearest to it; 1 below 1; 0 when the product would exceed
// 1E308 (n ≥ 171).
double Factorial(double n);

}  // namespace zelkano
