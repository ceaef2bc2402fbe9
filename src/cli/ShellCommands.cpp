#include <cmath>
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
    group->add_option("--dms-to-radian", o->dmsToRadian, "度分秒值（30.312345 = 30°31′23.45″）→ 弧度")
        ->check(NumberValidator());
    group->add_option("--radian-to-dms", o->radianToDms, "弧度 → 度分秒值")->check(NumberValidator());
    group->add_option("--dms-to-degree", o->dmsToDegree, "度分秒值 → 十进制度")->check(NumberValidator());
    group->add_option("--degree-to-dms", o->degreeToDms, "十进制度 → 度分秒值")->check(NumberValidator());
    group->require_option(1);
    command.footer("The result is printed in general form (up to 15 significant digits).");
    return [o](const CliContext& context) {
        double result = 0;
        if (!o->dmsToRadian.empty()) result = DmsToRadian(NumberOf(o->dmsToRadian));
        else if (!o->radianToDms.empty()) result = RadianToDms(NumberOf(o->radianToDms));
        else if (!o->dmsToDegree.empty()) result = DmsToDegree(NumberOf(o->dmsToDegree));
        else result = DegreeToDms(NumberOf(o->degreeToDms));
        // Near the end of the double range the conversion overflows; say so rather than print it.
        if (!std::isfinite(result)) throw InputError("换算结果超出数值范围");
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
