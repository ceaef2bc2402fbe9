#include "gui/shell/ToolWindow.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"
#include "core/common/TextFile.hpp"
#include "gui/shell/WindowManager.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

ToolWindow::ToolWindow(WindowManager& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      windows_(windows) {}

void ToolWindow::FinishSetup(InputFiles files, Placement placement) {
    if (files == InputFiles::Shown) AddInputLine();
    setFixedSize(size());
    if (placement == Placement::Centred) CentreOnScreen(*this);
    ConnectExitButtons();
    NameControlsForAssistiveTechnology(*this);
}

// The input line sits in a strip added below the form: the surveyor sees which download the next
// run converts, and can drop a file from the file manager instead of browsing for it.
namespace {
constexpr int kInputMargin = 8, kInputHeight = 24;
}

void ToolWindow::AddInputLine() {
    inputLabel_ = new QLabel("输入文件：", this);
    inputLabel_->setObjectName("inputFileLabel");
    inputLabel_->adjustSize();
    inputLine_ = new QLineEdit(this);
    inputLine_->setObjectName("inputFile");
    inputLine_->setReadOnly(true);
    inputLine_->setPlaceholderText("尚未选择（可把文件拖到本窗口）");
    inputLine_->setAccessibleName("输入文件");
    inputLabel_->setBuddy(inputLine_);
    resize(width(), height() + kInputHeight + kInputMargin);
    PlaceInputLine();
    setAcceptDrops(true);
}

// At the bottom of the window, across its width, also when a resizable window changes size.
void ToolWindow::PlaceInputLine() {
    if (!inputLine_) return;
    const int top = height() - kInputHeight - kInputMargin;
    inputLabel_->setGeometry(kInputMargin, top, inputLabel_->width(), kInputHeight);
    const int left = inputLabel_->geometry().right() + 1 + kInputMargin / 2;
    inputLine_->setGeometry(left, top, width() - left - kInputMargin, kInputHeight);
}

void ToolWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceInputLine();
}

void ToolWindow::ShowInput(const QString& file, const QString& how) {
    if (!inputLine_) return;
    inputLine_->setText(how + QDir::toNativeSeparators(file));
    inputLine_->setCursorPosition(0);
    inputLine_->setToolTip(QDir::toNativeSeparators(file));
}

// One local file, dragged from the file manager, is taken; folders, several files and text are not.
static QString DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return {};
    const QFileInfo file(url.toLocalFile());
    return file.isFile() ? file.absoluteFilePath() : QString();
}

void ToolWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (inputLine_ && !DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void ToolWindow::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (!inputLine_ || file.isEmpty()) return;
    droppedInput_ = file;
    ShowInput(file, "已拖入：");
    event->acceptProposedAction();
}

// A screen reader announces a control by its accessible name; without one, Qt falls back to the
// title of the enclosing group box, so a frame inside a frame, or an option, would be announced
// with its parent's title. Every frame is named by its own title, every button and option by its
// caption (either by its object name when it has none), without the line break that splits a long
// caption over two lines and without the mnemonic marker.
void NameControlsForAssistiveTechnology(QWidget& window) {
    for (QGroupBox* frame : window.findChildren<QGroupBox*>()) {
        if (!frame->accessibleName().isEmpty()) continue;
        frame->setAccessibleName(frame->title().isEmpty() ? frame->objectName() : frame->title());
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->accessibleName().isEmpty()) continue;
        QString caption = button->text();
        caption.remove(QLatin1Char('\n'));
        caption.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
        button->setAccessibleName(caption.isEmpty() ? button->objectName() : caption);
    }
}

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - window.frameGeometry().width()) / 2,
                    area.y() + (area.height() - window.frameGeometry().height()) / 2);
    }
}

void ToolWindow::ConnectExitButtons() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const QString caption = button->text();
        if (caption == "退出本模块" || caption == "退出模块" || caption == "退出截图" || caption == "退出数学工具") {
            OnClicked(button, [this] { close(); });
        } else if (caption == "退出Zelkano") {
            OnClicked(button, [this] { windows_.CloseMain(); });
        } else if (caption == "退出所有") {
            OnClicked(button, [this] {
                close();
                windows_.CloseMain();
            });
        }
    }
}

void ToolWindow::OnClicked(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this,
            [this, handler = std::move(handler)] { RunGuarded(this, handler); });
}

void ToolWindow::OnToggled(QAbstractButton* button, std::function<void(bool)> handler) {
    connect(button, &QAbstractButton::toggled, this,
            [this, handler = std::move(handler)](bool checked) { RunGuarded(this, [&] { handler(checked); }); });
}

void ToolWindow::OnTextChanged(QLineEdit* box, std::function<void()> handler) {
    connect(box, &QLineEdit::textChanged, this, [this, handler = std::move(handler)] { RunGuarded(this, handler); });
}

void ToolWindow::OnIndexChanged(QComboBox* list, std::function<void(int)> handler) {
    connect(list, &QComboBox::currentIndexChanged, this,
            [this, handler = std::move(handler)](int index) { RunGuarded(this, [&] { handler(index); }); });
}

void ToolWindow::OnTimeout(QTimer* timer, std::function<void()> handler) {
    connect(timer, &QTimer::timeout, this, [this, handler = std::move(handler)] { RunGuarded(this, handler); });
}

// Qt's event loop must never see an exception: one thrown through a signal ends the program.
void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const Cancelled&) {
        // The user stopped the run; nothing was written and there is nothing to report.
    } catch (const InputError& e) {
        Dialogs().Message(parent, kProgramTitle, QString::fromUtf8(e.what()), MessageIcon::Warning);
    } catch (const std::bad_alloc&) {
        Dialogs().Message(parent, kProgramTitle, QString::fromUtf8(OutOfMemoryError({}).what()), MessageIcon::Warning);
    } catch (const std::exception& e) {
        Dialogs().Message(parent, kProgramTitle, "出错：" + QString::fromUtf8(e.what()), MessageIcon::Warning);
    } catch (...) {
        Dialogs().Message(parent, kProgramTitle, "出错：未知错误", MessageIcon::Warning);
    }
}

std::optional<double> ToolWindow::TypedNumber(const QLineEdit* box) { return WholeNumber(FromQ(box->text())); }

double ToolWindow::NumberIn(const QLineEdit* box, const QString& caption) const {
    if (const std::optional<double> number = TypedNumber(box)) return *number;
    // The caption as the label shows it, without the blanks that space it out ("经   度", "S =")
    // and the sign or colon that leads to the box.
    QString name = caption;
    name.remove(QRegularExpression(QStringLiteral("\\s")));
    while (name.endsWith('=') || name.endsWith(':') || name.endsWith(QChar(0xFF1A))) name.chop(1);
    throw InputError(FromQ("“" + name + "”不是数字，请重新输入！"));
}

void ToolWindow::ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    Dialogs().Message(this, title, text, icon);
}

void ToolWindow::ShowResult(const QString& message, const std::vector<std::string>& warnings) {
    if (!message.isEmpty()) ShowMessage(message);
    for (const auto& warning : warnings) ShowMessage(ToQ(warning), kProgramTitle, MessageIcon::Warning);
}

// The file dialogs start where this tool last opened or saved a file, the save dialog proposes the
// last input's name with the output's extension ("测区一 第1天.GSI" -> "测区一 第1天.dat"), and a name
// typed without an extension gets the filter's: the surveyor converts one download after another
// from the same card and keeps the results beside them.
QString ToolWindow::ChooseOpenFile(const QString& filter) {
    QString folder = platform::LastFolder(objectName(), platform::FileDialogKind::Open);
    if (folder.isEmpty()) folder = platform::LastFolder(objectName(), platform::FileDialogKind::Save);
    const QString dropped = std::exchange(droppedInput_, QString());
    QString chosen;
    if (!dropped.isEmpty() && FilterAccepts(filter, dropped)) {
        chosen = dropped;
    } else {
        if (!dropped.isEmpty()) folder = QFileInfo(dropped).absolutePath();
        chosen = Dialogs().OpenFile(this, filter, folder);
    }
    if (!chosen.isEmpty()) {
        lastInput_ = chosen;
        platform::SetLastFolder(objectName(), platform::FileDialogKind::Open, QFileInfo(chosen).absolutePath());
        ShowInput(chosen, {});
    } else if (!dropped.isEmpty()) {
        ShowInput(lastInput_, {});
    }
    return chosen;
}

QString ToolWindow::ChooseSaveFile(const QString& filter, const QString& defaultName) {
    const QString extension = FilterExtension(filter);
    QString proposal = defaultName;
    if (proposal.isEmpty() && !lastInput_.isEmpty() && !extension.isEmpty())
        proposal = QFileInfo(lastInput_).completeBaseName() + '.' + extension;
    QString folder = platform::LastFolder(objectName(), platform::FileDialogKind::Save);
    if (folder.isEmpty() && !lastInput_.isEmpty()) folder = QFileInfo(lastInput_).absolutePath();
    QString chosen = Dialogs().SaveFile(this, filter, proposal, folder);
    if (chosen.isEmpty()) return chosen;
    if (QFileInfo(chosen).suffix().isEmpty() && !extension.isEmpty()) chosen += '.' + extension;
    platform::SetLastFolder(objectName(), platform::FileDialogKind::Save, QFileInfo(chosen).absolutePath());
    return chosen;
}

bool FilterAccepts(const QString& filter, const QString& file) {
    const QString name = QFileInfo(file).fileName();
    const QStringList parts = filter.split('|');
    for (qsizetype i = 1; i < parts.size(); i += 2) {
        for (const QString& pattern : parts[i].split(';')) {
            const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                              QRegularExpression::CaseInsensitiveOption);
            if (wildcard.match(name).hasMatch()) return true;
        }
    }
    return false;
}

QString FilterExtension(const QString& filter) {
    const QStringList parts = filter.split('|');
    if (parts.size() < 2) return {};
    const QString first = parts[1].split(';').first().trimmed();
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([^*?.]+)$"));
    const QRegularExpressionMatch match = plain.match(first);
    return match.hasMatch() ? match.captured(1) : QString();
}

void ToolWindow::RunCommitted(const QString& label, std::vector<std::filesystem::path> inputs,
                              const std::function<const ToolResult&(OutputSet&)>& work) {
    std::vector<std::string> inputNames;
    for (const auto& input : inputs) inputNames.push_back(DisplayName(input));
    OutputSet outputs(TextEncoding::Cp936, std::move(inputs));
    QProgressDialog progress(label, "取消", 0, 0, this);  // a busy bar until the first report
    progress.setWindowTitle(kProgramTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Set here by the cancel button, read on the worker thread by the progress listener.
    const auto cancelled = std::make_shared<std::atomic<bool>>(false);
    connect(&progress, &QProgressDialog::canceled, this, [cancelled] { *cancelled = true; });
    auto failure = std::make_shared<std::exception_ptr>();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    // The window takes no input while it runs; its progress dialog, a window of its own, stays
    // enabled so that its cancel button works.
    setEnabled(false);
    progress.setEnabled(true);
    emit RunStarted(&progress);
    watcher.setFuture(QtConcurrent::run([&, cancelled, failure] {
        try {
            // The core's loops report to the listener of their own thread, so it is installed
            // here. The bar moves on the user-interface thread; the dialog is the context of the
            // queued call, so a call that arrives after the run is dropped with the dialog.
            const ProgressScope scope([&progress, cancelled](double done, const std::string&) {
                QMetaObject::invokeMethod(
                    &progress,
                    [&progress, done] {
                        if (progress.maximum() == 0) progress.setRange(0, 1000);
                        progress.setValue(static_cast<int>(done * 1000));
                    },
                    Qt::QueuedConnection);
                return !cancelled->load();
            });
            work(outputs);
            // A tool whose loops do not report is stopped here, before anything is written.
            if (cancelled->load()) throw Cancelled();
            outputs.Commit();
        } catch (const std::bad_alloc&) {
            *failure = std::make_exception_ptr(OutOfMemoryError(inputNames));
        } catch (...) {
            *failure = std::current_exception();
        }
    }));
    if (!watcher.isFinished()) loop.exec();
    setEnabled(true);
    if (*failure) std::rethrow_exception(*failure);
}

std::string ReadInputText(const std::filesystem::path& file) {
    return DecodeInputText(ReadFileBytes(file), TextEncoding::Cp936, DisplayName(file));
}

LineList ReadInputLines(const std::filesystem::path& file) { return LineList(ReadInputText(file)); }

std::string ShownPath(const std::filesystem::path& path) {
    return FromQ(QDir::toNativeSeparators(QDir::cleanPath(QDir().absoluteFilePath(ToQ(path.string())))));
}

QString ToolWindow::OutputFolder() {
    const QString folder = platform::OutputFolder();
    QDir().mkpath(folder);
    return folder;
}

void ToolWindow::EndProgram() { QApplication::closeAllWindows(); }

}  // namespace zelkano::gui
