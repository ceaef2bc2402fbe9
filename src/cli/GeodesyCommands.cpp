#include <map>
#include <memory>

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
        int zoneWidth = 0;
        std::string lowerLeft, lowerRight;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--zone-width", o->zoneWidth, "zone width in degrees")
        ->required()
        ->check(CLI::IsMember({3, 6}));
    AddNumberOption(command, "L1", o->lowerLeft, "左下角经度（度分秒值，103.3 = 103°30′）")->required();
    AddNumberOption(command, "L2", o->lowerRight, "右下角经度（度分秒值）")->required();
    command.footer("Prints for each corner, lower-left first, its zone (带号), central meridian "
                   "(中央子午线经度) and position (位于) as the window shows them.");
    return [o](const CliContext& context) {
        const std::pair<const char*, const std::string*> corners[] = {{"左下", &o->lowerLeft},
                                                                      {"右下", &o->lowerRight}};
        for (const auto& [row, text] : corners) {
            const ZoneResult zone = ZoneOf(DmsToDegree(NumberOf(*text)), o->zoneWidth);
            context.out << row << " 带号=" << GeneralText(static_cast<double>(zone.zone)) << '\n'
                        << row << " 中央子午线经度=" << GeneralText(static_cast<double>(zone.centralMeridian)) << '\n'
                        << row << " 位于=" << zone.PositionText() << '\n';
        }
    };
}

}  // namespace zelkano::cli

namespace zelkano::cli {
namespace {

// One result field: the window's label, then its text. Labels that end in "=" or "：" carry their
// own separator; the others ("子午线弧长") get "=".
void PrintField(std::ostream& out, std::string_view label, std::string_view text) {
    out << label;
    if (!label.ends_with("=") && !label.ends_with("：")) out << '=';
    out << text << '\n';
}

// A typed field: the text of a number option, which must be wholly a number.
struct Typed {
    std::string text;
    double Value() const { return NumberOf(text); }
};

void AddTyped(CLI::App& command, const char* name, Typed& field, const char* description, bool required = true) {
    auto* option = AddNumberOption(command, name, field.text, description);
    if (required) option->required();
}

const std::map<std::string, Ellipsoid> kEllipsoidNames = {{"beijing54", Ellipsoid::Beijing54},
                                                          {"xian80", Ellipsoid::Xian80},
                                                          {"wgs84", Ellipsoid::Wgs84},
                                                          {"cgcs2000", Ellipsoid::Cgcs2000}};

void AddEllipsoid(CLI::App& command, Ellipsoid& ellipsoid) {
    command.add_option("--ellipsoid", ellipsoid, "reference ellipsoid (北京54, 西安80, WGS84, CGCS2000)")
        ->transform(CLI::CheckedTransformer(kEllipsoidNames))
        ->default_str("xian80");
}

void AddZoneWidth(CLI::App& command, int& width) {
    command.add_option("--zone-width", width, "zone width in degrees")->check(CLI::IsMember({3, 6}))->default_str("3");
}

void AddDecimals(CLI::App& command, int& decimals) {
    command.add_option("--decimals", decimals, "decimals of the results")
        ->check(CLI::IsMember({2, 3, 4}))
        ->default_str("3");
}

}  // namespace

Action DefinePolarToPoint(CLI::App& command) {
    struct Options {
        Typed x, y, s, alpha;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--x", o->x, "X (north) of the known point, metres");
    AddTyped(command, "--y", o->y, "Y (east) of the known point, metres");
    AddTyped(command, "--s", o->s, "distance S, metres");
    AddTyped(command, "--alpha", o->alpha, "bearing α (DMS value, clockwise from north)");
    command.footer("Prints X= and Y= of the new point (4 decimals), or 两点重合！ when S is 0.");
    return [o](const CliContext& context) {
        const ForwardTexts t = PolarToPointTexts(o->x.Value(), o->y.Value(), o->s.Value(), DmsToRadian(o->alpha.Value()));
        PrintField(context.out, "X=", t.x);
        PrintField(context.out, "Y=", t.y);
    };
}

Action DefinePointsToPolar(CLI::App& command) {
    struct Options {
        Typed x1, y1, x2, y2;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "--x1", o->x1, "X of point 1");
    AddTyped(command, "--y1", o->y1, "Y of point 1");
    AddTyped(command, "--x2", o->x2, "X of point 2");
    AddTyped(command, "--y2", o->y2, "Y of point 2");
    command.footer("Prints the distance (S =) and the bearing from point 1 to point 2 (α=, DMS value).");
    return [o](const CliContext& context) {
        const InverseTexts t = PointsToPolarTexts(o->x1.Value(), o->y1.Value(), o->x2.Value(), o->y2.Value());
        PrintField(context.out, "S =", t.distance);
        PrintField(context.out, "α=", t.bearing);
    };
}

Action DefineGaussForward(CLI::App& command) {
    struct Options {
        Typed b, l;
        Ellipsoid ellipsoid = Ellipsoid::Xian80;
        int zoneWidth = 3;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "B", o->b, "latitude (DMS value, 30.312345 = 30°31′23.45″)");
    AddTyped(command, "L", o->l, "longitude (DMS value)");
    AddEllipsoid(command, o->ellipsoid);
    AddZoneWidth(command, o->zoneWidth);
    command.footer("Prints x and y (500 km false easting, no zone number), the meridian arc, the prime-vertical "
                   "radius, the ellipsoid's constants, the zone number and the central meridian.");
    return [o](const CliContext& context) {
        const auto result = GaussForward(o->b.Value(), o->l.Value(), o->ellipsoid, o->zoneWidth);
        for (const auto& f : GaussForwardFields(result, o->ellipsoid)) PrintField(context.out, f.label, f.text);
    };
}

Action DefineGaussInverse(CLI::App& command) {
    struct Options {
        Typed x, y, meridian{"105"};
        Ellipsoid ellipsoid = Ellipsoid::Xian80;
    };
    auto o = std::make_shared<Options>();
    AddTyped(command, "X", o->x, "northing x, metres");
    AddTyped(command, "Y", o->y, "easting y with the 500 km false easting, without zone number, metres");
    AddEllipsoid(command, o->ellipsoid);
    AddNumberOption(command, "--central-meridian", o->meridian.text, "中央子午线经度 L0（度分秒值）")->default_str("105");
    command.footer("Prints B= and L= (DMS values to 0.0001″) and the ellipsoid's constants.");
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
    AddTyped(command, "A", o->first, "X (northing) or latitude B");
    AddTyped(command, "B", o->second, "Y (easting) or longitude L");
    auto* group = command.add_option_group("direction", "exactly one direction");
    group->add_flag("--to-geodetic", o->toGeodetic, "A, B = Web Mercator X, Y → B=, L= (decimal degrees)");
    group->add_flag("--to-mercator", o->toMercator, "A, B = latitude, longitude (decimal degrees) → X=, Y=");
    group->require_option(1);
    return [o](const CliContext& context) {
        if (o->toGeodetic) {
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
    AddTyped(command, "L", o->l, "longitude (DMS value)");
    AddTyped(command, "B", o->b, "latitude (DMS value)");
    command.add_option("--scale", o->scale, "scale letter: B 1:500,000 … H 1:5,000")
        ->required()
        ->check(CLI::IsMember({"B", "C", "D", "E", "F", "G", "H"}));
    return [o](const CliContext& context) {
        const SheetNumber s = SheetNumberOf(DmsToDegree(o->l.Value()), DmsToDegree(o->b.Value()), o->scale[0]);
        PrintField(context.out, "百万图号", s.millionSheet);
        PrintField(context.out, "计算图号", s.number);
    };
}

Action DefineSheetCorners(CLI::App& command) {
    auto number = std::make_shared<std::string>();
    command.add_option("NUMBER", *number, "map sheet number, e.g. \"H48 G 056044\"")->required();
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
    AddTyped(command, "--xa", o->xa, "XA");
    AddTyped(command, "--ya", o->ya, "YA");
    AddTyped(command, "--xb", o->xb, "XB");
    AddTyped(command, "--yb", o->yb, "YB");
    AddTyped(command, "--a1", o->a1, "angle at A between B and P (DMS value)");
    AddTyped(command, "--b1", o->b1, "angle at B between A and P (DMS value)");
    command.footer("Prints X1=, Y1= (P left of A→B) and X2=, Y2= (P right of A→B).");
    return [o](const CliContext& context) {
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
        IntersectFormat format = IntersectFormat::Dat;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "观测文件：A,Y,X / B,Y,X / 点号,a1,b1 …");
    const std::map<std::string, IntersectFormat> formats = {
        {"txt", IntersectFormat::Txt}, {"dat", IntersectFormat::Dat}, {"csv", IntersectFormat::Csv}};
    command.add_option("--format", o->format, "output format")
        ->required()
        ->transform(CLI::CheckedTransformer(formats));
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
    AddTyped(command, "--xa", o->xa, "xa");
    AddTyped(command, "--ya", o->ya, "ya");
    AddTyped(command, "--xb", o->xb, "xb");
    AddTyped(command, "--yb", o->yb, "yb");
    AddTyped(command, "--xc", o->xc, "xc (the middle point)");
    AddTyped(command, "--yc", o->yc, "yc");
    AddTyped(command, "--a", o->a, "angle APC (DMS value)");
    AddTyped(command, "--b", o->b, "angle CPB (DMS value)");
    command.footer("Prints x= and y= of the station P, or 检校错误！ in both when the check fails.");
    return [o](const CliContext& context) {
        const ResectionTexts t = ResectTexts(o->xa.Value(), o->ya.Value(), o->xb.Value(), o->yb.Value(),
                                             o->xc.Value(), o->yc.Value(), DmsToRadian(o->a.Value()),
                                             DmsToRadian(o->b.Value()));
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
    const std::pair<const char*, Typed*> typed[] = {{"--xa", &o->xa}, {"--ya", &o->ya},   {"--xb", &o->xb},
                                                    {"--yb", &o->yb}, {"--sap", &o->sap}, {"--sbp", &o->sbp}};
    std::vector<CLI::Option*> typedOptions;
    for (const auto& [name, field] : typed) typedOptions.push_back(AddNumberOption(command, name, field->text, name + 2));
    command.add_option("IN", o->input, "file: A,YA,XA,HA / B,YB,XB,HB / point,SAP,SBP,HP …");
    AddOutDirOption(command, o->outDir);
    command.footer("Without IN: prints XP= and YP= of the point left of A→B (all six values needed). "
                   "With IN: writes 测边交会点坐标.dat into --out-dir.");
    command.callback([o, typedOptions] {
        if (!o->input.empty()) return;
        for (auto* option : typedOptions)
            if (option->count() == 0) throw CLI::RequiredError(option->get_name() + " (or an input file)");
    });
    return [o](const CliContext& context) {
        if (!o->input.empty()) {
            const auto target = PrepareOutDir(o->outDir) / kDistanceIntersectionFile;
            const DistanceFileResult r =
                IntersectDistancesFile(ReadInputLines(context, o->input), InputName(o->input), target.string());
            RunOutputs outputs(context, {o->input});
            outputs.AddLines(target, r.lines);
            outputs.Commit();
            Report(context, r);
            return;
        }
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
    AddTyped(command, "--xa", o->xa, "XA");
    AddTyped(command, "--ya", o->ya, "YA");
    AddTyped(command, "--xb", o->xb, "XB");
    AddTyped(command, "--yb", o->yb, "YB");
    AddTyped(command, "--a1", o->a1, "angle at P1 from A to P2 (DMS value)");
    AddTyped(command, "--a2", o->a2, "angle at P2 from A to P1 (DMS value)");
    AddTyped(command, "--b1", o->b1, "angle at P1 from P2 to B (DMS value)");
    AddTyped(command, "--b2", o->b2, "angle at P2 from P1 to B (DMS value)");
    AddDecimals(command, o->decimals);
    command.footer("Prints x1=, y1= (P1, left of A→B) and x2=, y2= (P2, right of A→B).");
    return [o](const CliContext& context) {
        const TwoPointTexts t = ResectTwoPointsTexts(o->xa.Value(), o->ya.Value(), o->xb.Value(), o->yb.Value(),
                                                     DmsToRadian(o->a1.Value()), DmsToRadian(o->a2.Value()),
                                                     DmsToRadian(o->b1.Value()), DmsToRadian(o->b2.Value()),
                                                     o->decimals);
        PrintField(context.out, "x1=", t.x1);
        PrintField(context.out, "y1=", t.y1);
        PrintField(context.out, "x2=", t.x2);
        PrintField(context.out, "y2=", t.y2);
    };
}

}  // namespace zelkano::cli
