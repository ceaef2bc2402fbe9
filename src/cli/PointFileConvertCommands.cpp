// Field data conversion: Pentax and NOT files to DAT, and the constant correction of DAT files.
#include <map>
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/NumberText.hpp"
#include "core/convert/CorrectCoordinates.hpp"
#include "core/convert/NotToDat.hpp"
#include "core/convert/PentaxToDat.hpp"

namespace zelkano::cli {
namespace {

std::shared_ptr<InputOutput> AddDatInputOutput(CLI::App& command, const char* inputHelp) {
    auto o = std::make_shared<InputOutput>();
    AddInputOutput(command, *o, inputHelp, "要写出的 DAT 文件（已存在时替换）");
    return o;
}

}  // namespace

Action DefinePentaxToDat(CLI::App& command) {
    auto o = AddDatInputOutput(command, "宾得坐标文件，每行一点：点号:编码:X坐标:Y坐标:Z坐标:");
    command.footer(
        "点号按文件次序重编为 1、2、3 …，保留编码；Y（东）写在 X（北）之前，数值保留三位小数。"
        "少于四个冒号的行（空行、注释）跳过，并在标准错误上列出；有文字却没有一行坐标的文件被拒绝。"
        "超过 1000000 行的部分不读入。");
    return [o](const CliContext& context) {
        const auto result = PentaxToDat(ReadInputLines(context, o->input), InputName(o->input));
        WriteAndReport(context, *o, result);
    };
}

Action DefineNotToDat(CLI::App& command) {
    auto o = AddDatInputOutput(command, "NOT 高程注记文件（注记都在第 1 行）");
    command.footer(
        "第 1 行中每个不同的高程注记成为一点，点号为 1、2、3 …，编码为空；重复的注记只写一次。"
        "Y、X 保留三位小数，高程保留两位。有文字而第 1 行没有注记的文件被拒绝。");
    return [o](const CliContext& context) {
        const auto result = NotToDat(ReadInputLines(context, o->input), InputName(o->input));
        WriteAndReport(context, *o, result);
    };
}

Action DefineDatCorrect(CLI::App& command) {
    struct Options : InputOutput {
        std::string dy = "400000", dx = "3000000", dz = "0";
        std::string code = "keep";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, *o, "DAT 文件：点号,编码,Y,X,Z", "要写出的 DAT 文件（已存在时替换）");
    AddNumberOption(command, "--dy", o->dy, "加到 Y（东）上的常数，米")->capture_default_str();
    AddNumberOption(command, "--dx", o->dx, "加到 X（北）上的常数，米")->capture_default_str();
    AddNumberOption(command, "--dz", o->dz, "加到 Z（高程）上的常数，米")->capture_default_str();
    command
        .add_option("--code", o->code,
                    "编码处理：keep 保留；strip-digits 去掉编码前的流水号（12DX → DX）；"
                    "merge-name 点号并入编码（7,DX → 7DX）；empty 编码置空")
        ->check(CLI::IsMember({"keep", "strip-digits", "merge-name", "empty"}))
        ->type_name("文本")
        ->capture_default_str();
    command.footer(
        "坐标写三位小数，点号不变。点按逗号分项读取，每五项为一点，可以跨行；只有从一行开始、"
        "到后面某一行中间才结束的点（某行少了或多了一项）被拒绝。最多读入 100000 个点。");
    return [o](const CliContext& context) {
        static const std::map<std::string, CodeOption> codes = {{"keep", CodeOption::Keep},
                                                                {"strip-digits", CodeOption::StripDigits},
                                                                {"merge-name", CodeOption::MergeName},
                                                                {"empty", CodeOption::Empty}};
        const CorrectionOptions options{NumberOf(o->dy), NumberOf(o->dx), NumberOf(o->dz), codes.at(o->code)};
        const auto result = CorrectDatFile(ReadInputLines(context, o->input), InputName(o->input), options);
        WriteAndReport(context, *o, result);
    };
}

}  // namespace zelkano::cli
