/*
 * The window browses to a folder through the drive list, the folder list or a typed path.
 * FillFiles lists that folder's files, filtered by pattern_ and the four attribute boxes. The case
 * and number options redraw their previews on every change. Each rename button builds a
 * RenameOperation and passes it to RenameSelected. RenameSelected collects the selected names,
 * works out the new names, plans the batch and asks the user, listing at most 20 renames. It then
 * carries out the batch, refreshes the list and writes the undo record. folder_ and pattern_ are
 * the state that every refill reads.
 */
#include "gui/system/RenameWindow.hpp"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRadioButton>
#include <QStorageInfo>

#include <cmath>

#include "core/common/DataFiles.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_RenameWindow.h"

namespace zelkano::gui {
namespace {

// The most renames listed in the question before a batch is carried out.
constexpr std::size_t kListedRenames = 20;

}  // namespace

RenameWindow::RenameWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::RenameWindow>()) {
    ui_->setupUi(this);
    // LoadF2JTable gives an empty optional when the file is missing. That is tolerated here, and
    // ConvertNames tries again and reports it.
    table_ = LoadF2JTable(DataFile("F2J.txt"));  // a missing table is named when it is needed

    connect(ui_->Drive1, &QComboBox::activated, this, [this](int index) {
        RunGuarded(this, [this, index] { SetFolder(ui_->Drive1->itemData(index).toString()); });
    });
    connect(ui_->Dir1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The item text is relative to folder_. The ".." entry works because SetFolder
        // canonicalises the joined path.
        RunGuarded(this, [this, item] { SetFolder(QDir(folder_).absoluteFilePath(item->text())); });
    });
    connect(ui_->Combo1, &QComboBox::activated, this,
            [this](int index) { RunGuarded(this, [this, index] { ChoosePattern(index); }); });
    // Pressing Enter in the path box clicks the go button, so both take the same path through
    // GoToTypedPath.
    connect(ui_->txtPath, &QLineEdit::returnPressed, ui_->cmdGoPath, &QPushButton::click);
    OnClicked(ui_->cmdGoPath, [this] { GoToTypedPath(); });
    // Each attribute box refills the list as soon as it changes. FillFiles clears the list first,
    // so the current selection is lost.
    for (QCheckBox* box : {ui_->Check1_0, ui_->Check1_1, ui_->Check1_2, ui_->Check1_3})
        OnToggled(box, [this](bool) { FillFiles(); });
    OnClicked(ui_->cmdSelect_0, [this] { SelectAll(true); });
    OnClicked(ui_->cmdSelect_1, [this] { SelectAll(false); });
    OnClicked(ui_->cmdSelect_2, [this] { InvertSelection(); });
    // The fourth select button does no selecting: it re-reads the folder.
    OnClicked(ui_->cmdSelect_3, [this] { FillFiles(); });

    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(ui_->Option1_0), static_cast<QAbstractButton*>(ui_->Option1_1),
          static_cast<QAbstractButton*>(ui_->Option1_2), static_cast<QAbstractButton*>(ui_->Option2_0),
          static_cast<QAbstractButton*>(ui_->Option2_1), static_cast<QAbstractButton*>(ui_->Check2_0),
          static_cast<QAbstractButton*>(ui_->Check2_1)})
        OnToggled(b, [this](bool) { ShowCasePreview(); });
    for (QRadioButton* b :
         {ui_->Option3_0, ui_->Option3_1, ui_->Option3_2, ui_->Option3_3, ui_->Option3_4, ui_->Option3_5})
        OnToggled(b, [this](bool) { ShowNumberPreview(); });
    OnTextChanged(ui_->Text1, [this] { ShowNumberPreview(); });
    OnTextChanged(ui_->txtStep, [this] { ShowNumberPreview(); });

    OnClicked(ui_->Command1, [this] { RenameByCase(); });
    OnClicked(ui_->Command2, [this] { RenameByNumber(); });
    OnClicked(ui_->cmdRemoveStr, [this] { RemovePart(); });
    OnClicked(ui_->cmdChangeExt, [this] { ChangeExtension(); });
    OnClicked(ui_->cmdF2J, [this] { ConvertNames(true); });
    OnClicked(ui_->cmdJ2F, [this] { ConvertNames(false); });

    // FillDrives comes before SetFolder. The two previews are drawn once here because the toggle
    // handlers only fire on a later change.
    FillDrives();
    // The window starts in the home folder. If that folder does not exist, SetFolder shows a
    // message and folder_ stays empty.
    SetFolder(QDir::homePath());
    ShowCasePreview();
    ShowNumberPreview();
    FinishSetup();
}

RenameWindow::~RenameWindow() = default;

void RenameWindow::FillDrives() {
    // The mounted file systems stand for the drives: the root, the home folder's, memory sticks.
    QStringList roots;
    // Only valid, ready volumes are listed. removeDuplicates drops roots that show up more than
    // once. Each item's data is its root path, which the Drive1 handler passes to SetFolder.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    roots.removeDuplicates();
    roots.sort();
    for (const QString& root : roots) ui_->Drive1->addItem(root, root);
}

void RenameWindow::SetFolder(const QString& folder) {
    const QDir dir(folder);
    // A blank or missing folder leaves folder_ and both lists as they were, so the previous folder
    // stays shown.
    if (folder.trimmed().isEmpty() || !dir.exists()) {
        ShowMessage("文件夹“" + folder + "”不存在！");
        return;
    }
    // canonicalPath resolves "." , ".." and links. For example, "/home/a/.." becomes "/home",
    // which keeps isRoot and the ".." entry correct.
    folder_ = dir.canonicalPath();
    ui_->txtPath->setText(QDir::toNativeSeparators(folder_));
    FillFolders();
    FillFiles();
}

void RenameWindow::FillFolders() {
    ui_->Dir1->clear();
    const QDir dir(folder_);
    // There is no ".." at the root, so browsing cannot go above it.
    if (!dir.isRoot()) ui_->Dir1->addItem("..");
    ui_->Dir1->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void RenameWindow::FillFiles() {
    ui_->File1->clear();
    QDir dir(folder_);
    // The pattern may hold several filters, so "*.txt;*.doc" becomes two name filters. Empty parts
    // are dropped.
    dir.setNameFilters(pattern_.split(';', Qt::SkipEmptyParts));
    const bool normal = ui_->Check1_0->isChecked(), readOnly = ui_->Check1_1->isChecked(),
               hidden = ui_->Check1_2->isChecked(), system = ui_->Check1_3->isChecked();
    // "常规" and "只读" by whether the file can be written, "隐藏" for names starting with a dot,
    // "系统" for entries that are not plain files (devices, pipes, sockets).
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        if (info.isHidden() && !hidden) continue;
        const bool special = !info.isFile();
        // Special entries need "系统". Regular files need "常规" when writable and "只读" when not.
        // Hidden files also need "隐藏". So a hidden writable file shows only when both "隐藏" and
        // "常规" are ticked, and a read-only file disappears when only "常规" is ticked.
        if (special ? !system : (info.isWritable() ? !normal : !readOnly)) continue;
        ui_->File1->addItem(info.fileName());
    }
}

void RenameWindow::ChoosePattern(int index) {
    const QString text = ui_->Combo1->itemText(index);
    // Short entries such as "*.*" are taken whole. For "文本文件(*.txt)" (11 characters, '(' at index
    // 4), mid(5, 11-4-2) gives "*.txt", dropping the parenthesis and the last character.
    if (text.size() < 5) {
        pattern_ = text;
    } else {
        const int open = text.indexOf('(');
        // A long entry with no '(' leaves the pattern and the list unchanged.
        if (open < 0) return;
        pattern_ = text.mid(open + 1, text.size() - open - 2);
    }
    FillFiles();
}

void RenameWindow::GoToTypedPath() {
    const QString path = ui_->txtPath->text().trimmed();
    // A blank typed path is ignored silently, whereas SetFolder would warn about it.
    if (!path.isEmpty()) SetFolder(path);
}

void RenameWindow::SelectAll(bool selected) {
    if (selected)
        ui_->File1->selectAll();
    else
        ui_->File1->clearSelection();
}

void RenameWindow::InvertSelection() {
    for (int i = 0; i < ui_->File1->count(); ++i) {
        QListWidgetItem* item = ui_->File1->item(i);
        item->setSelected(!item->isSelected());
    }
}

CaseOptions RenameWindow::ChosenCase() const {
    CaseOptions options;
    // When neither of the first two buttons is checked the mode is Capitalize, and spaces are
    // deleted unless Option2_1 is checked.
    options.mode = ui_->Option1_0->isChecked()   ? CaseOptions::Mode::Upper
                   : ui_->Option1_1->isChecked() ? CaseOptions::Mode::Lower
                                                 : CaseOptions::Mode::Capitalize;
    options.stem = ui_->Check2_0->isChecked();
    options.extension = ui_->Check2_1->isChecked();
    options.spaces = ui_->Option2_1->isChecked() ? CaseOptions::Spaces::Underscore : CaseOptions::Spaces::Delete;
    return options;
}

TextPosition RenameWindow::ChosenPosition() const {
    const QRadioButton* options[] = {ui_->Option3_0, ui_->Option3_1, ui_->Option3_2,
                                     ui_->Option3_3, ui_->Option3_4, ui_->Option3_5};
    // The i-th button becomes the i-th TextPosition value, so the button order must follow the
    // enum's order. ReplaceStem is used when no button is checked.
    for (int i = 0; i < 6; ++i)
        if (options[i]->isChecked()) return static_cast<TextPosition>(i);
    return TextPosition::ReplaceStem;
}

void RenameWindow::ShowCasePreview() {
    // The sample name in lblS1 goes through the same CaseConvertName that the real rename uses.
    ui_->lblT1->setText(ToQ(CaseConvertName(FromQ(ui_->lblS1->text()), ChosenCase())));
}

void RenameWindow::ShowNumberPreview() {
    // The previews follow every keystroke; while "增量" holds no whole number they stay blank.
    const auto step = TypedNumber(ui_->txtStep);
    // An entry like "2.5" or "1e10" blanks the previews. The 1e9 bound keeps the cast to int64 in
    // range.
    if (!step || *step != std::floor(*step) || std::fabs(*step) > 1e9) {
        ui_->lblTarget_0->clear();
        ui_->lblTarget_1->clear();
        return;
    }
    RenameOperation op;
    op.kind = RenameOperation::Kind::Number;
    op.text = FromQ(ui_->Text1->text());
    op.step = static_cast<std::int64_t>(*step);
    op.position = ChosenPosition();
    try {
        // The two sample names go through NewNames just as a real batch does. An empty entry means
        // the name is unchanged, so the source name is shown as the target.
        const auto names = NewNames({FromQ(ui_->lblSource_0->text()), FromQ(ui_->lblSource_1->text())}, op);
        ui_->lblTarget_0->setText(names[0] ? ToQ(*names[0]) : ui_->lblSource_0->text());
        ui_->lblTarget_1->setText(names[1] ? ToQ(*names[1]) : ui_->lblSource_1->text());
    } catch (const InputError&) {  // a number out of range: no preview
        ui_->lblTarget_0->clear();
        ui_->lblTarget_1->clear();
    }
}

void RenameWindow::RenameSelected(const RenameOperation& operation) {
    std::vector<std::filesystem::path> files;
    std::vector<std::string> names;
    // Selected items are taken in list order. names and files stay parallel, one entry per file.
    for (int i = 0; i < ui_->File1->count(); ++i) {
        const QListWidgetItem* item = ui_->File1->item(i);
        if (!item->isSelected()) continue;
        names.push_back(FromQ(item->text()));
        files.push_back(std::filesystem::path(FromQ(folder_)) / names.back());
    }
    if (files.empty()) {
        ShowMessage("请先在文件列表中选择要改名的文件！");
        return;
    }
    // NewNames may throw InputError, and it reaches the caller before anything is renamed. The
    // message below shows that an empty plan means no selected name would change.
    const std::vector<Rename> batch = PlanBatch(files, NewNames(names, operation));
    if (batch.empty()) {
        ShowMessage("所选文件的文件名都不需要改变。");
        return;
    }
    QString list;
    // For example, a batch of 25 lists its first 20 renames followed by "……", and the count line
    // still says 25.
    for (std::size_t i = 0; i < batch.size() && i < kListedRenames; ++i)
        list += ToQ(batch[i].from.filename().string()) + " → " + ToQ(batch[i].to.filename().string()) + "\n";
    if (batch.size() > kListedRenames) list += "……\n";
    // Saying no leaves every file untouched.
    if (!Dialogs().Ask(this, kProgramTitle, list + "共 " + ToQ(CountText(batch.size())) + " 个文件将改名，是否继续？"))
        return;
    CarryOut(batch);
    // The list is refreshed before the record is written, so the new names show even if writing
    // the record fails.
    FillFiles();
    std::vector<std::string> warnings;
    // A failed record does not roll back the renames. It becomes a warning that the batch cannot
    // be undone.
    try {
        KeepRenameRecord(batch);
    } catch (const InputError& e) {
        warnings.push_back("改名记录未能写入，本次改名不能撤销：" + e.Message());
    }
    ShowResult(ToQ("改名完毕！共改名 " + CountText(batch.size()) + " 个文件。"), warnings);
}

void RenameWindow::RenameByCase() {
    RenameOperation op;
    op.kind = RenameOperation::Kind::Case;
    op.caseOptions = ChosenCase();
    RenameSelected(op);
}

void RenameWindow::RenameByNumber() {
    const double step = NumberIn(ui_->txtStep, "增量");
    // The same test as the preview uses, but here a bad step stops the rename with an error
    // instead of blanking.
    if (step != std::floor(step) || std::fabs(step) > 1e9) throw InputError("“增量”必须是整数，请重新输入！");
    RenameOperation op;
    op.kind = RenameOperation::Kind::Number;
    op.text = FromQ(ui_->Text1->text());
    op.step = static_cast<std::int64_t>(step);
    op.position = ChosenPosition();
    RenameSelected(op);
}

void RenameWindow::RemovePart() {
    // Only an empty text is skipped, so a single space is a valid part to remove.
    if (ui_->txtRemoveStr->text().isEmpty()) return;
    RenameOperation op;
    op.kind = RenameOperation::Kind::Remove;
    op.text = FromQ(ui_->txtRemoveStr->text());
    RenameSelected(op);
}

void RenameWindow::ChangeExtension() {
    // A blank extension is skipped, but the text is passed on untrimmed.
    if (ui_->txtNewExt->text().trimmed().isEmpty()) return;
    RenameOperation op;
    op.kind = RenameOperation::Kind::NewExtension;
    op.text = FromQ(ui_->txtNewExt->text());
    RenameSelected(op);
}

void RenameWindow::ConvertNames(bool toSimplified) {
    // Loading again here picks up a table placed after the window opened.
    if (!table_) table_ = LoadF2JTable(DataFile("F2J.txt"));
    if (!table_)
        throw InputError("未找到繁简对照表 F2J.txt，无法转换！", ShownPath(DataFile("F2J.txt")), 0, ErrorKind::Io);
    RenameOperation op;
    op.kind = toSimplified ? RenameOperation::Kind::ToSimplified : RenameOperation::Kind::ToTraditional;
    // The operation points into table_, which RenameSelected does not reset, so the pointer stays
    // valid for the whole batch.
    op.table = &*table_;
    RenameSelected(op);
}

}  // namespace zelkano::gui
