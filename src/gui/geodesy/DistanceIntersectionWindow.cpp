/*
 * Distance intersection in two ways. Typed coordinates of A and B, with the distances from each to
 * P, give P in two result boxes. Otherwise a chosen file of such records goes through RunTool to a
 * point file picked in a save dialog.
 */
#include "gui/geodesy/DistanceIntersectionWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/geodesy/DistanceIntersection.hpp"
#include "ui_DistanceIntersectionWindow.h"

namespace zelkano::gui {
DistanceIntersectionWindow::DistanceIntersectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::DistanceIntersectionWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ComputeOne(); });
    OnClicked(ui_->Command2, [this] { ChooseFile(); });
    OnClicked(ui_->Command3, [this] { ComputeFile(); });
    FinishSetup(InputFiles::Shown);
}

DistanceIntersectionWindow::~DistanceIntersectionWindow() = default;

void DistanceIntersectionWindow::ComputeOne() {
    // The order xa, ya, xb, yb, sap, sbp is the argument order of IntersectDistancesTexts; each
    // box's label is its caption.
    const double xa = NumberIn(ui_->Text1, ui_->Label2->text()), ya = NumberIn(ui_->Text2, ui_->Label3->text());
    const double xb = NumberIn(ui_->Text3, ui_->Label4->text()), yb = NumberIn(ui_->Text4, ui_->Label5->text());
    const double sap = NumberIn(ui_->Text5, ui_->Label7->text()), sbp = NumberIn(ui_->Text6, ui_->Label8->text());
    const DistanceTexts t = IntersectDistancesTexts(xa, ya, xb, yb, sap, sbp);
    ui_->Text7->setText(ToQ(t.xp));
    ui_->Text8->setText(ToQ(t.yp));
}

void DistanceIntersectionWindow::ChooseFile() {
    const QString chosen = ChooseOpenFile("所有文件(*.*)|*.*");
    // A cancelled dialog keeps the file chosen before.
    if (!chosen.isEmpty()) inputFile_ = chosen;
}

// The result goes to the file chosen in the save dialog (proposed: 测边交会点坐标.dat), and the
// closing message names that file with its folder.
void DistanceIntersectionWindow::ComputeFile() {
    if (inputFile_.isEmpty()) {
        ShowMessage("请先选择文件！");
        return;
    }
    const QString output = ChooseSaveFile("CASS坐标文件(*.dat)|*.dat", kDistanceIntersectionFile);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(inputFile_)), target(FromQ(output));
    RunTool("正在计算…", {input}, [&](OutputSet& outputs) {
        DistanceFileResult result =
            IntersectDistancesFile(ReadInputLines(input), DisplayName(input), ShownPath(target));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
