#pragma once
// "6.4 文件改名": renames the selected files of a folder by one of five operations (case, a custom
// text with a running number, a removed part, a new extension, traditional ↔ simplified). The
// whole batch is shown and checked before anything is renamed, is renamed all or nothing, and is
// recorded so that `zelkano rename --undo` can rename it back.
#include <QString>

#include <memory>
#include <optional>

#include "core/common/CharTable.hpp"
#include "core/system/BatchRename.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class RenameWindow;
}

namespace zelkano::gui {

class RenameWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit RenameWindow(WindowManager& windows);
    ~RenameWindow() override;

    // The folder whose files are listed.
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder);

private:
    void FillDrives();
    void FillFolders();
    void FillFiles();
    void ChoosePattern(int index);
    void GoToTypedPath();
    void SelectAll(bool selected);
    void InvertSelection();

    CaseOptions ChosenCase() const;
    TextPosition ChosenPosition() const;
    void ShowCasePreview();
    void ShowNumberPreview();

    // Renames the selected files by the operation, after the preview and the check.
    void RenameSelected(const RenameOperation& operation);
    void RenameByCase();
    void RenameByNumber();
    void RemovePart();
    void ChangeExtension();
    void ConvertNames(bool toSimplified);

    std::unique_ptr<Ui::RenameWindow> ui_;
    QString folder_;
    QString pattern_ = "*.*";
    std::optional<CharTable> table_;  // F2J.txt, loaded when the window opens
};

}  // namespace zelkano::gui
