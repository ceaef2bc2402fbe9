#include "gui/cadastre/MessageWindow.hpp"

#include <QPainter>

#include "gui/shell/ToolWindow.hpp"

namespace zelkano::gui {

MessageWindow::MessageWindow(WindowManager&) : QWidget(nullptr, Qt::Window) {
    setObjectName("form1");
    setWindowTitle("消息提示");
    resize(412, 485);  // 6180 × 7275 twips
    CentreOnScreen(*this);
}

void MessageWindow::PrintLines(const QStringList& lines) {
    lines_ += lines;
    update();
}

void MessageWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int height = fontMetrics().lineSpacing();
    int y = fontMetrics().ascent() + 2;
    for (const QString& line : lines_) {
        painter.drawText(4, y, line);
        y += height;
    }
}

}  // namespace zelkano::gui
