// DXF tools: the parcel boundary check, the batch land-class change and the batch parcel
// attribute check. Drawings are read as raw bytes and rewritten line for line.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/Commands.hpp"
#include "cli/DrawingOutput.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/drawing/LandClassChange.hpp"
#include "core/drawing/ParcelAttributes.hpp"
#include "core/drawing/ParcelCheck.hpp"

namespace zelkano::cli {
namespace {

void ClearParcelLogs(const std::filesystem::path& folder) {
    for (const auto& name : ParcelCheckLogNames()) {
        std::error_code ec;
        std::filesystem::remove(folder / name, ec);
        if (ec) throw InputError("无法删除日志：" + ec.message(), (folder / name).string());
    }
}

}  // namespace

Action DefineParcelCheck(CLI::App& command) {
    struct Options {
        std::string dxf;
        std::string radius = "0.05";
        std::string outDir = ".";
        bool clearLogs = false;
    };
    auto o = std::make_shared<Options>();
    command.add_option("DXF", o->dxf, "宗地线图形（DXF）");
    AddNumberOption(command, "--radius", o->radius, "界址重复点检查半径 R，米")->default_str("0.05");
    AddOutDirOption(command, o->outDir);
    command.add_flag("--clear-logs", o->clearLogs, "清除历史日志：先删除输出文件夹中的三个日志；不给 DXF 时只做这一步");
    command.callback([o] {
        if (o->dxf.empty() && !o->clearLogs) throw CLI::RequiredError("DXF（或 --clear-logs）");
    });
    command.footer(
        "把图形中每条多段线都当作一宗地的界址线来检查，结果写入输出文件夹：宗地重复点.txt（界址重复点）、"
        "宗地漏点.txt（共边上的漏点）、宗地交叉.scr（画出交叉边的 AutoCAD 脚本）。某项检查有发现才写它的日志，"
        "各日志一起写出；以前的日志用 --clear-logs 删除。顶点按组码 10、20 读取：线宽、凸度（圆弧）、高程不影响"
        "检查，圆弧边按两端顶点间的直线处理；顶点数（组码 90）与实有顶点不符时按实有顶点检查，并给出警告。");
    return [o](const CliContext& context) {
        const std::filesystem::path folder = o->outDir.empty() ? "." : o->outDir;
        if (o->clearLogs) ClearParcelLogs(folder);
        if (o->dxf.empty()) return;
        const ParcelCheckLimits limits;
        const DxfLineList lines(ReadInput(o->dxf), limits.lines);
        ParcelCheckResult result = CheckParcels(lines, NumberOf(o->radius), InputName(o->dxf), limits);
        PrepareOutDir(o->outDir);
        RunOutputs outputs(context, {o->dxf});
        result.message = ParcelCheckMessage(result, FolderShown(folder));
        outputs.AddReports(folder, result.reports);
        outputs.Commit();
        Report(context, result);
    };
}

Action DefineDxfLandClass(CLI::App& command) {
    struct Options {
        std::string input, output;
        std::string oldCode = "114", newCode = "013";
    };
    auto o = std::make_shared<Options>();
    command.add_option("IN", o->input, "CASS 图形（DXF）")->required();
    command.add_option("-o", o->output, "修改后的图形（DXF；- 为标准输出）")->required();
    command.add_option("--old", o->oldCode, "原线条地类代码：要替换的地类代码")->default_str("114");
    command.add_option("--new", o->newCode, "批量修改为：新的地类代码")->default_str("013");
    command.footer(
        "图斑线的地类代码（扩展数据中“DLDM”之后组码 1000 的值）等于 --old 的改为 --new，按整行比较；"
        "其余各行原样写回。");
    return [o](const CliContext& context) {
        const InputBytes dxf = ReadInputBytes(o->input);
        RunOutputs outputs(context, {o->input});
        DrawingOutput output(o->output, outputs);
        const LandClassChangeResult result =
            ChangeLandClass(dxf.View(), o->oldCode, o->newCode, context.outputEncoding, output.Sink());
        outputs.Commit();
        output.WriteStandardOutput();
        Report(context, result, output.ToStandardOutput());
    };
}

Action DefineDxfParcelAttrs(CLI::App& command) {
    struct Options {
        std::string input, output;
        std::string outDir = ".";
        ParcelAttributeOptions fields;
    };
    auto o = std::make_shared<Options>();
    command.add_option("IN", o->input, "CASS 图形（DXF）")->required();
    command.add_option("-o", o->output, "修改后的图形（DXF；- 为标准输出）")->required();
    command.add_option("--county", o->fields.county, "县级区划代码，6 位")->default_str("513229");
    command.add_option("--township", o->fields.township, "乡镇代码，3 位")->default_str("201");
    command.add_option("--village", o->fields.village, "村代码，3 位")->default_str("201");
    command.add_option("--ownership", o->fields.ownership, "权属识别码，2 位")->default_str("JC");
    command.add_option("--group", o->fields.group, "组代码，2 位")->default_str("01");
    command.add_option("--length", o->fields.length, "宗地号长度：宗地号应有的字符数")->default_str("5");
    command.add_flag("--check-group", o->fields.checkGroup, "检查组代码：检查宗地号中的组代码");
    command.add_flag("--change-group", o->fields.changeGroup, "修改组代码：把组代码写入宗地号");
    command.add_flag("--prefix-only", o->fields.prefixOnly,
                     "仅添加县代码：每个宗地号都写成代码前缀（县、乡镇、村、权属识别码共 14 位）加其末五位");
    AddOutDirOption(command, o->outDir);
    command.footer(
        "检查每宗地（地物编码 300000）：没有宗地号或权利人、宗地号长度不对、19 位宗地号中的代码与选项不符；"
        "补全宗地号，规范地类代码，清空图幅号。属性按组码 1000 的值读取。"
        "错误写入输出文件夹中的“错误记录.txt”（有错误时才写），与修改后的图形一起写出："
        "写不成一个，就都不写。汉字按一个字符计。");
    return [o](const CliContext& context) {
        const DxfLineList lines(ReadInput(o->input), kParcelAttributeMaxLines);
        ParcelAttributeResult result = CheckParcelAttributes(lines, o->fields, context.outputEncoding);
        RunOutputs outputs(context, {o->input});
        DrawingOutput output(o->output, outputs);
        WriteDxf(lines, result.edits, output.Sink());
        std::string errorFileShown;
        if (!result.errors.empty()) {
            const std::filesystem::path folder = PrepareOutDir(o->outDir);
            outputs.AddLines(folder / kParcelErrorFileName, result.errors);
            errorFileShown = FolderShown(folder) + kParcelErrorFileName;
        }
        outputs.Commit();
        output.WriteStandardOutput();
        result.message = result.Message(errorFileShown);
        Report(context, result, output.ToStandardOutput());
    };
}

}  // namespace zelkano::cli
