#include "core/drawing/Linework.hpp"

#include <optional>

#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/drawing/DxfGroups.hpp"

namespace zelkano {
namespace {

constexpr int kPolylineClosed = 1;
constexpr int kPolylineMesh = 16 | 64;  // 3D polygon mesh, polyface mesh
constexpr int kVertexSplineFrame = 16;

int FlagsAt(const DxfLineList& lines, std::size_t n, const std::string& fileName) {
    const std::optional<double> value = WholeNumber(lines.At(n));
    if (!value || *value < 0 || *value > 65535 || *value != static_cast<double>(static_cast<int>(*value)))
        throw InputError("标志（组码 70）应为整数", fileName, n);
    return static_cast<int>(*value);
}

class LineworkReader {
public:
    LineworkReader(const DxfLineList& lines, const std::string& fileName, const LineworkFilter& filter)
        : lines_(lines), fileName_(fileName), filter_(filter) {}

    Linework Run() {
        std::size_t n = 1;
        while (n + 1 <= lines_.size()) {
            std::string_view line = lines_.At(n);
            // A drawing saved as UTF-8 by some editors starts with a byte order mark.
            if (n == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
            const std::optional<int> code = DxfGroupCode(line);
            if (!code) throw InputError("此处应为 DXF 组码（一个整数），组码与值的配对已乱", fileName_, n);
            // The drawing ends at its EOF entity; whatever an editor left after it is no part of it.
            if (*code == 0 && lines_.At(n + 1) == "EOF") break;
            Group(*code, n + 1);
            n += 2;
        }
        // An entity cut off by the line capacity keeps what was read of it; one that lacks its
        // coordinates there is left out, under the warning about the lines left unread.
        atCut_ = lines_.UnreadLines() > 0 && n + 1 > lines_.size();
        EndEntity();
        EndPolyline();
        return std::move(work_);
    }

private:
    enum class Type { Other, Section, Line, LwPolyline, Polyline, Vertex };

    void Group(int code, std::size_t value) {
        if (code == 0) {
            EndEntity();
            StartEntity(value);
            return;
        }
        if (type_ == Type::Section && code == 2) {
            inBlocks_ = lines_.At(value) == "BLOCKS";
            return;
        }
        if (type_ == Type::Other || type_ == Type::Section || inBlocks_) return;
        switch (code) {
            case 8:
                layer_ = lines_.At(value);
                break;
            case 70:
                flags_ = FlagsAt(lines_, value, fileName_);
                break;
            case 10:
                if (type_ == Type::LwPolyline) {
                    if (x_) LoneX();
                    xLine_ = value;
                }
                if (type_ != Type::Polyline) x_ = DxfCoordinate(lines_, value, fileName_);
                break;
            case 20:
                if (type_ == Type::Polyline) break;  // the header's point only carries its elevation
                if (type_ == Type::LwPolyline) {
                    if (!x_) throw InputError("多段线的 Y 坐标（组码 20）前没有 X 坐标（组码 10）", fileName_, value);
                    points_.push_back({*x_, DxfCoordinate(lines_, value, fileName_)});
                    x_.reset();
                } else {
                    y_ = DxfCoordinate(lines_, value, fileName_);
                }
                break;
            case 11:
                if (type_ == Type::Line) x2_ = DxfCoordinate(lines_, value, fileName_);
                break;
            case 21:
                if (type_ == Type::Line) y2_ = DxfCoordinate(lines_, value, fileName_);
                break;
            default:
                break;
        }
    }

    void StartEntity(std::size_t value) {
        const std::string_view name = lines_.At(value);
        type_ = name == "SECTION"      ? Type::Section
                : name == "LINE"       ? Type::Line
                : name == "LWPOLYLINE" ? Type::LwPolyline
                : name == "POLYLINE"   ? Type::Polyline
                : name == "VERTEX"     ? Type::Vertex
                                       : Type::Other;
        if (name == "ENDSEC") inBlocks_ = false;
        // Any entity but a vertex ends the vertices of an old-style polyline (SEQEND normally).
        if (type_ != Type::Vertex) EndPolyline();
        start_ = value;
        layer_ = {};
        flags_ = 0;
        x_.reset();
        y_.reset();
        x2_.reset();
        y2_.reset();
        points_.clear();
    }

    void EndEntity() {
        if (inBlocks_) return;
        switch (type_) {
            case Type::Line:
                if (!x_ || !y_ || !x2_ || !y2_) {
                    if (atCut_) break;
                    throw InputError("直线缺少端点坐标（组码 10、20、11、21）", fileName_, start_);
                }
                if (Wanted(false)) Add(LineworkKind::Line, false, {{*x_, *y_}, {*x2_, *y2_}});
                break;
            case Type::LwPolyline:
                if (x_ && !atCut_) LoneX();
                if (Wanted(true)) Add(LineworkKind::LwPolyline, (flags_ & kPolylineClosed) != 0, points_);
                break;
            case Type::Polyline:
                if ((flags_ & kPolylineMesh) == 0 && Wanted(true)) {
                    Add(LineworkKind::Polyline2d, (flags_ & kPolylineClosed) != 0, {});
                    open_ = work_.entities.size() - 1;
                }
                break;
            case Type::Vertex:
                if (!open_ || (flags_ & kVertexSplineFrame) != 0) break;
                if ((!x_ || !y_) && atCut_) break;
                if (!x_ || !y_) throw InputError("多段线的顶点缺少 X 或 Y 坐标（组码 10、20）", fileName_, start_);
                work_.vertices.push_back({*x_, *y_});
                ++work_.entities[*open_].count;
                break;
            default:
                break;
        }
        type_ = Type::Other;
    }

    void EndPolyline() { open_.reset(); }

    bool Wanted(bool polyline) const {
        if (!polyline && !filter_.lines) return false;
        return filter_.anyLayer || layer_ == filter_.layer;
    }

    void Add(LineworkKind kind, bool closed, const std::vector<DrawingPoint>& points) {
        LineworkEntity e;
        e.kind = kind;
        e.layer = layer_;
        e.closed = closed;
        e.first = work_.vertices.size();
        e.count = points.size();
        e.line = start_;
        work_.vertices.insert(work_.vertices.end(), points.begin(), points.end());
        work_.entities.push_back(e);
    }

    [[noreturn]] void LoneX() const {
        throw InputError("多段线的顶点只有 X 坐标（组码 10），没有 Y 坐标（组码 20）", fileName_, xLine_);
    }

    const DxfLineList& lines_;
    const std::string& fileName_;
    const LineworkFilter& filter_;
    Linework work_;
    Type type_ = Type::Other;
    bool inBlocks_ = false;
    bool atCut_ = false;
    std::size_t start_ = 0, xLine_ = 0;
    std::string_view layer_;
    int flags_ = 0;
    std::optional<double> x_, y_, x2_, y2_;
    std::vector<DrawingPoint> points_;
    std::optional<std::size_t> open_;  // the old-style polyline whose vertices follow
};

}  // namespace

double DxfCoordinate(const DxfLineList& lines, std::size_t n, const std::string& fileName) {
    const std::optional<double> value = WholeNumber(lines.At(n));
    if (!value) {
        // The value is quoted when it is short plain text; other bytes may not be text at all.
        const std::string_view text = lines.At(n);
        const bool quote = IsAscii(text) && text.size() <= 40;
        throw InputError(quote ? "坐标“" + std::string(text) + "”不是数字" : std::string("坐标不是数字"), fileName, n);
    }
    return *value;
}

Linework ReadLinework(const DxfLineList& lines, const std::string& fileName, const LineworkFilter& filter) {
    return LineworkReader(lines, fileName, filter).Run();
}

}  // namespace zelkano
