/*
 * Manages folders from a tree of the file system: picking a place in Drive1 roots the tree there,
 * and picking a folder in the tree puts its path in Text1 and its files in File1. The chosen
 * folder can be moved to the trash or renamed. The parent folder typed in Text3 can be created or
 * moved to the trash, or can receive folders made from a text list chosen earlier. Each path
 * passes FullFolderPath first. Each delete goes to the platform trash, and both refuse the root
 * and the home folder.
 */
#include "gui/system/FolderWindow.hpp"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QStorageInfo>

#include "core/common/InputError.hpp"
#include "core/system/FolderList.hpp"
#include "platform/Trash.hpp"
#include "ui_FolderWindow.h"

namespace zelkano::gui {
namespace {

constexpr const char* kTitle = "提示信息";

std::filesystem::path Native(const QString& path) { return std::filesystem::path(FromQ(path)); }

// A folder typed or chosen in the window: a full path, blanks around it ignored. A relative path
// would name a folder wherever the program happens to run, so it is refused.
QString FullFolderPath(const QString& typed, const char* what) {
    const QString path = typed.trimmed();
    if (path.isEmpty()) throw InputError(std::string("请先") + what, {}, 0, ErrorKind::Usage);
    if (!QDir::isAbsolutePath(path))
        throw InputError("请输入完整的文件夹路径（以“/”开头）：" + FromQ(path), {}, 0, ErrorKind::Usage);
    // cleanPath drops trailing separators and ".." steps, so "/data/a/../b/" becomes "/data/b".
    return QDir::cleanPath(path);
}

// The places a folder tree can start from: the home folder and every mounted volume that the
// user can read (the drives of a Linux desktop).
QStringList Places() {
    // Home comes first, and duplicate roots are skipped by the contains check.
    QStringList places{QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !places.contains(volume.rootPath()) &&
            QFileInfo(volume.rootPath()).isReadable())
            places << volume.rootPath();
    return places;
}

}  // namespace

FolderWindow::FolderWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::FolderWindow>()), folders_(new QFileSystemModel(this)) {
    ui_->setupUi(this);
    // Only folders appear in the tree, without "." and ".."; files go to File1 instead.
    folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    folders_->setRootPath(QDir::rootPath());
    ui_->Dir1->setModel(folders_);
    // Only the name column stays visible.
    for (int column = 1; column < folders_->columnCount(); ++column) ui_->Dir1->hideColumn(column);
    ui_->Dir1->setHeaderHidden(true);
    ui_->Drive1->addItems(Places());
    connect(ui_->Drive1, &QComboBox::currentTextChanged, this, [this](const QString& place) {
        RunGuarded(this, [&] {
            ui_->Dir1->setRootIndex(folders_->index(place));
            ShowFolder(place);
        });
    });
    // Connected after setModel, because setting a model gives the view a new selection model.
    connect(ui_->Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { RunGuarded(this, [&] { ShowFolder(folders_->filePath(current)); }); });
    // The places were added before the connection above, so no handler ran for the first one. Its
    // root is set here by hand and ShowFolder is not called, leaving Text1 blank.
    ui_->Dir1->setRootIndex(folders_->index(ui_->Drive1->currentText()));
    // The design's texts; a form file cannot hold a lone blank.
    ui_->Text1->setText(" ");
    ui_->Text2->setText(" ");
    ui_->Text3->setText(QDir::toNativeSeparators(QDir::homePath() + "/QX创建文件夹"));

    OnClicked(ui_->Command1, [this] { DeleteFolder(); });
    OnClicked(ui_->Command2, [this] { RenameChosenFolder(); });
    OnClicked(ui_->Command3, [this] {
        const QString chosen = ChooseOpenFile("文本文件(*.txt)|*.txt|所有文件(*.*)|*.*");
        if (chosen.isEmpty()) return;
        // Kept until CreateFromList reads it; choosing again replaces it.
        list_ = chosen;
        ui_->Label4->setText("清单：" + QDir::toNativeSeparators(chosen));
    });
    OnClicked(ui_->Command4, [this] { CreateFromList(); });
    OnClicked(ui_->Command5, [this] { DeleteParent(); });
    OnClicked(ui_->Command6, [this] { CreateParent(); });
    FinishSetup(InputFiles::None, Placement::WindowSystem);
}

FolderWindow::~FolderWindow() = default;

// The folder chosen in the tree: its path in Text1, its files in File1.
void FolderWindow::ShowFolder(const QString& folder) {
    ui_->Text1->setText(QDir::toNativeSeparators(folder));
    ui_->File1->clear();
    // Hidden files are included, sorted by name without regard to letter case.
    ui_->File1->addItems(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
}

void FolderWindow::DeleteFolder() {
    const QString folder = FullFolderPath(ui_->Text1->text(), "选择要删除的文件夹");
    if (!QFileInfo(folder).isDir()) throw InputError("文件夹“" + FromQ(folder) + "”不存在", {}, 0, ErrorKind::Io);
    // These checks run before the question, so the root and home are refused without asking.
    if (QFileInfo(folder).isRoot() || QDir(folder) == QDir::home())
        throw InputError("不能删除“" + FromQ(folder) + "”", {}, 0, ErrorKind::Usage);
    if (!Dialogs().Ask(this, kTitle, "您是否确认将文件夹“" + folder + "”删除（移到回收站）?")) return;
    const QString failed = platform::UserTrash().MoveToTrash(folder);
    // MoveToTrash reports failure as a non-empty message, which becomes an I/O error.
    if (!failed.isEmpty()) throw InputError(FromQ(failed), {}, 0, ErrorKind::Io);
    // With Text1 blank, a second click fails in FullFolderPath with the "please choose" message.
    ui_->Text1->setText(" ");
    ShowMessage("文件夹已经被成功删除!", kTitle, MessageIcon::Information);
}

void FolderWindow::RenameChosenFolder() {
    const QString folder = FullFolderPath(ui_->Text1->text(), "选择要重命名的文件夹");
    const QString newName = ui_->Text2->text().trimmed();
    // The name is checked before the folder, so a bad name is reported even when the folder is
    // missing.
    if (const auto fault = FolderNameFault(FromQ(newName))) throw InputError(*fault, {}, 0, ErrorKind::Usage);
    if (!QFileInfo(folder).isDir()) throw InputError("文件夹“" + FromQ(folder) + "”不存在", {}, 0, ErrorKind::Io);
    if (!Dialogs().Ask(this, kTitle, "确认将该文件夹重命名吗?")) return;
    const auto renamed = RenameFolder(Native(folder), FromQ(newName));
    // Text1 takes the path that RenameFolder returns, so later actions apply to the renamed
    // folder.
    ui_->Text1->setText(QDir::toNativeSeparators(ToQ(renamed.string())));
    ShowMessage("文件夹命名成功完成!", kTitle, MessageIcon::Information);
}

QString FolderWindow::ParentFolder() const { return FullFolderPath(ui_->Text3->text(), "输入上层文件夹的路径"); }

void FolderWindow::CreateFromList() {
    if (list_.isEmpty()) throw InputError("请先点“选择文本”选择文件夹清单！", {}, 0, ErrorKind::Usage);
    const std::filesystem::path parent = Native(ParentFolder()), list = Native(list_);
    // The paths are captured by value, so the work never reads the window's fields.
    RunTool("正在创建文件夹…", {list}, [parent, list](OutputSet&) {
        const std::string listName = ShownPath(list);
        return CreateFolders(parent, PlanFolders(ReadInputLines(list), listName), listName);
    });
}

void FolderWindow::CreateParent() {
    // A false result is reported as the folder already existing.
    ShowMessage(CreateParentFolder(Native(ParentFolder())) ? "文件夹创建成功！" : "该文件夹已存在！");
}

void FolderWindow::DeleteParent() {
    const QString parent = ParentFolder();
    // Here the question comes before the existence and root checks, and a missing folder gives a
    // message rather than an error.
    if (!Dialogs().Ask(this, kTitle, "确实要删除该文件夹吗？（文件夹连同其中的一切移到回收站）")) return;
    if (!QFileInfo(parent).isDir()) {
        ShowMessage("该文件夹不存在！");
        return;
    }
    if (QFileInfo(parent).isRoot() || QDir(parent) == QDir::home())
        throw InputError("不能删除“" + FromQ(parent) + "”", {}, 0, ErrorKind::Usage);
    const QString failed = platform::UserTrash().MoveToTrash(parent);
    if (!failed.isEmpty()) throw InputError(FromQ(failed), {}, 0, ErrorKind::Io);
    ShowMessage("文件夹删除成功！", "提示信息！", MessageIcon::Information);
}

}  // namespace zelkano::gui
