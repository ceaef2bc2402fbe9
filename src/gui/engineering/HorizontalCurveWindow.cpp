#include "gui/engineering/HorizontalCurveWindow.hpp"

#include "core/common/TextFile.hpp"
#include "ui_HorizontalCurveWindow.h"

namespace zelkano::gui {

HorizontalCurveWindow::HorizontalCurveWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::HorizontalCurveWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ComputePoint(); });
    OnClicked(ui_->Command2, [this] { ComputeStakes(); });
    FinishSetup();
}

HorizontalCurveWindow::~HorizontalCurveWindow() = default;

std::optional<CurveParameters> HorizontalCurveWindow::Curve() {
    if (!ui_->Option1->isChecked() && !ui_->Option2->isChecked()) {
        ShowMessage("请先选择线路转向（左或右）！");
        return std::nullopt;
    }
    CurveParameters curve;
    curve.zhX = NumberIn(ui_->Text1, ui_->Label1->text());
    curve.zhY = NumberIn(ui_->Text2, ui_->Label2->text());
    curve.zhKm = NumberIn(ui_->Text3, ui_->Label3->text());
    curve.zhM = NumberIn(ui_->Text4, ui_->Label3->text() + "+");
    curve.hzKm = NumberIn(ui_->Text5, ui_->Label5->text());
    curve.hzM = NumberIn(ui_->Text6, ui_->Label5->text() + "+");
    curve.radius = NumberIn(ui_->Text7, ui_->Label7->text());
    curve.azimuthDms = NumberIn(ui_->Text12, ui_->Label9->text());
    curve.side = ui_->Option1->isChecked() ? TurnSide::Left : TurnSide::Right;
    return curve;
}

void HorizontalCurveWindow::ComputePoint() {
    // A failed computation leaves no earlier result standing beside the new values.
    ui_->Text10->clear();
    ui_->Text11->clear();
    const std::optional<CurveParameters> curve = Curve();
    if (!curve) return;
    const CurvePointTexts t = CurvePointFields(*curve, NumberIn(ui_->Text9, ui_->Label10->text()));
    ui_->Text10->setText(ToQ(t.x));
    ui_->Text11->setText(ToQ(t.y));
}

void HorizontalCurveWindow::ComputeStakes() {
    struct Choice {
        QAbstractButton* option;
        StakeFormat format;
        const char* filter;
        const char* name;
    };
    const Choice choices[] = {{ui_->Option3, StakeFormat::Txt, "文本文件(*.txt)|*.txt", "平曲线桩点.txt"},
                              {ui_->Option4, StakeFormat::Dat, "CASS数据文件(*.dat)|*.dat", "平曲线桩点.dat"},
                              {ui_->Option5, StakeFormat::Csv, "CSV文件(*.csv)|*.csv", "平曲线桩点.csv"}};
    const Choice* chosen = nullptr;
    for (const Choice& choice : choices)
        if (choice.option->isChecked()) chosen = &choice;
    if (!chosen) {
        ShowMessage("请先选择输出文件格式！");
        return;
    }
    const std::optional<CurveParameters> curve = Curve();
    if (!curve) return;
    const double interval = NumberIn(ui_->Text8, ui_->Label8->text());
    const QString output = ChooseSaveFile(chosen->filter, chosen->name);
    if (output.isEmpty()) return;
    const std::filesystem::path target(FromQ(output));
    const StakeFormat format = chosen->format;
    RunTool("正在计算桩点…", {}, [&, parameters = *curve](OutputSet& outputs) {
        ToolResult result = CurveStakes(parameters, interval, format);
        outputs.AddLines(target, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
