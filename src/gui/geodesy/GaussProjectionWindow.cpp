#include "gui/geodesy/GaussProjectionWindow.hpp"

#include <cmath>
#include <optional>

#include "core/common/NumberText.hpp"
#include "core/common/TextFile.hpp"
#include "core/geodesy/WebMercator.hpp"
#include "ui_GaussProjectionWindow.h"

namespace zelkano::gui {
namespace {

// A value of a Web Mercator field in the form given, blank when there is none to show.
QString Shown(std::optional<double> value, const char* pattern) {
    return value && std::isfinite(*value) ? ToQ(FixedText(*value, pattern)) : QString();
}

}  // namespace

GaussProjectionWindow::GaussProjectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::GaussProjectionWindow>()) {
    ui_->setupUi(this);
    OnToggled(ui_->Option1, [this](bool) { ShowDirection(); });
    OnClicked(ui_->Command1, [this] { Compute(); });
    OnClicked(ui_->Command2, [this] { ChooseFile(); });
    OnClicked(ui_->Command3, [this] { ComputeFile(); });
    OnTextChanged(ui_->Text15, [this] { WebMercatorFirstChanged(); });
    OnTextChanged(ui_->Text16, [this] { WebMercatorSecondChanged(); });
    OnToggled(ui_->Option12, [this](bool checked) {
        if (checked) ChooseWebMercatorDirection();
    });
    OnToggled(ui_->Option13, [this](bool checked) {
        if (checked) ChooseWebMercatorDirection();
    });
    // The frame opens with a Web Mercator X and Y and the latitude and longitude that they give,
    // never with a pair that does not belong together.
    ConvertFirstWebMercatorField(WebMercatorDirection::FromPlane);
    ConvertSecondWebMercatorField(WebMercatorDirection::FromPlane);
    FinishSetup(InputFiles::Shown);
}

GaussProjectionWindow::~GaussProjectionWindow() = default;

Ellipsoid GaussProjectionWindow::ChosenEllipsoid() const {
    if (ui_->Option3->isChecked()) return Ellipsoid::Beijing54;
    if (ui_->Option5->isChecked()) return Ellipsoid::Wgs84;
    if (ui_->Option6->isChecked()) return Ellipsoid::Cgcs2000;
    return Ellipsoid::Xian80;
}

int GaussProjectionWindow::ChosenZoneWidth() const { return ui_->Option8->isChecked() ? 6 : 3; }

int GaussProjectionWindow::ChosenDecimals() const {
    if (ui_->Option9->isChecked()) return 2;
    if (ui_->Option11->isChecked()) return 4;
    return 3;
}

// "正算" takes latitude and longitude, "反算" northing, easting and the central meridian.
void GaussProjectionWindow::ShowDirection() {
    const bool forward = ui_->Option1->isChecked();
    ui_->Label1->setText(forward ? "纬度B" : "北向X");
    ui_->Label2->setText(forward ? "经度L" : "东向Y");
    ui_->Label3->setText(forward ? "X=" : "B=");
    ui_->Label4->setText(forward ? "Y=" : "L=");
    ui_->Label14->setEnabled(!forward);
    ui_->Text13->setEnabled(!forward);
}

void GaussProjectionWindow::Compute() {
    const Ellipsoid ellipsoid = ChosenEllipsoid();
    // Label1 and Label2 name the two boxes by direction (纬度B/经度L or 北向X/东向Y).
    const double first = NumberIn(ui_->Text1, ui_->Label1->text());
    const double second = NumberIn(ui_->Text2, ui_->Label2->text());
    std::vector<LabelledText> fields;
    if (ui_->Option1->isChecked()) {
        const GaussForwardResult r = GaussForward(first, second, ellipsoid, ChosenZoneWidth());
        fields = GaussForwardFields(r, ellipsoid);
        ui_->Text14->setText(ToQ(GeneralText(static_cast<double>(r.zone))));
        ui_->Text13->setText(ToQ(GeneralText(static_cast<double>(r.centralMeridian))));
    } else {
        const double centralMeridian = NumberIn(ui_->Text13, ui_->Label14->text());
        fields = GaussInverseFields(GaussInverse(first, second, ellipsoid, centralMeridian), ellipsoid);
    }
    QLineEdit* const targets[] = {ui_->Text3, ui_->Text4, ui_->Text5,  ui_->Text6,  ui_->Text7,
                                  ui_->Text8, ui_->Text9, ui_->Text10, ui_->Text11, ui_->Text12};
    for (std::size_t i = 0; i < std::size(targets); ++i) targets[i]->setText(ToQ(fields[i].text));
}

void GaussProjectionWindow::ChooseFile() {
    const QString chosen = ChooseOpenFile("经纬坐标文件(*.TXT)|*.TXT|所有文件(*.*)|*.*");
    if (!chosen.isEmpty()) inputFile_ = chosen;
}

void GaussProjectionWindow::ComputeFile() {
    if (inputFile_.isEmpty()) {
        ShowMessage("请先选择经纬坐标文件！");
        return;
    }
    const QString output = ChooseSaveFile("CASS展点文件(*.dat)|*.dat");
    if (output.isEmpty()) return;
    const GaussFileOptions options{ChosenEllipsoid(), ChosenZoneWidth(), ChosenDecimals()};
    const std::filesystem::path input(FromQ(inputFile_)), target(FromQ(output));
    RunTool("正在计算…", {input}, [&](OutputSet& outputs) {
        GaussFileResult result = GaussFile(ReadInputLines(input), options, DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

// Choosing a direction computes at once. When it turns the frame round, the values shown as the
// results become the values typed, so that the pair on screen always belongs together: X and Y
// converted to B and L, then back, give the X and Y again.
void GaussProjectionWindow::ChooseWebMercatorDirection() {
    const bool fromPlane = ui_->Option12->isChecked();
    const bool turnsRound = (ui_->Label16->text() == "X=") != fromPlane;
    if (turnsRound) {
        const QString first = ui_->Text17->text(), second = ui_->Text18->text();
        ui_->Text17->clear();
        ui_->Text18->clear();
        ui_->Text15->setText(first);
        ui_->Text16->setText(second);
    }
    ConvertFirstWebMercatorField(ChosenWebMercatorDirection());
    ConvertSecondWebMercatorField(ChosenWebMercatorDirection());
}

// Each Web Mercator field converts on its own, in the direction chosen, at every keystroke; with
// none chosen, typing does nothing. While a field does not hold a number its result stays blank.
void GaussProjectionWindow::WebMercatorFirstChanged() { ConvertFirstWebMercatorField(ChosenWebMercatorDirection()); }
void GaussProjectionWindow::WebMercatorSecondChanged() { ConvertSecondWebMercatorField(ChosenWebMercatorDirection()); }

GaussProjectionWindow::WebMercatorDirection GaussProjectionWindow::ChosenWebMercatorDirection() const {
    if (ui_->Option12->isChecked()) return WebMercatorDirection::FromPlane;
    if (ui_->Option13->isChecked()) return WebMercatorDirection::FromGeodetic;
    return WebMercatorDirection::None;
}

void GaussProjectionWindow::ConvertFirstWebMercatorField(WebMercatorDirection direction) {
    const std::optional<double> typed = TypedNumber(ui_->Text15);
    if (direction == WebMercatorDirection::FromPlane) {
        ui_->Label16->setText("X=");
        ui_->Label18->setText("B=");
        ui_->Text17->setText(
            Shown(typed ? std::optional(WebMercatorXToLatitude(*typed)) : std::nullopt, "0.000000000000"));
    } else if (direction == WebMercatorDirection::FromGeodetic) {
        ui_->Label16->setText("B=");
        ui_->Label18->setText("X=");
        // The pole lies at infinity; while the user types 90 the field says so instead.
        if (typed && std::fabs(*typed) >= 90)
            ui_->Text17->setText("纬度应小于90°");
        else
            ui_->Text17->setText(
                Shown(typed ? std::optional(LatitudeToWebMercatorX(*typed)) : std::nullopt, "0.00000000"));
    }
}

void GaussProjectionWindow::ConvertSecondWebMercatorField(WebMercatorDirection direction) {
    const std::optional<double> typed = TypedNumber(ui_->Text16);
    if (direction == WebMercatorDirection::FromPlane) {
        ui_->Label17->setText("Y=");
        ui_->Label19->setText("L=");
        ui_->Text18->setText(
            Shown(typed ? std::optional(WebMercatorYToLongitude(*typed)) : std::nullopt, "0.000000000000"));
    } else if (direction == WebMercatorDirection::FromGeodetic) {
        ui_->Label17->setText("L=");
        ui_->Label19->setText("Y=");
        ui_->Text18->setText(
            Shown(typed ? std::optional(LongitudeToWebMercatorY(*typed)) : std::nullopt, "0.00000000"));
    }
}

}  // namespace zelkano::gui
