#pragma once
// "7.5 文本批量处理": line extraction, character and whole-line replacement, traditional ↔
// simplified conversion by the pair table FJZH.txt, the village-name check and the sheet-field
// list of a folder of survey forms. Every operation writes a new file; no input changes.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class TextBatchWindow;
}

namespace zelkano {
struct LineSelection;
}

namespace zelkano::gui {

class TextBatchWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TextBatchWindow(WindowManager& windows);
    ~TextBatchWindow() override;

private:
    void ChooseInput(const QString& filter);
    // The shared input, or a message asking for it (empty then).
    QString SharedInput();
    void Extract(const LineSelection& selection, const QString& input);
    void ExtractInterval();
    void ExtractRange();
    void ReplaceCharacter();
    void ReplaceLines();
    void Convert(bool toSimplified);
    void ChooseNameFiles();
    void CheckNames();
    void ChooseFolder();
    void ExtractSheetFields();

    std::unique_ptr<Ui::TextBatchWindow> ui_;
    QString input_;             // "选择原始数据文件" and "源文件.."
    QString names_, standard_;  // the village-name check
};

}  // namespace zelkano::gui
