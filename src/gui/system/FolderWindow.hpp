#pragma once
// "7.1 文件夹操作": renaming or deleting a folder chosen in a folder tree, and making many folders at
// once from a text list, one folder a line, under a parent folder that the window also makes and
// deletes. Deleted folders go to the trash, where the file manager can put them back; every
// deletion asks first. Folder names follow the rules of core/system/FolderList.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QFileSystemModel;

namespace Ui {
class FolderWindow;
}

namespace zelkano::gui {

class FolderWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit FolderWindow(WindowManager& windows);
    ~FolderWindow() override;

private:
    void ShowFolder(const QString& folder);
    void DeleteFolder();
    void RenameChosenFolder();
    void CreateFromList();
    void CreateParent();
    void DeleteParent();
    QString ParentFolder() const;

    std::unique_ptr<Ui::FolderWindow> ui_;
    QFileSystemModel* folders_;
    QString list_;  // the folder list chosen with "选择文本"
};

}  // namespace zelkano::gui
