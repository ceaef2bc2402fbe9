#pragma once
// "5.2 后方交会": resection of a station from three known points and the two angles observed there.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QLineEdit;

namespace Ui {
class Form3;
}

namespace zelkano::gui {

class Form3 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form3(WindowManager& windows);
    ~Form3() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Compute();
    QLineEdit* Field(int index) const;

    std::unique_ptr<Ui::Form3> ui_;
};

}  // namespace zelkano::gui
