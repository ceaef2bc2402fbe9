/*
 * Pure rectangle arithmetic for the capture selection: spanning a drag, moving it while clamped to
 * the screen, finding and dragging the eight handles, and placing the toolbar. No function keeps
 * state; CaptureWindow passes in its selection and pointer and stores what comes back.
 */
#include "gui/system/CaptureGeometry.hpp"

#include <algorithm>
#include <cstdlib>

namespace zelkano::gui {
namespace {

int Right(QRect r) { return r.x() + r.width(); }
int Bottom(QRect r) { return r.y() + r.height(); }

}  // namespace

QRect SpanRect(QPoint anchor, QPoint pointer, QRect previous) {
    // A zero-width or zero-height span keeps the previous rectangle; e.g. anchor (10,10) with
    // pointer (10,40) returns previous unchanged.
    if (pointer.x() == anchor.x() || pointer.y() == anchor.y()) return previous;
    return QRect(std::min(anchor.x(), pointer.x()), std::min(anchor.y(), pointer.y()),
                 std::abs(pointer.x() - anchor.x()), std::abs(pointer.y() - anchor.y()));
}

QRect MovedInside(QRect selection, QPoint origin, QPoint dragStart, QPoint pointer, QSize screen) {
    // The drag-start top-left moves by the pointer's travel: origin (100,50), dragged from
    // (200,200) to (230,190), gives (130,40).
    int left = origin.x() - (dragStart.x() - pointer.x());
    int top = origin.y() - (dragStart.y() - pointer.y());
    // The max is applied last, so a selection wider than the screen ends up at 0.
    left = std::max(0, std::min(left, screen.width() - selection.width()));
    top = std::max(0, std::min(top, screen.height() - selection.height()));
    return QRect(left, top, selection.width(), selection.height());
}

QPoint HandleCentre(int handle, QRect s) {
    const int l = s.x(), t = s.y(), r = Right(s), b = Bottom(s), cx = l + s.width() / 2, cy = t + s.height() / 2;
    switch (handle) {
        case 0:
            return {l, t};
        case 1:
            return {cx, t};
        case 2:
            return {r, t};
        case 3:
            return {l, cy};
        case 4:
            return {l, b};
        case 5:
            return {cx, b};
        case 6:
            return {r, b};
        default:
            return {r, cy};
    }
}

std::optional<QRect> ResizedByHandle(int handle, QRect start, QPoint p) {
    int left = start.x(), top = start.y(), right = Right(start), bottom = Bottom(start);
    if (handle == 0 || handle == 3 || handle == 4) left = p.x();
    if (handle == 2 || handle == 6 || handle == 7) right = p.x();
    if (handle == 0 || handle == 1 || handle == 2) top = p.y();
    if (handle == 4 || handle == 5 || handle == 6) bottom = p.y();
    // Equal edges pass and give an empty rectangle.
    if (right < left || bottom < top) return std::nullopt;
    return QRect(left, top, right - left, bottom - top);
}

QPoint ToolbarPosition(QRect selection, QSize toolbar, QSize screen) {
    const int left = std::max(0, Right(selection) - toolbar.width());
    int top = Bottom(selection) + 4;
    // For a selection bottom of 1000, a toolbar height of 30 and a screen height of 1024: 1004+30
    // exceeds 1024, so top becomes 966.
    if (top + toolbar.height() > screen.height()) top = Bottom(selection) - 4 - toolbar.height();
    return {left, top};
}

}  // namespace zelkano::gui
