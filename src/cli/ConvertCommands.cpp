// Field data conversion: instrument downloads and PA2004 files to and from the point coordinate
// file.
#include <memory>

#include "cli/Commands.hpp"
#include "core/convert/DatToPaInput.hpp"
#include "core/convert/GsiToDat.hpp"
#include "core/convert/Nts305bToDat.hpp"
#include "core/convert/Nts960ToDat.hpp"
#include "core/convert/PaResultToDat.hpp"
#include "core/convert/TidyNts305b.hpp"
#include "core/convert/TopconToDat.hpp"

namespace zelkano::cli {
namespace {

struct NameCodeChoice {
    bool sequentialNames = false;
    bool dropCodes = false;
};

void AddNameCodeFlags(CLI::App& command, NameCodeChoice& choice) {
    command.add_flag("--sequential-names", choice.sequentialNames,
                     "按顺序点号：点号按文件中的次序重编为 1、2、3 …（默认保留原点号）");
    command.add_flag("--drop-codes", choice.dropCodes, "删除编码：编码一栏留空（默认保留编码）");
}

}  // namespace

Action DefineGsi2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        bool uncoded = false;
        std::string zeroPoints;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "徕卡 GSI 文件（GSI-16 或 GSI-8 坐标数据，MASK2 等输出格式）");
    command.add_flag("--uncoded", o->uncoded,
                     "无编码：编码一栏只写点号（默认为有编码：点号后接其前最近一个编码块的编码）");
    command
        .add_option("--zero-points", o->zeroPoints,
                    "三维坐标都为 0 m 的点：drop 剔除，keep 保留（默认：有编码时剔除，无编码时保留）")
        ->check(CLI::IsMember({"drop", "keep"}))
        ->type_name("文本");
    command.footer(
        "每个数据块按字的编号读取，不论字在块中的位置：11 点号，81/82/83 东坐标、北坐标、高程，"
        "71 该点的编码，41 编码块。坐标单位取自字信息：毫米、0.1 毫米、0.01 毫米；英尺拒绝转换。"
        "点号保留字母（0000000000STAZ02 → STAZ02）。DAT 的点名一栏为 1、2、3 …，编码一栏为点号"
        "（有编码时后接编码）。没有坐标的数据块（角度、距离观测，测站数据）跳过，并警告共跳过几块；"
        "整个文件没有一个坐标块时拒绝转换，不写文件。");
    return [o](const CliContext& context) {
        GsiOptions options;
        options.coded = !o->uncoded;
        if (!o->zeroPoints.empty()) options.dropZeroPoints = o->zeroPoints == "drop";
        const auto result = GsiToDat(ReadInputLines(context, o->files.input), options, InputName(o->files.input));
        WriteAndReport(context, o->files, result);
    };
}

Action DefineTopcon2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        NameCodeChoice choice;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "拓普康 GTS-100 坐标下载文件（点号行后接“XYZ”坐标行）");
    AddNameCodeFlags(command, o->choice);
    command.footer(
        "每个点占两行：点号行（编码、空格，其后为点号）和其后以“XYZ”开头的坐标行（东坐标,北坐标,高程）。"
        "经其他程序另存过的文件（名称后为制表符或空格不足）照样读取。没有坐标行的文件（如仪器的原始观测"
        "数据）被拒绝，并说明它像是什么文件；观测了却没有坐标行的点给出警告，这些点不在 DAT 文件中。");
    return [o](const CliContext& context) {
        const TopconOptions options{!o->choice.sequentialNames, !o->choice.dropCodes};
        WriteAndReport(context, o->files,
                       TopconToDat(ReadInputLines(context, o->files.input), options, InputName(o->files.input)));
    };
}

Action DefineNts2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        NameCodeChoice choice;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "南方 NTS-960 坐标下载文件，每行：点号,东坐标,北坐标,高程,编码,");
    AddNameCodeFlags(command, o->choice);
    return [o](const CliContext& context) {
        const Nts960Options options{!o->choice.sequentialNames, !o->choice.dropCodes};
        const std::string text = ReadInputText(context, o->files.input);
        WriteAndReport(context, o->files, Nts960ToDat(text, options, InputName(o->files.input)));
    };
}

Action DefineNts305bTidy(CLI::App& command) {
    auto files = std::make_shared<InputOutput>();
    AddInputOutput(command, *files, "南方 NTS305B 原始下载文件（.NTS）");
    command.footer(
        "去掉数据块的分隔，每行写一条记录；再用 nts305b2dat 把结果转为 DAT 文件。"
        "有文字却没有一条记录（没有逗号）的文件被拒绝。");
    return [files](const CliContext& context) {
        WriteAndReport(context, *files, TidyNts305b(ReadInputLines(context, files->input), InputName(files->input)));
    };
}

Action DefineNts305b2Dat(CLI::App& command) {
    auto files = std::make_shared<InputOutput>();
    AddInputOutput(command, *files, "经 nts305b-tidy 整理过的 NTS305B 文件");
    return [files](const CliContext& context) {
        WriteAndReport(context, *files, Nts305bToDat(ReadInputLines(context, files->input), InputName(files->input)));
    };
}

Action DefinePa2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        PaResultOptions pa;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "PA2004 正算成果文件");
    command.add_option("--zone", o->pa.zone, "Y坐标带号：加在 Y 坐标前面的带号（默认不加）");
    command.add_option("--decimals", o->pa.decimals, "坐标的小数位数")
        ->check(CLI::IsMember({2, 3, 4}))
        ->type_name("整数")
        ->default_str("3");
    command.footer(
        "转换最后一个“[EARTHUNKNOWNDATA]”行之后的点（点号,X,Y,），写成“点号,点号,Y,X,”。"
        "没有这一行或其后没有点的文件被拒绝。");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->files,
                       PaResultToDat(ReadInputLines(context, o->files.input), o->pa, InputName(o->files.input)));
    };
}

Action DefineDat2Pa(CLI::App& command) {
    struct Options {
        InputOutput files;
        std::string y, name;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "坐标数据文件（DAT）", "追加数据块的文件（不存在时新建；- 为标准输出）");
    command
        .add_option("--y", o->y, "keep：无带号保留源格式（Y 照原样）；strip-zone：有带号去掉带号（去掉 Y 的百万位）")
        ->required()
        ->check(CLI::IsMember({"keep", "strip-zone"}))
        ->type_name("文本");
    command.add_option("--name", o->name, "point：点号作导入点名；code：编码作导入点名")
        ->required()
        ->check(CLI::IsMember({"point", "code"}))
        ->type_name("文本");
    command.footer("把“[EARTHKNOWNDATA] … [EARTHUNKNOWNDATA]”数据块追加到输出文件末尾，坐标到 0.1 毫米。");
    return [o](const CliContext& context) {
        const DatToPaOptions options{o->y == "strip-zone" ? PaYSource::StripZone : PaYSource::Keep,
                                     o->name == "code" ? PaNameSource::Code : PaNameSource::Point};
        const std::string text = ReadInputText(context, o->files.input);
        WriteAndReport(context, o->files, DatToPaInput(text, options, InputName(o->files.input)), WriteMode::Append);
    };
}

}  // namespace zelkano::cli
