#pragma once
// "7.5 文本批量处理": line extraction, character and whole-line replacement, traditional ↔
// simplified conversion by the pair table FJZH.txt, the village-name check and the sheet-field
// list of a folder of survey forms. Every operation writes a new file; no input changes.
#include <QString>

#include <functional>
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
    // One rewrite of a file's lines: (lines, the file's name for messages, lines left unread).
    using LineRewrite = std::function<ToolResult(const LineList&, const std::string&, std::size_t)>;
    void RewriteLines(const QString& input, const QString& saveFilter, const QString& label,
                      const LineRewrite& rewrite);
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
