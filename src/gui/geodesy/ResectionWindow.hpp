#pragma once
// "5.2 后方交会": resection of a station from three known points and the two angles observed there.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QLineEdit;

namespace Ui {
class ResectionWindow;
}

namespace zelkano::gui {

class ResectionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ResectionWindow(WindowManager& windows);
    ~ResectionWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Compute();
    QLineEdit* Field(int index) const;

    std::unique_ptr<Ui::ResectionWindow> ui_;
};

}  // namespace zelkano::gui
