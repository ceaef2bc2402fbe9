#pragma once
// "2.6 承包地": registration of contracted farmland. The plot numbers of a drawing checked for
// duplicates and wrong lengths, or given or stripped of a prefix ("分析处理", which closes this
// window and the main window); the household table turned into one row per person ("共有人行转列",
// closes the main window only); the co-owner lines joined onto their head's line ("共有人并行",
// closes both); the multi-line information table merged by number ("信息表多行合并", closes the
// main window only). The frame "承包地信息提取" has no table defined and stays disabled.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class ContractedLandWindow;
}

namespace zelkano::gui {

class ContractedLandWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ContractedLandWindow(WindowManager& windows);
    ~ContractedLandWindow() override;

private:
    void ShowModeFields();
    void ProcessPlotNumbers();
    void RunTableJob(const QString& input, const QString& saveFilter, const QString& label, bool closeWindow,
                     ToolResult (*job)(const LineList&, const std::string&));

    std::unique_ptr<Ui::ContractedLandWindow> ui_;
    QString drawingFile_;    // "选择DXF"
    QString householdFile_;  // "共有人行转列"
    QString joinFile_;       // "共有人并行"
    QString infoFile_;       // "信息表多行合并"
};

}  // namespace zelkano::gui
