#pragma once
// Web Mercator, the plane of web map tiles: WGS84 latitude and longitude (decimal degrees) put on
// a sphere whose half circumference is 20037508.34 m, with the ordinary Mercator projection.
// Each coordinate converts on its own: X (northing) from the latitude, Y (easting) from the
// longitude, so the window can follow every keystroke in either field.
namespace zelkano {

double WebMercatorXToLatitude(double x);
double WebMercatorYToLongitude(double y);
// Throws InputError for latitudes of 90° or more (the pole lies at infinity).
double LatitudeToWebMercatorX(double latitude);
double LongitudeToWebMercatorY(double longitude);

struct GeodeticDegrees {
    double latitude = 0, longitude = 0;
};
struct WebMercatorPoint {
    double x = 0, y = 0;
};
GeodeticDegrees WebMercatorToGeodetic(double x, double y);
WebMercatorPoint GeodeticToWebMercator(double latitude, double longitude);

}  // namespace zelkano
