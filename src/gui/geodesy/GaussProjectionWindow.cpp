#include "gui/geodesy/GaussProjectionWindow.hpp"

#include <cmath>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/geodesy/WebMercator.hpp"
#include "ui_GaussProjectionWindow.h"

namespace zelkano::gui {
namespace {

double Number(const QLineEdit* field) { return LeadingNumber(FromQ(field->text())); }

}  // namespace

GaussProjectionWindow::GaussProjectionWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::GaussProjectionWindow>()) {
    ui_->setupUi(this);
    connect(ui_->Option1, &QRadioButton::toggled, this, &GaussProjectionWindow::ShowDirection);
    connect(ui_->Command1, &QPushButton::clicked, this, &GaussProjectionWindow::Compute);
    connect(ui_->Command2, &QPushButton::clicked, this, &GaussProjectionWindow::ChooseFile);
    connect(ui_->Command3, &QPushButton::clicked, this, &GaussProjectionWindow::ComputeFile);
    connect(ui_->Text15, &QLineEdit::textChanged, this, &GaussProjectionWindow::WebMercatorFirstChanged);
    connect(ui_->Text16, &QLineEdit::textChanged, this, &GaussProjectionWindow::WebMercatorSecondChanged);
    FinishSetup();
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
    Guarded([&] {
        const Ellipsoid ellipsoid = ChosenEllipsoid();
        std::vector<LabelledText> fields;
        if (ui_->Option1->isChecked()) {
            const GaussForwardResult r = GaussForward(Number(ui_->Text1), Number(ui_->Text2), ellipsoid, ChosenZoneWidth());
            fields = GaussForwardFields(r, ellipsoid);
            ui_->Text14->setText(ToQ(GeneralText(static_cast<double>(r.zone))));
            ui_->Text13->setText(ToQ(GeneralText(static_cast<double>(r.centralMeridian))));
        } else {
            fields = GaussInverseFields(GaussInverse(Number(ui_->Text1), Number(ui_->Text2), ellipsoid, Number(ui_->Text13)),
                                        ellipsoid);
        }
        QLineEdit* const targets[] = {ui_->Text3, ui_->Text4, ui_->Text5, ui_->Text6,  ui_->Text7,
                                      ui_->Text8, ui_->Text9, ui_->Text10, ui_->Text11, ui_->Text12};
        for (std::size_t i = 0; i < std::size(targets); ++i) targets[i]->setText(ToQ(fields[i].text));
    });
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
    Guarded([&] {
        GaussFileResult result;
        const std::string input = FromQ(inputFile_), target = FromQ(output);
        RunLong("正在计算…", [&] {
            result = GaussFile(ReadTextLines(input), options, DisplayName(input));
            WriteTextLines(target, result.lines, TextEncoding::Cp936);
        });
        ShowResult(ToQ(result.message), result.warnings);
    });
}

// Each Web Mercator field converts on its own, in the direction chosen; with none chosen, typing
// does nothing.
void GaussProjectionWindow::WebMercatorFirstChanged() {
    try {
    if (ui_->Option12->isChecked()) {
        ui_->Label16->setText("X=");
        ui_->Label18->setText("B=");
        ui_->Text17->setText(ToQ(FixedText(WebMercatorXToLatitude(Number(ui_->Text15)), "0.000000000000")));
    } else if (ui_->Option13->isChecked()) {
        ui_->Label16->setText("B=");
        ui_->Label18->setText("X=");
        const double latitude = Number(ui_->Text15);
        // The pole lies at infinity; while the user types 90 the field says so instead.
        ui_->Text17->setText(std::fabs(latitude) < 90
                                 ? ToQ(FixedText(LatitudeToWebMercatorX(latitude), "0.00000000"))
                                 : QString("纬度应小于90°"));
    }
    } catch (const InputError& e) {  // a number beyond any range, shown where the result goes
        ui_->Text17->setText(ToQ(e.Message()));
    }
}

void GaussProjectionWindow::WebMercatorSecondChanged() {
    try {
    if (ui_->Option12->isChecked()) {
        ui_->Label17->setText("Y=");
        ui_->Label19->setText("L=");
        ui_->Text18->setText(ToQ(FixedText(WebMercatorYToLongitude(Number(ui_->Text16)), "0.000000000000")));
    } else if (ui_->Option13->isChecked()) {
        ui_->Label17->setText("L=");
        ui_->Label19->setText("Y=");
        ui_->Text18->setText(ToQ(FixedText(LongitudeToWebMercatorY(Number(ui_->Text16)), "0.00000000")));
    }
    } catch (const InputError& e) {
        ui_->Text18->setText(ToQ(e.Message()));
    }
}

}  // namespace zelkano::gui
