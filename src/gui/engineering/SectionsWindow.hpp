#pragma once
// "2.5 断面处理": cross-section points grouped by centre stake into the standard cross-section
// file, and profile points given chainages from the centre stakes.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class SectionsWindow;
}

namespace zelkano::gui {

class SectionsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SectionsWindow(WindowManager& windows);
    ~SectionsWindow() override;

private:
    // Asks for the two inputs of a conversion in turn; keeps them only when both are chosen.
    void ChooseInputs(const QString& firstFilter, const QString& secondFilter, QString& first, QString& second);
    void ConvertCrossSections();
    void ConvertProfile();

    std::unique_ptr<Ui::SectionsWindow> ui_;
    QString sectionInput_, centreInput_, stakeInput_, profileInput_;
};

}  // namespace zelkano::gui
