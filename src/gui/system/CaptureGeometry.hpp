#pragma once
// The geometry of the capture window's selection, as plain functions of points and rectangles
// (window pixels; a rectangle's right edge is x + width, its bottom edge y + height).
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace zelkano::gui {

// The rectangle drawn from the anchor to the pointer, whichever way it was dragged. A pointer on
// the anchor's row or column leaves the previous rectangle.
QRect SpanRect(QPoint anchor, QPoint pointer, QRect previous);

// The selection moved by the pointer's travel since the drag began (its top-left was `origin`),
// pushed back inside the screen.
QRect MovedInside(QRect selection, QPoint origin, QPoint dragStart, QPoint pointer, QSize screen);

// The eight resize handles: 0 top-left, 1 top-middle, 2 top-right, 3 left-middle, 4 bottom-left,
// 5 bottom-middle, 6 bottom-right, 7 right-middle.
inline constexpr int kHandleCount = 8;
QPoint HandleCentre(int handle, QRect selection);
// The selection when handle `handle`, dragged from the selection `start`, is at the pointer: the
// handle's edges follow the pointer, the others stay. Nullopt when the step would turn the
// selection inside out (it keeps its last valid geometry then).
std::optional<QRect> ResizedByHandle(int handle, QRect start, QPoint pointer);

// Where the toolbar goes: right-aligned with the selection (not past the screen's left edge), 4
// pixels below it, or inside it above its bottom edge when below would leave the screen.
QPoint ToolbarPosition(QRect selection, QSize toolbar, QSize screen);

}  // namespace zelkano::gui
