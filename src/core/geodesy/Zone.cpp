#include "core/geodesy/Zone.hpp"

#include <cmath>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr long long kUnitsPerDegree = 1'000'000'000;  // nanodegrees

// Rounds units to whole degrees, halves to even (as the zone rule asks), in whole degrees.
long long RoundHalfEvenToDegrees(long long units) {
    long long whole = units / kUnitsPerDegree;
    long long rest = units % kUnitsPerDegree;
    if (rest < 0) {
        rest += kUnitsPerDegree;
        whole -= 1;
    }
    if (rest * 2 > kUnitsPerDegree || (rest * 2 == kUnitsPerDegree && whole % 2 != 0)) whole += 1;
    return whole;
}

}  // namespace

std::string ZoneResult::PositionText() const {
    switch (side) {
        case ZoneSide::West:
            return "中央子午线以西";
        case ZoneSide::East:
            return "中央子午线以东";
        case ZoneSide::OnMeridian:
            return "中央子午线上面";
        case ZoneSide::OnBoundary:
            return GeneralText(static_cast<double>(zone)) + "带与" + GeneralText(static_cast<double>(zone + 1)) +
                   "带交界线上！";
    }
    return {};
}

ZoneResult ZoneOf(double longitude, int zoneWidth) {
    if (zoneWidth != 3 && zoneWidth != 6) throw InputError("带宽只能是3度或6度");
    if (!std::isfinite(longitude) || std::fabs(longitude) > 1e6) throw InputError("经度超出范围");
    const long long width = zoneWidth;
    const long long shift = zoneWidth == 6 ? 3 : 0;  // 6° zones start at 0°, their meridians at 3°, 9° …
    const long long halfUnits = width * kUnitsPerDegree / 2;

    const long long longitudeUnits = std::llround(longitude * static_cast<double>(kUnitsPerDegree));
    const long long d = longitudeUnits + shift * kUnitsPerDegree;
    const long long q = RoundHalfEvenToDegrees(d) / width;  // integer division cuts towards zero
    const long long r = d - width * q * kUnitsPerDegree;

    ZoneResult result;
    if (r > halfUnits) {
        result.zone = q + 1;
    } else {
        result.zone = q;
    }
    result.centralMeridian = width * result.zone - shift;
    if (r == halfUnits) {
        result.side = ZoneSide::OnBoundary;
    } else {
        const long long meridianUnits = result.centralMeridian * kUnitsPerDegree;
        result.side = longitudeUnits < meridianUnits   ? ZoneSide::West
                      : longitudeUnits > meridianUnits ? ZoneSide::East
                                                       : ZoneSide::OnMeridian;
    }
    return result;
}

}  // namespace zelkano
