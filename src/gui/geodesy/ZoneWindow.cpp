#include "gui/geodesy/ZoneWindow.hpp"

#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"
#include "core/geodesy/Zone.hpp"
#include "ui_ZoneWindow.h"

namespace zelkano::gui {

ZoneWindow::ZoneWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::ZoneWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ComputeAndAnalyse(); });
    FinishSetup();
}

ZoneWindow::~ZoneWindow() = default;

void ZoneWindow::ComputeAndAnalyse() {
    if (!ui_->Option1->isChecked() && !ui_->Option2->isChecked()) {
        ShowMessage("请先选择3度带或6度带！");
        return;
    }
    const int width = ui_->Option1->isChecked() ? 3 : 6;
    const ZoneResult left = ZoneOf(DmsToDegree(NumberIn(ui_->Text1, ui_->Label1->text())), width);
    const ZoneResult right = ZoneOf(DmsToDegree(NumberIn(ui_->Text2, ui_->Label2->text())), width);
    ui_->Text3->setText(ToQ(GeneralText(static_cast<double>(left.zone))));
    ui_->Text4->setText(ToQ(GeneralText(static_cast<double>(left.centralMeridian))));
    ui_->Label11->setText(ToQ(left.PositionText()));
    ui_->Text5->setText(ToQ(GeneralText(static_cast<double>(right.zone))));
    ui_->Text6->setText(ToQ(GeneralText(static_cast<double>(right.centralMeridian))));
    ui_->Label12->setText(ToQ(right.PositionText()));
}

}  // namespace zelkano::gui
