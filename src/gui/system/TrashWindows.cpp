/*
 * These functions hold the trash work that both windows here and another window share. Each one
 * checks a typed path, asks the user, then calls the platform's user trash and reports through
 * Dialogs. Bad input and trash failures are thrown as InputError, with a usage or I/O kind.
 * TrashWindow wires a choose-file button, a delete button and two buttons that end the program.
 * TrashInfoWindow fills the single trash choice and shows the counts when it is built and again
 * whenever the choice changes.
 */
#include "gui/system/TrashWindows.hpp"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "core/common/InputError.hpp"
#include "core/system/TrashTexts.hpp"
#include "platform/Trash.hpp"
#include "ui_TrashInfoWindow.h"
#include "ui_TrashWindow.h"

namespace zelkano::gui {

// Clearing first means a second call still leaves one entry, not two. The entry shows the trash
// location with the platform's separators.
void FillTrashChoice(QComboBox* choice) {
    choice->clear();
    choice->addItem("用户回收站（" + QDir::toNativeSeparators(platform::UserTrash().Location()) + "）");
}

// Contents is read once, so the object count and the byte count come from the same reading.
void ShowTrashContents(QLineEdit* objects, QLineEdit* bytes) {
    const platform::TrashContents contents = platform::UserTrash().Contents();
    objects->setText(ToQ(TrashObjectsText(contents.objects)));
    bytes->setText(ToQ(TrashBytesText(contents.bytes)));
}

// All the checks come before the question, so the user is only asked about an absolute path that
// exists. An empty path or a relative one is a usage error, not an I/O error.
void MoveToTrashAsking(QWidget* parent, const QString& typed) {
    const QString path = typed.trimmed();
    if (path.isEmpty()) throw InputError("请先选择要删除的文件！", {}, 0, ErrorKind::Usage);
    if (!QDir::isAbsolutePath(path)) throw InputError("请给出文件的完整路径：" + FromQ(path), {}, 0, ErrorKind::Usage);
    // QFileInfo::exists follows a symbolic link, so a dangling link looks missing, yet the link
    // itself can still be moved into the trash; isSymLink lets it through.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        throw InputError("文件“" + FromQ(path) + "”不存在", {}, 0, ErrorKind::Io);
    if (!Dialogs().Ask(parent, "提示信息", "确实要把“" + QDir::toNativeSeparators(path) + "”移到回收站吗？")) return;
    // The trash reports failure as a non-empty text, which becomes an I/O error. The success
    // message is shown only when the text is empty.
    const QString failed = platform::UserTrash().MoveToTrash(path);
    if (!failed.isEmpty()) throw InputError(FromQ(failed), {}, 0, ErrorKind::Io);
    Dialogs().Message(parent, kProgramTitle, "删除成功！ ", MessageIcon::None);
}

// The object count in the question is read before asking. The result only says whether the user
// agreed: a partial failure shows a warning and still returns true.
bool EmptyTrashAsking(QWidget* parent) {
    const platform::TrashContents contents = platform::UserTrash().Contents();
    if (!Dialogs().Ask(parent, "提示信息",
                       QString("确实要永久删除回收站中的 %1 个对象吗？删除后不能恢复。").arg(contents.objects)))
        return false;
    const QString failed = platform::UserTrash().Empty();
    if (failed.isEmpty())
        Dialogs().Message(parent, "提示信息", "回收站已经清空", MessageIcon::Information);
    else
        Dialogs().Message(parent, "提示信息", "回收站未能全部清空：" + failed, MessageIcon::Warning);
    return true;
}

TrashWindow::TrashWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::TrashWindow>()) {
    ui_->setupUi(this);
    ui_->Text1->setText(" ");  // the design's text; a form file cannot hold a lone blank
    // A cancelled dialog returns an empty path, which leaves the typed text as it was.
    OnClicked(ui_->Command1, [this] {
        const QString chosen = ChooseOpenFile("所有文件(*.*)|*.*");
        if (!chosen.isEmpty()) ui_->Text1->setText(QDir::toNativeSeparators(chosen));
    });
    OnClicked(ui_->cmdDelete, [this] { MoveToTrashAsking(this, ui_->Text1->text()); });
    // The window's two ways out end the program, as they always have: after emptying the trash
    // (also when it could not all be emptied), and "取消".
    OnClicked(ui_->Command2, [this] {
        // The program ends only when the user confirmed. Saying no leaves the window open.
        if (EmptyTrashAsking(this)) EndProgram();
    });
    OnClicked(ui_->cmdExit, [this] { EndProgram(); });
    FinishSetup(InputFiles::None, Placement::WindowSystem);
}

TrashWindow::~TrashWindow() = default;

TrashInfoWindow::TrashInfoWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::TrashInfoWindow>()) {
    ui_->setupUi(this);
    FillTrashChoice(ui_->Drive1);
    // The connection is made after FillTrashChoice. The first addItem on the empty box moves the
    // index from -1 to 0, and that change reaches no handler.
    connect(ui_->Drive1, &QComboBox::currentIndexChanged, this,
            [this] { RunGuarded(this, [this] { ShowTrashContents(ui_->Text1, ui_->Text2); }); });
    // Because the filling above emitted no handled change, the first display has to be done here.
    ShowTrashContents(ui_->Text1, ui_->Text2);
    FinishSetup(InputFiles::None, Placement::WindowSystem);
}

TrashInfoWindow::~TrashInfoWindow() = default;

}  // namespace zelkano::gui
