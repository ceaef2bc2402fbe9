/*
 * Defines the geodesy commands. Each Define function registers options on a CLI11 subcommand and
 * stores their values in a heap-allocated Options struct shared with the returned action lambda,
 * so the bound fields outlive the definition call and are read only when the action runs after
 * parsing. Actions convert degree-minute-second inputs where needed, call a core computation and
 * print its labelled text fields. File variants read input lines and pass the result to output
 * helpers. The ellipsoid, zone-width and decimals options come from shared helpers, so they carry
 * the same names and checks across commands.
 */
#include <map>
#include <memory>
#include <tuple>

#include "cli/Commands.hpp"
#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"
#include "core/geodesy/DistanceIntersection.hpp"
#include "core/geodesy/ForwardIntersection.hpp"
#include "core/geodesy/Gauss.hpp"
#include "core/geodesy/MapSheet.hpp"
#include "core/geodesy/Resection.hpp"
#include "core/geodesy/SinglePoint.hpp"
#include "core/geodesy/TwoPointResection.hpp"
#include "core/geodesy/WebMercator.hpp"
#include "core/geodesy/Zone.hpp"

namespace zelkano::cli {

Action DefineZone(CLI::App& command) {
    struct Options {
        // The 0 initial value never reaches ZoneOf, because --zone-width is required and checked
        // to be 3 or 6.
        int zoneWidth = 0;
        std::string lowerLeft, lowerRight;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--zone-width", o->zoneWidth, "投影带宽度：3 或 6（度）")
        ->required()
        ->check(CLI::IsMember({3, 6}))
        ->type_name("整数");
    AddNumberOption(command, "L1", o->lowerLeft, "左下角经度（度分秒值，103.3 = 103°30′）")->required();
    AddNumberOption(command, "L2", o->lowerRight, "右下角经度（度分秒值）")->required();
    command.footer(
        "先左下角、后右下角，逐项显示带号、中央子午线经度和所在位置（位于），与窗口显示的相同。"
        "恰在分带线上的经度在两带交界线上，带号取西边的带。");
    return [o](const CliContext& context) {
        // Each label is paired with a pointer to its parsed option string, so one loop prints both
        // corners in a fixed order, left before right.
        const std::pair<const char*, const std::string*> corners[] = {{"左下", &o->lowerLeft},
                                                                      {"右下", &o->lowerRight}};
        for (const auto& [row, text] : corners) {
            // The longitude text is parsed only here and turned from degree-minute-second form
            // into decimal degrees; for example, 103.3 (103°30′ per the help) becomes 103.5 before
            // the zone lookup.
            const ZoneResult zone = ZoneOf(DmsToDegree(NumberOf(*text)), o->zoneWidth);
            // The zone number and central meridian are cast to double so GeneralText can format
            // them.
            context.out << row << " 带号=" << GeneralText(static_cast<double>(zone.zone)) << '\n'
                        << row << " 中央子午线经度=" << GeneralText(static_cast<double>(zone.centralMeridian)) << '\n'
                        << row << " 位于=" << zone.PositionText() << '\n';
        }
    };
}

}  // namespace zelkano::cli

namespace zelkano::cli {
namespace {

// Maps the lowercase names accepted by --ellipsoid to the enum; CheckedTransformer rejects any
// other name, and its description lists the same four keys.
const std::map<std::string, Ellipsoid> kEllipsoidNames = {{"beijing54", Ellipsoid::Beijing54},
                                                          {"xian80", Ellipsoid::Xian80},
                                                          {"wgs84", Ellipsoid::Wgs84},
                                                          {"cgcs2000", Ellipsoid::Cgcs2000}};

// default_str only sets the shown default and leaves the bound field unchanged, so an omitted
// --ellipsoid keeps whatever the caller initialised (Xian80 in the Gauss forward and inverse
// commands).
void AddEllipsoid(CLI::App& command, Ellipsoid& ellipsoid) {
    command
        .add_option("--ellipsoid", ellipsoid,
                    "参考椭球：beijing54 北京54，xian80 西安80，wgs84 WGS84，cgcs2000 CGCS2000")
        ->transform(CLI::CheckedTransformer(kEllipsoidNames).description("{beijing54,xian80,wgs84,cgcs2000}"))
        ->type_name("文本")
        ->default_str("xian80");
}

// The option is optional; when it is omitted the bound int keeps its initial value, so callers
// must initialise it to 3 to match the shown default.
void AddZoneWidth(CLI::App& command, int& width) {
    command.add_option("--zone-width", width, "投影带宽度：3 或 6（度）")
        ->check(CLI::IsMember({3, 6}))
        ->type_name("整数")
        ->default_str("3");
}

// Restricts decimals to 2, 3 or 4; when omitted, the caller's initial value applies (3 in the
// two-point resection command).
void AddDecimals(CLI::App& command, int& decimals) {
    command.add_option("--decimals", decimals, "结果的小数位数")
        ->check(CLI::IsMember({2, 3, 4}))
        ->type_name("整数")
        ->default_str("3");
}

}  // namespace

// Forward computation from a known point: only the bearing goes through DmsToRadian, while the
// coordinates and distance pass as metres. PolarToPointTexts returns ready-made X and Y texts.
Action DefinePolarToPoint(CLI::App& command) {
    struct Options {
        Typed x, y, s, alpha;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--x", o->x, "已知点 X（北），米");
    AddTyped(command, "--y", o->y, "已知点 Y（东），米");
    AddTyped(command, "--s", o->s, "距离 S，米");
    AddTyped(command, "--alpha", o->alpha, "方位角 α（度分秒值，自北方向顺时针量）");
    command.footer("显示新点的 X= 和 Y=（四位小数）；S 为 0 时两项都显示“两点重合！”。");
    return [o](const CliContext& context) {
        const ForwardTexts t =
            PolarToPointTexts(o->x.Value(), o->y.Value(), o->s.Value(), DmsToRadian(o->alpha.Value()));
        PrintField(context.out, "X=", t.x);
        PrintField(context.out, "Y=", t.y);
    };
}

// Inverse computation: no angle conversion happens here, and the bearing comes back from
// PointsToPolarTexts already as formatted text.
Action DefinePointsToPolar(CLI::App& command) {
    struct Options {
        Typed x1, y1, x2, y2;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--x1", o->x1, "点 1 的 X（北），米");
    AddTyped(command, "--y1", o->y1, "点 1 的 Y（东），米");
    AddTyped(command, "--x2", o->x2, "点 2 的 X（北），米");
    AddTyped(command, "--y2", o->y2, "点 2 的 Y（东），米");
    command.footer("显示点 1 到点 2 的距离（S =）和方位角（α=，度分秒值）；两点重合时方位角显示“两已知点重合！”。");
    return [o](const CliContext& context) {
        const InverseTexts t = PointsToPolarTexts(o->x1.Value(), o->y1.Value(), o->x2.Value(), o->y2.Value());
        PrintField(context.out, "S =", t.distance);
        PrintField(context.out, "α=", t.bearing);
    };
}

Action DefineGaussForward(CLI::App& command) {
    struct Options {
        Typed b, l;
        // These initial values match the help defaults declared by AddEllipsoid and AddZoneWidth,
        // which take effect when those options are omitted.
        Ellipsoid ellipsoid = Ellipsoid::Xian80;
        int zoneWidth = 3;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "B", o->b, "纬度 B（度分秒值，30.312345 = 30°31′23.45″）");
    AddTyped(command, "L", o->l, "经度 L（度分秒值）");
    AddEllipsoid(command, o->ellipsoid);
    AddZoneWidth(command, o->zoneWidth);
    command.footer(
        "显示 x、y（y 加 500 km，不加带号）、子午线弧长、卯酉圈曲率半径、椭球常数、带号和中央子午线经度。"
        "恰在分带线上的经度属于西边的带。");
    return [o](const CliContext& context) {
        // B and L reach GaussForward as raw typed values, with no DMS conversion in this file. The
        // ellipsoid is passed again to the field builder, which needs it for the ellipsoid
        // constants.
        const auto result = GaussForward(o->b.Value(), o->l.Value(), o->ellipsoid, o->zoneWidth);
        for (const auto& f : GaussForwardFields(result, o->ellipsoid)) PrintField(context.out, f.label, f.text);
    };
}

Action DefineGaussInverse(CLI::App& command) {
    struct Options {
        // meridian starts with text "105", so omitting --central-meridian yields 105, the same
        // value as the default_str shown in help.
        Typed x, y, meridian{"105"};
        Ellipsoid ellipsoid = Ellipsoid::Xian80;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "X", o->x, "纵坐标 x（北），米");
    AddTyped(command, "Y", o->y, "横坐标 y（含 500 km，不含带号），米");
    AddEllipsoid(command, o->ellipsoid);
    // The option binds the text member of meridian directly, so the "105" set above stays in place
    // unless the option is given.
    AddNumberOption(command, "--central-meridian", o->meridian.text, "中央子午线经度 L0（度分秒值）")
        ->default_str("105");
    command.footer("显示 B= 和 L=（度分秒值，到 0.0001″）以及椭球常数。");
    return [o](const CliContext& context) {
        const auto result = GaussInverse(o->x.Value(), o->y.Value(), o->ellipsoid, o->meridian.Value());
        for (const auto& f : GaussInverseFields(result, o->ellipsoid)) PrintField(context.out, f.label, f.text);
    };
}

Action DefineGaussFile(CLI::App& command) {
    struct Options {
        InputOutput files;
        GaussFileOptions options;
    };
    auto o = std::make_shared<Options>();
    // Batch form: the input lines, the Gauss options and the input's name go to GaussFile, and
    // WriteAndReport sends the result to the output in files.
    AddInputOutput(command, o->files, "文本文件，每行一点：点号,B,L（度分秒值）", "要写出的坐标文件（点号,,y,x,）");
    AddEllipsoid(command, o->options.ellipsoid);
    AddZoneWidth(command, o->options.zoneWidth);
    AddDecimals(command, o->options.decimals);
    return [o](const CliContext& context) {
        WriteAndReport(context, o->files,
                       GaussFile(ReadInputLines(context, o->files.input), o->options, InputName(o->files.input)));
    };
}

Action DefineWebMercator(CLI::App& command) {
    struct Options {
        Typed first, second;
        bool toGeodetic = false, toMercator = false;
    };
    auto o = std::make_shared<Options>();
    // A is X or latitude and B is Y or longitude; which one depends on the chosen direction flag.
    AddTyped(command, "A", o->first, "X（北，米）或纬度 B");
    AddTyped(command, "B", o->second, "Y（东，米）或经度 L");
    auto* group = command.add_option_group("换算方向", "二者选一");
    group->add_flag("--to-geodetic", o->toGeodetic, "A、B 为 Web 墨卡托 X、Y → B=、L=（WGS84 经纬度，十进制度）");
    group->add_flag("--to-mercator", o->toMercator, "A、B 为纬度、经度（十进制度）→ Web 墨卡托 X=、Y=");
    // require_option(1) makes exactly one flag mandatory, so the action's else branch is always
    // the --to-mercator case.
    group->require_option(1);
    return [o](const CliContext& context) {
        if (o->toGeodetic) {
            // Geodetic results are printed with twelve decimals and Mercator results with eight,
            // through the FixedText pattern strings.
            PrintField(context.out, "B=", FixedText(WebMercatorXToLatitude(o->first.Value()), "0.000000000000"));
            PrintField(context.out, "L=", FixedText(WebMercatorYToLongitude(o->second.Value()), "0.000000000000"));
        } else {
            PrintField(context.out, "X=", FixedText(LatitudeToWebMercatorX(o->first.Value()), "0.00000000"));
            PrintField(context.out, "Y=", FixedText(LongitudeToWebMercatorY(o->second.Value()), "0.00000000"));
        }
    };
}

Action DefineSheetNumber(CLI::App& command) {
    struct Options {
        Typed l, b;
        std::string scale;
    };
    auto o = std::make_shared<Options>();
    // L comes before B on the command line, the reverse of the Gauss commands.
    AddTyped(command, "L", o->l, "经度（度分秒值）");
    AddTyped(command, "B", o->b, "纬度（度分秒值）");
    command
        .add_option("--scale", o->scale,
                    "比例尺代码：B 1:50万，C 1:25万，D 1:10万，E 1:5万，F 1:2.5万，G 1:1万，H 1:5000")
        ->required()
        ->check(CLI::IsMember({"B", "C", "D", "E", "F", "G", "H"}))
        ->type_name("文本");
    command.footer("显示百万图号和所求比例尺的图号。点在图幅西边或南边的图廓线上时属于该图幅。");
    return [o](const CliContext& context) {
        // Both angles are turned into decimal degrees. scale[0] is the code letter itself, since
        // IsMember admits only one-letter codes.
        const SheetNumber s = SheetNumberOf(DmsToDegree(o->l.Value()), DmsToDegree(o->b.Value()), o->scale[0]);
        PrintField(context.out, "百万图号", s.millionSheet);
        PrintField(context.out, "计算图号", s.number);
    };
}

Action DefineSheetCorners(CLI::App& command) {
    auto number = std::make_shared<std::string>();
    // The whole sheet number is one required positional value, so its internal spaces must reach
    // the program as a single shell word.
    command.add_option("NUMBER", *number, "图幅号，如 \"H48 G 056044\"（有空格，须加引号）")->required();
    return [number](const CliContext& context) {
        const SheetCornersResult r = SheetCorners(*number);
        PrintField(context.out, "比例尺分母", r.scaleText);
        PrintField(context.out, "左下角经度", r.westText);
        PrintField(context.out, "左下角纬度", r.southText);
        PrintField(context.out, "右上角经度", r.eastText);
        PrintField(context.out, "右上角纬度", r.northText);
    };
}

Action DefineIntersectAngles(CLI::App& command) {
    struct Options {
        Typed xa, ya, xb, yb, a1, b1;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--xa", o->xa, "已知点 A 的 X（北），米");
    AddTyped(command, "--ya", o->ya, "已知点 A 的 Y（东），米");
    AddTyped(command, "--xb", o->xb, "已知点 B 的 X（北），米");
    AddTyped(command, "--yb", o->yb, "已知点 B 的 Y（东），米");
    AddTyped(command, "--a1", o->a1, "A 点观测角：B 与 P 之间（度分秒值）");
    AddTyped(command, "--b1", o->b1, "B 点观测角：A 与 P 之间（度分秒值）");
    command.footer("显示 X1=、Y1=（P 在 A→B 左侧）和 X2=、Y2=（P 在 A→B 右侧）。180° 及以上的角不能交会，被拒绝。");
    return [o](const CliContext& context) {
        // The two observed angles are passed as typed, without DmsToRadian, and both the left and
        // the right solution of A→B are printed.
        const IntersectTexts t = IntersectLeftRightTexts(o->xa.Value(), o->ya.Value(), o->xb.Value(), o->yb.Value(),
                                                         o->a1.Value(), o->b1.Value());
        PrintField(context.out, "X1=", t.x1);
        PrintField(context.out, "Y1=", t.y1);
        PrintField(context.out, "X2=", t.x2);
        PrintField(context.out, "Y2=", t.y2);
    };
}

Action DefineIntersectFile(CLI::App& command) {
    struct Options {
        InputOutput files;
        // Dat is never used as a default, because --format is required.
        IntersectFormat format = IntersectFormat::Dat;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "观测文件：A,Y,X / B,Y,X / 点号,a1,b1 …");
    // A local map is enough here because CheckedTransformer takes the mapping by value.
    const std::map<std::string, IntersectFormat> formats = {
        {"txt", IntersectFormat::Txt}, {"dat", IntersectFormat::Dat}, {"csv", IntersectFormat::Csv}};
    command.add_option("--format", o->format, "输出格式：txt、dat 或 csv")
        ->required()
        ->transform(CLI::CheckedTransformer(formats).description("{txt,dat,csv}"))
        ->type_name("文本");
    command.footer(
        "第 1、2 行为已知点 A、B，其后每行一个待定点；新点取 A→B 左侧的解，按行号编号。txt 与 dat 写成"
        "坐标数据文件（点名写在编码一栏），csv 给文字加引号、坐标不取舍。最多读入 999 行。");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->files,
                       IntersectFile(ReadInputLines(context, o->files.input), o->format, InputName(o->files.input)));
    };
}

Action DefineResect(CLI::App& command) {
    struct Options {
        Typed xa, ya, xb, yb, xc, yc, a, b;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--xa", o->xa, "已知点 A 的 x（北），米");
    AddTyped(command, "--ya", o->ya, "已知点 A 的 y（东），米");
    AddTyped(command, "--xb", o->xb, "已知点 B 的 x（北），米");
    AddTyped(command, "--yb", o->yb, "已知点 B 的 y（东），米");
    AddTyped(command, "--xc", o->xc, "已知点 C（中间点）的 x（北），米");
    AddTyped(command, "--yc", o->yc, "已知点 C（中间点）的 y（东），米");
    AddTyped(command, "--a", o->a, "测站 P 上的角 APC（度分秒值）");
    AddTyped(command, "--b", o->b, "测站 P 上的角 CPB（度分秒值）");
    command.footer("显示测站 P 的 x= 和 y=；两次计算的检核不符时，两项都显示“检校错误！”。");
    return [o](const CliContext& context) {
        // Three-point resection: C is the middle known point, and both station angles are
        // converted to radians before ResectTexts.
        const ResectionTexts t = ResectTexts(o->xa.Value(), o->ya.Value(), o->xb.Value(), o->yb.Value(), o->xc.Value(),
                                             o->yc.Value(), DmsToRadian(o->a.Value()), DmsToRadian(o->b.Value()));
        PrintField(context.out, "x=", t.x);
        PrintField(context.out, "y=", t.y);
    };
}

Action DefineIntersectDistances(CLI::App& command) {
    struct Options {
        Typed xa, ya, xb, yb, sap, sbp;
        std::string input, outDir;
    };
    auto o = std::make_shared<Options>();
    // The six values are defined from a table so their Option pointers can be collected. They are
    // not marked required; the callback below enforces them only when IN is absent.
    const std::tuple<const char*, Typed*, const char*> typed[] = {
        {"--xa", &o->xa, "已知点 A 的 X（北），米"},  {"--ya", &o->ya, "已知点 A 的 Y（东），米"},
        {"--xb", &o->xb, "已知点 B 的 X（北），米"},  {"--yb", &o->yb, "已知点 B 的 Y（东），米"},
        {"--sap", &o->sap, "边长 SAP（A 到 P），米"}, {"--sbp", &o->sbp, "边长 SBP（B 到 P），米"}};
    std::vector<CLI::Option*> typedOptions;
    for (const auto& [name, field, description] : typed)
        typedOptions.push_back(AddNumberOption(command, name, field->text, description));
    command.add_option("IN", o->input, "边长文件：点号,YA,XA,HA / 点号,YB,XB,HB / 点号,SAP,SBP,Hp …");
    AddOutDirOption(command, o->outDir);
    command.footer(
        "不给 IN：显示 A→B 左侧交会点的 XP= 和 YP=（六个值都要给）。"
        "给出 IN：把结果写入 --out-dir 中的“测边交会点坐标.dat”（k,点号,YP,XP,Hp）。");
    // CLI11 runs this callback once the subcommand has been parsed. With no IN, each of the six
    // options must have been given, or a RequiredError names the first missing one and notes that
    // an input file may be given instead.
    command.callback([o, typedOptions] {
        if (!o->input.empty()) return;
        for (auto* option : typedOptions)
            if (option->count() == 0) throw CLI::RequiredError(option->get_name() + "（或输入文件）");
    });
    return [o](const CliContext& context) {
        if (!o->input.empty()) {
            // PrepareOutDir yields the output directory; the fixed file name is appended, and the
            // same path string is given to the computation.
            const auto target = PrepareOutDir(o->outDir) / kDistanceIntersectionFile;
            // The file computation runs before any output is staged, so if it throws, nothing has
            // been added to outputs.
            const DistanceFileResult r =
                IntersectDistancesFile(ReadInputLines(context, o->input), InputName(o->input), target.string());
            RunOutputs outputs(context, {o->input});
            outputs.AddLines(target, r.lines);
            // Commit comes after the lines are added and before Report, so the report follows the
            // commit.
            outputs.Commit();
            Report(context, r);
            return;
        }
        // The callback has already guaranteed all six values on this path, so each Value() reads
        // text the user supplied.
        const DistanceTexts t = IntersectDistancesTexts(o->xa.Value(), o->ya.Value(), o->xb.Value(), o->yb.Value(),
                                                        o->sap.Value(), o->sbp.Value());
        PrintField(context.out, "XP=", t.xp);
        PrintField(context.out, "YP=", t.yp);
    };
}

Action DefineResectTwoPoints(CLI::App& command) {
    struct Options {
        Typed xa, ya, xb, yb, a1, a2, b1, b2;
        int decimals = 3;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--xa", o->xa, "已知点 A 的 X（北），米");
    AddTyped(command, "--ya", o->ya, "已知点 A 的 Y（东），米");
    AddTyped(command, "--xb", o->xb, "已知点 B 的 X（北），米");
    AddTyped(command, "--yb", o->yb, "已知点 B 的 Y（东），米");
    AddTyped(command, "--a1", o->a1, "P1 上从 A 到 P2 的角（度分秒值）");
    AddTyped(command, "--a2", o->a2, "P2 上从 A 到 P1 的角（度分秒值）");
    AddTyped(command, "--b1", o->b1, "P1 上从 P2 到 B 的角（度分秒值）");
    AddTyped(command, "--b2", o->b2, "P2 上从 P1 到 B 的角（度分秒值）");
    AddDecimals(command, o->decimals);
    command.footer("显示 x1=、y1=（P1，在 A→B 左侧）和 x2=、y2=（P2，在 A→B 右侧）。");
    return [o](const CliContext& context) {
        // All four angles at P1 and P2 are converted to radians; decimals (2 to 4, default 3) goes
        // to the core to format x1 through y2.
        const TwoPointTexts t = ResectTwoPointsTexts(
            o->xa.Value(), o->ya.Value(), o->xb.Value(), o->yb.Value(), DmsToRadian(o->a1.Value()),
            DmsToRadian(o->a2.Value()), DmsToRadian(o->b1.Value()), DmsToRadian(o->b2.Value()), o->decimals);
        PrintField(context.out, "x1=", t.x1);
        PrintField(context.out, "y1=", t.y1);
        PrintField(context.out, "x2=", t.x2);
        PrintField(context.out, "y2=", t.y2);
    };
}

}  // namespace zelkano::cli
