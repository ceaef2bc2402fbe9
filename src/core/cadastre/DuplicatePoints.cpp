#include "core/cadastre/DuplicatePoints.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <thread>

#include "core/cadastre/CadastralRecords.hpp"
#include "core/cadastre/PointGrid.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Parallel.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

// Whole numbers (running numbers, line numbers, counts) as GeneralText writes them.
std::string Num(std::size_t v) { return std::to_string(v); }

// The numeric value of a field: plain decimals ("3512345.678", "-0.5") directly, anything else
// by the general leading-number rule. Both give the correctly rounded double.
double FieldValue(std::string_view field) {
    std::size_t k = field.size() && field[0] == '-' ? 1 : 0;
    bool digit = false, point = false, plain = k < field.size();
    for (std::size_t i = k; i < field.size() && plain; ++i) {
        if (field[i] >= '0' && field[i] <= '9')
            digit = true;
        else if (field[i] == '.' && !point)
            point = true;
        else
            plain = false;
    }
    if (!plain || !digit || field[k] == '.') return LeadingNumber(field);
    double value = 0;
    std::from_chars(field.data() + k, field.data() + field.size(), value);
    return k ? -value : value;
}

// Every pair i < j that `close` accepts among the grid's candidates, in the order of the double
// loop: i ascending, then j ascending. A tolerance so wide that the pairs would exceed
// kMaxDuplicatePairs is refused, naming the line of the first point of the pair beyond: the list
// would grow with the square of the points and fill the disk before it helped anyone.
template <class Close, class Emit>
void ForEachClosePair(const PointGrid& grid, std::size_t n, const std::string& fileName, Close&& close, Emit&& emit) {
    std::vector<std::size_t> found;
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TickProgress(i, n);
        found.clear();
        grid.ForNeighbours(i, [&](std::size_t j, double yj, double xj) {
            if (j > i && close(i, yj, xj)) found.push_back(j);
        });
        pairs += found.size();
        if (pairs > kMaxDuplicatePairs)
            throw InputError("重复点超过" + std::to_string(kMaxDuplicatePairs) + "对，请减小判别值", fileName, i + 1);
        std::sort(found.begin(), found.end());
        for (std::size_t j : found) emit(i, j);
    }
}

// The plane coordinates of a point table.
struct Plane {
    std::vector<double> y, x;
};

Plane LabPlane(const LineList& lab, std::size_t count, std::vector<double>* numbers) {
    Plane plane;
    plane.y.reserve(count);
    plane.x.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const LabPoint p = ParseLabLine(lab[i]);
        plane.y.push_back(p.y);
        plane.x.push_back(p.x);
        numbers->push_back(p.number);
    }
    return plane;
}

std::string LabPairLine(std::size_t n, double numberI, double numberJ) {
    return Num(n) + ",重复点:" + GeneralText(numberI) + "," + GeneralText(numberJ);
}

std::string LabMessage(const std::string& outputName) {
    return "查找完毕！重复点信息已发送至“" + outputName + "”中，请检查！";
}

// Y and X of each DAT line: the texts between the second and third and the third and fourth comma.
Plane DatPlane(const LineList& dat, std::size_t count, const std::string& fileName) {
    Plane plane;
    plane.y.reserve(count);
    plane.x.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        TickProgress(i, count, "读取");
        const std::string_view line = dat[i];
        std::size_t commas[4];
        std::size_t from = 0;
        for (auto& c : commas) {
            c = line.find(',', from);
            if (c == std::string_view::npos)
                throw InputError("点坐标记录应有点名、编码、Y、X、高程五项（至少四个逗号）", fileName, i + 1);
            from = c + 1;
        }
        plane.y.push_back(FieldValue(line.substr(commas[1] + 1, commas[2] - commas[1] - 1)));
        plane.x.push_back(FieldValue(line.substr(commas[2] + 1, commas[3] - commas[2] - 1)));
    }
    return plane;
}

std::string DatPairLine(std::size_t n, const LineList& dat, std::size_t i, std::size_t j, const Plane& p,
                        const DatDuplicateOptions& options) {
    const double dx = std::fabs(p.x[i] - p.x[j]), dy = std::fabs(p.y[i] - p.y[j]);
    std::string line = Num(n) + ",重复值：" + std::string(dat[i]) + "    " + std::string(dat[j]) + "    所在行：" +
                       Num(i + 1) + "," + Num(j + 1);
    if (options.method == DuplicateMethod::Radius)
        line += "    点间距：" + FixedText(std::sqrt(dx * dx + dy * dy), "0.000");
    else
        line += "    X坐标差：" + FixedText(dx, "0.000") + "    Y坐标差：" + FixedText(dy, "0.000");
    return line;
}

bool DatClose(const Plane& p, std::size_t i, double yj, double xj, const DatDuplicateOptions& options) {
    const double dx = std::fabs(p.x[i] - xj), dy = std::fabs(p.y[i] - yj);
    if (options.method == DuplicateMethod::Radius) return std::sqrt(dx * dx + dy * dy) <= options.radius;
    return dx <= options.toleranceX && dy <= options.toleranceY;
}

std::string DatDuplicateMessage(std::size_t n, const std::string& outputName) {
    return "查找完毕！共发现重复点 " + Num(n) + " 个，重复点信息已发送至“" + outputName + "”中，请检查！";
}

// Items on one line of the item stream: none on a blank line, else one more than its commas (a
// comma at the end opens an empty item). A line with a double quote is counted by the item reader
// itself, since a quoted item may hold commas.
std::size_t ItemsOnLine(std::string_view line) {
    if (line.find('"') != std::string_view::npos) {
        const DatItems items = ReadDatItems(line, SIZE_MAX);
        return 5 * items.records.size() + items.leftoverItems;
    }
    if (line.find_first_not_of(" \t") == std::string_view::npos) return 0;
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

// Where item `item` (0-based) of the item stream stands: its 1-based line, and the number of lines
// of the text. Used only for messages, so it may take a second pass over the text.
struct ItemLine {
    std::size_t line = 0, lines = 0;
};
ItemLine LineOfItem(std::string_view text, std::size_t item) {
    ItemLine where;
    std::size_t seen = 0, start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        ++where.lines;
        seen += ItemsOnLine(text.substr(start, end - start));
        if (seen > item && where.line == 0) where.line = where.lines;
        start = end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2
                                                                                                         : end + 1;
    }
    if (where.line == 0) where.line = where.lines + 1;
    return where;
}

// The records of a DAT file read as an item stream: code, Y, X and Z of each (the point name is
// never written back), as places in the text, or in `owned` for a text with quotes.
struct ItemRef {
    std::uint32_t offset = 0, length = 0;
};
struct DatStream {
    std::string_view text;
    std::string owned;
    bool usesOwned = false;
    bool limitReached = false;  // items left unread at the capacity
    std::vector<std::array<ItemRef, 4>> records;
    std::vector<std::string> warnings;

    // Field 1 (code) to 4 (Z) of record r.
    std::string_view Item(std::size_t r, std::size_t field) const {
        const ItemRef ref = records[r][field - 1];
        return std::string_view(usesOwned ? owned : text).substr(ref.offset, ref.length);
    }
};

bool IsItemBlank(char c) { return c == ' ' || c == '\t'; }

// Without double quotes the item stream is simple: every line that is not blank splits at its
// commas into items, each without its surrounding blanks. That path reads a million points
// without a string per item; a text with quotes goes through the general item reader.
bool ReadPlainItems(std::string_view text, DatStream& stream) {
    if (text.find('"') != std::string_view::npos) return false;
    stream.records.reserve(
        std::min<std::size_t>(kDatDuplicateCapacity, std::count(text.begin(), text.end(), '\n') + 1));
    std::array<ItemRef, 4> record;
    std::size_t filled = 0;
    // Returns false once the capacity is reached with this item still to read.
    auto item = [&](std::size_t a, std::size_t b) {
        while (a < b && IsItemBlank(text[a])) ++a;
        while (b > a && IsItemBlank(text[b - 1])) --b;
        if (stream.records.size() == kDatDuplicateCapacity) return false;
        if (filled > 0) record[filled - 1] = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b - a)};
        if (++filled == 5) {
            stream.records.push_back(record);
            filled = 0;
        }
        return true;
    };
    // Line by line, item by item, with memchr doing the scanning: an item ends at a comma or a line
    // end (CR LF, LF or a lone CR); a line of nothing but blanks holds none.
    const char* base = text.data();
    const std::size_t n = text.size();
    auto find = [&](char c, std::size_t from, std::size_t to) {
        const void* hit = std::memchr(base + from, c, to - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) : to;
    };
    std::size_t lineStart = 0;
    // The next LF is remembered until the scan passes it: looking for it again from every line
    // start would make a file with lone-CR line ends quadratic.
    std::size_t lf = find('\n', 0, n);
    while (lineStart < n) {
        if (lf < lineStart) lf = find('\n', lineStart, n);
        const std::size_t end = find('\r', lineStart, lf);
        const std::size_t next = end < lf && end + 1 < n && base[end + 1] == '\n' ? end + 2 : end + 1;
        if (text.substr(lineStart, end - lineStart).find_first_not_of(" \t") != std::string_view::npos) {
            for (std::size_t a = lineStart;;) {
                const std::size_t b = find(',', a, end);
                if (!item(a, b)) return stream.limitReached = true;
                if (b == end) break;
                a = b + 1;
            }
        }
        lineStart = next;
    }
    return true;
}

DatStream ReadDatStream(std::string_view text, const std::string& fileName) {
    if (text.size() >= UINT32_MAX) throw InputError("文件过大，无法读入", fileName);
    DatStream stream;
    stream.text = text;
    if (!ReadPlainItems(text, stream)) {
        const DatItems items = ReadDatItems(text, kDatDuplicateCapacity);
        RefuseItemWithLineBreak(items.brokenItemLine, fileName);
        stream.usesOwned = true;
        stream.limitReached = items.limitReached;
        for (const auto& f : items.records) {
            std::array<ItemRef, 4> record;
            for (std::size_t k = 1; k < 5; ++k) {
                record[k - 1] = {static_cast<std::uint32_t>(stream.owned.size()),
                                 static_cast<std::uint32_t>(f[k].size())};
                stream.owned += f[k];
            }
            stream.records.push_back(record);
        }
    }
    if (stream.limitReached) {
        const ItemLine firstUnread = LineOfItem(text, 5 * kDatDuplicateCapacity);
        stream.warnings.push_back("文件“" + fileName + "”超过 " + Num(kDatDuplicateCapacity) + " 个点，自第 " +
                                  Num(firstUnread.line) + " 行起的 " + Num(firstUnread.lines - firstUnread.line + 1) +
                                  " 行未读入");
    }
    return stream;
}

Plane StrictPlane(const DatStream& stream, const std::string& fileName) {
    Plane plane;
    const std::string_view text = stream.text;
    const std::size_t n = stream.records.size();
    plane.y.resize(n);
    plane.x.resize(n);
    // Read on every core; each chunk stops at its first bad coordinate, and the earliest chunk's
    // error is reported, so the message names the first bad one in the file.
    InChunks(n, [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            const auto y = WholeNumber(stream.Item(k, 2));
            const auto x = WholeNumber(stream.Item(k, 3));
            if (!y || !x) {
                const bool yBad = !y;
                throw InputError(
                    std::string(yBad ? "Y" : "X") + "坐标“" + std::string(stream.Item(k, yBad ? 2 : 3)) + "”不是数字",
                    fileName, LineOfItem(text, 5 * k + (yBad ? 2 : 3)).line);
            }
            plane.y[k] = *y;
            plane.x[k] = *x;
        }
    });
    return plane;
}

std::string RenumberedLine(std::size_t m, const DatStream& stream, std::size_t r) {
    std::string line = Num(m);
    line.reserve(line.size() + 4 + stream.Item(r, 1).size() + stream.Item(r, 2).size() + stream.Item(r, 3).size() +
                 stream.Item(r, 4).size());
    for (std::size_t k = 1; k < 5; ++k) line.append(",").append(stream.Item(r, k));
    return line;
}

std::string CleanMessage(std::size_t written) { return "清理完毕！实际包含有效点 " + Num(written) + " 个，请检查！"; }

}  // namespace

DuplicateResult LabDuplicates(const LineList& lab, const std::string& fileName, double toleranceX, double toleranceY,
                              const std::string& outputName) {
    if (lab.empty()) throw InputError("lab文件为空，没有界址点", fileName);
    DuplicateResult result;
    const CappedLines cap = CapLines(lab, kLabDuplicateLineCapacity);
    result.NoteUnread(fileName, kLabDuplicateLineCapacity, cap.unread);
    std::vector<double> numbers;
    const Plane p = LabPlane(lab, cap.count, &numbers);
    if (toleranceX >= 0 && toleranceY >= 0) {
        const PointGrid grid(p.y, p.x, toleranceY, toleranceX);
        ForEachClosePair(
            grid, cap.count, fileName,
            [&](std::size_t i, double yj, double xj) {
                return std::fabs(p.y[i] - yj) <= toleranceY && std::fabs(p.x[i] - xj) <= toleranceX;
            },
            [&](std::size_t i, std::size_t j) {
                result.lines.push_back(LabPairLine(++result.count, numbers[i], numbers[j]));
            });
    }
    result.message = LabMessage(outputName);
    return result;
}

DuplicateResult DatDuplicates(const LineList& dat, const std::string& fileName, const DatDuplicateOptions& options,
                              const std::string& outputName) {
    DuplicateResult result;
    const CappedLines cap = CapLines(dat, kDatDuplicateCapacity);
    result.NoteUnread(fileName, kDatDuplicateCapacity, cap.unread);
    const Plane p = DatPlane(dat, cap.count, fileName);
    const double reachY = options.method == DuplicateMethod::Radius ? options.radius : options.toleranceY;
    const double reachX = options.method == DuplicateMethod::Radius ? options.radius : options.toleranceX;
    if (options.method != DuplicateMethod::None && reachX >= 0 && reachY >= 0) {
        const PointGrid grid(p.y, p.x, reachY, reachX);
        ForEachClosePair(
            grid, cap.count, fileName,
            [&](std::size_t i, double yj, double xj) { return DatClose(p, i, yj, xj, options); },
            [&](std::size_t i, std::size_t j) {
                result.lines.push_back(DatPairLine(++result.count, dat, i, j, p, options));
            });
    }
    result.message = DatDuplicateMessage(result.count, outputName);
    return result;
}

DuplicateResult DatDedupe(std::string_view text, const std::string& fileName, double radiusMillimetres) {
    const double r = radiusMillimetres / 1000;
    DatStream stream = ReadDatStream(text, fileName);
    const Plane p = StrictPlane(stream, fileName);
    DuplicateResult result;
    result.warnings = std::move(stream.warnings);
    result.inputLeftUnread = stream.limitReached;
    const std::size_t n = stream.records.size();
    std::vector<char> dropped(n, 0);
    if (r >= 0) {
        const PointGrid grid(p.y, p.x, r, r);
        InChunks(n, [&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t j = begin; j < end; ++j) {
                const double yj = p.y[j], xj = p.x[j];
                dropped[j] = grid.AnyEarlierNeighbour(j, [&](std::size_t, double yi, double xi) {
                    const double dx = xi - xj, dy = yi - yj;
                    return std::sqrt(dx * dx + dy * dy) <= r;
                });
            }
        });
    }
    // The survivors, renumbered; each chunk knows from the counts before it where its numbers start.
    std::vector<std::size_t> kept;
    kept.reserve(n);
    for (std::size_t k = 0; k < n; ++k)
        if (!dropped[k]) kept.push_back(k);
    result.lines.resize(kept.size());
    InChunks(kept.size(), [&](std::size_t, std::size_t begin, std::size_t end) {
        for (std::size_t m = begin; m < end; ++m) result.lines[m] = RenumberedLine(m + 1, stream, kept[m]);
    });
    result.count = kept.size();
    result.message = CleanMessage(result.count);
    return result;
}

DuplicateResult DatElevationRange(std::string_view text, const std::string& fileName, double lowest, double highest) {
    DatStream stream = ReadDatStream(text, fileName);
    DuplicateResult result;
    result.warnings = std::move(stream.warnings);
    result.inputLeftUnread = stream.limitReached;
    for (std::size_t k = 0; k < stream.records.size(); ++k) {
        const double z = FieldValue(stream.Item(k, 4));
        if (lowest <= z && z <= highest) result.lines.push_back(RenumberedLine(++result.count, stream, k));
    }
    result.message = "提取完毕！实际包含有效点 " + Num(result.count) + " 个，请检查！";
    return result;
}

}  // namespace zelkano
