#pragma once
// Gauss–Krüger projection: the transverse Mercator projection that China's national coordinate
// systems use for plane survey coordinates. x is the northing (the meridian arc from the equator
// plus the curvature terms), y the easting with 500 km added so that every y in a zone is
// positive; no zone number is prefixed to y. Zones are 3° wide (meridians at 3°, 6°, …; large
// scale maps) or 6° wide (meridians at 3°, 9°, …).
//
// Angles in and out are packed degree-minute-second values (30.312345 = 30°31′23.45″) unless a
// name says radians or degrees.
#include <string>
#include <string_view>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

enum class Ellipsoid { Beijing54, Xian80, Wgs84, Cgcs2000 };

// One reference ellipsoid as the window shows it: the texts of its semi-axes and inverse
// flattening, and the coefficients of its meridian arc X0 = A0·B − cos B·(A2 sin B + A4 sin³B +
// A6 sin⁵B + A8 sin⁷B) (metres, B in radians).
struct EllipsoidParameters {
    const char* name;           // "北京54", "西安80", "WGS84", "CGCS2000"
    const char* semiMajorText;  // a
    const char* semiMinorText;  // b
    const char* inverseFlatteningText;
    double a0, a2, a4, a6, a8;
};
const EllipsoidParameters& ParametersOf(Ellipsoid ellipsoid);

// "beijing54", "xian80", "wgs84", "cgcs2000" (the command-line names).
Ellipsoid EllipsoidFromName(std::string_view name);

// The constants of an ellipsoid derived from a and b: polar radius of curvature c = a²/b, first
// eccentricity e = √(a² − b²)/a and second eccentricity e′ = √(a² − b²)/b.
struct EllipsoidConstants {
    double a = 0, b = 0, c = 0, e = 0, e2 = 0;
};
EllipsoidConstants ConstantsOf(Ellipsoid ellipsoid);

// The central meridian (whole degrees) of the zone that holds a longitude typed as a DMS value.
// The edge test is made on the decimal digits of the typed value, not on its binary double: a
// point exactly 1°30′ (3° zones) or 3° (6° zones) east of a central meridian belongs to that
// meridian, so 130.3 lies in the zone of 129°, although 130.3 is stored a hair above 130.3.
// Throws InputError for a width other than 3 or 6 or a longitude beyond ±360°.
long long CentralMeridianOf(double longitudeDms, int zoneWidth);

// Zone number of a central meridian: 3° zone n has its meridian at 3n, 6° zone n at 6n − 3.
long long ZoneNumberOf(long long centralMeridian, int zoneWidth);

struct GaussForwardResult {
    double x = 0;                    // northing, metres
    double y = 0;                    // easting with the 500 km false easting, metres
    double meridianArc = 0;          // X0, metres
    double primeVerticalRadius = 0;  // N, metres
    EllipsoidConstants constants;
    long long centralMeridian = 0;  // degrees
    long long zone = 0;
};

// Latitude and longitude (DMS values) → Gauss–Krüger x, y by the classic series in the longitude
// difference l (terms to l⁶ in x and l⁵ in y), with the ellipsoid's own meridian-arc coefficients.
// Throws InputError for latitudes of 90° or more (no projection there) and longitudes beyond ±360°.
GaussForwardResult GaussForward(double latitudeDms, double longitudeDms, Ellipsoid ellipsoid, int zoneWidth);

struct GaussInverseResult {
    double latitudeDms = 0;
    double longitudeDms = 0;
    double meridianArc = 0;          // X0 at the latitude found
    double primeVerticalRadius = 0;  // N at the latitude found
    EllipsoidConstants constants;
};

// Gauss–Krüger x, y (y with the 500 km false easting, no zone number) and the central meridian
// (DMS value) → latitude and longitude (DMS values). Throws InputError when the point lies beyond
// the pole or more than 1000 km from the central meridian (a y that still carries its zone number).
GaussInverseResult GaussInverse(double x, double y, Ellipsoid ellipsoid, double centralMeridianDms);

// The result fields as the window shows them, label and text, in window order ("X=", "Y=",
// "子午线弧长", … "扁率1："), then the zone ("所在带号") and its central meridian ("中央子午线经度").
struct LabelledText {
    std::string label;
    std::string text;
};
std::vector<LabelledText> GaussForwardFields(const GaussForwardResult& result, Ellipsoid ellipsoid);
// "B=", "L=" (DMS values to 0.0001″) and the ellipsoid's fields.
std::vector<LabelledText> GaussInverseFields(const GaussInverseResult& result, Ellipsoid ellipsoid);

// File computation: one point a line, "点号,B,L" (B and L DMS values) → a point coordinate file
// line "点号,,y,x," (empty code and height) with 2, 3 or 4 decimals. Blank lines are skipped with
// a warning; any other line that is not a name and two numbers is refused with its line number.
struct GaussFileOptions {
    Ellipsoid ellipsoid = Ellipsoid::Xian80;
    int zoneWidth = 3;
    int decimals = 3;
};
using GaussFileResult = ToolResult;
GaussFileResult GaussFile(const LineList& input, const GaussFileOptions& options, const std::string& fileName);

}  // namespace zelkano
