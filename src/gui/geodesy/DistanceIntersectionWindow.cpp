#include "gui/geodesy/DistanceIntersectionWindow.hpp"

#include <QFileInfo>

#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/geodesy/DistanceIntersection.hpp"
#include "ui_DistanceIntersectionWindow.h"

namespace zelkano::gui {
namespace {

double Number(const QLineEdit* field) { return LeadingNumber(FromQ(field->text())); }

}  // namespace

DistanceIntersectionWindow::DistanceIntersectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::DistanceIntersectionWindow>()) {
    ui_->setupUi(this);
    connect(ui_->Command1, &QPushButton::clicked, this, &DistanceIntersectionWindow::ComputeOne);
    connect(ui_->Command2, &QPushButton::clicked, this, &DistanceIntersectionWindow::ChooseFile);
    connect(ui_->Command3, &QPushButton::clicked, this, &DistanceIntersectionWindow::ComputeFile);
    FinishSetup();
}

DistanceIntersectionWindow::~DistanceIntersectionWindow() = default;

void DistanceIntersectionWindow::ComputeOne() {
    Guarded([&] {
        const DistanceTexts t = IntersectDistancesTexts(Number(ui_->Text1), Number(ui_->Text2), Number(ui_->Text3),
                                                        Number(ui_->Text4), Number(ui_->Text5), Number(ui_->Text6));
        ui_->Text7->setText(ToQ(t.xp));
        ui_->Text8->setText(ToQ(t.yp));
    });
}

void DistanceIntersectionWindow::ChooseFile() {
    const QString chosen = ChooseOpenFile("所有文件(*.*)|*.*");
    if (!chosen.isEmpty()) inputFile_ = chosen;
}

// The result goes to the file chosen in the save dialog (proposed: 测边交会点坐标.dat), and the
// closing message names that file.
void DistanceIntersectionWindow::ComputeFile() {
    if (inputFile_.isEmpty()) {
        ShowMessage("请先选择文件！");
        return;
    }
    const QString output = ChooseSaveFile("CASS坐标文件(*.dat)|*.dat", kDistanceIntersectionFile);
    if (output.isEmpty()) return;
    Guarded([&] {
        const std::string input = FromQ(inputFile_);
        const DistanceFileResult r =
            IntersectDistancesFile(ReadTextLines(input), DisplayName(input), FromQ(QFileInfo(output).fileName()));
        WriteTextLines(FromQ(output), r.lines, TextEncoding::Cp936);
        ShowResult(ToQ(r.message), r.warnings);
    });
}

}  // namespace zelkano::gui
