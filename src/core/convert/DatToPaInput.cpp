#include "core/convert/DatToPaInput.hpp"

#include <cmath>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/convert/PaResultToDat.hpp"

namespace zelkano {
namespace {

// PA2004 takes coordinates to 0.1 mm: written with four decimals and read back.
double ToTenthMillimetre(double value) { return LeadingNumber(FixedText(value, "0.0000")); }

// A Y with a zone number carries it in the millions (38250630.745 is zone 38, 250630.745 m east of
// the zone's false origin). A Y below one million carries none and stays as it is.
double WithoutZone(double y) {
    const double zone = std::floor(std::fabs(y) / 1000000);
    return y < 0 ? y + zone * 1000000 : y - zone * 1000000;
}

}  // namespace

ConvertResult DatToPaInput(std::string_view datText, const DatToPaOptions& options, const std::string& file) {
    const ItemRecords read = ReadItemRecords(datText, 5, kDatToPaPointCapacity);
    RefuseItemWithLineBreak(read.brokenItemLine, file);
    if (read.limitReached)
        throw InputError("点数超过了一次最多转换 " + CountText(kDatToPaPointCapacity) + " 个点的容量，请把文件分开转换",
                         file);
    if (read.leftoverItems != 0)
        throw InputError("文件末尾多出 " + CountText(read.leftoverItems) +
                             " 项，凑不成一个点；每行应为“点号,编码,Y,X,H”五项，请检查各行的逗号",
                         file, read.leftoverLine);

    ConvertResult result;
    result.lines.push_back(kPaKnownMarker);
    const std::size_t n = read.lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string* fields = &read.items[i * 5];
        const double x = ToTenthMillimetre(LeadingNumber(fields[3]));
        double y = 0;
        if (options.y == PaYSource::Keep) {
            const auto value = WholeNumber(fields[2]);
            if (!value) throw InputError("Y 坐标“" + fields[2] + "”不是数字", file, read.lines[i]);
            y = ToTenthMillimetre(*value);
        } else {
            y = ToTenthMillimetre(WithoutZone(LeadingNumber(fields[2])));
        }
        const std::string& name = options.name == PaNameSource::Point ? fields[0] : fields[1];
        result.lines.push_back(name + ',' + GeneralText(x) + ',' + GeneralText(y) + ',');
    }
    result.lines.push_back(kPaUnknownMarker);
    result.message = "转换完毕！共转换坐标点 " + CountText(n) + " 个，请检查！";
    return result;
}

}  // namespace zelkano
