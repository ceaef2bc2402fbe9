/*
 * Three independent rows of typed values. The forward row turns a station set-up and an
 * observation into coordinates and heights. The inverse row turns a set-up and a target point into
 * distances and angles. The angle row converts a horizontal angle as it is typed. Each row has its
 * own clear button, and the core functions return ready-formatted texts that are copied straight
 * into the result boxes.
 */
#include "gui/engineering/StationWindow.hpp"

#include "core/engineering/Station.hpp"
#include "ui_StationWindow.h"

namespace zelkano::gui {

StationWindow::StationWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::StationWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { Forward(); });
    // Clears the forward row's inputs Text1–Text10 and its results Text11–Text14.
    OnClicked(ui_->Command2, [this] {
        for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6, ui_->Text7,
                               ui_->Text8, ui_->Text9, ui_->Text10, ui_->Text11, ui_->Text12, ui_->Text13, ui_->Text14})
            box->clear();
    });
    OnClicked(ui_->Command3, [this] { Inverse(); });
    // Clears the inverse row; Text28 is left out because it belongs to the angle row, while Text29
    // holds an inverse result.
    OnClicked(ui_->Command4, [this] {
        for (QLineEdit* box :
             {ui_->Text15, ui_->Text16, ui_->Text17, ui_->Text18, ui_->Text19, ui_->Text20, ui_->Text21, ui_->Text22,
              ui_->Text23, ui_->Text24, ui_->Text25, ui_->Text26, ui_->Text27, ui_->Text29})
            box->clear();
    });
    OnClicked(ui_->Command5, [this] {
        ui_->Text28->clear();
        ui_->Text30->clear();
        ui_->Text31->clear();
    });
    OnTextChanged(ui_->Text28, [this] { AngleTyped(); });
    OnTextChanged(ui_->Text30, [this] { ComplementTyped(); });
    FinishSetup();
}

StationWindow::~StationWindow() = default;

// trimmed() makes a box of only spaces count as empty, so it also reads 0.
double StationWindow::HeightIn(const QLineEdit* box, const QString& caption) const {
    return box->text().trimmed().isEmpty() ? 0 : NumberIn(box, caption);
}

void StationWindow::Forward() {
    // Captions join the group's label with the field's label, so two boxes with the same field
    // label still get distinct captions.
    const QString station = ui_->Label1->text(), backsight = ui_->Label6->text();
    const StationSetup setup{
        NumberIn(ui_->Text1, station + ui_->Label2->text()), NumberIn(ui_->Text2, station + ui_->Label3->text()),
        HeightIn(ui_->Text3, station + ui_->Label4->text()), HeightIn(ui_->Text4, ui_->Label5->text())};
    const ForesightObservation observation{NumberIn(ui_->Text5, backsight + ui_->Label7->text()),
                                           NumberIn(ui_->Text6, backsight + ui_->Label8->text()),
                                           NumberIn(ui_->Text7, ui_->Label10->text()),
                                           NumberIn(ui_->Text8, ui_->Label11->text()),
                                           NumberIn(ui_->Text9, ui_->Label12->text()),
                                           HeightIn(ui_->Text10, ui_->Label13->text())};
    const StationForwardTexts t = StationForwardFields(setup, observation);
    ui_->Text11->setText(ToQ(t.x));
    ui_->Text12->setText(ToQ(t.y));
    ui_->Text13->setText(ToQ(t.h));
    ui_->Text14->setText(ToQ(t.dh));
}

void StationWindow::Inverse() {
    const QString station = ui_->Label19->text(), target = ui_->Label24->text();
    const StationSetup setup{
        NumberIn(ui_->Text15, station + ui_->Label20->text()), NumberIn(ui_->Text16, station + ui_->Label21->text()),
        HeightIn(ui_->Text17, station + ui_->Label22->text()), HeightIn(ui_->Text18, ui_->Label23->text())};
    const TargetPoint point{
        NumberIn(ui_->Text19, target + ui_->Label25->text()), NumberIn(ui_->Text20, target + ui_->Label26->text()),
        HeightIn(ui_->Text21, target + ui_->Label27->text()), HeightIn(ui_->Text22, ui_->Label28->text())};
    const StationInverseTexts t = StationInverseFields(setup, point);
    ui_->Text23->setText(ToQ(t.horizontalDistance));
    ui_->Text24->setText(ToQ(t.slopeDistance));
    // The result boxes are filled by their roles, not in numeric order: Text27 takes the height
    // difference and Text29 the face-right zenith.
    ui_->Text27->setText(ToQ(t.dh));
    ui_->Text26->setText(ToQ(t.zenith));
    ui_->Text29->setText(ToQ(t.zenithFaceRight));
    ui_->Text25->setText(ToQ(t.azimuth));
}

// The angle row follows every keystroke; while a box holds no number the boxes after it stay
// blank rather than showing a message at each key.
void StationWindow::AngleTyped() {
    const std::optional<double> angle = TypedNumber(ui_->Text28);
    // Clearing both later boxes keeps them from showing the result of an earlier angle.
    if (!angle) {
        ui_->Text30->clear();
        ui_->Text31->clear();
        return;
    }
    const CircleComplementTexts t = CircleComplement(*angle);
    ui_->Text30->setText(ToQ(t.complement));  // refills 倒镜 from the shown complement
    ui_->Text31->setText(ToQ(t.reverse));
}

void StationWindow::ComplementTyped() {
    const std::optional<double> complement = TypedNumber(ui_->Text30);
    // Only Text31 depends on the complement; the angle in Text28 is not recomputed from it.
    if (complement)
        ui_->Text31->setText(ToQ(ReverseFace(*complement)));
    else
        ui_->Text31->clear();
}

}  // namespace zelkano::gui
