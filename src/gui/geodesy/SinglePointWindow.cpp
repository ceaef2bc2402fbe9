#include "gui/geodesy/SinglePointWindow.hpp"

#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"
#include "core/geodesy/SinglePoint.hpp"
#include "ui_SinglePointWindow.h"

namespace zelkano::gui {
namespace {

double Number(const QLineEdit* field) { return LeadingNumber(FromQ(field->text())); }

}  // namespace

SinglePointWindow::SinglePointWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::SinglePointWindow>()) {
    ui_->setupUi(this);
    connect(ui_->Command1, &QPushButton::clicked, this, &SinglePointWindow::Forward);
    connect(ui_->Command2, &QPushButton::clicked, this, &SinglePointWindow::Inverse);
    connect(ui_->Command3, &QPushButton::clicked, this, &SinglePointWindow::ClearAll);
    FinishSetup();
}

SinglePointWindow::~SinglePointWindow() = default;

void SinglePointWindow::Forward() {
    Guarded([&] {
        const ForwardTexts t = PolarToPointTexts(Number(ui_->Text1), Number(ui_->Text2), Number(ui_->Text3),
                                                 DmsToRadian(Number(ui_->Text4)));
        ui_->Text5->setText(ToQ(t.x));
        ui_->Text6->setText(ToQ(t.y));
    });
}

void SinglePointWindow::Inverse() {
    Guarded([&] {
        const InverseTexts t =
            PointsToPolarTexts(Number(ui_->Text7), Number(ui_->Text8), Number(ui_->Text9), Number(ui_->Text10));
        ui_->Text11->setText(ToQ(t.distance));
        ui_->Text12->setText(ToQ(t.bearing));
    });
}

void SinglePointWindow::ClearAll() {
    for (QLineEdit* field : {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6, ui_->Text7,
                             ui_->Text8, ui_->Text9, ui_->Text10, ui_->Text11, ui_->Text12})
        field->clear();
}

}  // namespace zelkano::gui
