#pragma once
// "5.1 角度前方交会": forward intersection with angles, one point typed in (both solutions, left and
// right of A→B) or a file of observations written as txt, dat or csv.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QLineEdit;

namespace Ui {
class ForwardIntersectionWindow;
}

namespace zelkano::gui {

class ForwardIntersectionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ForwardIntersectionWindow(WindowManager& windows);
    ~ForwardIntersectionWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ComputeOne();
    void ChooseFile();
    void ComputeFile();
    void ShowUsage();
    QLineEdit* Field(int index) const;

    std::unique_ptr<Ui::ForwardIntersectionWindow> ui_;
    QString inputFile_;
};

}  // namespace zelkano::gui
