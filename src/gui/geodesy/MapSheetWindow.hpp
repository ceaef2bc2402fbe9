#pragma once
// "4.3 图幅号计算": the national basic-scale map sheet that holds a point, and the corners of a
// typed sheet number, following every keystroke.
#include <memory>
#include <optional>

#include "core/geodesy/MapSheet.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class MapSheetWindow;
}

namespace zelkano::gui {

class MapSheetWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit MapSheetWindow(WindowManager& windows);
    ~MapSheetWindow() override;

private:
    void ComputeNumber();
    void ShowCorners();

    std::unique_ptr<Ui::MapSheetWindow> ui_;
    // The scale that either operation last met: a typed number with an unknown scale letter
    // keeps using it.
    std::optional<SheetScale> scale_;
};

}  // namespace zelkano::gui
