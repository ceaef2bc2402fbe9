#include "core/convert/TopconToDat.hpp"

#include <algorithm>
#include <iterator>

#include "core/common/CharPos.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Parallel.hpp"

namespace zelkano {
namespace {

bool IsCoordinateLine(std::string_view line) { return line.substr(0, 3) == "XYZ"; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The data of a record line. The instrument pads the record name ("XYZ", "SS", "STN", a code) with
// blanks to eight columns, so its data start at the 9th character. A file that another program
// re-saved may follow the name with a tab or with fewer blanks; its data start where those blanks
// end, and the 9th character would cut into them (reading "XYZ 4000.000" as .000). A comma
// before the data (inside the record name) breaks the layout: nullopt, and so does a line without
// a blank.
std::optional<std::string_view> RecordData(std::string_view line) {
    std::size_t blank = 0;
    while (blank < line.size() && !IsBlank(line[blank])) ++blank;
    if (blank == line.size()) return std::nullopt;
    std::size_t data = blank;
    while (data < line.size() && IsBlank(line[data])) ++data;
    std::string_view result = line.substr(data);
    if (CharCount(line.substr(0, data)) >= 8) {
        result = CharMid(line, 9);
        data = line.size() - result.size();
    }
    if (line.find(',') < data) return std::nullopt;
    return result;
}

// The height field: the text after the second comma. Empty fields after it (a line that ends in
// a comma) are no part of it.
std::string_view HeightText(std::string_view rest) {
    const auto comma = rest.find(',');
    if (comma == std::string_view::npos) return rest;
    if (rest.substr(comma).find_first_not_of(", \t") == std::string_view::npos) return rest.substr(0, comma);
    return rest;
}

double CoordinateField(std::string_view text, const char* what, const std::string& file, std::size_t line) {
    const auto value = WholeNumber(text);
    if (!value) throw InputError(std::string(what) + "“" + std::string(TrimBlanks(text)) + "”不是数字", file, line);
    return *value;
}

bool StartsWithRecord(std::string_view line, std::string_view name) {
    return line.substr(0, name.size()) == name && line.size() > name.size() && IsBlank(line[name.size()]);
}

// Why a file without coordinate lines is not a coordinate download: the formats that surveyors
// most often pick by mistake, recognised by their marks.
std::string NoCoordinatesReason(const LineList& lines, std::size_t count) {
    bool rawBlocks = false, observations = false, lowerCase = false, pointPerLine = false;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view line = StripFraming(lines[k]);
        // GTS-210/229 serial downloads: "_'" opens a station, "?+" a slope distance, zenith and
        // horizontal angle.
        if (line.find("_'") != std::string_view::npos || line.find("?+") != std::string_view::npos) rawBlocks = true;
        for (const char* name : {"SS", "SD", "HV", "HD", "STN", "BKB", "BS"})
            if (StartsWithRecord(line, name)) observations = true;
        if (line.substr(0, 3) == "xyz") lowerCase = true;
        if (std::count(line.begin(), line.end(), ',') >= 3 && !RecordData(line)) pointPerLine = true;
    }
    if (rawBlocks) return "这是拓普康原始观测数据（“_'”测站、“?+”斜距天顶距水平角记录），其中没有坐标";
    if (lowerCase) return "坐标行须以大写“XYZ”开头，文件中只有以小写“xyz”开头的行";
    if (observations) return "文件中只有测站和观测记录（STN、BKB、SS、HV、SD、HD行），这是原始观测数据，其中没有坐标";
    if (pointPerLine) return "这是每行一点、以逗号分隔的坐标文件，其中北坐标与东坐标的次序无从判断";
    return "文件中没有以“XYZ”开头的坐标行";
}

}  // namespace

ConvertResult TopconToDat(const LineList& lines, const TopconOptions& options, const std::string& file) {
    ConvertResult result;
    const std::size_t count = std::min(lines.size(), kTopconLineCapacity);
    // Each coordinate line needs only the line before it, so chunks of the file are converted on
    // their own cores and their lines taken in file order. A chunk stops at its first bad line; the
    // earliest chunk's error is reported, which names the first bad line of the file. Numbered
    // points need the count of points before their chunk, taken in a first pass.
    struct Chunk {
        std::vector<std::string> lines;
        std::size_t points = 0, observed = 0;
    };
    std::vector<Chunk> chunks(ChunkCount(count));
    if (!options.keepNames)
        InChunks(count, [&](std::size_t c, std::size_t begin, std::size_t end) {
            for (std::size_t k = begin; k < end; ++k) chunks[c].points += IsCoordinateLine(StripFraming(lines[k]));
        });
    std::vector<std::size_t> firstNumber(chunks.size(), 0);
    for (std::size_t c = 1; c < chunks.size(); ++c) firstNumber[c] = firstNumber[c - 1] + chunks[c - 1].points;
    InChunks(count, [&](std::size_t c, std::size_t begin, std::size_t end) {
        Chunk& chunk = chunks[c];
        // A download is mostly point and coordinate line pairs.
        chunk.lines.reserve((c == 0 ? count : end - begin) / 2 + 1);
        std::size_t m = firstNumber[c];
        DatRecord record;
        for (std::size_t k = begin; k < end; ++k) {
            const std::string_view coordinates = StripFraming(lines[k]);
            // A raw file holds the coordinates of its stations and backsights but only observations
            // of the surveyed points: those are counted to be named in a warning.
            if (!IsCoordinateLine(coordinates)) {
                chunk.observed +=
                    StartsWithRecord(coordinates, "SS") && !IsCoordinateLine(StripFraming(lines.At(k + 1)));
                continue;
            }
            const std::size_t lineNumber = k + 1;
            ++m;
            // The point line: the line before, empty before the first line. The code is its record
            // name, the point name its data up to the first comma.
            const std::string_view point = k > 0 ? StripFraming(lines[k - 1]) : std::string_view();
            const auto pointData = RecordData(point);
            const auto nameEnd = pointData ? pointData->find(',') : std::string_view::npos;
            if (nameEnd == std::string_view::npos)
                throw InputError("坐标行前一行应为点号行（编码、空格，自第 9 个字符起为点号，以逗号结束）", file,
                                 k > 0 ? lineNumber - 1 : lineNumber);
            if (options.keepNames) {
                record.name.assign(pointData->substr(0, nameEnd));
            } else {
                record.name = CountText(m);
            }
            if (options.keepCodes) {
                record.code.assign(point.substr(0, std::min(point.find(' '), point.find('\t'))));
            } else {
                record.code.clear();
            }

            // The coordinate line: east up to the first comma, north to the second, height after it.
            const auto data = RecordData(coordinates);
            const auto firstComma = data ? data->find(',') : std::string_view::npos;
            const auto secondComma =
                firstComma == std::string_view::npos ? firstComma : data->find(',', firstComma + 1);
            if (secondComma == std::string_view::npos)
                throw InputError("坐标行应自第 9 个字符起为以逗号分隔的东坐标、北坐标和高程", file, lineNumber);
            record.y = CoordinateField(data->substr(0, firstComma), "东坐标", file, lineNumber);
            record.x =
                CoordinateField(data->substr(firstComma + 1, secondComma - firstComma - 1), "北坐标", file, lineNumber);
            record.z = CoordinateField(HeightText(data->substr(secondComma + 1)), "高程", file, lineNumber);
            chunk.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
        }
    });
    std::size_t m = 0, observed = 0;
    for (const Chunk& chunk : chunks) m += chunk.lines.size(), observed += chunk.observed;
    // The first chunk's lines have room for all (reserved, so not yet touched): the others are
    // moved in behind them without a second vector of strings.
    result.lines = std::move(chunks[0].lines);
    for (std::size_t c = 1; c < chunks.size(); ++c)
        std::move(chunks[c].lines.begin(), chunks[c].lines.end(), std::back_inserter(result.lines));
    if (m == 0 && !IsBlankText(lines))
        throw InputError(NoCoordinatesReason(lines, count) +
                             "。拓普康GTS坐标下载文件中每个点占两行：点号行（编码、空格，自第 9 个字符起为点号，"
                             "以逗号结束）和其后以“XYZ”开头的坐标行（自第 9 个字符起为东坐标,北坐标,高程）",
                         file);
    result.message = "转换完毕！共转换点" + CountText(m) + "个，请检查转换数据是否正确！";
    if (observed > 0)
        result.warnings.push_back(DescribeInputError(
            "另有 " + CountText(observed) + " 个碎部点（SS行）其后没有坐标行，只有观测值，未转换", file, 0));
    result.NoteUnread(file, kTopconLineCapacity, lines.size() - count);
    return result;
}

}  // namespace zelkano
