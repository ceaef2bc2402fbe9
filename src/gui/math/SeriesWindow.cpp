#include "gui/math/SeriesWindow.hpp"

#include "core/math/Series.hpp"
#include "gui/math/TypedInputs.hpp"
#include "ui_SeriesWindow.h"

namespace zelkano::gui {

SeriesWindow::SeriesWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::SeriesWindow>()) {
    ui_->setupUi(this);
    for (QAbstractButton* option : {ui_->Option1, ui_->Option2})
        OnToggled(option, [this](bool checked) {
            if (checked) Sequence();
        });
    for (QAbstractButton* option : {ui_->Option3, ui_->Option4})
        OnToggled(option, [this](bool checked) {
            if (checked) Combinatorics();
        });
    for (QLineEdit* input : {ui_->Text1_0, ui_->Text1_1, ui_->Text1_2}) OnTextChanged(input, [this] { Sequence(); });
    for (QLineEdit* input : {ui_->Text1_3, ui_->Text1_4}) OnTextChanged(input, [this] { Combinatorics(); });
    ui_->Text2->setText(ToQ(std::string(kSeriesHintText)));
    ui_->Text3->setText(ToQ(std::string(kSeriesHintText)));
    FinishSetup();
}

SeriesWindow::~SeriesWindow() = default;

// Nothing is computed before "累加" or "连乘" is chosen; the empty boxes then read as 0.
void SeriesWindow::Sequence() {
    if (!ui_->Option1->isChecked() && !ui_->Option2->isChecked()) return;
    const bool nothingTyped = ui_->Text1_0->text().trimmed().isEmpty() && ui_->Text1_1->text().trimmed().isEmpty() &&
                              ui_->Text1_2->text().trimmed().isEmpty();
    const auto v = nothingTyped ? std::optional(std::vector<double>{0, 0, 0})
                                : TypedInputs({ui_->Text1_0, ui_->Text1_1, ui_->Text1_2});
    const SeriesKind kind = ui_->Option1->isChecked() ? SeriesKind::Sum : SeriesKind::Product;
    ui_->Text2->setText(v ? ToQ(SeriesField(kind, (*v)[0], (*v)[1], (*v)[2])) : QString());
}

void SeriesWindow::Combinatorics() {
    if (!ui_->Option3->isChecked() && !ui_->Option4->isChecked()) return;
    const bool nothingTyped = ui_->Text1_3->text().trimmed().isEmpty() && ui_->Text1_4->text().trimmed().isEmpty();
    const auto v = nothingTyped ? std::optional(std::vector<double>{0, 0}) : TypedInputs({ui_->Text1_3, ui_->Text1_4});
    const auto field = ui_->Option3->isChecked() ? CombinationsField : PermutationsField;
    ui_->Text3->setText(v ? ToQ(field((*v)[0], (*v)[1])) : QString());
}

}  // namespace zelkano::gui
