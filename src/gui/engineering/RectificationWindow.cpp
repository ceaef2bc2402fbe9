/*
 * Two corrections of a point file share one pattern. A button stores the chosen input path. A
 * second button checks that a path exists, reads the typed options, and hands RunTool the input
 * and a lambda. The lambda runs the core correction and queues its lines for a fixed-name file in
 * the input's folder. The two-point path also shows the scale that its correction returns.
 */
#include "gui/engineering/RectificationWindow.hpp"

#include "core/common/NumberText.hpp"
#include "core/common/TextFile.hpp"
#include "core/engineering/Rectification.hpp"
#include "ui_RectificationWindow.h"

namespace zelkano::gui {
namespace {

// Each filter is a run of description|pattern pairs separated by the same bar.
const QString kDatFilter = "所有文件(*.*)|*.*|CASS数据文件(*.dat)|*.dat";

}  // namespace

RectificationWindow::RectificationWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::RectificationWindow>()) {
    ui_->setupUi(this);
    // A cancelled dialog returns an empty string, so the earlier choice stays.
    OnClicked(ui_->Command1, [this] {
        if (const QString chosen = ChooseOpenFile(kDatFilter); !chosen.isEmpty()) twoPointInput_ = chosen;
    });
    OnClicked(ui_->Command2, [this] { TwoPoint(); });
    OnClicked(ui_->Command6, [this] {
        if (const QString chosen = ChooseOpenFile(kDatFilter); !chosen.isEmpty()) mirrorInput_ = chosen;
    });
    OnClicked(ui_->Command7, [this] { Mirror(); });
    FinishSetup(InputFiles::Shown);
}

RectificationWindow::~RectificationWindow() = default;

void RectificationWindow::TwoPoint() {
    if (twoPointInput_.isEmpty()) {
        ShowMessage("请先选择数据文件！");
        return;
    }
    // Each box is read with its own label's text as the caption for that number.
    const TwoPointOptions options{NumberIn(ui_->Text1, ui_->Label1->text()), NumberIn(ui_->Text2, ui_->Label3->text())};
    const std::filesystem::path input(FromQ(twoPointInput_));
    // The result always goes into the input's folder under the fixed name, whatever the input file
    // is called.
    const std::filesystem::path target = input.parent_path() / kTwoPointResultFile;
    RunTool(
        "正在纠正…", {input},
        [&](OutputSet& outputs) {
            TwoPointResult result = TwoPointCorrection(ReadInputLines(input), DisplayName(input), options);
            outputs.AddLines(target, result.lines);
            return result;
        },
        [this](const TwoPointResult& result) { ui_->Label5->setText(ToQ(FixedText(result.scale, "0.00000000"))); });
}

void RectificationWindow::Mirror() {
    if (mirrorInput_.isEmpty()) {
        ShowMessage("请先选择数据文件！");
        return;
    }
    const std::filesystem::path input(FromQ(mirrorInput_));
    const std::filesystem::path target = input.parent_path() / kMirrorResultFile;
    RunTool("正在纠正…", {input}, [&](OutputSet& outputs) {
        ToolResult result = MirrorCorrection(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
