#pragma once
// "5.4 双点后方交会": the two-point resection (Hansen's problem), two new stations from two known
// points and the four angles observed at the stations.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QLineEdit;

namespace Ui {
class Form2;
}

namespace zelkano::gui {

class Form2 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form2(WindowManager& windows);
    ~Form2() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Compute();
    QLineEdit* Field(const char* array, int index) const;

    std::unique_ptr<Ui::Form2> ui_;
};

}  // namespace zelkano::gui
