#pragma once
// "2.9 宅基地": tables for the survey of rural homesteads from CASS parcel drawings: the homestead
// table (owner labels paired with area labels, "生成CSV"), the survey form data (parcel
// attributes and areas appended to a text table) and the replacement of a text style name in every
// drawing of a folder. Each run closes the main window; this window stays. A normal window that
// the user may resize.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class HomesteadWindow;
}

namespace zelkano::gui {

class HomesteadWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit HomesteadWindow(WindowManager& windows);
    ~HomesteadWindow() override;

private:
    void MakeHomesteadTable();
    void MakeSurveyFormData();
    void ReplaceTextStyle();

    std::unique_ptr<Ui::HomesteadWindow> ui_;
    QString homesteadFile_;  // chosen with "选择DXF文件"
    QString surveyFile_;     // chosen with "选择DXF"
};

}  // namespace zelkano::gui
