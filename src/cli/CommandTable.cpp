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
        // (ConvertCommands2.cpp)
        {"pentax2dat", "1.4 宾得->DAT", "Pentax coordinate file → DAT, points renumbered", DefinePentaxToDat},
        {"not2dat", "1.5 NOT->DAT", "NOT height annotations → DAT, repeats written once", DefineNotToDat},
        {"dat-correct", "1.7 坐标修正", "adds constants to Y, X, Z of a DAT file and rewrites its codes",
         DefineDatCorrect},

        // ---- engineering (EngineeringCommands.cpp)

        // ---- cadastral point and line files (CadastreCommands.cpp)

        // ---- DXF tools (DxfCommands.cpp)

        // ---- coordinates and intersection (GeodesyCommands.cpp)
        {"zone", "4.4 带号计算", "3° or 6° zone, central meridian and side for two corner longitudes", DefineZone},

        // ---- system and utility (SystemCommands.cpp)

        // ---- math (MathCommands.cpp)
    };
    return table;
}

}  // namespace zelkano::cli
