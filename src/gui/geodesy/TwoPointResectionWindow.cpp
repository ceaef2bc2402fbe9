#include "gui/geodesy/TwoPointResectionWindow.hpp"

#include "core/common/Angle.hpp"
#include "core/geodesy/TwoPointResection.hpp"
#include "gui/geodesy/Sketch.hpp"
#include "ui_TwoPointResectionWindow.h"

namespace zelkano::gui {

TwoPointResectionWindow::TwoPointResectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::TwoPointResectionWindow>()) {
    ui_->setupUi(this);
    ui_->Label23->setText(
        "说明：" + QString(37, ' ') +
        "A、B是已知点，欲求未知点P1、P2的坐标，应在P1、P2点分别设站，观测角度a1、a2、b1、b2，此时可通过双点后方"
        "交会求得P1、P2点坐标。每次更改了小数位后应重新点击计算按钮得到新的小数位下的坐标值。");
    OnClicked(ui_->Command1, [this] { Compute(); });
    FinishSetup();
}

TwoPointResectionWindow::~TwoPointResectionWindow() = default;

QLineEdit* TwoPointResectionWindow::Field(const char* array, int index) const {
    return findChild<QLineEdit*>(QString("%1_%2").arg(array).arg(index));
}

// The decimals options take effect at the next computation.
void TwoPointResectionWindow::Compute() {
    const int decimals = ui_->Option1->isChecked() ? 2 : ui_->Option3->isChecked() ? 4 : 3;
    // Text1(1) … Text1(8): XA, YA, XB, YB, a1, a2, b1, b2, each with its label.
    const QLabel* const labels[] = {ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5,
                                    ui_->Label7, ui_->Label8, ui_->Label9, ui_->Label10};
    double v[9];
    for (int i = 1; i <= 8; ++i) v[i] = NumberIn(Field("Text1", i), labels[i - 1]->text());
    const TwoPointTexts t = ResectTwoPointsTexts(v[1], v[2], v[3], v[4], DmsToRadian(v[5]), DmsToRadian(v[6]),
                                                 DmsToRadian(v[7]), DmsToRadian(v[8]), decimals);
    Field("Text2", 1)->setText(ToQ(t.x1));
    Field("Text2", 2)->setText(ToQ(t.y1));
    Field("Text2", 3)->setText(ToQ(t.x2));
    Field("Text2", 4)->setText(ToQ(t.y2));
}

void TwoPointResectionWindow::paintEvent(QPaintEvent* event) {
    ToolWindow::paintEvent(event);
    DrawSketch(*this, {{1500, 1500, 1971.848, 2047.467, true},
                       {1500, 1500, 1971.881, 1000.093, true},
                       {3800, 1500, 3319.622, 2047.467, true},
                       {3800, 1500, 3330.258, 1000.093, true},
                       {1971.848, 2047.467, 2639.698, 2822.347, false},
                       {3319.622, 2047.467, 2639.698, 2822.347, false},
                       {1500, 1500, 3800, 1500, false},
                       {1971.881, 1000.093, 2652.612, 278.93, false},
                       {3330.258, 1000.093, 2652.612, 278.93, false},
                       {2639.698, 2822.347, 2652.612, 278.93, false}});
}

}  // namespace zelkano::gui
