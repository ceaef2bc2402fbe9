#pragma once
// "3.10 宗地检查": checks a drawing of parcel boundaries for duplicate boundary points, points
// missing on common edges and crossing edges, and writes the three logs into the output folder.
// The three checks always run: their check boxes are shown ticked and cannot be changed.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class Form25;
}

namespace zelkano::gui {

class Form25 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form25(WindowManager& windows);
    ~Form25() override;

private:
    void ChooseFile();
    void RunCheck();
    void ClearLogs();

    std::unique_ptr<Ui::Form25> ui_;
    QString dxfFile_;  // the file chosen with "选择文件" (the original's CommonDialog1)
};

}  // namespace zelkano::gui
