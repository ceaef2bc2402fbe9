#pragma once
// "3.10 宗地检查": checks a drawing of parcel boundaries for duplicate boundary points, points
// missing on common edges and crossing edges, and writes the three logs into the output folder.
// The three checks always run: their check boxes are shown ticked and cannot be changed.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class ParcelCheckWindow;
}

namespace zelkano::gui {

class ParcelCheckWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ParcelCheckWindow(WindowManager& windows);
    ~ParcelCheckWindow() override;

private:
    void ChooseFile();
    void RunCheck();
    void ClearLogs();

    std::unique_ptr<Ui::ParcelCheckWindow> ui_;
    QString dxfFile_;  // the file chosen with "选择文件"
};

}  // namespace zelkano::gui
