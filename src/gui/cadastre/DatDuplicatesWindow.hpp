#pragma once
// "3.4 查DAT文件重复点": in a DAT point file, the pairs of points within a radius or within
// coordinate increments; a clean-up that drops the later point of every close pair; and the points
// whose height lies in an interval. The search method is chosen by clicking into the tolerance
// boxes or by the two option buttons.
#include <memory>

#include "core/cadastre/DuplicatePoints.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class DatDuplicatesWindow;
}

namespace zelkano::gui {

class DatDuplicatesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit DatDuplicatesWindow(WindowManager& windows);
    ~DatDuplicatesWindow() override;

    DuplicateMethod Method() const { return method_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SelectRadius();
    void SelectIncrements();
    void ShowEquivalentRadius();
    void Search();
    void CleanUp();
    void Extract();

    std::unique_ptr<Ui::DatDuplicatesWindow> ui_;
    DuplicateMethod method_ = DuplicateMethod::None;
    QString searchInput_, cleanInput_, extractInput_;
};

}  // namespace zelkano::gui
