// Item reading of point files and the number rules applied to what it reads: every item read as a
// strict number and as a leading number, and the numbers written in every form the tools write.
#include "FuzzSupport.hpp"

#include "core/common/DatFile.hpp"
#include "core/common/NumberText.hpp"

using namespace zelkano;

namespace {

void WriteNumber(double value) {
    for (const char* pattern : {"0", "0.0", "0.00", "0.000", "0.0000", "#.000", "#.00"})
        fuzz::Require(FixedText(value, pattern) == detail::FixedTextByDigitStrings(value, pattern),
                      "FixedText agrees with the digit-string rule");
    GeneralText(value);
    for (const NumberForm form :
         {NumberForm::Fixed3, NumberForm::Hash3, NumberForm::Fixed2, NumberForm::Fixed4, NumberForm::Shortest})
        FormatNumber(value, form);
}

void ReadNumbers(std::string_view item) {
    const std::optional<double> whole = WholeNumber(item);
    fuzz::Run([&] {
        const double leading = LeadingNumber(item);
        // A text that is wholly a number is its own leading number.
        if (whole) fuzz::Require(leading == *whole, "WholeNumber and LeadingNumber read the same value");
        WriteNumber(leading);
    });
    if (whole) WriteNumber(*whole);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const auto limit = data.ConsumeIntegralInRange<std::size_t>(0, 20);
    const auto width = data.ConsumeIntegralInRange<std::size_t>(1, 7);
    fuzz::Run([&] {
        const std::string text = fuzz::FileText(data, encoding);
        const DatItems items = ReadDatItems(text, limit == 20 ? 1000000 : limit);
        fuzz::Require(items.leftoverItems < 5, "at most four items are left over");
        for (const DatFields& record : items.records) {
            FormatDatLine(DatRecord{record[0], record[1], 0, 0, std::nullopt}, NumberForm::Hash3, NumberForm::Fixed3);
            JoinDatFields(record);
            for (const std::string& item : record) ReadNumbers(item);
        }
        const ItemRecords records = ReadItemRecords(text, width, limit == 20 ? 1000000 : limit);
        fuzz::Require(records.items.size() == records.lines.size() * width, "whole records only");
        fuzz::Require(records.leftoverItems < width, "fewer items left over than a record holds");
        const LineList lines(text);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (const auto fields = SplitDatLine(lines[i]))
                for (const std::string& field : *fields) ReadNumbers(field);
    });
    return 0;
}
