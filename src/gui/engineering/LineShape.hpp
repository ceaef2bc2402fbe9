#pragma once
// A straight line drawn across a window as part of a sketch: the diagonal of the control's
// rectangle (rising from the lower left to the upper right when the form sets the property
// "rising", falling otherwise); a rectangle one pixel wide or high gives a vertical or horizontal
// line. Placed in a Designer form like any control, so that each line of a sketch has its name.
#include <QPainter>
#include <QWidget>

namespace zelkano::gui {

class LineShape : public QWidget {
public:
    explicit LineShape(QWidget* parent = nullptr) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (property("rising").toBool())
            painter.drawLine(r.bottomLeft(), r.topRight());
        else
            painter.drawLine(r.topLeft(), r.bottomRight());
    }
};

}  // namespace zelkano::gui
