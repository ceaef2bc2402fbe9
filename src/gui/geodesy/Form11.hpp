#pragma once
// "4.3 图幅号计算": the national basic-scale map sheet that holds a point, and the corners of a
// typed sheet number, following every keystroke.
#include <memory>
#include <optional>

#include "core/geodesy/MapSheet.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class Form11;
}

namespace zelkano::gui {

class Form11 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form11(WindowManager& windows);
    ~Form11() override;

private:
    void ComputeNumber();
    void ShowCorners();

    std::unique_ptr<Ui::Form11> ui_;
    // The scale that either operation last met: a typed number with an unknown scale letter
    // keeps using it.
    std::optional<SheetScale> scale_;
};

}  // namespace zelkano::gui
