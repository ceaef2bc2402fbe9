#include "core/engineering/Station.hpp"

#include <cmath>

#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// The field books' π; the DMS helpers convert with ρ.
constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;

// Azimuth of the direction (ΔX north, ΔY east), clockwise from north, 0 to 2π. The axis
// directions are exact, so a target due west never divides by ΔX = 0; a zero direction gets 0.
double QuadrantAzimuth(double dx, double dy) {
    if (dx == 0) return dy > 0 ? kPi / 2 : dy < 0 ? 3 * kPi / 2 : 0;
    if (dy == 0) return dx < 0 ? kPi : 0;
    if (dx < 0) return dy < 0 ? kPi + std::atan(std::fabs(dy / dx)) : kPi - std::atan(std::fabs(dy / dx));
    return dy < 0 ? kTwoPi + std::atan(dy / dx) : std::atan(dy / dx);
}

// The same azimuth as a DMS value, the axis directions written exactly.
double QuadrantAzimuthDms(double dx, double dy) {
    if (dx == 0) return dy > 0 ? 90 : dy < 0 ? 270 : 0;
    if (dy == 0) return dx < 0 ? 180 : 0;
    return RadianToDms(QuadrantAzimuth(dx, dy));
}

double OppositeFace(double dms) { return dms >= 180 ? dms - 180 : dms + 180; }

}  // namespace

ForesightPoint StationForward(const StationSetup& station, const ForesightObservation& o) {
    // The sight's angle above the horizon, both angles through the same conversion, so that a
    // zenith angle of 90 is exactly level (with π/2 taken from the field books' π it would leave
    // a sliver of 1E-15 that shows as a height of "-0.000").
    const double elevation = DmsToRadian(90) - DmsToRadian(o.zenithAngleDms);
    ForesightPoint p;
    p.h = station.h + station.instrumentHeight + o.slopeDistance * std::sin(elevation) - o.prismHeight;
    p.dh = p.h - station.h;
    // No reduction to one turn: sine and cosine do not need it.
    const double azimuth =
        QuadrantAzimuth(o.backsightX - station.x, o.backsightY - station.y) + DmsToRadian(o.leftAngleDms);
    const double horizontal = o.slopeDistance * std::cos(elevation);
    p.x = station.x + horizontal * std::cos(azimuth);
    p.y = station.y + horizontal * std::sin(azimuth);
    return p;
}

StationInverseResult StationInverse(const StationSetup& station, const TargetPoint& target) {
    const double dx = target.x - station.x, dy = target.y - station.y;
    StationInverseResult r;
    r.horizontalDistance = std::sqrt(dx * dx + dy * dy);
    r.dh = target.h + target.prismHeight - station.h - station.instrumentHeight;
    r.slopeDistance = std::sqrt(r.horizontalDistance * r.horizontalDistance + r.dh * r.dh);
    if (r.dh > 0)
        r.zenithDms = RadianToDms(std::atan(r.horizontalDistance / r.dh));
    else if (r.dh < 0)
        r.zenithDms = RadianToDms(kPi - std::atan(std::fabs(r.horizontalDistance / r.dh)));
    else
        r.zenithDms = 90;
    r.zenithFaceRightDms = RadianToDms(kTwoPi - DmsToRadian(r.zenithDms));
    r.azimuthDms = QuadrantAzimuthDms(dx, dy);
    return r;
}

StationForwardTexts StationForwardFields(const StationSetup& station, const ForesightObservation& observation) {
    const ForesightPoint p = StationForward(station, observation);
    return {FixedText(p.x, "0.000"), FixedText(p.y, "0.000"), FixedText(p.h, "0.000"), FixedText(p.dh, "0.000")};
}

StationInverseTexts StationInverseFields(const StationSetup& station, const TargetPoint& target) {
    const StationInverseResult r = StationInverse(station, target);
    return {FixedText(r.horizontalDistance, "0.000"),
            FixedText(r.slopeDistance, "0.000"),
            FixedText(r.dh, "0.000"),
            FixedText(r.zenithDms, "0.000000"),
            FixedText(r.zenithFaceRightDms, "0.000000"),
            FixedText(r.azimuthDms, "0.000000")};
}

CircleComplementTexts CircleComplement(double angleDms) {
    const double complement = RadianToDms(kTwoPi - DmsToRadian(angleDms));
    return {FixedText(complement, "0.0000"), FixedText(OppositeFace(complement), "0.0000")};
}

std::string ReverseFace(double complementDms) { return FixedText(OppositeFace(complementDms), "0.0000"); }

}  // namespace zelkano
