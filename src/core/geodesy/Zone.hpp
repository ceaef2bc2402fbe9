#pragma once
// Gauss–Krüger projection zones. China's 1:500–1:10000 maps use 3° zones, smaller scales 6° zones.
// A 3° zone n has its central meridian at 3n and covers 3n − 1.5 to 3n + 1.5; a 6° zone n has its
// central meridian at 6n − 3 and covers 6n − 6 to 6n. A longitude exactly on a zone edge lies on the
// boundary of two zones and gets the western (lower) zone number.
#include <string>

namespace zelkano {

enum class ZoneSide { West, East, OnMeridian, OnBoundary };

struct ZoneResult {
    long long zone = 0;
    long long centralMeridian = 0;  // degrees
    ZoneSide side = ZoneSide::West;

    // "中央子午线以西", "中央子午线以东", "中央子午线上面" or "34带与35带交界线上！".
    std::string PositionText() const;
};

// longitude: decimal degrees; zoneWidth: 3 or 6. The edge and meridian tests are made on exact
// units (nanodegrees), not on binary fractions, so 130.5° lies exactly on the 43/44 boundary.
// Throws InputError for a width other than 3 or 6 or a longitude beyond ±1000000°.
ZoneResult ZoneOf(double longitude, int zoneWidth);

}  // namespace zelkano
