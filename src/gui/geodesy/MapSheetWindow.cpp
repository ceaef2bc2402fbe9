#include "gui/geodesy/MapSheetWindow.hpp"

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "ui_MapSheetWindow.h"

namespace zelkano::gui {

MapSheetWindow::MapSheetWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::MapSheetWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ComputeNumber(); });
    OnTextChanged(ui_->Text5, [this] { ShowCorners(); });
    // The sheet number shown at start comes with its own corners, not with those of another sheet.
    // It is an example: the scale that a sheet number with an unknown letter falls back on is
    // only ever one that the user has used.
    ShowCorners();
    scale_.reset();
    FinishSetup();
}

MapSheetWindow::~MapSheetWindow() = default;

void MapSheetWindow::ComputeNumber() {
    const std::pair<QRadioButton*, char> options[] = {{ui_->Option1, 'B'}, {ui_->Option2, 'C'}, {ui_->Option3, 'D'},
                                                      {ui_->Option4, 'E'}, {ui_->Option5, 'F'}, {ui_->Option6, 'G'},
                                                      {ui_->Option7, 'H'}};
    char letter = 0;
    for (const auto& [option, l] : options)
        if (option->isChecked()) letter = l;
    if (letter == 0) {
        ShowMessage("请先选择比例尺！");
        return;
    }
    scale_ = ScaleOfLetter(letter);
    const double longitude = DmsToDegree(NumberIn(ui_->Text1, ui_->Label1->text()));
    const double latitude = DmsToDegree(NumberIn(ui_->Text2, ui_->Label2->text()));
    const SheetNumber number = SheetNumberOf(longitude, latitude, letter);
    ui_->Text3->setText(ToQ(number.millionSheet));
    ui_->Text4->setText(ToQ(number.number));
}

// Runs on every keystroke, so a number that cannot be read yet is reported in the scale field
// rather than in a message box.
void MapSheetWindow::ShowCorners() {
    QLineEdit* const corners[] = {ui_->Text7, ui_->Text8, ui_->Text9, ui_->Text10};
    try {
        const SheetCornersResult r = SheetCorners(FromQ(ui_->Text5->text()), scale_);
        scale_ = r.scale;
        ui_->Text6->setText(ToQ(r.scaleText));
        ui_->Text7->setText(ToQ(r.westText));
        ui_->Text8->setText(ToQ(r.southText));
        ui_->Text9->setText(ToQ(r.eastText));
        ui_->Text10->setText(ToQ(r.northText));
    } catch (const InputError& e) {
        ui_->Text6->setText(ToQ(e.Message()));
        for (QLineEdit* field : corners) field->clear();
    }
}

}  // namespace zelkano::gui
