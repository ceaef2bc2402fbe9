#pragma once
// "4.1 单点坐标正反算": the two elementary problems of plane surveying, from a point, a distance
// and a bearing to the new point, and from two points to their distance and bearing.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class SinglePointWindow;
}

namespace zelkano::gui {

class SinglePointWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SinglePointWindow(WindowManager& windows);
    ~SinglePointWindow() override;

private:
    void Forward();
    void Inverse();
    void ClearAll();

    std::unique_ptr<Ui::SinglePointWindow> ui_;
};

}  // namespace zelkano::gui
