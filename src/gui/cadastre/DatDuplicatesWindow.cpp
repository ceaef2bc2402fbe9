#include "gui/cadastre/DatDuplicatesWindow.hpp"

#include <QEvent>

#include <cmath>

#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_DatDuplicatesWindow.h"

namespace zelkano::gui {
namespace {

const char* const kDatFilter = "CASS坐标文件(*.dat)|*.dat|所有文件(*.*)|*.*";

std::string ReadDecoded(const QString& path) { return DecodeText(ReadFileBytes(FromQ(path))); }

}  // namespace

DatDuplicatesWindow::DatDuplicatesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::DatDuplicatesWindow>()) {
    ui_->setupUi(this);
    setObjectName("查重复点");
    for (QLineEdit* box : {ui_->Text1, ui_->Text2, ui_->Text3}) box->installEventFilter(this);
    connect(ui_->Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SelectRadius();
    });
    connect(ui_->Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SelectIncrements();
    });
    connect(ui_->Text1, &QLineEdit::textChanged, this, &DatDuplicatesWindow::ShowEquivalentRadius);
    connect(ui_->Text2, &QLineEdit::textChanged, this, &DatDuplicatesWindow::ShowEquivalentRadius);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { searchInput_ = ChooseOpenFile(kDatFilter); });
    connect(ui_->Command2, &QPushButton::clicked, this, &DatDuplicatesWindow::Search);
    connect(ui_->Command6, &QPushButton::clicked, this, [this] { cleanInput_ = ChooseOpenFile(kDatFilter); });
    connect(ui_->Command7, &QPushButton::clicked, this, &DatDuplicatesWindow::CleanUp);
    connect(ui_->Command8, &QPushButton::clicked, this, [this] { extractInput_ = ChooseOpenFile(kDatFilter); });
    connect(ui_->Command9, &QPushButton::clicked, this, &DatDuplicatesWindow::Extract);
    FinishSetup();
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

void DatDuplicatesWindow::ShowEquivalentRadius() {
    const double x = LeadingNumber(FromQ(ui_->Text1->text())), y = LeadingNumber(FromQ(ui_->Text2->text()));
    ui_->Label6->setText(ToQ(FixedText(std::sqrt(x * x + y * y), "0.0000")));
}

void DatDuplicatesWindow::Search() {
    const auto output =
        OutputPath(ChooseSaveFile("重复点坐标文件(*.txt)|*.txt", "重复点查找结果"), "重复点查找结果", OutputFolder());
    DatDuplicateOptions options;
    options.method = method_;
    options.toleranceX = LeadingNumber(FromQ(ui_->Text1->text()));
    options.toleranceY = LeadingNumber(FromQ(ui_->Text2->text()));
    options.radius = LeadingNumber(FromQ(ui_->Text3->text()));
    Guarded([&] {
        DuplicateResult result;
        RunLong("正在查找重复点…", [&] {
            result = DatDuplicates(LineList(ReadDecoded(searchInput_)), FromQ(searchInput_), options);
            WriteTextLines(output, result.lines, TextEncoding::Cp936);
        });
        ShowResult(ToQ(result.message), result.warnings);
    });
}

void DatDuplicatesWindow::CleanUp() {
    const auto output =
        OutputPath(ChooseSaveFile("CASS数据文件(*.DAT)|*.DAT", "剔除重复点结果"), "剔除重复点结果", OutputFolder());
    const double millimetres = LeadingNumber(FromQ(ui_->Text4->text()));
    Guarded([&] {
        DuplicateResult result;
        RunLong("正在清理重复点…", [&] {
            result = DatDedupe(ReadDecoded(cleanInput_), FromQ(cleanInput_), millimetres);
            WriteTextLines(output, result.lines, TextEncoding::Cp936);
        });
        ShowResult(ToQ(result.message), result.warnings);
    });
}

void DatDuplicatesWindow::Extract() {
    const auto output =
        OutputPath(ChooseSaveFile("CASS数据文件(*.DAT)|*.DAT", "高程区间提取结果"), "高程区间提取结果", OutputFolder());
    const double lowest = LeadingNumber(FromQ(ui_->Text7->text())), highest = LeadingNumber(FromQ(ui_->Text8->text()));
    Guarded([&] {
        DuplicateResult result;
        RunLong("正在提取…", [&] {
            result = DatElevationRange(ReadDecoded(extractInput_), FromQ(extractInput_), lowest, highest);
            WriteTextLines(output, result.lines, TextEncoding::Cp936);
        });
        ShowResult(ToQ(result.message), result.warnings);
    });
}

}  // namespace zelkano::gui
