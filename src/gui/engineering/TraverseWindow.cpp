/*
 * Gathers a traverse's known-point and observation files and the adjustment settings typed on the
 * form into a PaNetwork, then has RunTool append the converted lines to a chosen file. Two combo
 * boxes drive a reference panel. Choosing a traverse grade selects matching rows in three
 * requirement combos, and choosing a distance-meter grade selects the matching row in a fourth.
 * Convert never reads the reference combos.
 */
#include "gui/engineering/TraverseWindow.hpp"

#include <QComboBox>

#include "core/common/TextFile.hpp"
#include "core/engineering/TraverseToPa.hpp"
#include "ui_TraverseWindow.h"

namespace zelkano::gui {
namespace {

// The selected option of a pair: 0, 1, or none.
std::optional<int> PairChoice(const QAbstractButton* zero, const QAbstractButton* one) {
    // If both are checked the first wins; the result is nullopt only when neither is.
    if (zero->isChecked()) return 0;
    if (one->isChecked()) return 1;
    return std::nullopt;
}

}  // namespace

TraverseWindow::TraverseWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::TraverseWindow>()) {
    ui_->setupUi(this);
    setWindowTitle("附合导线计算(数据格式转换 For PA2004)");
    ui_->Label7->setText(
        "使用说明：右侧为《地籍测绘规范CH5002-1994》中光电测距导线的主要技术要求，供选择平差参数时参考。选择计算等级后"
        "给出测角中误差、全长相对闭合差和测距中误差，选择测距仪等级后给出一测回读数较差。参考数据不写入平差易数据"
        "文件。");
    // The reference panel: the requirements of each traverse grade and distance-meter grade.
    OnIndexChanged(ui_->Combo1, [this](int grade) {
        // A combo reports -1 when it has no current item; returning then keeps -1 from indexing
        // the tables.
        if (grade < 0) return;
        // Entry i of each table is the row shown for grade i. Grade 2, for example, selects row 2
        // in Combo2 and Combo5 and row 1 in Combo6, since every grade above 0 shares distance row
        // 1.
        static const int angle[] = {0, 1, 2, 3}, ratio[] = {0, 1, 2, 3}, distance[] = {0, 1, 1, 1};
        ui_->Combo2->setCurrentIndex(angle[grade]);
        ui_->Combo5->setCurrentIndex(ratio[grade]);
        ui_->Combo6->setCurrentIndex(distance[grade]);
    });
    OnIndexChanged(ui_->Combo3, [this](int grade) {
        if (grade >= 0) ui_->Combo4->setCurrentIndex(grade);
    });
    OnClicked(ui_->Command1, [this] { ChooseInputs(); });
    OnClicked(ui_->Command2, [this] { Convert(); });
    OnClicked(ui_->Command4, [this] { EndProgram(); });
    FinishSetup(InputFiles::Shown);
}

TraverseWindow::~TraverseWindow() = default;

// Both paths change only when both dialogs succeed, so Convert may test just the first.
void TraverseWindow::ChooseInputs() {
    const QString known = ChooseOpenFile("已知点(*.txt)|*.txt|已知点(*.dat)|*.dat|已知点(*.*)|*.*");
    if (known.isEmpty()) return;
    const QString observations = ChooseOpenFile("观测数据(*.gts)|*.gts|观测数据(*.txt)|*.txt|观测数据(*.*)|*.*");
    if (observations.isEmpty()) return;
    knownInput_ = known;
    observationInput_ = observations;
}

void TraverseWindow::Convert() {
    if (knownInput_.isEmpty()) {
        ShowMessage("请先选择已知点文件和观测数据文件！");
        return;
    }
    PaNetwork n;
    n.name = FromQ(ui_->Text1->text());
    n.organ = FromQ(ui_->Text7->text());
    n.remark = FromQ(ui_->Text3->text());
    n.observer = FromQ(ui_->Text4->text());
    n.recorder = FromQ(ui_->Text5->text());
    n.computer = FromQ(ui_->Text6->text());
    n.mo = FromQ(ui_->Text8->text());
    n.ms = FromQ(ui_->Text9->text());
    n.mr = FromQ(ui_->Text10->text());
    n.distanceError = FromQ(ui_->Text11->text());
    n.limit = FromQ(ui_->Text12->text());
    // std::max turns the -1 of a combo with no selection into item 0.
    n.distanceMethod = std::max(0, ui_->Combo7->currentIndex());
    n.levelMethod = std::max(0, ui_->Combo8->currentIndex());
    n.planeGrade = std::max(0, ui_->Combo9->currentIndex());
    n.levelGrade = std::max(0, ui_->Combo10->currentIndex());
    n.adjustment = PairChoice(ui_->Option1, ui_->Option2);
    n.heightMethod = PairChoice(ui_->Option3, ui_->Option4);
    n.trigObservation = PairChoice(ui_->Option5, ui_->Option6);
    const QString output = ChooseSaveFile("南方平差易数据文件(*.txt)|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path known(FromQ(knownInput_)), observations(FromQ(observationInput_)),
        target(FromQ(output));
    RunTool("正在转换…", {known, observations}, [&](OutputSet& outputs) {
        ToolResult result = TraverseToPa(ReadInputText(known), DisplayName(known), ReadInputText(observations),
                                         DisplayName(observations), n);
        // Append keeps what the chosen file already holds and adds the converted lines after it.
        outputs.AddLines(target, result.lines, WriteMode::Append);
        return result;
    });
    EndProgram();  // the data file is ready for the adjustment program
}

}  // namespace zelkano::gui
