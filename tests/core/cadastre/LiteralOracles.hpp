#pragma once
// The literal algorithms of the cadastral tools: plain nested loops over the whole tables, in the
// order that defines the order of their output. Quadratic; the fast forms in the core must give
// exactly what these give.
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/cadastre/CadastralRecords.hpp"
#include "core/cadastre/DuplicatePoints.hpp"
#include "core/cadastre/ExchangeSort.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano::literal {

// For each position i, every later record j whose key comes first swaps with it.
inline std::vector<std::size_t> ExchangeSortOrder(const std::vector<double>& keys,
                                                  SortDirection direction = SortDirection::Ascending) {
    const bool descending = direction == SortDirection::Descending;
    std::vector<double> k = keys;
    std::vector<std::size_t> order(k.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    for (std::size_t i = 0; i + 1 < k.size(); ++i)
        for (std::size_t j = i + 1; j < k.size(); ++j)
            if (descending ? k[j] > k[i] : k[j] < k[i]) {
                std::swap(k[i], k[j]);
                std::swap(order[i], order[j]);
            }
    return order;
}

inline std::vector<std::string> LabDuplicates(const std::vector<std::string>& lab, double tx, double ty) {
    std::vector<LabPoint> p;
    for (const auto& line : lab) p.push_back(ParseLabLine(line));
    std::vector<std::string> out;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            if (std::fabs(p[i].y - p[j].y) <= ty && std::fabs(p[i].x - p[j].x) <= tx)
                out.push_back(std::to_string(out.size() + 1) + ",重复点:" + GeneralText(p[i].number) + "," +
                              GeneralText(p[j].number));
    return out;
}

inline std::vector<std::string> DatDuplicates(const std::vector<std::string>& dat, const DatDuplicateOptions& o) {
    std::vector<double> y, x;
    for (const auto& line : dat) {
        const DatFields f = *SplitDatLine(line);
        y.push_back(LeadingNumber(f[2]));
        x.push_back(LeadingNumber(f[3]));
    }
    std::vector<std::string> out;
    if (o.method == DuplicateMethod::None) return out;
    for (std::size_t i = 0; i < dat.size(); ++i)
        for (std::size_t j = i + 1; j < dat.size(); ++j) {
            const double dx = std::fabs(x[i] - x[j]), dy = std::fabs(y[i] - y[j]);
            const std::string head = std::to_string(out.size() + 1) + ",重复值：" + dat[i] + "    " + dat[j] +
                                     "    所在行：" + std::to_string(i + 1) + "," + std::to_string(j + 1);
            if (o.method == DuplicateMethod::Radius) {
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d <= o.radius) out.push_back(head + "    点间距：" + FixedText(d, "0.000"));
            } else if (dx <= o.toleranceX && dy <= o.toleranceY) {
                out.push_back(head + "    X坐标差：" + FixedText(dx, "0.000") + "    Y坐标差：" +
                              FixedText(dy, "0.000"));
            }
        }
    return out;
}

// Every record counts its close predecessors; those with none are written, renumbered.
inline std::vector<std::string> DatDedupe(const std::string& text, double millimetres) {
    const double r = millimetres / 1000;
    const std::vector<DatFields> records = ReadDatItems(text, kDatDuplicateCapacity).records;
    std::vector<int> close(records.size(), 0);
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            const double dx = LeadingNumber(records[i][3]) - LeadingNumber(records[j][3]);
            const double dy = LeadingNumber(records[i][2]) - LeadingNumber(records[j][2]);
            if (std::sqrt(dx * dx + dy * dy) <= r) ++close[j];
        }
    std::vector<std::string> out;
    for (std::size_t k = 0; k < records.size(); ++k)
        if (close[k] == 0)
            out.push_back(std::to_string(out.size() + 1) + "," + records[k][1] + "," + records[k][2] + "," +
                          records[k][3] + "," + records[k][4]);
    return out;
}

}  // namespace zelkano::literal
