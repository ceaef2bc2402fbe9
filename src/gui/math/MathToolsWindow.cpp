#include "gui/math/MathToolsWindow.hpp"

#include <QAction>
#include <QMenuBar>

#include "core/math/Calculator.hpp"
#include "core/math/Conversions.hpp"
#include "gui/math/TypedInputs.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_MathToolsWindow.h"

namespace zelkano::gui {
namespace {

constexpr int kMenuHeight = 26;

// The input boxes of the unit rows, in the order of UnitRows(); their results are Text1(12 + 2i)
// and Text1(13 + 2i).
const char* const kUnitInputs[] = {"Text8",  "Text9",  "Text10", "Text11", "Text12",
                                   "Text13", "Text14", "Text15", "Text16", "Text17"};

// The rows of the number-base frame: the input box, its notation, and the result boxes of the
// binary, octal, decimal and hexadecimal columns (0 where the row's own notation stands).
struct BaseRow {
    const char* input;
    NumberBase base;
    int binary, octal, decimal, hexadecimal;
};
const BaseRow kBaseRows[] = {{"Text19", NumberBase::Decimal, 32, 33, 0, 34},
                             {"Text20", NumberBase::Binary, 0, 36, 35, 37},
                             {"Text21", NumberBase::Octal, 38, 0, 39, 40},
                             {"Text22", NumberBase::Hexadecimal, 41, 43, 42, 0}};

}  // namespace

MathToolsWindow::MathToolsWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::MathToolsWindow>()) {
    ui_->setupUi(this);
    BuildMenu();

    for (QLineEdit* operand : {ui_->Text2, ui_->Text3}) OnTextChanged(operand, [this] { Calculate(); });
    for (QAbstractButton* operation : {ui_->Option5, ui_->Option6, ui_->Option7, ui_->Option8})
        OnToggled(operation, [this](bool checked) {
            if (checked) Calculate();
        });
    // A new number of decimals rewrites the calculator's result, or, when the result was typed,
    // the functions of it.
    for (QAbstractButton* decimals : {ui_->Option1, ui_->Option2, ui_->Option3, ui_->Option4})
        OnToggled(decimals, [this](bool checked) {
            if (!checked) return;
            if (TypedInputs({ui_->Text2, ui_->Text3}))
                Calculate();
            else
                ResultChanged();
        });
    OnTextChanged(ui_->Text18, [this] { ResultChanged(); });
    OnTextChanged(ui_->Text4, [this] { DmsChanged(); });
    OnTextChanged(ui_->Text5, [this] { RadiansChanged(); });
    OnTextChanged(ui_->Text6, [this] { FactorialChanged(); });
    OnTextChanged(ui_->Text7, [this] { TrigChanged(); });
    for (QAbstractButton* function : {ui_->Option9, ui_->Option10, ui_->Option11, ui_->Option12, ui_->Option13})
        OnToggled(function, [this](bool checked) {
            if (checked) TrigChanged();
        });
    for (QLineEdit* power : {ui_->Text23, ui_->Text24}) OnTextChanged(power, [this] { PowerChanged(); });
    for (int row = 0; row < static_cast<int>(std::size(kUnitInputs)); ++row)
        OnTextChanged(findChild<QLineEdit*>(kUnitInputs[row]), [this, row] { UnitChanged(row); });
    for (int row = 0; row < static_cast<int>(std::size(kBaseRows)); ++row)
        OnTextChanged(findChild<QLineEdit*>(kBaseRows[row].input), [this, row] { BaseChanged(row); });
    for (QLineEdit* input : {ui_->Text1_45, ui_->Text1_46, ui_->Text1_47})
        OnTextChanged(input, [this] { InterestChanged(); });
    for (QLineEdit* input : {ui_->Text1_48, ui_->Text1_49, ui_->Text1_50})
        OnTextChanged(input, [this] { GrowthChanged(); });
    for (QLineEdit* input : {ui_->Text1_51, ui_->Text1_52, ui_->Text1_53, ui_->Text1_54, ui_->Text1_55})
        OnTextChanged(input, [this] { LoanChanged(); });
    OnClicked(ui_->Command1, [this] { ClearAll(); });

    PowerChanged();  // the hint
    FinishSetup();
}

MathToolsWindow::~MathToolsWindow() = default;

// Five items side by side on the menu bar, none with a submenu; "数学1版" opens the window of
// series and combinatorics, the others are names of editions and do nothing.
void MathToolsWindow::BuildMenu() {
    auto* bar = new QMenuBar(this);
    bar->setObjectName("menuBar");
    bar->setNativeMenuBar(false);
    const std::pair<const char*, const char*> items[] = {
        {"jsq", "记住该记住的，忘记该忘记的，改变能改变的，接受不能改变的。"},
        {"biaozhun", "标准版"},
        {"shuxue1", "数学1版"},
        {"shuxue2", "数学2版"},
        {"jinrong", "金融版"}};
    for (const auto& [name, caption] : items) {
        QAction* action = bar->addAction(QString::fromUtf8(caption));
        action->setObjectName(name);
        if (QString(name) == "shuxue1")
            connect(action, &QAction::triggered, this,
                    [this] { RunGuarded(this, [this] { Windows().Open("Form9"); }); });
    }
    // The form leaves room for the bar above its frames.
    bar->setGeometry(0, 0, width(), kMenuHeight);
}

int MathToolsWindow::Decimals() const {
    if (ui_->Option1->isChecked()) return 2;
    if (ui_->Option3->isChecked()) return 15;
    if (ui_->Option4->isChecked()) return 4;
    return 3;
}

void MathToolsWindow::Calculate() {
    const auto operands = TypedInputs({ui_->Text2, ui_->Text3});
    if (!operands) {
        ui_->Text18->clear();
        return;
    }
    const Operation operation = ui_->Option6->isChecked()   ? Operation::Subtract
                                : ui_->Option7->isChecked() ? Operation::Multiply
                                : ui_->Option8->isChecked() ? Operation::Divide
                                                            : Operation::Add;
    ui_->Text18->setText(
        ToQ(NumberField(zelkano::Calculate((*operands)[0], (*operands)[1], operation), ResultPattern(Decimals()))));
}

// The functions follow the result as its box shows it, whether the calculator wrote it or the
// user typed it.
void MathToolsWindow::ResultChanged() {
    QLineEdit* const fields[] = {ui_->Text1_1, ui_->Text1_2, ui_->Text1_3, ui_->Text1_4, ui_->Text1_5, ui_->Text1_6};
    const auto result = TypedInputs({ui_->Text18});
    if (!result) {
        for (QLineEdit* field : fields) field->clear();
        return;
    }
    const ResultFunctionTexts t = ResultFunctions((*result)[0], Decimals());
    const std::string* texts[] = {&t.square, &t.root, &t.reciprocal, &t.cube, &t.ln, &t.lg};
    for (std::size_t i = 0; i < std::size(fields); ++i) fields[i]->setText(ToQ(*texts[i]));
}

// Both angle rows write the decimal degrees of the angle converted last.
void MathToolsWindow::DmsChanged() {
    const auto dms = TypedInputs({ui_->Text4});
    const AngleTexts t = dms ? DmsToRadianFields((*dms)[0]) : AngleTexts{};
    ui_->Text1_7->setText(ToQ(t.converted));
    ui_->Text1_9->setText(ToQ(t.degrees));
}

void MathToolsWindow::RadiansChanged() {
    const auto radians = TypedInputs({ui_->Text5});
    const AngleTexts t = radians ? RadianToDmsFields((*radians)[0]) : AngleTexts{};
    ui_->Text1_8->setText(ToQ(t.converted));
    ui_->Text1_9->setText(ToQ(t.degrees));
}

void MathToolsWindow::FactorialChanged() {
    const auto n = TypedInputs({ui_->Text6});
    ui_->Text1_10->setText(n ? ToQ(FactorialField((*n)[0])) : QString());
}

void MathToolsWindow::TrigChanged() {
    const auto angle = TypedInputs({ui_->Text7});
    const TrigFunction function = ui_->Option10->isChecked()   ? TrigFunction::Cos
                                  : ui_->Option11->isChecked() ? TrigFunction::Tan
                                  : ui_->Option12->isChecked() ? TrigFunction::Cot
                                  : ui_->Option13->isChecked() ? TrigFunction::Arctan
                                                               : TrigFunction::Sin;
    ui_->Text1_11->setText(angle ? ToQ(TrigField(function, (*angle)[0])) : QString());
}

void MathToolsWindow::PowerChanged() {
    const bool nothingTyped = ui_->Text23->text().trimmed().isEmpty() && ui_->Text24->text().trimmed().isEmpty();
    if (nothingTyped) {
        ui_->Text1_44->setText(ToQ(std::string(kPowerHintText)));
        ui_->Text1_44->setCursorPosition(0);  // the hint is longer than its box: show its start
        return;
    }
    const auto values = TypedInputs({ui_->Text23, ui_->Text24});
    ui_->Text1_44->setText(values ? ToQ(PowerField((*values)[0], (*values)[1])) : QString());
}

void MathToolsWindow::UnitChanged(int row) {
    const auto value = TypedInputs({findChild<QLineEdit*>(kUnitInputs[row])});
    const UnitTexts t = value ? ConvertUnit(UnitRows()[static_cast<std::size_t>(row)], (*value)[0]) : UnitTexts{};
    findChild<QLineEdit*>(QString("Text1_%1").arg(12 + 2 * row))->setText(ToQ(t.first));
    findChild<QLineEdit*>(QString("Text1_%1").arg(13 + 2 * row))->setText(ToQ(t.second));
}

void MathToolsWindow::BaseChanged(int row) {
    const BaseRow& r = kBaseRows[row];
    const QString typed = findChild<QLineEdit*>(r.input)->text();
    BaseTexts t;
    if (r.base == NumberBase::Decimal) {
        if (const auto d = TypedInputs({findChild<QLineEdit*>(r.input)})) t = ConvertFromDecimal((*d)[0]);
    } else if (!typed.trimmed().isEmpty()) {
        t = ConvertFromDigits(r.base, FromQ(typed));
    }
    const std::pair<int, const std::string*> fields[] = {
        {r.binary, &t.binary}, {r.octal, &t.octal}, {r.decimal, &t.decimal}, {r.hexadecimal, &t.hexadecimal}};
    for (const auto& [index, text] : fields)
        if (index != 0) findChild<QLineEdit*>(QString("Text1_%1").arg(index))->setText(ToQ(*text));
}

void MathToolsWindow::InterestChanged() {
    const auto v = TypedInputs({ui_->Text1_45, ui_->Text1_46, ui_->Text1_47});
    ui_->Text25->setText(v ? ToQ(InterestField((*v)[0], (*v)[1], (*v)[2])) : QString());
}

void MathToolsWindow::GrowthChanged() {
    const auto v = TypedInputs({ui_->Text1_48, ui_->Text1_49, ui_->Text1_50});
    ui_->Text26->setText(v ? ToQ(GrowthField((*v)[0], (*v)[1], (*v)[2])) : QString());
}

void MathToolsWindow::LoanChanged() {
    const auto v = TypedInputs({ui_->Text1_51, ui_->Text1_52, ui_->Text1_53, ui_->Text1_54, ui_->Text1_55});
    const LoanTexts t = v ? HomeLoan((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4]) : LoanTexts{};
    ui_->Text27->setText(ToQ(t.totalPrice));
    ui_->Text1_56->setText(ToQ(t.loan));
    ui_->Text1_57->setText(ToQ(t.interest));
    ui_->Text1_58->setText(ToQ(t.repaid));
    ui_->Text1_59->setText(ToQ(t.monthly));
}

// "清文本": every input and result box; the power field shows its hint again.
void MathToolsWindow::ClearAll() {
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (box != ui_->Text1_44) box->clear();
    PowerChanged();
}

}  // namespace zelkano::gui
