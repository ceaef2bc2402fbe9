#pragma once
// "3.3 查lab文件重复点": pairs of boundary points of a lab file whose X and Y differences both lie
// within the typed tolerances, listed by point number.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class LabDuplicatesWindow;
}

namespace zelkano::gui {

class LabDuplicatesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit LabDuplicatesWindow(WindowManager& windows);
    ~LabDuplicatesWindow() override;

private:
    void Search();

    std::unique_ptr<Ui::LabDuplicatesWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
