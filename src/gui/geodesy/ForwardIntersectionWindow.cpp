/*
 * Angle forward intersection from two known points A and B. Ten numbered boxes hold the six inputs
 * and the two solutions, one on each side of AB. A file of observations is converted in the format
 * picked by three options. The paint handler draws a fixed line sketch over the window.
 */
#include "gui/geodesy/ForwardIntersectionWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/geodesy/ForwardIntersection.hpp"
#include "gui/geodesy/Sketch.hpp"
#include "ui_ForwardIntersectionWindow.h"

namespace zelkano::gui {

ForwardIntersectionWindow::ForwardIntersectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::ForwardIntersectionWindow>()) {
    ui_->setupUi(this);
    // Boxes 0–9 start with one space, in a 12-point 宋体 font.
    for (int i = 0; i <= 9; ++i) {
        Field(i)->setText(" ");
        Field(i)->setFont(QFont("宋体", 12));
    }
    ui_->Label24->setText(
        "说明： A、B是已知点，a1、b1是交会角，待求点对称于AB线左右。一般情况下待求点应在AB左，即A照B定向后逆时针"
        "旋转照准部观测未知点，而B照A定向后顺时针旋转照准部观测未知点。");
    OnClicked(ui_->Command1, [this] { ComputeOne(); });
    OnClicked(ui_->Command2, [this] { ChooseFile(); });
    OnClicked(ui_->Command3, [this] { ComputeFile(); });
    OnClicked(ui_->Command4, [this] { ShowUsage(); });
    FinishSetup(InputFiles::Shown);
}

ForwardIntersectionWindow::~ForwardIntersectionWindow() = default;

QLineEdit* ForwardIntersectionWindow::Field(int index) const {
    // Looks a box up by object name, e.g. index 6 gives "Text1_6"; findChild returns nullptr when
    // no such child exists.
    return findChild<QLineEdit*>(QString("Text1_%1").arg(index));
}

void ForwardIntersectionWindow::ComputeOne() {
    // Text1(0) … Text1(5): XA, YA, XB, YB, a1, b1, each with its label.
    const QLabel* const labels[] = {ui_->Label2, ui_->Label3, ui_->Label5, ui_->Label6, ui_->Label8, ui_->Label9};
    double v[6];
    // Box i is read with labels[i] as its caption, so the two arrays must stay in the same order.
    for (int i = 0; i < 6; ++i) v[i] = NumberIn(Field(i), labels[i]->text());
    const IntersectTexts t = IntersectLeftRightTexts(v[0], v[1], v[2], v[3], v[4], v[5]);
    // Boxes 6 and 7 take the first solution, 8 and 9 the second.
    Field(6)->setText(ToQ(t.x1));
    Field(7)->setText(ToQ(t.y1));
    Field(8)->setText(ToQ(t.x2));
    Field(9)->setText(ToQ(t.y2));
}

void ForwardIntersectionWindow::ChooseFile() {
    const QString chosen =
        ChooseOpenFile("文本文件(*.txt)|*.txt|CASS数据文件(*.dat)|*.dat|逗号分隔文件(*.csv)|*.csv|所有文件(*.*)|*.*");
    if (!chosen.isEmpty()) inputFile_ = chosen;
}

void ForwardIntersectionWindow::ComputeFile() {
    IntersectFormat format;
    QString filter;
    // The format is checked before the input file, so with neither set the format message comes
    // first. The format goes to the core, while the filter only narrows the save dialog.
    if (ui_->Option1->isChecked()) {
        format = IntersectFormat::Txt;
        filter = "文本文件(*.txt)|*.txt";
    } else if (ui_->Option2->isChecked()) {
        format = IntersectFormat::Dat;
        filter = "CASS数据文件(*.dat)|*.dat";
    } else if (ui_->Option3->isChecked()) {
        format = IntersectFormat::Csv;
        filter = "逗号分隔文件(*.csv)|*.csv";
    } else {
        ShowMessage("请先选择保存格式！");
        return;
    }
    if (inputFile_.isEmpty()) {
        ShowMessage("请先选择数据文件！");
        return;
    }
    const QString output = ChooseSaveFile(filter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(inputFile_)), target(FromQ(output));
    RunTool("正在计算…", {input}, [&](OutputSet& outputs) {
        IntersectFileResult result = IntersectFile(ReadInputLines(input), format, DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void ForwardIntersectionWindow::ShowUsage() {
    // The lines are joined with CR LF into one message.
    ShowMessage(QStringList{"使用说明：",
                            "    如果角度为30度36分27.88秒则输入30.362788,文件的计算默认采用未知点P在AB左方进行计算。",
                            "原始数据文件的数据格式为：", "第一行：已知点名(A)，Y坐标，X坐标",
                            "第二行：已知点名(B)，Y坐标，X坐标", "第三行及以后：未知点号,A点观测角度，B点观测角度。"}
                    .join("\r\n"));
}

void ForwardIntersectionWindow::paintEvent(QPaintEvent* event) {
    // The base class paints first, so the sketch lines are drawn over its output.
    ToolWindow::paintEvent(event);
    DrawSketch(*this, {{8750, 253.674, 8750, 2307.235, false},
                       {8750, 253.674, 7500, 1200, true},
                       {8750, 2307.235, 7500, 1200, true},
                       {8750, 253.674, 10000, 1200, true},
                       {8750, 2307.235, 10000, 1200, true}});
}

}  // namespace zelkano::gui
