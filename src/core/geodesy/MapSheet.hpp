#pragma once
// Sheet numbers of China's national basic-scale map series. A 1:1,000,000 sheet spans 4° of
// latitude (rows "A" … "O" northwards from the equator) and 6° of longitude (column 31 begins at
// 0°). Larger scales divide it into rows counted from the north and columns from the west:
//
//     H48 G 056044  =  1:1,000,000 sheet H48, scale letter G (1:10,000), row 56, column 44
//
// Scale letters: A 1:1,000,000, B 1:500,000, C 1:250,000, D 1:100,000, E 1:50,000, F 1:25,000,
// G 1:10,000, H 1:5,000.
#include <optional>
#include <string>
#include <string_view>

namespace zelkano {

struct SheetScale {
    char letter = 'A';
    const char* text = "";     // "100万", "50万" … "5千"
    int rows = 1;              // rows (and columns) in one 1:1,000,000 sheet
    double latitudeSize = 4;   // Δφ, degrees
    double longitudeSize = 6;  // Δλ, degrees
};

// The scale of a letter "A" … "H" in either case; nullopt for any other character.
std::optional<SheetScale> ScaleOfLetter(char letter);

struct SheetNumber {
    std::string millionSheet;  // "H48"
    std::string number;        // "H48 E 016003"
};

// Longitude and latitude in decimal degrees, scale letter "B" … "H". A point on a sheet's west or
// south edge belongs to that sheet; the test is made in exact units of 0.0001″ (all sheet edges
// are multiples of 0.5″), never on binary fractions such as 1/24°. Throws InputError for points
// without a sheet in this scheme (negative values, latitudes of 60° and more, longitudes of 180°
// and more) and for an unknown scale letter.
SheetNumber SheetNumberOf(double longitude, double latitude, char scaleLetter);

// The corners of a typed sheet number. `current` is the scale that the window last met; a typed
// number with an unrecognised scale letter keeps it (with an empty scale text). The row letter
// must be upper case "A" … "O"; any other character counts as row 0.
struct SheetCornersResult {
    std::string scaleText;                            // "1万"; empty for an unrecognised letter
    SheetScale scale;                                 // the scale used, to be kept for the next computation
    double west = 0, south = 0, east = 0, north = 0;  // decimal degrees
    // West and east as DMS values with "0.00000", south and north with "0.0000".
    std::string westText, southText, eastText, northText;
};
// Throws InputError when the letter is unrecognised and there is no current scale.
SheetCornersResult SheetCorners(std::string_view sheetNumber, const std::optional<SheetScale>& current = {});

}  // namespace zelkano
