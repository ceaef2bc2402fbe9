#pragma once
// "2.4 平曲线计算": coordinates of a point of a circular curve with transition curves, and a batch
// of stakes from ZH to HZ written as a txt, dat or csv file.
#include <memory>
#include <optional>

#include "core/engineering/HorizontalCurve.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class HorizontalCurveWindow;
}

namespace zelkano::gui {

class HorizontalCurveWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit HorizontalCurveWindow(WindowManager& windows);
    ~HorizontalCurveWindow() override;

private:
    void ComputePoint();
    void ComputeStakes();
    // The typed curve, or nullopt (with a message) when no turn is chosen.
    std::optional<CurveParameters> Curve();

    std::unique_ptr<Ui::HorizontalCurveWindow> ui_;
};

}  // namespace zelkano::gui
