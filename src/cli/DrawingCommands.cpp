// DXF tools: the parcel boundary check, the batch land-class change and the batch parcel
// attribute check. Drawings are read as raw bytes and rewritten line for line.
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/Commands.hpp"
#include "core/drawing/LandClassChange.hpp"
#include "core/drawing/ParcelAttributes.hpp"
#include "core/drawing/ParcelCheck.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano::cli {
namespace {

// The output drawing: a file of the run's outputs (committed with them), or standard output,
// written once every file is committed.
class DxfOutput {
public:
    DxfOutput(const std::string& path, RunOutputs& outputs) {
        if (path != "-") file_ = &outputs.Files().Add(path).Raw();
        sink_ = [this](std::string_view bytes) {
            if (file_)
                file_->Write(bytes);
            else
                pending_.append(bytes);
        };
    }
    const ByteSink& Sink() const { return sink_; }
    bool ToStandardOutput() const { return file_ == nullptr; }
    void WriteStandardOutput() {
        if (file_) return;
        std::cout.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        std::cout.flush();
    }

private:
    OutputFile* file_ = nullptr;
    std::string pending_;
    ByteSink sink_;
};

void ReportDxf(const CliContext& context, const std::string& message, const std::vector<std::string>& warnings,
               bool inputLeftUnread, bool dataOnStandardOutput) {
    ToolResult result;
    result.message = message;
    result.warnings = warnings;
    result.inputLeftUnread = inputLeftUnread;
    Report(context, result, dataOnStandardOutput);
}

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
    command.add_option("DXF", o->dxf, "the drawing of parcel boundaries (宗地线)");
    AddNumberOption(command, "--radius", o->radius, "界址重复点检查半径 R，米")->default_str("0.05");
    AddOutDirOption(command, o->outDir);
    command.add_flag("--clear-logs", o->clearLogs,
                     "delete the three logs in the output folder first (清除历史日志); alone, only that");
    command.callback([o] {
        if (o->dxf.empty() && !o->clearLogs) throw CLI::RequiredError("DXF (or --clear-logs)");
    });
    command.footer(
        "Checks every polyline of the drawing as a parcel boundary and writes the findings into the output "
        "folder: 宗地重复点.txt (duplicate boundary points), 宗地漏点.txt (points missing on common edges) and "
        "宗地交叉.scr (an AutoCAD script drawing each crossing edge). A log is written only when its check "
        "finds something; --clear-logs removes logs of earlier runs.");
    return [o](const CliContext& context) {
        const std::filesystem::path folder = o->outDir.empty() ? "." : o->outDir;
        if (o->clearLogs) ClearParcelLogs(folder);
        if (o->dxf.empty()) return;
        const ParcelCheckLimits limits;
        const DxfLineList lines(ReadInput(o->dxf), limits.lines);
        const ParcelCheckResult result = CheckParcels(lines, NumberOf(o->radius), InputName(o->dxf), limits);
        PrepareOutDir(o->outDir);
        RunOutputs outputs(context, {o->dxf});
        for (const auto& log : ParcelCheckLogs(result.findings)) outputs.AddLines(folder / log.fileName, log.lines);
        outputs.Commit();
        ReportDxf(context, ParcelCheckMessage(result, FolderShown(folder)), result.warnings, lines.UnreadLines() > 0,
                  false);
    };
}

Action DefineDxfLandClass(CLI::App& command) {
    struct Options {
        std::string input, output;
        std::string oldCode = "114", newCode = "013";
    };
    auto o = std::make_shared<Options>();
    command.add_option("IN", o->input, "the CASS drawing (DXF)")->required();
    command.add_option("-o", o->output, "the changed drawing")->required();
    command.add_option("--old", o->oldCode, "land-class code to replace (原线条地类代码)")->default_str("114");
    command.add_option("--new", o->newCode, "new land-class code (批量修改为)")->default_str("013");
    command.footer("Every land-class value (the line two after \"DLDM\" and \"1000\") equal to --old becomes --new; "
                   "every other line is written back unchanged.");
    return [o](const CliContext& context) {
        const std::string dxf = ReadInput(o->input);
        RunOutputs outputs(context, {o->input});
        DxfOutput output(o->output, outputs);
        const LandClassChangeResult result =
            ChangeLandClass(dxf, o->oldCode, o->newCode, context.outputEncoding, output.Sink());
        outputs.Commit();
        output.WriteStandardOutput();
        ReportDxf(context, result.Message(), result.warnings, !result.warnings.empty(), output.ToStandardOutput());
    };
}

Action DefineDxfParcelAttrs(CLI::App& command) {
    struct Options {
        std::string input, output;
        std::string outDir = ".";
        ParcelAttributeOptions fields;
    };
    auto o = std::make_shared<Options>();
    command.add_option("IN", o->input, "the CASS drawing (DXF)")->required();
    command.add_option("-o", o->output, "the changed drawing")->required();
    command.add_option("--county", o->fields.county, "county code, 6 characters (县级区划代码)")->default_str("513229");
    command.add_option("--township", o->fields.township, "township code, 3 characters (乡镇)")->default_str("201");
    command.add_option("--village", o->fields.village, "village code, 3 characters (村)")->default_str("201");
    command.add_option("--ownership", o->fields.ownership, "ownership code, 2 characters (权属识别码)")
        ->default_str("JC");
    command.add_option("--group", o->fields.group, "group code, 2 characters (组)")->default_str("01");
    command.add_option("--length", o->fields.length, "expected length of a parcel number (宗地号长度)")
        ->default_str("5");
    command.add_flag("--check-group", o->fields.checkGroup, "check the group code in the numbers (检查组代码)");
    command.add_flag("--change-group", o->fields.changeGroup, "write the group code into the numbers (修改组代码)");
    command.add_flag("--prefix-only", o->fields.prefixOnly,
                     "complete every number with the code prefix (仅添加县代码)");
    AddOutDirOption(command, o->outDir);
    command.footer("Checks every parcel (feature code 300000) for a missing number or owner, a wrong number length "
                   "and wrong codes in 19-character numbers; completes the numbers, normalises the land classes, "
                   "clears the map sheet numbers. Errors go to 错误记录.txt in the output folder.");
    return [o](const CliContext& context) {
        const DxfLineList lines(ReadInput(o->input), kParcelAttributeMaxLines);
        const ParcelAttributeResult result = CheckParcelAttributes(lines, o->fields, context.outputEncoding);
        RunOutputs outputs(context, {o->input});
        DxfOutput output(o->output, outputs);
        WriteDxf(lines, result.edits, output.Sink());
        std::string errorFileShown;
        if (!result.errors.empty()) {
            const std::filesystem::path folder = PrepareOutDir(o->outDir);
            outputs.AddLines(folder / kParcelErrorFileName, result.errors);
            errorFileShown = FolderShown(folder) + kParcelErrorFileName;
        }
        outputs.Commit();
        output.WriteStandardOutput();
        ReportDxf(context, result.Message(errorFileShown), result.warnings, !result.warnings.empty(),
                  output.ToStandardOutput());
    };
}

}  // namespace zelkano::cli
