#include "gui/geodesy/SinglePointWindow.hpp"

#include "core/common/Angle.hpp"
#include "core/geodesy/SinglePoint.hpp"
#include "ui_SinglePointWindow.h"

namespace zelkano::gui {
SinglePointWindow::SinglePointWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::SinglePointWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { Forward(); });
    OnClicked(ui_->Command2, [this] { Inverse(); });
    OnClicked(ui_->Command3, [this] { ClearAll(); });
    FinishSetup();
}

SinglePointWindow::~SinglePointWindow() = default;

void SinglePointWindow::Forward() {
    const double x = NumberIn(ui_->Text1, ui_->Label3->text()), y = NumberIn(ui_->Text2, ui_->Label5->text());
    const double s = NumberIn(ui_->Text3, ui_->Label4->text()), bearing = NumberIn(ui_->Text4, ui_->Label6->text());
    const ForwardTexts t = PolarToPointTexts(x, y, s, DmsToRadian(bearing));
    ui_->Text5->setText(ToQ(t.x));
    ui_->Text6->setText(ToQ(t.y));
}

void SinglePointWindow::Inverse() {
    const double x1 = NumberIn(ui_->Text7, ui_->Label11->text()), y1 = NumberIn(ui_->Text8, ui_->Label13->text());
    const double x2 = NumberIn(ui_->Text9, ui_->Label12->text()), y2 = NumberIn(ui_->Text10, ui_->Label14->text());
    const InverseTexts t = PointsToPolarTexts(x1, y1, x2, y2);
    ui_->Text11->setText(ToQ(t.distance));
    ui_->Text12->setText(ToQ(t.bearing));
}

void SinglePointWindow::ClearAll() {
    for (QLineEdit* field : {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6, ui_->Text7,
                             ui_->Text8, ui_->Text9, ui_->Text10, ui_->Text11, ui_->Text12})
        field->clear();
}

}  // namespace zelkano::gui
