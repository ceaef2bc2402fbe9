#pragma once
// "附合导线计算(数据格式转换 For PA2004)": known points and the raw observations of a Topcon total
// station appended to a PA2004 data file with the adjustment parameters chosen here; a reference
// panel shows the main technical requirements of the traverse grades.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class TraverseWindow;
}

namespace zelkano::gui {

class TraverseWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TraverseWindow(WindowManager& windows);
    ~TraverseWindow() override;

private:
    void ChooseInputs();
    void Convert();

    std::unique_ptr<Ui::TraverseWindow> ui_;
    QString knownInput_, observationInput_;
};

}  // namespace zelkano::gui
