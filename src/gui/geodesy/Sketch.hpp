#pragma once
// The figure that the intersection windows draw beside their fields: where the known points, the
// sought point and the observed angles lie. Coordinates in twips of the client area (15 twips to
// a pixel), as the figures were laid out.
#include <QPainter>
#include <QWidget>

#include <initializer_list>

namespace zelkano::gui {

struct SketchLine {
    double x1, y1, x2, y2;  // twips
    bool dotted;
};

inline void DrawSketch(QWidget& window, std::initializer_list<SketchLine> lines) {
    QPainter painter(&window);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const SketchLine& line : lines) {
        painter.setPen(
            QPen(window.palette().color(QPalette::WindowText), 1, line.dotted ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(QPointF(line.x1 / 15, line.y1 / 15), QPointF(line.x2 / 15, line.y2 / 15));
    }
}

}  // namespace zelkano::gui
