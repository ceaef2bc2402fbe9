#include <cmath>
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/Angle.hpp"
#include "core/common/CharTable.hpp"
#include "core/common/DataFiles.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano::cli {

Action DefineAngle(CLI::App& command) {
    struct Options {
        std::string dmsToRadian, radianToDms, dmsToDegree, degreeToDms;
    };
    auto o = std::make_shared<Options>();
    auto* group = command.add_option_group("换算", "四种换算中选一种");
    group->add_option("--dms-to-radian", o->dmsToRadian, "度分秒值（30.312345 = 30°31′23.45″）→ 弧度")
        ->check(NumberValidator())
        ->type_name("数");
    group->add_option("--radian-to-dms", o->radianToDms, "弧度 → 度分秒值")->check(NumberValidator())->type_name("数");
    group->add_option("--dms-to-degree", o->dmsToDegree, "度分秒值 → 十进制度")
        ->check(NumberValidator())
        ->type_name("数");
    group->add_option("--degree-to-dms", o->degreeToDms, "十进制度 → 度分秒值")
        ->check(NumberValidator())
        ->type_name("数");
    group->require_option(1);
    command.footer(
        "结果以通用格式显示（最多 15 位有效数字）。度分秒值把度、分、秒写成一个数："
        "30.312345 表示 30°31′23.45″。");
    return [o](const CliContext& context) {
        double result = 0;
        if (!o->dmsToRadian.empty())
            result = DmsToRadian(NumberOf(o->dmsToRadian));
        else if (!o->radianToDms.empty())
            result = RadianToDms(NumberOf(o->radianToDms));
        else if (!o->dmsToDegree.empty())
            result = DmsToDegree(NumberOf(o->dmsToDegree));
        else
            result = DegreeToDms(NumberOf(o->degreeToDms));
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
    auto* group = command.add_option_group("转换方向", "二者选一");
    group->add_option("--to-simplified", o->toSimplified, "要转为简体的繁体文字");
    group->add_option("--to-traditional", o->toTraditional, "要转为繁体的简体文字");
    group->require_option(1);
    command.add_option("--table", o->table,
                       "繁简对照表文件（默认：程序所在文件夹中的 F2J.txt，其次为安装的 " ZELKANO_DATA_DIR "/F2J.txt）");
    command.footer("按对照表逐字转换，表中没有的字原样保留；找不到对照表时文字原样输出，并在标准错误上警告。");
    return [o](const CliContext& context) {
        const auto path = o->table.empty() ? DataFile("F2J.txt") : std::filesystem::path(o->table);
        const auto table = LoadF2JTable(path);
        if (!table) context.err << "警告：未找到繁简对照表“" << path.string() << "”，文字原样输出\n";
        const CharTable& t = table ? *table : CharTable();
        context.out << (o->toSimplified.empty() ? SimplifiedToTraditional(t, o->toTraditional)
                                                : TraditionalToSimplified(t, o->toSimplified))
                    << '\n';
    };
}

}  // namespace zelkano::cli
