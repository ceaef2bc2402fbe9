#pragma once
// "2.2 坐标纠正": points moved into another plane coordinate system by two points known in both
// (a similarity transformation with a check of the two points' agreement), or reflected by a
// point and its mirror position. The results are written beside the chosen file under fixed names.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class RectificationWindow;
}

namespace zelkano::gui {

class RectificationWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit RectificationWindow(WindowManager& windows);
    ~RectificationWindow() override;

private:
    void TwoPoint();
    void Mirror();

    std::unique_ptr<Ui::RectificationWindow> ui_;
    QString twoPointInput_, mirrorInput_;
};

}  // namespace zelkano::gui
