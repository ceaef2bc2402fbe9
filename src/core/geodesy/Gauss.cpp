// Notation: B latitude, L longitude, l = L − L0 the longitude difference from the central meridian
// (radians), t = tan B, η = e′·cos B, N the prime-vertical radius of curvature, X0 the meridian arc
// from the equator.
//
// Forward: the classic Gauss–Krüger series of Chinese geodesy textbooks (x to l⁶, y to l⁵), with
// each ellipsoid's published meridian-arc coefficients A0 … A8. Within 3.5° of the central
// meridian it agrees with the exact transverse Mercator projection to well under a millimetre.
//
// Inverse: Krüger's series in the third flattening n as given by C. F. F. Karney, "Transverse
// Mercator with an accuracy of a few nanometers", J. Geodesy 85 (2011) 475–485: the plane point is
// mapped to the conformal sphere by the βj series (eq. 36 there, to n⁶), the conformal latitude is
// turned into the geodetic latitude by Newton's method on tan χ (eqs. 7–9 and 19–21), and the
// longitude difference follows from the sphere. Its truncation error is a few nanometres within
// 4000 km of the central meridian, far below the 0.0001″ (3 mm) that the results show.
#include "core/geodesy/Gauss.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Parallel.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

constexpr std::array<EllipsoidParameters, 4> kEllipsoids = {{
    {"北京54", "6378245", "6356863.0187730473", "298.3", 6367558.496875, 32005.779874, 133.923808, 0.697263, 0.003938},
    {"西安80", "6378140", "6356755.2881575287", "298.257", 6367452.132788, 32009.857529, 133.960153, 0.697553, 0.00394},
    {"WGS84", "6378137", "6356752.3142451", "298.257223563", 6367449.145823, 32009.81853, 133.959889, 0.697551,
     0.00394},
    {"CGCS2000", "6378137", "6356752.31414036", "298.257222101", 6367449.145771, 32009.818687, 133.959891, 0.697551,
     0.00394},
}};

constexpr double kFalseEasting = 500000;

// A DMS value in exact units of 1e-14 (of its own decimal digits), for the zone edge tests.
constexpr long long kDmsUnit = 100'000'000'000'000LL;

long long ExactDmsUnits(double dms) {
    const DecimalDigits d = DecimalDigitsOf(dms);
    long long whole = 0;
    for (char c : d.integerDigits) whole = whole * 10 + (c - '0');
    std::string fraction = d.fractionDigits;
    fraction.resize(14, '0');  // digits below 1e-14 only occur for |value| < 0.1, far from any edge
    long long part = 0;
    for (char c : fraction) part = part * 10 + (c - '0');
    const long long units = whole * kDmsUnit + part;
    return d.negative ? -units : units;
}

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

void CheckLongitude(double longitudeDms) {
    if (!(std::fabs(longitudeDms) <= 360)) throw InputError("经度超出范围（应在-360°到360°之间）");
}

double MeridianArc(const EllipsoidParameters& p, double b) {
    const double s = std::sin(b);
    const double s2 = s * s;
    return p.a0 * b - std::cos(b) * s * (p.a2 + s2 * (p.a4 + s2 * (p.a6 + s2 * p.a8)));
}

double PrimeVerticalRadius(const EllipsoidConstants& k, double b) {
    const double s = std::sin(b);
    return k.a / std::sqrt(1 - k.e * k.e * s * s);
}

// tan χ of the conformal latitude from τ = tan B (Karney 2011, eqs. 7–9).
double ConformalTan(double tau, double e) {
    const double tau1 = std::hypot(1.0, tau);
    const double sigma = std::sinh(e * std::atanh(e * tau / tau1));
    return std::hypot(1.0, sigma) * tau - sigma * tau1;
}

// τ = tan B from tan χ by Newton's method (Karney 2011, eqs. 19–21); converges in two or three steps.
double GeodeticTan(double taup, double e) {
    const double e2m = 1 - e * e;
    double tau = taup / e2m;
    const double tolerance = 1e-15 * std::max(1.0, std::fabs(taup));
    for (int i = 0; i < 8; ++i) {
        const double taupa = ConformalTan(tau, e);
        const double dtau =
            (taup - taupa) * (1 + e2m * tau * tau) / (e2m * std::hypot(1.0, tau) * std::hypot(1.0, taupa));
        tau += dtau;
        if (std::fabs(dtau) < tolerance) break;
    }
    return tau;
}

struct SeriesResult {
    double x, y, meridianArc, radius;
};

// The forward series for B and l in radians.
SeriesResult ForwardSeries(double b, double l, const EllipsoidParameters& p, const EllipsoidConstants& k) {
    const double sinB = std::sin(b), cosB = std::cos(b);
    const double t = sinB / cosB, t2 = t * t;
    const double eta = k.e2 * cosB, eta2 = eta * eta;
    const double n = k.a / std::sqrt(1 - k.e * k.e * sinB * sinB);
    const double x0 = MeridianArc(p, b);
    const double cos2 = cosB * cosB, l2 = l * l;
    SeriesResult r;
    r.meridianArc = x0;
    r.radius = n;
    r.x = x0 + n * t * cos2 * l2 *
                   (0.5 + cos2 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2) * l2 / 24 +
                    cos2 * cos2 * (61 - 58 * t2 + t2 * t2) * l2 * l2 / 720);
    r.y = n * cosB * l *
              (1 + cos2 * l2 * (1 - t2 + eta2) / 6 +
               cos2 * cos2 * l2 * l2 * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2) / 120) +
          kFalseEasting;
    return r;
}

long long CentralMeridianOfUnits(long long units, int zoneWidth) {
    if (zoneWidth == 3) {
        // k = ⌊L/3⌋, r = L − 3k: up to 1°30′ past 3k the point belongs to the meridian 3k.
        const long long k = FloorDiv(units, 3 * kDmsUnit);
        const long long r = units - 3 * k * kDmsUnit;
        return r <= 13 * kDmsUnit / 10 ? 3 * k : 3 * (k + 1);
    }
    // k = ⌊(L + 3)/6⌋, r = L − (6k − 3): up to 3° past 6k − 3 the point belongs to that meridian.
    const long long k = FloorDiv(units + 3 * kDmsUnit, 6 * kDmsUnit);
    const long long r = units - (6 * k - 3) * kDmsUnit;
    return r <= 3 * kDmsUnit ? 6 * k - 3 : 6 * (k + 1) - 3;
}

// A DMS value read straight from the digits of its text, for the file computation where a million
// points are read: the same exact units and the same radians as CentralMeridianOf and DmsToRadian
// give for the number, without the round trip through text. Only for plain texts ("-30.312345")
// of at most 15 significant digits, whose digits are exactly those that the number writers see.
struct PlainDms {
    double value = 0;
    long long units = 0;  // 1e-14 of the DMS value
    double radians = 0;
};

bool ReadPlainDms(std::string_view text, PlainDms& out) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 3) return false;
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    if (fraction.size() > 12) return false;  // with up to 3 integer digits: at most 15 significant digits
    long long degrees = 0;
    for (char c : whole) {
        if (c < '0' || c > '9') return false;
        degrees = degrees * 10 + (c - '0');
    }
    long long fractionValue = 0;
    for (char c : fraction) {
        if (c < '0' || c > '9') return false;
        fractionValue = fractionValue * 10 + (c - '0');
    }
    static constexpr long long kPow10[] = {1,           10,           100,          1000,      10000,
                                           100000,      1000000,      10000000,     100000000, 1000000000,
                                           10000000000, 100000000000, 1000000000000};
    const auto digits = fraction.size();
    // Minutes are the first two decimals, seconds the rest with the point after the fourth.
    long long minutes = 0, secondsDigits = 0;
    std::size_t secondsDecimals = 0;
    if (digits <= 2) {
        minutes = fractionValue * kPow10[2 - digits];
    } else {
        minutes = fractionValue / kPow10[digits - 2];
        secondsDigits = fractionValue % kPow10[digits - 2];
        if (digits < 4) secondsDigits *= kPow10[4 - digits];
        secondsDecimals = digits > 4 ? digits - 4 : 0;
    }
    // One correctly rounded division, as reading the seconds' decimal text gives.
    const double seconds = static_cast<double>(secondsDigits) / static_cast<double>(kPow10[secondsDecimals]);
    const double arcSeconds = static_cast<double>(degrees) * 3600 + static_cast<double>(minutes) * 60 + seconds;
    out.radians = negative ? -arcSeconds / kRho : arcSeconds / kRho;
    out.units = degrees * kDmsUnit + fractionValue * kPow10[12 - digits] * 100;
    if (negative) out.units = -out.units;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), out.value);
    if (parsed.ec != std::errc()) return false;
    if (negative) out.value = -out.value;
    return true;
}

// FixedDecimals(x, places) without its temporary strings: the 15 significant digits of |x|, then
// rounding half away from zero on those decimal digits. Unusual magnitudes take the general path.
void AppendFixed(std::string& out, double x, int places) {
    const double ax = std::fabs(x);
    if (x == 0 || !(ax < 1e14) || ax < 1e-6) {
        out += FixedDecimals(x, places);
        return;
    }
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14).ptr;
    char digits[15];
    digits[0] = buf[0];
    std::copy(buf + 2, buf + 16, digits + 1);
    int exponent = 0;
    std::from_chars(buf + 18, end, exponent);
    if (buf[17] == '-') exponent = -exponent;

    // all = integer digits followed by `places` decimals; value = all / 10^places.
    char all[64];
    int n = 0;
    int next = 0;  // index into digits of the first decimal not kept
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i) all[n++] = digits[i];
        next = exponent + 1;
        for (int i = 0; i < places; ++i) all[n++] = next + i < 15 ? digits[next + i] : '0';
        next += places;
    } else {
        all[n++] = '0';
        const int leadingZeros = -exponent - 1;
        for (int i = 0; i < places; ++i) {
            const int d = i - leadingZeros;
            all[n++] = d < 0 ? '0' : (d < 15 ? digits[d] : '0');
        }
        next = places - leadingZeros;
    }
    const bool roundUp = next >= 0 && next < 15 && digits[next] >= '5';
    // all[0] is kept free for a carry.
    std::copy_backward(all, all + n, all + n + 1);
    all[0] = '0';
    ++n;
    if (roundUp) {
        for (int i = n - 1; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
    }
    int start = 0;
    const int integerEnd = n - places;
    while (start < integerEnd && all[start] == '0') ++start;
    if (std::signbit(x)) out += '-';
    if (start == integerEnd) out += '0';
    out.append(all + start, all + integerEnd);
    if (places > 0) {
        out += '.';
        out.append(all + integerEnd, all + n);
    }
}

LabelledText Field(std::string label, std::string text) { return {std::move(label), std::move(text)}; }

void AppendEllipsoidFields(std::vector<LabelledText>& fields, double meridianArc, double radius,
                           const EllipsoidConstants& k, Ellipsoid ellipsoid) {
    const EllipsoidParameters& p = ParametersOf(ellipsoid);
    fields.push_back(Field("子午线弧长", FixedText(meridianArc, "0.0000")));
    fields.push_back(Field("卯酉曲半径", FixedText(radius, "0.0000")));
    fields.push_back(Field("极曲率半径", FixedText(k.c, "0.00000000")));
    fields.push_back(Field("第一偏心率", FixedText(k.e, "0.00000000000000")));
    fields.push_back(Field("第二偏心率", FixedText(k.e2, "0.00000000000000")));
    fields.push_back(Field("长半轴a", p.semiMajorText));
    fields.push_back(Field("短半轴b", FixedText(k.b, "0.0000")));
    fields.push_back(Field("扁率1：", p.inverseFlatteningText));
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// A whole field that is a plain decimal number ("30.312345", "-1.5"); nothing else.
bool ParseNumberField(std::string_view text, double& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E')) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isfinite(value);
}

}  // namespace

const EllipsoidParameters& ParametersOf(Ellipsoid ellipsoid) { return kEllipsoids[static_cast<int>(ellipsoid)]; }

Ellipsoid EllipsoidFromName(std::string_view name) {
    if (name == "beijing54") return Ellipsoid::Beijing54;
    if (name == "xian80") return Ellipsoid::Xian80;
    if (name == "wgs84") return Ellipsoid::Wgs84;
    if (name == "cgcs2000") return Ellipsoid::Cgcs2000;
    throw InputError("未知的坐标系统：" + std::string(name));
}

EllipsoidConstants ConstantsOf(Ellipsoid ellipsoid) {
    const EllipsoidParameters& p = ParametersOf(ellipsoid);
    EllipsoidConstants k;
    k.a = LeadingNumber(p.semiMajorText);
    k.b = LeadingNumber(p.semiMinorText);
    const double focal = std::sqrt(k.a * k.a - k.b * k.b);
    k.c = k.a * k.a / k.b;
    k.e = focal / k.a;
    k.e2 = focal / k.b;
    return k;
}

long long CentralMeridianOf(double longitudeDms, int zoneWidth) {
    if (zoneWidth != 3 && zoneWidth != 6) throw InputError("带宽只能是3度或6度");
    CheckLongitude(longitudeDms);
    return CentralMeridianOfUnits(ExactDmsUnits(longitudeDms), zoneWidth);
}

long long ZoneNumberOf(long long centralMeridian, int zoneWidth) {
    return zoneWidth == 6 ? (centralMeridian + 3) / 6 : centralMeridian / 3;
}

GaussForwardResult GaussForward(double latitudeDms, double longitudeDms, Ellipsoid ellipsoid, int zoneWidth) {
    if (!(std::fabs(latitudeDms) < 90)) throw InputError("纬度超出范围（应在-90°到90°之间）");
    const EllipsoidParameters& p = ParametersOf(ellipsoid);
    GaussForwardResult r;
    r.constants = ConstantsOf(ellipsoid);
    r.centralMeridian = CentralMeridianOf(longitudeDms, zoneWidth);
    r.zone = ZoneNumberOf(r.centralMeridian, zoneWidth);

    const double b = DmsToRadian(latitudeDms);
    const double l = DmsToRadian(longitudeDms) - DmsToRadian(static_cast<double>(r.centralMeridian));
    const SeriesResult series = ForwardSeries(b, l, p, r.constants);
    r.x = series.x;
    r.y = series.y;
    r.meridianArc = series.meridianArc;
    r.primeVerticalRadius = series.radius;
    return r;
}

GaussInverseResult GaussInverse(double x, double y, Ellipsoid ellipsoid, double centralMeridianDms) {
    CheckLongitude(centralMeridianDms);
    GaussInverseResult r;
    r.constants = ConstantsOf(ellipsoid);
    const double a = r.constants.a, bAxis = r.constants.b, e = r.constants.e;
    const double n = (a - bAxis) / (a + bAxis);
    const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    // Rectifying radius: the meridian quadrant is A·π/2.
    const double rectifying = a / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    if (!(std::fabs(x) <= rectifying * 1.5707963267948966)) throw InputError("X坐标超出范围（超过极点）");
    if (!(std::fabs(y - kFalseEasting) <= 1'000'000))
        throw InputError("Y坐标超出范围：离中央子午线超过1000千米（Y坐标不应带带号）");

    const std::array<double, 6> beta = {
        n / 2 - 2 * n2 / 3 + 37 * n3 / 96 - n4 / 360 - 81 * n5 / 512 + 96199 * n6 / 604800,
        n2 / 48 + n3 / 15 - 437 * n4 / 1440 + 46 * n5 / 105 - 1118711 * n6 / 3870720,
        17 * n3 / 480 - 37 * n4 / 840 - 209 * n5 / 4480 + 5569 * n6 / 90720,
        4397 * n4 / 161280 - 11 * n5 / 504 - 830251 * n6 / 7257600,
        4583 * n5 / 161280 - 108847 * n6 / 3991680,
        20648693 * n6 / 638668800,
    };
    const double xiP = x / rectifying, etaP = (y - kFalseEasting) / rectifying;
    double xi = xiP, eta = etaP;
    for (int j = 1; j <= 6; ++j) {
        xi -= beta[j - 1] * std::sin(2 * j * xiP) * std::cosh(2 * j * etaP);
        eta -= beta[j - 1] * std::cos(2 * j * xiP) * std::sinh(2 * j * etaP);
    }
    // On the conformal sphere: tan χ and the longitude difference.
    const double sinhEta = std::sinh(eta), cosXi = std::cos(xi), sinXi = std::sin(xi);
    const double taup = sinXi / std::hypot(sinhEta, cosXi);
    const double lambda = std::atan2(sinhEta, cosXi);
    const double latitude = std::atan(GeodeticTan(taup, e));

    r.latitudeDms = RadianToDms(latitude);
    r.longitudeDms = RadianToDms(DmsToRadian(centralMeridianDms) + lambda);
    r.meridianArc = MeridianArc(ParametersOf(ellipsoid), latitude);
    r.primeVerticalRadius = PrimeVerticalRadius(r.constants, latitude);
    return r;
}

std::vector<LabelledText> GaussForwardFields(const GaussForwardResult& result, Ellipsoid ellipsoid) {
    std::vector<LabelledText> fields;
    fields.push_back(Field("X=", FixedText(result.x, "0.000")));
    fields.push_back(Field("Y=", FixedText(result.y, "0.000")));
    AppendEllipsoidFields(fields, result.meridianArc, result.primeVerticalRadius, result.constants, ellipsoid);
    fields.push_back(Field("所在带号", GeneralText(static_cast<double>(result.zone))));
    fields.push_back(Field("中央子午线经度", GeneralText(static_cast<double>(result.centralMeridian))));
    return fields;
}

std::vector<LabelledText> GaussInverseFields(const GaussInverseResult& result, Ellipsoid ellipsoid) {
    std::vector<LabelledText> fields;
    fields.push_back(Field("B=", FixedText(result.latitudeDms, "0.00000000")));
    fields.push_back(Field("L=", FixedText(result.longitudeDms, "0.00000000")));
    AppendEllipsoidFields(fields, result.meridianArc, result.primeVerticalRadius, result.constants, ellipsoid);
    return fields;
}

GaussFileResult GaussFile(const LineList& input, const GaussFileOptions& options, const std::string& fileName) {
    if (options.decimals < 2 || options.decimals > 4) throw InputError("小数位只能是2、3或4位");
    if (options.zoneWidth != 3 && options.zoneWidth != 6) throw InputError("带宽只能是3度或6度");
    const EllipsoidParameters& params = ParametersOf(options.ellipsoid);
    const EllipsoidConstants constants = ConstantsOf(options.ellipsoid);
    // The lines are independent: each chunk of the file is computed on its own core into lines of
    // its own, taken in file order afterwards. Each chunk stops at its first bad line, and the
    // earliest chunk's error is the one reported, so the message names the first bad line.
    struct Chunk {
        std::vector<std::string> lines;
        std::size_t blank = 0, firstBlank = 0;
    };
    std::vector<Chunk> chunks(ChunkCount(input.size()));
    InChunks(input.size(), [&](std::size_t chunkIndex, std::size_t begin, std::size_t end) {
        Chunk& chunk = chunks[chunkIndex];
        chunk.lines.reserve(chunkIndex == 0 ? input.size() : end - begin);
        long long cachedMeridian = -1;
        double cachedMeridianRadians = 0;
        for (std::size_t i = begin; i < end; ++i) {
            TickProgress(i - begin, end - begin);
            const std::string_view line = input[i];
            if (Trim(line).empty()) {
                if (chunk.blank++ == 0) chunk.firstBlank = i + 1;
                continue;
            }
            const auto c1 = line.find(',');
            const auto c2 = c1 == std::string_view::npos ? c1 : line.find(',', c1 + 1);
            double b = 0, l = 0;
            const bool wellFormed = c2 != std::string_view::npos && line.find(',', c2 + 1) == std::string_view::npos &&
                                    !Trim(line.substr(0, c1)).empty() &&
                                    ParseNumberField(line.substr(c1 + 1, c2 - c1 - 1), b) &&
                                    ParseNumberField(line.substr(c2 + 1), l);
            if (!wellFormed) throw InputError("格式应为“点号,B,L”（B、L为度分秒数值）", fileName, i + 1);
            PlainDms bText, lText;
            double x = 0, y = 0;
            if (ReadPlainDms(Trim(line.substr(c1 + 1, c2 - c1 - 1)), bText) &&
                ReadPlainDms(Trim(line.substr(c2 + 1)), lText) && std::fabs(bText.value) < 90 &&
                std::fabs(lText.value) <= 360) {
                const long long meridian = CentralMeridianOfUnits(lText.units, options.zoneWidth);
                if (meridian != cachedMeridian) {
                    cachedMeridian = meridian;
                    cachedMeridianRadians = DmsToRadian(static_cast<double>(meridian));
                }
                const SeriesResult series =
                    ForwardSeries(bText.radians, lText.radians - cachedMeridianRadians, params, constants);
                x = series.x;
                y = series.y;
            } else {
                try {
                    const GaussForwardResult r = GaussForward(b, l, options.ellipsoid, options.zoneWidth);
                    x = r.x;
                    y = r.y;
                } catch (const InputError& e) {
                    throw InputError(e.Message(), fileName, i + 1);
                }
            }
            std::string out;
            out.reserve(c1 + 32);
            out.append(Trim(line.substr(0, c1)));
            out += ",,";
            AppendFixed(out, y, options.decimals);
            out += ',';
            AppendFixed(out, x, options.decimals);
            out += ',';
            chunk.lines.push_back(std::move(out));
        }
    });
    // The first chunk's lines have room for all (reserved, so not yet touched): the others are
    // moved in behind them without a second vector of a million strings.
    GaussFileResult result;
    result.lines = std::move(chunks[0].lines);
    std::size_t blank = 0, firstBlank = 0;
    for (Chunk& chunk : chunks) {
        if (&chunk != &chunks[0]) std::move(chunk.lines.begin(), chunk.lines.end(), std::back_inserter(result.lines));
        if (chunk.blank > 0 && blank == 0) firstBlank = chunk.firstBlank;
        blank += chunk.blank;
    }
    if (blank > 0)
        result.warnings.push_back("跳过空行 " + std::to_string(blank) + " 行（第一处在第 " +
                                  std::to_string(firstBlank) + " 行）");
    result.message = "计算完毕！共计算 " + std::to_string(result.lines.size()) + " 个点。";
    return result;
}

}  // namespace zelkano
