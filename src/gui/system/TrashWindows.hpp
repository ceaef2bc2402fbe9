#pragma once
// The user's trash: "7.2.1 清空回收站" moves a chosen file into it or empties it, "7.2.2 查询回收站信息"
// shows how many objects it holds and how many bytes they take. Both work on the trash of the
// platform (the freedesktop home trash); a file in the trash can be put back from the file
// manager until the trash is emptied, and emptying asks first.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QComboBox;
class QLineEdit;

namespace Ui {
class TrashWindow;
class TrashInfoWindow;
}  // namespace Ui

namespace zelkano::gui {

// What the trash windows and "6.1 系统应用" share.
// Fills the trash choice (the user's trash is the only one on Linux: each drive of its own has none).
void FillTrashChoice(QComboBox* choice);
// Shows the objects and bytes of the trash in two boxes.
void ShowTrashContents(QLineEdit* objects, QLineEdit* bytes);
// Asks, then moves the file or folder `path` into the trash; "删除成功！ " when it went.
void MoveToTrashAsking(QWidget* parent, const QString& path);
// Asks, then empties the trash; "回收站已经清空" when emptied. False when the user said no.
bool EmptyTrashAsking(QWidget* parent);

class TrashWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TrashWindow(WindowManager& windows);
    ~TrashWindow() override;

private:
    std::unique_ptr<Ui::TrashWindow> ui_;
};

class TrashInfoWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TrashInfoWindow(WindowManager& windows);
    ~TrashInfoWindow() override;

private:
    std::unique_ptr<Ui::TrashInfoWindow> ui_;
};

}  // namespace zelkano::gui
