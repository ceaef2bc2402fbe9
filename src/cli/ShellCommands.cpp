#include <memory>

#include "cli/Commands.hpp"
#include "core/common/Angle.hpp"
#include "core/common/CharTable.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano::cli {

Action DefineAngle(CLI::App& command) {
    struct Options {
        std::string dmsToRadian, radianToDms, dmsToDegree, degreeToDms;
    };
    auto o = std::make_shared<Options>();
    auto* group = command.add_option_group("conversion", "exactly one conversion");
    group->add_option("--dms-to-radian", o->dmsToRadian, "DMS value (30.312345 = 30°31′23.45″) → radians");
    group->add_option("--radian-to-dms", o->radianToDms, "radians → DMS value");
    group->add_option("--dms-to-degree", o->dmsToDegree, "DMS value → decimal degrees");
    group->add_option("--degree-to-dms", o->degreeToDms, "decimal degrees → DMS value");
    group->require_option(1);
    command.footer("The value is read like a typed number (leading number; text gives 0); "
                   "the result is printed in general form (up to 15 significant digits).");
    return [o](const CliContext& context) {
        double result = 0;
        if (!o->dmsToRadian.empty()) result = DmsToRadian(LeadingNumber(o->dmsToRadian));
        else if (!o->radianToDms.empty()) result = RadianToDms(LeadingNumber(o->radianToDms));
        else if (!o->dmsToDegree.empty()) result = DmsToDegree(LeadingNumber(o->dmsToDegree));
        else result = DegreeToDms(LeadingNumber(o->degreeToDms));
        context.out << GeneralText(result) << '\n';
    };
}

Action DefineFanjian(CLI::App& command) {
    struct Options {
        std::string toSimplified, toTraditional, table;
    };
    auto o = std::make_shared<Options>();
    auto* group = command.add_option_group("direction", "exactly one direction");
    group->add_option("--to-simplified", o->toSimplified, "traditional text → simplified");
    group->add_option("--to-traditional", o->toTraditional, "simplified text → traditional");
    group->require_option(1);
    command.add_option("--table", o->table, "the character table (default: F2J.txt beside the program)");
    return [o](const CliContext& context) {
        const auto path = o->table.empty() ? ProgramFolder() / "F2J.txt" : std::filesystem::path(o->table);
        const auto table = LoadF2JTable(path);
        if (!table) context.err << "警告：未找到繁简对照表“" << path.string() << "”，文字原样输出\n";
        const CharTable& t = table ? *table : CharTable();
        context.out << (o->toSimplified.empty() ? SimplifiedToTraditional(t, o->toTraditional)
                                                : TraditionalToSimplified(t, o->toSimplified))
                    << '\n';
    };
}

}  // namespace zelkano::cli
