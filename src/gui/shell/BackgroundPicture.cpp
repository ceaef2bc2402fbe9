#include "gui/shell/BackgroundPicture.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zelkano::gui {
namespace {

void PaintSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, 230);
    sky.setColorAt(0, QColor(118, 170, 222));
    sky.setColorAt(1, QColor(214, 232, 244));
    p.fillRect(0, 0, kBackgroundWidth, 240, sky);
    p.setBrush(QColor(255, 244, 214));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(560, 70), 26, 26);
}

void PaintMountains(QPainter& p) {
    QPainterPath far;
    far.moveTo(0, 210);
    for (int x = 0; x <= kBackgroundWidth; x += 10)
        far.lineTo(x, 170 - 40 * std::sin(x / 90.0) - 18 * std::sin(x / 23.0 + 1));
    far.lineTo(kBackgroundWidth, 260);
    far.lineTo(0, 260);
    p.fillPath(far, QColor(128, 150, 170));
}

// Bands of terraced fields, each following the hillside's contour, with the parcel boundaries
// drawn as thin dark lines.
void PaintTerraces(QPainter& p) {
    const QColor greens[] = {QColor(122, 168, 82), QColor(158, 190, 92), QColor(196, 196, 106), QColor(110, 150, 70)};
    for (int band = 0; band < 14; ++band) {
        const double top = 215 + band * 22;
        auto edge = [&](double x, double y0) { return y0 + 14 * std::sin(x / 70.0 + band * 0.5) + x * 0.05; };
        QPainterPath path;
        path.moveTo(0, edge(0, top));
        for (int x = 0; x <= kBackgroundWidth; x += 8) path.lineTo(x, edge(x, top));
        for (int x = kBackgroundWidth; x >= 0; x -= 8) path.lineTo(x, edge(x, top + 26));
        path.closeSubpath();
        p.fillPath(path, greens[band % 4]);
        p.setPen(QPen(QColor(70, 90, 45), 1));
        for (int x = 0; x <= kBackgroundWidth; x += 8) p.drawPoint(x, static_cast<int>(edge(x, top)));
        for (int x = 40 + (band * 37) % 90; x < kBackgroundWidth; x += 110 + band * 7)
            p.drawLine(QPointF(x, edge(x, top)), QPointF(x + 6, edge(x + 6, top + 26)));
    }
}

void PaintTotalStation(QPainter& p) {
    const QPointF base(455, 300);
    p.setPen(QPen(QColor(60, 45, 30), 3));
    p.drawLine(base + QPointF(0, -60), base + QPointF(-24, 4));
    p.drawLine(base + QPointF(0, -60), base + QPointF(22, 6));
    p.drawLine(base + QPointF(0, -60), base + QPointF(4, 10));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(236, 186, 40));
    p.drawRect(QRectF(base.x() - 11, base.y() - 86, 22, 26));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(base.x() - 15, base.y() - 80, 30, 8));
    // The control point under the plumb line.
    p.setPen(QPen(QColor(200, 30, 30), 1, Qt::DashLine));
    p.drawLine(base + QPointF(0, -60), base + QPointF(0, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(base + QPointF(0, 6), 3, 3);
    // A ranging pole on the far terrace, red and white.
    for (int i = 0; i < 6; ++i) {
        p.fillRect(QRectF(236, 238 + i * 8, 4, 8), i % 2 ? Qt::white : QColor(210, 40, 40));
    }
}

}  // namespace

QPixmap MakeBackgroundPicture() {
    QPixmap picture(kBackgroundWidth, kBackgroundHeight);
    picture.fill(QColor(110, 150, 70));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    PaintSky(p);
    PaintMountains(p);
    PaintTerraces(p);
    PaintTotalStation(p);
    return picture;
}

}  // namespace zelkano::gui
