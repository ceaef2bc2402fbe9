#pragma once
// The computations of one total-station set-up (测站计算), from values typed in the field book.
// X is north and Y east, heights and distances in metres; angles are packed degree-minute-second
// values (30.2536 is 30°25′36″, see common/Angle.hpp).
//   forward (坐标正算): the foresight point from the station, a backsight point, the left angle
//     measured from the backsight to the foresight, the zenith angle and the slope distance;
//   inverse (坐标反算): distances, height difference, zenith angle in both faces and azimuth from
//     the station to a known target;
//   circle complement (圆周补角): a horizontal angle turned the other way round (360° − a) and the
//     reading of the opposite face (that value ± 180°), for setting out with a left-angle
//     instrument on a right-angle sheet and for checking face-right readings.
#include <string>

namespace zelkano {

struct StationSetup {
    double x = 0, y = 0, h = 0;   // station
    double instrumentHeight = 0;  // i: height of the instrument's axis above the station mark
};

struct ForesightObservation {
    double backsightX = 0, backsightY = 0;
    double leftAngleDms = 0;    // clockwise angle from the backsight to the foresight
    double zenithAngleDms = 0;  // 90 is a horizontal sight
    double slopeDistance = 0;
    double prismHeight = 0;  // v: height of the prism above the foresight mark
};

struct ForesightPoint {
    double x = 0, y = 0, h = 0;
    double dh = 0;  // foresight height minus station height
};

// H = station H + i + S·cos Z − v; the horizontal distance S·sin Z along the azimuth of the
// backsight plus the left angle. A backsight on the station gives it azimuth 0.
ForesightPoint StationForward(const StationSetup& station, const ForesightObservation& observation);

struct TargetPoint {
    double x = 0, y = 0, h = 0;
    double prismHeight = 0;
};

struct StationInverseResult {
    double horizontalDistance = 0;
    double slopeDistance = 0;
    double dh = 0;                  // height of the prism above the instrument's axis
    double zenithDms = 0;           // face left
    double zenithFaceRightDms = 0;  // 360° − face left
    double azimuthDms = 0;          // station → target; 0 when they coincide
};
StationInverseResult StationInverse(const StationSetup& station, const TargetPoint& target);

// The result fields as the window shows them ("0.000" for lengths, "0.000000" for angles).
struct StationForwardTexts {
    std::string x, y, h, dh;
};
StationForwardTexts StationForwardFields(const StationSetup& station, const ForesightObservation& observation);

struct StationInverseTexts {
    std::string horizontalDistance, slopeDistance, dh, zenith, zenithFaceRight, azimuth;
};
StationInverseTexts StationInverseFields(const StationSetup& station, const TargetPoint& target);

// 360° − a as a DMS value, and the opposite face of that (± 180°), both with "0.0000".
struct CircleComplementTexts {
    std::string complement, reverse;
};
CircleComplementTexts CircleComplement(double angleDms);
// The opposite face of a typed complement: c − 180 from 180 on, c + 180 below, with "0.0000".
std::string ReverseFace(double complementDms);

}  // namespace zelkano
