#include "core/common/DatFile.hpp"

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

std::string FormatNumber(double value, NumberForm form) {
    switch (form) {
        case NumberForm::Fixed3:
            return FixedText(value, "0.000");
        case NumberForm::Hash3:
            return FixedText(value, "#.000");
        case NumberForm::Fixed2:
            return FixedText(value, "0.00");
        case NumberForm::Fixed4:
            return FixedText(value, "0.0000");
        case NumberForm::Shortest:
            return GeneralText(value);
    }
    return GeneralText(value);
}

std::string FormatDatLine(const DatRecord& record, NumberForm yx, NumberForm z) {
    std::string line;
    line.reserve(record.name.size() + record.code.size() + 40);
    line += record.name;
    line += ',';
    line += record.code;
    line += ',';
    line += FormatNumber(record.y, yx);
    line += ',';
    line += FormatNumber(record.x, yx);
    line += ',';
    if (record.z) line += FormatNumber(*record.z, z);
    return line;
}

std::string JoinDatFields(const DatFields& fields) {
    return fields[0] + ',' + fields[1] + ',' + fields[2] + ',' + fields[3] + ',' + fields[4];
}

namespace {

bool IsItemBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads items from a text the way the point readers do.
class ItemReader {
public:
    explicit ItemReader(std::string_view text) : text_(text) {}

    // The next item, or nullopt at the end of the text.
    std::optional<std::string> Next() {
        if (atLineStart_) SkipBlankLines();
        // A comma at the very end still opens one (empty) item.
        if (pos_ >= text_.size() && !afterComma_) return std::nullopt;
        SkipItemBlanks();
        itemLine_ = line_;
        std::string item;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            const auto close = text_.find('"', pos_ + 1);
            const auto end = close == std::string_view::npos ? text_.size() : close;
            item = std::string(text_.substr(pos_ + 1, end - pos_ - 1));
            const std::size_t ends = CountLineEnds(item);
            if (ends > 0 && brokenItemLine_ == 0) brokenItemLine_ = line_;
            line_ += ends;
            pos_ = close == std::string_view::npos ? text_.size() : close + 1;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
        } else {
            const auto start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
            auto end = pos_;
            while (end > start && IsItemBlank(text_[end - 1])) --end;
            item = std::string(text_.substr(start, end - start));
        }
        ConsumeSeparator();
        return item;
    }

    // The 1-based line on which the last item returned by Next() began.
    std::size_t ItemLine() const { return itemLine_; }
    // The line of the first double-quoted item that holds a line break, 0 when none does.
    std::size_t BrokenItemLine() const { return brokenItemLine_; }
    // Whether that item was the last of its line (ended by a line end or the end of the text).
    bool ItemEndedLine() const { return !afterComma_; }

    // Lines of the whole text (a last line without a line end counts).
    std::size_t TotalLines() const {
        return text_.empty() ? 0 : CountLineEnds(text_) + (IsLineEnd(text_.back()) ? 0 : 1);
    }

private:
    static std::size_t CountLineEnds(std::string_view text) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
        }
        return count;
    }
    void SkipItemBlanks() {
        while (pos_ < text_.size() && IsItemBlank(text_[pos_])) ++pos_;
    }
    // At the start of a line, lines of nothing but blanks are passed over.
    void SkipBlankLines() {
        while (pos_ < text_.size()) {
            auto p = pos_;
            while (p < text_.size() && IsItemBlank(text_[p])) ++p;
            if (p < text_.size() && IsLineEnd(text_[p])) {
                pos_ = SkipLineEnd(p);
            } else {
                if (p >= text_.size()) pos_ = p;
                return;
            }
        }
    }
    std::size_t SkipLineEnd(std::size_t p) {
        ++line_;
        if (text_[p] == '\r' && p + 1 < text_.size() && text_[p + 1] == '\n') return p + 2;
        return p + 1;
    }
    void ConsumeSeparator() {
        atLineStart_ = false;
        afterComma_ = false;
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == ',') {
            ++pos_;
            afterComma_ = true;
        } else {
            pos_ = SkipLineEnd(pos_);
            atLineStart_ = true;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool atLineStart_ = true;
    bool afterComma_ = false;
    std::size_t line_ = 1;
    std::size_t itemLine_ = 1;
    std::size_t brokenItemLine_ = 0;
};

}  // namespace

DatItems ReadDatItems(std::string_view text, std::size_t limit) {
    DatItems result;
    ItemReader reader(text);
    DatFields fields;
    std::size_t filled = 0;
    while (true) {
        if (result.records.size() >= limit) {
            result.limitReached = reader.Next().has_value();
            break;
        }
        auto item = reader.Next();
        if (!item) break;
        fields[filled++] = std::move(*item);
        if (filled == 5) {
            result.records.push_back(std::move(fields));
            fields = DatFields{};
            filled = 0;
        }
    }
    result.leftoverItems = filled;
    result.brokenItemLine = reader.BrokenItemLine();
    return result;
}

ItemRecords ReadPointRecords(std::string_view text, std::size_t limit, const std::string& file) {
    ItemRecords read = ReadItemRecords(text, 5, limit);
    RefuseItemWithLineBreak(read.brokenItemLine, file);
    if (read.straddleLine != 0)
        throw InputError("这一行起的点到第 " + CountText(read.straddleEndLine) +
                             " 行中间才凑齐五项（点号,编码,Y(东坐标),X(北坐标),Z(高程)）：有一行少了或多了项，"
                             "其后每个点的字段都会错位",
                         file, read.straddleLine);
    if (read.leftoverItems != 0)
        throw InputError("这一行起只有 " + CountText(read.leftoverItems) +
                             " 项，凑不成一个点；每个点应为五项：点号,编码,Y(东坐标),X(北坐标),Z(高程)",
                         file, read.leftoverLine);
    return read;
}

ItemRecords ReadItemRecords(std::string_view text, std::size_t itemsPerRecord, std::size_t limit) {
    ItemRecords result;
    ItemReader reader(text);
    std::size_t filled = 0;
    while (true) {
        if (filled == 0 && result.lines.size() >= limit) {
            if (reader.Next()) {
                result.limitReached = true;
                // From the line of the first item that was not taken to the end.
                result.linesLeft = reader.TotalLines() - reader.ItemLine() + 1;
            }
            break;
        }
        auto item = reader.Next();
        if (!item) break;
        if (filled == 0) result.lines.push_back(reader.ItemLine());
        result.items.push_back(std::move(*item));
        if (++filled == itemsPerRecord) {
            filled = 0;
            if (!reader.ItemEndedLine() && reader.ItemLine() > result.lines.back() && result.straddleLine == 0) {
                result.straddleLine = result.lines.back();
                result.straddleEndLine = reader.ItemLine();
            }
        }
    }
    result.brokenItemLine = reader.BrokenItemLine();
    if (filled != 0) {
        result.leftoverItems = filled;
        result.leftoverLine = result.lines.back();
        result.lines.pop_back();
        result.items.resize(result.items.size() - filled);
    }
    return result;
}

void RefuseItemWithLineBreak(std::size_t brokenItemLine, const std::string& file) {
    if (brokenItemLine != 0)
        throw InputError("带双引号的项含有换行：写出时一条记录会断成两行，请先改正文件", file, brokenItemLine);
}

std::optional<DatFields> SplitDatLine(std::string_view line) {
    DatFields fields;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) return std::nullopt;
        fields[static_cast<std::size_t>(i)] = std::string(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields[4] = std::string(line.substr(start));
    return fields;
}

}  // namespace zelkano
