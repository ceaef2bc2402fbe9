#include "core/geodesy/WebMercator.hpp"

#include <cmath>

#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

constexpr double kHalfCircumference = 20037508.34;
constexpr double kPi = 3.14159265358979;  // the value the web map formulas are usually written with

}  // namespace

double WebMercatorXToLatitude(double x) {
    return 180 / kPi * (2 * std::atan(std::exp(x * kPi / kHalfCircumference)) - kPi / 2);
}

double WebMercatorYToLongitude(double y) { return y / kHalfCircumference * 180; }

double LatitudeToWebMercatorX(double latitude) {
    if (!(std::fabs(latitude) < 90)) throw InputError("纬度超出范围（应在-90°到90°之间）");
    return std::log(std::tan((90 + latitude) * kPi / 360)) / (kPi / 180) * kHalfCircumference / 180;
}

double LongitudeToWebMercatorY(double longitude) { return longitude * kHalfCircumference / 180; }

GeodeticDegrees WebMercatorToGeodetic(double x, double y) {
    return {WebMercatorXToLatitude(x), WebMercatorYToLongitude(y)};
}

WebMercatorPoint GeodeticToWebMercator(double latitude, double longitude) {
    return {LatitudeToWebMercatorX(latitude), LongitudeToWebMercatorY(longitude)};
}

}  // namespace zelkano
