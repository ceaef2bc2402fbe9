#pragma once
// "2.1 测站计算": the forward and inverse computations of one total-station set-up and the
// circle complement of a horizontal angle, from typed values.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class StationWindow;
}

namespace zelkano::gui {

class StationWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit StationWindow(WindowManager& windows);
    ~StationWindow() override;

private:
    void Forward();
    void Inverse();
    void AngleTyped();
    void ComplementTyped();
    // A height box that may stay empty (no heights wanted): empty reads 0, anything else must be
    // a number.
    double HeightIn(const QLineEdit* box, const QString& caption) const;

    std::unique_ptr<Ui::StationWindow> ui_;
};

}  // namespace zelkano::gui
