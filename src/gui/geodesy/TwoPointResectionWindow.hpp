#pragma once
// "5.4 双点后方交会": the two-point resection (Hansen's problem), two new stations from two known
// points and the four angles observed at the stations.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QLineEdit;

namespace Ui {
class TwoPointResectionWindow;
}

namespace zelkano::gui {

class TwoPointResectionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TwoPointResectionWindow(WindowManager& windows);
    ~TwoPointResectionWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Compute();
    QLineEdit* Field(const char* array, int index) const;

    std::unique_ptr<Ui::TwoPointResectionWindow> ui_;
};

}  // namespace zelkano::gui
