#pragma once
// "4.4 带号计算": for the longitudes of an area's lower-left and lower-right corners, the 3° or 6°
// Gauss–Krüger zone of each corner, its central meridian and the corner's side of it, so that the
// surveyor sees at a glance whether the area straddles a zone boundary.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class ZoneWindow;
}

namespace zelkano::gui {

class ZoneWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ZoneWindow(WindowManager& windows);
    ~ZoneWindow() override;

private:
    void ComputeAndAnalyse();

    std::unique_ptr<Ui::ZoneWindow> ui_;
};

}  // namespace zelkano::gui
