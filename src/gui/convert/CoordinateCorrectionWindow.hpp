#pragma once
// "1.7 坐标修正": adds constants to the coordinates of a CASS point file (local coordinates into the
// national grid) and keeps, strips, merges or empties the codes. The window stays open for the
// next file.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class CoordinateCorrectionWindow;
}

namespace zelkano::gui {

class CoordinateCorrectionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CoordinateCorrectionWindow(WindowManager& windows);
    ~CoordinateCorrectionWindow() override;

private:
    void ChooseInput();
    void ZeroConstants();
    void Correct();

    std::unique_ptr<Ui::CoordinateCorrectionWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
