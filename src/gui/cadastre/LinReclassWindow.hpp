#pragma once
// "lin文件地类转换": the old land classes of a lin file (three-level scheme) replaced by those of the second national
// land survey.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class LinReclassWindow;
}

namespace zelkano::gui {

class LinReclassWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit LinReclassWindow(WindowManager& windows);
    ~LinReclassWindow() override;

private:
    void Run();

    std::unique_ptr<Ui::LinReclassWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
