#include "gui/cadastre/DatDuplicatesWindow.hpp"

#include <QEvent>

#include <cmath>
#include <optional>

#include "core/common/NumberText.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_DatDuplicatesWindow.h"

namespace zelkano::gui {
namespace {

const char* const kDatFilter = "CASS坐标文件(*.dat)|*.dat|所有文件(*.*)|*.*";

}  // namespace

DatDuplicatesWindow::DatDuplicatesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::DatDuplicatesWindow>()) {
    ui_->setupUi(this);
    setObjectName("查重复点");
    for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3}) box->installEventFilter(this);
    OnToggled(ui_->Option1, [this](bool on) {
        if (on) SelectRadius();
    });
    OnToggled(ui_->Option2, [this](bool on) {
        if (on) SelectIncrements();
    });
    OnTextChanged(ui_->Text1, [this] { ShowEquivalentRadius(); });
    OnTextChanged(ui_->Text2, [this] { ShowEquivalentRadius(); });
    OnClicked(ui_->Command1, [this] { searchInput_ = ChooseOpenFile(kDatFilter); });
    OnClicked(ui_->Command2, [this] { Search(); });
    OnClicked(ui_->Command6, [this] { cleanInput_ = ChooseOpenFile(kDatFilter); });
    OnClicked(ui_->Command7, [this] { CleanUp(); });
    OnClicked(ui_->Command8, [this] { extractInput_ = ChooseOpenFile(kDatFilter); });
    OnClicked(ui_->Command9, [this] { Extract(); });
    FinishSetup(InputFiles::Shown);
}

DatDuplicatesWindow::~DatDuplicatesWindow() = default;

// Clicking into the increment boxes chooses the increments method, into the radius box the radius
// method.
bool DatDuplicatesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui_->Text1 || watched == ui_->Text2) {
            ui_->Option2->setEnabled(true);
            ui_->Option2->setChecked(true);
            ui_->Label2->setEnabled(true);
            ui_->Label3->setEnabled(true);
        } else if (watched == ui_->Text3) {
            ui_->Option1->setEnabled(true);
            ui_->Option1->setChecked(true);
            ui_->Label4->setEnabled(true);
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

void DatDuplicatesWindow::SelectRadius() {
    method_ = DuplicateMethod::Radius;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->Option2, ui_->Label2, ui_->Label3, ui_->Label5, ui_->Label6})
        w->setEnabled(false);
}

void DatDuplicatesWindow::SelectIncrements() {
    method_ = DuplicateMethod::Increments;
    ui_->Option1->setEnabled(false);
    ui_->Label4->setEnabled(false);
    ui_->Label5->setEnabled(true);
    ui_->Label6->setEnabled(true);
}

// Follows every keystroke in the increment boxes; blank while either does not hold a number.
void DatDuplicatesWindow::ShowEquivalentRadius() {
    const std::optional<double> x = TypedNumber(ui_->Text1), y = TypedNumber(ui_->Text2);
    const double radius = x && y ? std::sqrt(*x * *x + *y * *y) : 0;
    ui_->Label6->setText(x && y && std::isfinite(radius) ? ToQ(FixedText(radius, "0.0000")) : QString());
}

void DatDuplicatesWindow::Search() {
    // Only the boxes of the chosen method are read; with none chosen nothing is compared.
    DatDuplicateOptions options;
    options.method = method_;
    if (method_ == DuplicateMethod::Increments) {
        options.toleranceX = NumberIn(ui_->Text1, ui_->Label2->text());
        options.toleranceY = NumberIn(ui_->Text2, ui_->Label3->text());
    } else if (method_ == DuplicateMethod::Radius) {
        options.radius = NumberIn(ui_->Text3, ui_->Label4->text());
    }
    const auto output =
        OutputPath(ChooseSaveFile("重复点坐标文件(*.txt)|*.txt", "重复点查找结果"), "重复点查找结果", OutputFolder());
    const std::filesystem::path input(FromQ(searchInput_));
    RunTool("正在查找重复点…", {input}, [&](OutputSet& outputs) {
        DuplicateResult result = DatDuplicates(ReadInputLines(input), DisplayName(input), options, ShownPath(output));
        outputs.AddLines(output, result.lines);
        return result;
    });
}

void DatDuplicatesWindow::CleanUp() {
    const double millimetres = NumberIn(ui_->Text4, ui_->Label7->text());
    const auto output =
        OutputPath(ChooseSaveFile("CASS数据文件(*.DAT)|*.DAT", "剔除重复点结果"), "剔除重复点结果", OutputFolder());
    const std::filesystem::path input(FromQ(cleanInput_));
    RunTool("正在清理重复点…", {input}, [&](OutputSet& outputs) {
        DuplicateResult result = DatDedupe(ReadInputText(input), DisplayName(input), millimetres);
        outputs.AddLines(output, result.lines);
        return result;
    });
}

void DatDuplicatesWindow::Extract() {
    const double lowest = NumberIn(ui_->Text7, ui_->Label10->text());
    const double highest = NumberIn(ui_->Text8, ui_->Label11->text());
    const auto output =
        OutputPath(ChooseSaveFile("CASS数据文件(*.DAT)|*.DAT", "高程区间提取结果"), "高程区间提取结果", OutputFolder());
    const std::filesystem::path input(FromQ(extractInput_));
    RunTool("正在提取…", {input}, [&](OutputSet& outputs) {
        DuplicateResult result = DatElevationRange(ReadInputText(input), DisplayName(input), lowest, highest);
        outputs.AddLines(output, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
