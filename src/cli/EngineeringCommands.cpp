// The engineering computations: station computation, coordinate rectification, horizontal curve.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "cli/Commands.hpp"
#include "core/engineering/HorizontalCurve.hpp"
#include "core/engineering/Rectification.hpp"
#include "core/engineering/Station.hpp"

namespace zelkano::cli {
namespace {

using TypedOption = std::tuple<const char*, Typed*, const char*, bool>;  // name, field, help, required

// Each tuple gives an option name, a pointer to the Typed field it fills, the help text and
// whether it is required. The pointers aim into the caller's shared Options, which must stay alive
// until the action has run.
void AddTypedOptions(CLI::App& command, std::initializer_list<TypedOption> options) {
    for (const auto& [name, field, description, required] : options)
        AddTyped(command, name, *field, description, required);
}

}  // namespace

Action DefineStationForward(CLI::App& command) {
    struct Options {
        // Each Typed keeps the option's text; Value() gives the number when the action runs.
        Typed x, y, h, i, backX, backY, left, zenith, slope, prism;
    };
    auto o = std::make_shared<Options>();
    // Height, instrument height and prism height are optional. Every other value must be given.
    AddTypedOptions(command, {{"--x", &o->x, "测站 X（北），米", true},
                              {"--y", &o->y, "测站 Y（东），米", true},
                              {"--h", &o->h, "测站高程 H，米", false},
                              {"--i", &o->i, "仪器高 i，米", false},
                              {"--backsight-x", &o->backX, "后视点 X（北），米", true},
                              {"--backsight-y", &o->backY, "后视点 Y（东），米", true},
                              {"--left-angle", &o->left, "后视到前视的左角（度分秒值，45.3 = 45°30′）", true},
                              {"--zenith-angle", &o->zenith, "天顶距（度分秒值，90 为水平视线）", true},
                              {"--slope-distance", &o->slope, "斜距，米", true},
                              {"--prism-height", &o->prism, "镜高，米", false}});
    command.footer("显示前视点的 X=、Y=、H = 和 ΔH=（前视点高程减测站高程），三位小数。");
    return [o](const CliContext& context) {
        // Two aggregates are built: station (x, y, h, i) and observation (back X, back Y, left
        // angle, zenith, slope distance, prism). The values must stay in the field order of the
        // two parameter types, because the braces assign them by position.
        const StationForwardTexts t = StationForwardFields({o->x.Value(), o->y.Value(), o->h.Value(), o->i.Value()},
                                                           {o->backX.Value(), o->backY.Value(), o->left.Value(),
                                                            o->zenith.Value(), o->slope.Value(), o->prism.Value()});
        // The four results come back as text already formatted by StationForwardFields; this code
        // only adds the labels.
        PrintField(context.out, "X=", t.x);
        PrintField(context.out, "Y=", t.y);
        PrintField(context.out, "H =", t.h);
        PrintField(context.out, "ΔH=", t.dh);
    };
}

// Has the same station options as the forward command, with a target point in place of the
// observation.
Action DefineStationInverse(CLI::App& command) {
    struct Options {
        Typed x, y, h, i, targetX, targetY, targetH, prism;
    };
    auto o = std::make_shared<Options>();
    AddTypedOptions(command, {{"--x", &o->x, "测站 X（北），米", true},
                              {"--y", &o->y, "测站 Y（东），米", true},
                              {"--h", &o->h, "测站高程 H，米", false},
                              {"--i", &o->i, "仪器高 i，米", false},
                              {"--target-x", &o->targetX, "前视点 X（北），米", true},
                              {"--target-y", &o->targetY, "前视点 Y（东），米", true},
                              {"--target-h", &o->targetH, "前视点高程 H，米", false},
                              {"--prism-height", &o->prism, "镜高 V，米", false}});
    command.footer(
        "显示平距=、斜距=、ΔH=（棱镜高出仪器横轴的高差），三位小数；竖角=（盘左天顶距）、倒镜=（盘右）"
        "和方位角=（测站到前视点），度分秒值，六位小数。");
    return [o](const CliContext& context) {
        // The station and the target are again passed by position: x, y, h, i, then target x, y, h
        // and prism.
        const StationInverseTexts t =
            StationInverseFields({o->x.Value(), o->y.Value(), o->h.Value(), o->i.Value()},
                                 {o->targetX.Value(), o->targetY.Value(), o->targetH.Value(), o->prism.Value()});
        PrintField(context.out, "平距=", t.horizontalDistance);
        PrintField(context.out, "斜距=", t.slopeDistance);
        PrintField(context.out, "ΔH=", t.dh);
        PrintField(context.out, "竖角=", t.zenith);
        PrintField(context.out, "倒镜=", t.zenithFaceRight);
        PrintField(context.out, "方位角=", t.azimuth);
    };
}

// The option group with require_option(1) makes CLI11 accept exactly one of --angle and
// --complement. This lets the action decide which was given by testing for an empty string.
Action DefineCircleComplement(CLI::App& command) {
    struct Options {
        std::string angle, complement;
    };
    auto o = std::make_shared<Options>();
    auto* group = command.add_option_group("输入", "二者选一");
    group->add_option("--angle", o->angle, "水平角（度分秒值）→ 圆周补角= 与 倒镜=")
        ->check(NumberValidator())
        ->type_name("数");
    group->add_option("--complement", o->complement, "圆周补角（度分秒值）→ 倒镜=")
        ->check(NumberValidator())
        ->type_name("数");
    group->require_option(1);
    command.footer("圆周补角为 360° 减水平角，倒镜为其加减 180°，均为度分秒值，四位小数。");
    return [o](const CliContext& context) {
        // When --angle is given, both the complement and the opposite-face value are printed.
        // Otherwise only the opposite face of the given complement is printed.
        if (!o->angle.empty()) {
            const CircleComplementTexts t = CircleComplement(NumberOf(o->angle));
            PrintField(context.out, "圆周补角=", t.complement);
            PrintField(context.out, "倒镜=", t.reverse);
        } else {
            PrintField(context.out, "倒镜=", ReverseFace(NumberOf(o->complement)));
        }
    };
}

// The limits are Typed values built with the text "5" and "1000". These match the default_str
// values shown in the help.
Action DefineTwoPointCorrection(CLI::App& command) {
    struct Options {
        std::string input, outDir;
        Typed heightLimit{"5"}, lengthLimit{"1000"};
    };
    auto o = std::make_shared<Options>();
    command
        .add_option(
            "IN", o->input,
            "DAT 文件：前四行依次为基点原坐标 A、基点新坐标 A'、参考点原坐标 B、参考点新坐标 B'，其后为待纠正的点")
        ->required();
    // The number options write into the Typed text, which Value() parses later.
    AddNumberOption(command, "--height-limit", o->heightLimit.text, "旋转基线高差较差限值，厘米")->default_str("5");
    AddNumberOption(command, "--length-limit", o->lengthLimit.text, "限制长度差比例 1/N 的 N（大于 0）")
        ->default_str("1000");
    AddOutDirOption(command, o->outDir);
    command.footer(std::string("把结果写入 --out-dir 中的“") + kTwoPointResultFile +
                   "”：先写 A'、B' 两行，再写每个待纠正点（Y、X、Z 三位小数）。显示两项检核（长度差、高差）"
                   "和伸缩比；检核超限只警告，照常纠正。空行跳过。");
    return [o](const CliContext& context) {
        // Here the output folder is prepared before the input is read. The mirror command follows
        // the same order, while the elevation merge prepares its folder afterwards.
        const auto target = PrepareOutDir(o->outDir) / kTwoPointResultFile;
        // The limits are passed in the order height, then length.
        const TwoPointResult r = TwoPointCorrection(ReadInputLines(context, o->input), InputName(o->input),
                                                    {o->heightLimit.Value(), o->lengthLimit.Value()});
        RunOutputs outputs(context, {o->input});
        // AddLines replaces the result file at the fixed name kTwoPointResultFile inside the
        // output folder.
        outputs.AddLines(target, r.lines);
        outputs.Commit();
        Report(context, r);
    };
}

// Takes a single input file and writes kMirrorResultFile into the output folder. Its order of
// steps is the same as the two-point correction.
Action DefineMirrorCorrection(CLI::App& command) {
    struct Options {
        std::string input, outDir;
    };
    auto o = std::make_shared<Options>();
    command.add_option("IN", o->input, "DAT 文件：第一个点为原始点，第二个点为其对称点，其后为待纠正的点")->required();
    AddOutDirOption(command, o->outDir);
    command.footer(std::string("把第三个点起的各点按原始点与对称点连线的垂直平分线作镜像，写入 --out-dir 中的“") +
                   kMirrorResultFile + "”（Y、X 三位小数，高程不变）。最多读入 99999 个点。");
    return [o](const CliContext& context) {
        const auto target = PrepareOutDir(o->outDir) / kMirrorResultFile;
        const ToolResult r = MirrorCorrection(ReadInputLines(context, o->input), InputName(o->input));
        RunOutputs outputs(context, {o->input});
        outputs.AddLines(target, r.lines);
        outputs.Commit();
        Report(context, r);
    };
}

namespace {

// Holds the options shared by the single-point and stake commands. Only side is not a Typed,
// because CLI11 converts it straight to a TurnSide.
struct CurveOptions {
    Typed zhX, zhY, zhKm, zhM, hzKm, hzM, radius, azimuth;
    TurnSide side = TurnSide::Right;

    // The aggregate is filled by position. Side sits between radius and azimuth, and this order
    // must match CurveParameters.
    CurveParameters Parameters() const {
        return {zhX.Value(), zhY.Value(),    zhKm.Value(), zhM.Value(),    hzKm.Value(),
                hzM.Value(), radius.Value(), side,         azimuth.Value()};
    }
};

void AddCurveOptions(CLI::App& command, CurveOptions& o) {
    AddTypedOptions(command, {{"--zh-x", &o.zhX, "ZH 点 X（北），米", true},
                              {"--zh-y", &o.zhY, "ZH 点 Y（东），米", true},
                              {"--zh-km", &o.zhKm, "ZH 点桩号的公里数（K 后）", false},
                              {"--zh-m", &o.zhM, "ZH 点桩号的米数（+ 后）", false},
                              {"--hz-km", &o.hzKm, "HZ 点桩号的公里数", false},
                              {"--hz-m", &o.hzM, "HZ 点桩号的米数", false},
                              {"--radius", &o.radius, "圆曲线半径 R，米（大于 0）", true},
                              {"--azimuth", &o.azimuth, "ZH 到 JD 的切线方位角（度分秒值）", false}});
    // The static map lets CheckedTransformer turn "left" or "right" into a TurnSide before storing
    // it. Any other word is rejected at parse time.
    static const std::map<std::string, TurnSide> sides = {{"left", TurnSide::Left}, {"right", TurnSide::Right}};
    command.add_option("--side", o.side, "线路转向：left 左转，right 右转（相对切线方位角）")
        ->required()
        ->transform(CLI::CheckedTransformer(sides).description("{left,right}"))
        ->type_name("文本");
}

}  // namespace

// Adds --l, the distance from the ZH point, to the shared curve options.
Action DefineCurvePoint(CLI::App& command) {
    struct Options {
        CurveOptions curve;
        Typed l;
    };
    auto o = std::make_shared<Options>();
    AddCurveOptions(command, o->curve);
    AddTypedOptions(command, {{"--l", &o->l, "点到 ZH 点的里程差，米", true}});
    command.footer(
        "缓和曲线长取 HZ 与 ZH 的桩号差；里程差不大于缓和曲线长时按缓和曲线公式，其后按圆曲线公式。"
        "显示 X= 和 Y=（#.000）。");
    return [o](const CliContext& context) {
        // Parameters() converts every Typed only at this point, once parsing has finished.
        const CurvePointTexts t = CurvePointFields(o->curve.Parameters(), o->l.Value());
        PrintField(context.out, "X=", t.x);
        PrintField(context.out, "Y=", t.y);
    };
}

Action DefineCurvePoints(CLI::App& command) {
    struct Options {
        CurveOptions curve;
        Typed interval;
        StakeFormat format = StakeFormat::Txt;
        std::string output;
    };
    auto o = std::make_shared<Options>();
    AddCurveOptions(command, o->curve);
    AddTypedOptions(command, {{"--interval", &o->interval, "桩距，米（大于 0）", true}});
    // Each word maps to a StakeFormat. CheckedTransformer stores the enum and rejects other words.
    static const std::map<std::string, StakeFormat> formats = {
        {"txt", StakeFormat::Txt}, {"dat", StakeFormat::Dat}, {"csv", StakeFormat::Csv}};
    command.add_option("--format", o->format, "输出格式：txt（桩号,X,Y）、dat（CASS 坐标数据文件）、csv（带表头）")
        ->required()
        ->transform(CLI::CheckedTransformer(formats).description("{txt,dat,csv}"))
        ->type_name("文本");
    command.add_option("-o", o->output, "要写出的桩点文件（- 为标准输出）")->required();
    command.footer("输出 ZH 点、其间桩距的每个整倍数桩号（整桩号）和 HZ 点，最多 1000000 个桩点。");
    return [o](const CliContext& context) {
        // The stakes are computed from the options alone. RunOutputs is therefore given no input
        // paths.
        const ToolResult r = CurveStakes(o->curve.Parameters(), o->interval.Value(), o->format);
        RunOutputs outputs(context, {});
        outputs.AddMain(o->output, r.lines);
        outputs.Commit();
        // Report is told whether the stake lines went to standard output.
        Report(context, r, outputs.DataOnStandardOutput());
    };
}

}  // namespace zelkano::cli
