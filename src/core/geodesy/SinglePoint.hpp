#pragma once
// The two elementary problems of plane surveying. Coordinates in metres, X north and Y east;
// bearings are measured clockwise from north (grid north), 0 to 360°.
//   forward (单点正算): from a known point, a distance S and a bearing α to the new point;
//   inverse (单点反算): from two points to the distance and the bearing from the first to the second.
#include <optional>
#include <string>

namespace zelkano {

struct PlanePoint {
    double x = 0, y = 0;
};

// X + S·cos α, Y + S·sin α; nullopt when S is 0 (the new point coincides with the known one).
std::optional<PlanePoint> PolarToPoint(double x, double y, double s, double alphaRadians);

struct PolarResult {
    double distance = 0;
    std::optional<double> bearingDms;  // nullopt when the points coincide
};
PolarResult PointsToPolar(double x1, double y1, double x2, double y2);

// The result fields as the window shows them: X and Y with "0.0000", or "两点重合！" in both.
struct ForwardTexts {
    std::string x, y;
};
ForwardTexts PolarToPointTexts(double x, double y, double s, double alphaRadians);

// S with "0.000" and α with "0.000000", or "两已知点重合！" for the bearing of equal points.
struct InverseTexts {
    std::string distance, bearing;
};
InverseTexts PointsToPolarTexts(double x1, double y1, double x2, double y2);

}  // namespace zelkano
