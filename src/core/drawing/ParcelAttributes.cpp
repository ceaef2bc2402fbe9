#include "core/drawing/ParcelAttributes.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/ToolResult.hpp"
#include "core/drawing/DxfGroups.hpp"

namespace zelkano {
namespace {

// The two-digit codes of the public-service and religious classes (公共管理与公共服务用地 081-088,
// 宗教用地 094) as older drawings store them, without the leading zero.
constexpr std::array<std::string_view, 9> kShortClasses = {"81", "82", "83", "84", "85", "86", "87", "88", "94"};

// The land-class code a parcel gets, or nothing when it keeps its own.
std::optional<std::string> NormalisedLandClass(std::string_view code) {
    if (std::find(kShortClasses.begin(), kShortClasses.end(), code) != kShortClasses.end())
        return std::string("0").append(code);
    // A code that already has its leading zero stays: forcing it to 072 would turn every
    // public-service parcel of an already checked drawing into homestead land.
    if (code.size() == 3 && code[0] == '0' &&
        std::find(kShortClasses.begin(), kShortClasses.end(), code.substr(1)) != kShortClasses.end())
        return std::nullopt;
    if (code == "122") return std::nullopt;
    return "072";
}

class AttributeCheck {
public:
    AttributeCheck(const DxfLineList& lines, const ParcelAttributeOptions& options, TextEncoding encoding,
                   std::size_t maxErrors)
        : lines_(lines),
          encoding_(encoding),
          maxErrors_(maxErrors),
          county_(EncodeText(options.county, encoding)),
          township_(EncodeText(options.township, encoding)),
          village_(EncodeText(options.village, encoding)),
          ownership_(EncodeText(options.ownership, encoding)),
          group_(EncodeText(options.group, encoding)),
          prefix_(county_ + township_ + village_ + ownership_),
          length_(LeadingNumber(options.length)),
          options_(options) {}

    ParcelAttributeResult Run() {
        for (std::size_t e = 1; e <= lines_.size(); ++e) {
            if (Input(e) == "300000" && IsDxfGroupValue(lines_, e + 2, 1000)) Parcel(e);
            if (Input(e) == "TUFU" && IsDxfGroupValue(lines_, e + 2, 1000)) {
                // The map sheet number goes from both the drawing read and the drawing written.
                blanked_.push_back(e + 2);
                Set(e + 2, "");
            }
        }
        FinishEdits();
        return std::move(result_);
    }

private:
    // A line of the drawing as read, with the map sheet numbers cleared so far. The cleared lines
    // come in increasing order and the walk only reads ahead, so only the last few can be hit.
    std::string_view Input(std::size_t n) const {
        for (auto i = blanked_.rbegin(); i != blanked_.rend() && *i >= n; ++i)
            if (*i == n) return {};
        return lines_.At(n);
    }

    void Set(std::size_t n, std::string text) {
        if (n <= lines_.size()) result_.edits.push_back({n, std::move(text)});
    }

    void Error(std::string_view text, std::size_t line) {
        if (result_.errors.size() >= maxErrors_)
            throw InputError("错误记录超过 " + CountText(maxErrors_) + " 条，超出本工具的容量，未写出任何文件");
        result_.errors.push_back(CountText(result_.errors.size() + 1) + std::string(text) + CountText(line));
    }

    std::string_view Mid(std::string_view text, std::size_t start, std::size_t count) const {
        return FileCharMid(text, start, count, encoding_);
    }
    std::string_view Right(std::string_view text, std::size_t count) const {
        return FileCharRight(text, count, encoding_);
    }

    void Parcel(std::size_t e) {
        ++result_.parcels;
        const std::size_t f = e + 2;
        const std::string_view number = Input(f);
        const std::size_t length = FileCharCount(number, encoding_);
        if (number.empty()) Error("---无宗地号---DXF文件行号：", f);
        if (static_cast<double>(length) != length_) Error("---宗地号长度错---DXF文件行号：", f);
        if (options_.prefixOnly) Set(f, prefix_ + std::string(Right(number, 5)));
        if (length == 5) {
            Set(f, prefix_ + std::string(number));
            if (options_.checkGroup && Mid(number, 1, 2) != group_) Error("---组代码错---DXF文件行号：", f);
            if (options_.changeGroup) Set(f, prefix_ + group_ + std::string(Right(number, 3)));
        }
        // The owner and the land class are the next text entries of the extended data, each the
        // value of its own group 1000. Where the entries end early (a parcel without land class,
        // or without owner either), the lines there belong to something else and stay as they are.
        const bool hasOwner = IsDxfGroupValue(lines_, e + 4, 1000);
        const bool hasLandClass = hasOwner && IsDxfGroupValue(lines_, e + 6, 1000);
        if (hasLandClass)
            if (auto landClass = NormalisedLandClass(Input(e + 6))) Set(e + 6, std::move(*landClass));
        if (length == 19) {
            Set(f, prefix_ + std::string(Right(number, 5)));
            if (Mid(number, 1, 6) != county_) Error("---县级代码错---DXF文件行号：", f);
            if (Mid(number, 7, 3) != township_) Error("---乡镇代码错---DXF文件行号：", f);
            if (Mid(number, 10, 3) != village_) Error("---村级代码错---DXF文件行号：", f);
            if (Mid(number, 13, 2) != ownership_) Error("---权属识别码错---DXF文件行号：", f);
            if (options_.checkGroup && Mid(number, 15, 2) != group_) Error("---组代码错---DXF文件行号：", f);
            if (options_.changeGroup) Set(f, prefix_ + group_ + std::string(Right(number, 3)));
        }
        if (!hasOwner)
            Error("---无权利人---DXF文件行号：", f);
        else if (Input(e + 4).empty())
            Error("---无权利人---DXF文件行号：", e + 4);
    }

    // A line set more than once keeps the text it was given last.
    void FinishEdits() {
        auto& edits = result_.edits;
        std::stable_sort(edits.begin(), edits.end(),
                         [](const DxfLineEdit& a, const DxfLineEdit& b) { return a.line < b.line; });
        std::vector<DxfLineEdit> last;
        last.reserve(edits.size());
        for (std::size_t i = 0; i < edits.size(); ++i)
            if (i + 1 == edits.size() || edits[i + 1].line != edits[i].line) last.push_back(std::move(edits[i]));
        edits = std::move(last);
    }

    const DxfLineList& lines_;
    TextEncoding encoding_;
    std::size_t maxErrors_;
    std::string county_, township_, village_, ownership_, group_, prefix_;
    double length_;
    ParcelAttributeOptions options_;
    std::vector<std::size_t> blanked_;
    ParcelAttributeResult result_;
};

}  // namespace

std::string ParcelAttributeResult::Message(std::string_view errorFile) const {
    std::string message =
        "处理完毕！图形中共发现宗地 " + CountText(parcels) + " 宗，请将修改后的DXF文件在CASS下打开检查！";
    if (!errorFile.empty())
        message +=
            "\r\n发现错误 " + CountText(errors.size()) + " 处，错误记录保存在“" + std::string(errorFile) + "”中。";
    return message;
}

ParcelAttributeResult CheckParcelAttributes(const DxfLineList& lines, const ParcelAttributeOptions& options,
                                            TextEncoding encoding, std::size_t maxErrors) {
    const std::pair<const std::string*, const char*> typed[] = {{&options.county, "县级区划代码"},
                                                                {&options.township, "乡镇"},
                                                                {&options.village, "村"},
                                                                {&options.ownership, "权属识别码"},
                                                                {&options.group, "组"}};
    for (const auto& [text, field] : typed) RefuseLineBreak(*text, field);
    ParcelAttributeResult result = AttributeCheck(lines, options, encoding, maxErrors).Run();
    if (lines.UnreadLines() > 0) {
        result.warnings.push_back("文件超过 " + CountText(lines.size()) + " 行，其后的 " +
                                  CountText(lines.UnreadLines()) + " 行未检查，已原样写出");
        result.inputLeftUnread = true;
    }
    return result;
}

}  // namespace zelkano
