#pragma once
// "8.1 测试页": trial jobs that belong to no other window: a CASS boundary point table to a point
// file, cross-section records to the section format, a contracted-land table cut to three fields,
// a workbook opened in the spreadsheet program, a document line, and the usage text.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class TestPageWindow;
}

namespace zelkano::gui {

class TestPageWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TestPageWindow(WindowManager& windows);
    ~TestPageWindow() override;

private:
    void ExtractBoundaryPoints();
    void ConvertSections();
    void ConvertContracts();
    void WriteDocument();
    void OpenUsageText();
    void CreateWorkbook();

    std::unique_ptr<Ui::TestPageWindow> ui_;
    // "选择界址点成果表" and "选择断面数据" share one open dialog: "提取坐标" and "转换" both take
    // the file chosen last with either.
    QString chosenFile_;
    QString contractFile_;  // chosen with "打开承包地"
};

}  // namespace zelkano::gui
