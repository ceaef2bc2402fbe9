#include "core/cadastre/CadastralSort.hpp"

#include "core/cadastre/CadastralRecords.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

struct KeyedLine {
    std::string head;  // written before the key (the lin prefix)
    double key = 0;
    std::string_view rest;  // from the first comma on
};

SortResult Write(const std::vector<KeyedLine>& keyed, SortDirection direction) {
    std::vector<double> keys;
    keys.reserve(keyed.size());
    for (const auto& k : keyed) keys.push_back(k.key);
    SortResult result;
    result.lines.reserve(keyed.size());
    for (std::size_t index : ExchangeSortOrder(keys, direction)) {
        const KeyedLine& k = keyed[index];
        result.lines.push_back(k.head + GeneralText(k.key) + std::string(k.rest));
    }
    return result;
}

std::size_t CommaOf(std::string_view line, const std::string& fileName, std::size_t lineNo) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) throw InputError("该行没有逗号，不是有效的记录", fileName, lineNo);
    return comma;
}

}  // namespace

SortResult LinSort(const LineList& lin, const std::string& fileName, SortDirection direction) {
    if (lin.size() > kLinSortCapacity)
        throw InputError("lin文件超过" + GeneralText(static_cast<double>(kLinSortCapacity)) + "行，无法排序", fileName,
                         kLinSortCapacity + 1);
    std::vector<KeyedLine> keyed;
    keyed.reserve(lin.size());
    for (std::size_t i = 0; i < lin.size(); ++i) {
        const std::string_view line = lin[i];
        const auto comma = CommaOf(line, fileName, i + 1);
        ParcelNumberParts parts = SplitParcelNumber(line.substr(0, comma));
        const auto sequence = ToInt16(LeadingNumber(parts.sequenceText));
        if (!sequence) throw InputError("宗地顺序号超出-32768至32767", fileName, i + 1);
        keyed.push_back({std::move(parts.prefix), static_cast<double>(*sequence), line.substr(comma)});
    }
    SortResult result = Write(keyed, direction);
    result.message = direction == SortDirection::Ascending ? "LIN文件已按从小到大顺序排序！请检查！"
                                                           : "LIN文件已按从大到小顺序排序！请检查！";
    return result;
}

SortResult XySort(const LineList& xy, const std::string& fileName, SortDirection direction) {
    const CappedLines cap = CapLines(xy, kXySortCapacity);
    std::vector<KeyedLine> keyed;
    keyed.reserve(cap.count);
    for (std::size_t i = 0; i < cap.count; ++i) {
        const std::string_view line = xy[i];
        const auto comma = CommaOf(line, fileName, i + 1);
        const auto number = ToInt32(LeadingNumber(line.substr(0, comma)));
        if (!number) throw InputError("点号超出32位整数范围", fileName, i + 1);
        keyed.push_back({{}, static_cast<double>(*number), line.substr(comma)});
    }
    SortResult result = Write(keyed, direction);
    result.NoteUnread(fileName, kXySortCapacity, cap.unread);
    result.message =
        direction == SortDirection::Ascending ? "XY文件已按从小到大排序！请检查！" : "XY文件已按从大到小排序！请检查！";
    return result;
}

}  // namespace zelkano
