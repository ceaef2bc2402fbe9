#pragma once
// "7.7 数学工具": the surveyor's desk calculator. Every field computes as soon as its input
// changes: the calculator and the functions of its result, angle conversions, factorial,
// trigonometric functions, powers, unit and number-base conversions and the money calculations.
// Its menu opens the window of series and combinatorics.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QLineEdit;

namespace Ui {
class MathToolsWindow;
}

namespace zelkano::gui {

class MathToolsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit MathToolsWindow(WindowManager& windows);
    ~MathToolsWindow() override;

private:
    void BuildMenu();
    int Decimals() const;
    void Calculate();
    void ResultChanged();
    void DmsChanged();
    void RadiansChanged();
    void FactorialChanged();
    void TrigChanged();
    void PowerChanged();
    void UnitChanged(int row);
    void BaseChanged(int row);
    void InterestChanged();
    void GrowthChanged();
    void LoanChanged();
    void ClearAll();

    std::unique_ptr<Ui::MathToolsWindow> ui_;
};

}  // namespace zelkano::gui
