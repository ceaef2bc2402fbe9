#pragma once
// "5.3 测边交会": distance intersection, one point typed in or a file turned into a point
// coordinate file.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class DistanceIntersectionWindow;
}

namespace zelkano::gui {

class DistanceIntersectionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit DistanceIntersectionWindow(WindowManager& windows);
    ~DistanceIntersectionWindow() override;

private:
    void ComputeOne();
    void ChooseFile();
    void ComputeFile();

    std::unique_ptr<Ui::DistanceIntersectionWindow> ui_;
    QString inputFile_;
};

}  // namespace zelkano::gui
