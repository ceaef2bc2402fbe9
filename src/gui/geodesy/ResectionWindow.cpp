#include "gui/geodesy/ResectionWindow.hpp"

#include "core/common/Angle.hpp"
#include "core/geodesy/Resection.hpp"
#include "gui/geodesy/Sketch.hpp"
#include "ui_ResectionWindow.h"

namespace zelkano::gui {

ResectionWindow::ResectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::ResectionWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { Compute(); });
    FinishSetup();
}

ResectionWindow::~ResectionWindow() = default;

QLineEdit* ResectionWindow::Field(int index) const { return findChild<QLineEdit*>(QString("Text1_%1").arg(index)); }

void ResectionWindow::Compute() {
    // Text1(0) … Text1(7): xa, ya, xb, yb, xc, yc, a, b, each with its label.
    const QLabel* const labels[] = {ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5,
                                    ui_->Label6, ui_->Label7, ui_->Label9, ui_->Label10};
    double v[8];
    for (int i = 0; i < 8; ++i) v[i] = NumberIn(Field(i), labels[i]->text());
    const ResectionTexts t = ResectTexts(v[0], v[1], v[2], v[3], v[4], v[5], DmsToRadian(v[6]), DmsToRadian(v[7]));
    Field(8)->setText(ToQ(t.x));
    Field(9)->setText(ToQ(t.y));
}

void ResectionWindow::paintEvent(QPaintEvent* event) {
    ToolWindow::paintEvent(event);
    DrawSketch(*this, {{7200, 368.939, 6000, 1200, false},
                       {7200, 368.939, 8400, 1200, false},
                       {7200, 2034.604, 7200, 368.939, true},
                       {7200, 2034.604, 8400, 1200, true},
                       {7200, 2034.604, 6000, 1200, true}});
}

}  // namespace zelkano::gui
