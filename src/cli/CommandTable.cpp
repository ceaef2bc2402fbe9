// The command table: every `zelkano` command, in the order `zelkano list` shows them. Each area's
// commands are defined in the file named in its heading.
#include "cli/CliSupport.hpp"
#include "cli/Commands.hpp"

namespace zelkano::cli {

const std::vector<CommandSpec>& CommandTable() {
    static const std::vector<CommandSpec> table = {
        // ---- angle and number helpers (ShellCommands.cpp)
        {"angle", "角度换算", "converts a DMS value, radians or decimal degrees", DefineAngle},
        {"fanjian", "繁简转换", "traditional ↔ simplified Chinese by the table F2J.txt", DefineFanjian},

        // ---- field data conversion (ConvertCommands.cpp)
        {"gsi2dat", "1.1 GSI16->DAT", "Leica GSI-16 (MASK2) coordinates to a DAT file", DefineGsi2Dat},
        {"topcon2dat", "1.2 拓普康->DAT", "Topcon GTS-100 coordinate download to a DAT file", DefineTopcon2Dat},
        {"nts2dat", "1.3 南方->DAT", "South NTS-960 coordinate download to a DAT file", DefineNts2Dat},
        {"nts305b-tidy", "1.3 南方->DAT", "tidies a raw South NTS305B download into one record a line",
         DefineNts305bTidy},
        {"nts305b2dat", "1.3 南方->DAT", "tidied NTS305B records to a DAT file", DefineNts305b2Dat},
        {"pa2dat", "1.3 南方->DAT", "PA2004 forward-computation result to a DAT file", DefinePa2Dat},
        {"dat2pa", "1.3 南方->DAT", "DAT file to a PA2004 inverse-computation input block (appends)", DefineDat2Pa},
        // (PointFileConvertCommands.cpp)
        {"pentax2dat", "1.4 宾得->DAT", "Pentax coordinate file → DAT, points renumbered", DefinePentaxToDat},
        {"not2dat", "1.5 NOT->DAT", "NOT height annotations → DAT, repeats written once", DefineNotToDat},
        {"dat-correct", "1.7 坐标修正", "adds constants to Y, X, Z of a DAT file and rewrites its codes",
         DefineDatCorrect},

        // ---- engineering (EngineeringCommands.cpp)

        // ---- cadastral point and line files (CadastreCommands.cpp)
        {"block-process", "3.2 街坊点线文件处理", "lab + line files → xy and lin files, with the block's checks", DefineBlockProcess},
        {"lin-reclass", "3.5 lin文件地类转换", "old land classes of a lin file → classes of the second land survey", DefineLinReclass},
        {"lin-classes", "3.6 lin文件地类分析", "the distinct land classes of a lin file", DefineLinClasses},
        {"lin-sort", "3.7 lin文件排序", "sorts a lin file by parcel sequence number", DefineLinSort},
        {"xy-sort", "3.8 XY文件排序", "sorts an xy file by point number", DefineXySort},
        {"lab-duplicates", "3.3 查lab文件重复点", "pairs of lab points within X and Y tolerances", DefineLabDuplicates},
        {"dat-duplicates", "3.4 查DAT文件重复点", "pairs of DAT points within a radius or increments", DefineDatDuplicates},
        {"dat-dedupe", "3.4 查DAT文件重复点", "a DAT file without the later point of every close pair", DefineDatDedupe},
        {"dat-elevation-range", "3.4 查DAT文件重复点", "the DAT points whose height lies in an interval", DefineDatElevationRange},

        // ---- DXF tools (DrawingCommands.cpp)
        {"parcel-check", "3.10 宗地检查", "duplicate points, missing points on common edges and crossings of parcels",
         DefineParcelCheck},
        {"dxf-landclass", "3.9 统改属性", "changes one land-class code of the patch lines of a CASS drawing",
         DefineDxfLandClass},
        {"dxf-parcel-attrs", "3.9 统改属性", "checks and completes the parcel attributes of a CASS drawing",
         DefineDxfParcelAttrs},

        // ---- coordinates and intersection (GeodesyCommands.cpp)
        {"zone", "4.4 带号计算", "3° or 6° zone, central meridian and side for two corner longitudes", DefineZone},
        {"polar-to-point", "4.1 单点坐标正反算", "new point from a known point, a distance and a bearing",
         DefinePolarToPoint},
        {"points-to-polar", "4.1 单点坐标正反算", "distance and bearing between two points", DefinePointsToPolar},
        {"gauss-forward", "4.2 大地正反算", "latitude and longitude → Gauss–Krüger x, y", DefineGaussForward},
        {"gauss-inverse", "4.2 大地正反算", "Gauss–Krüger x, y → latitude and longitude", DefineGaussInverse},
        {"gauss-file", "4.2 大地正反算", "a file of \"点号,B,L\" → a point coordinate file of x, y", DefineGaussFile},
        {"webmercator", "4.2 大地正反算", "Web Mercator X, Y ↔ WGS84 latitude, longitude", DefineWebMercator},
        {"sheet-number", "4.3 图幅号计算", "map sheet number of a point at a scale", DefineSheetNumber},
        {"sheet-corners", "4.3 图幅号计算", "scale and corners of a map sheet number", DefineSheetCorners},
        {"intersect-angles", "5.1 角度前方交会", "forward intersection of one point, left and right of A→B",
         DefineIntersectAngles},
        {"intersect-file", "5.1 角度前方交会", "forward intersection of a file of observations", DefineIntersectFile},
        {"resect", "5.2 后方交会", "station from three known points and two angles", DefineResect},
        {"intersect-distances", "5.3 测边交会", "distance intersection of one point or of a file",
         DefineIntersectDistances},
        {"resect-two-points", "5.4 双点后方交会", "two stations from two known points and four angles",
         DefineResectTwoPoints},

        // ---- system and utility (SystemCommands.cpp)

        // ---- math (MathCommands.cpp)
    };
    return table;
}

}  // namespace zelkano::cli
