#include "gui/shell/ToolWindow.hpp"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>

#include "core/common/InputError.hpp"
#include "gui/shell/WindowManager.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

ToolWindow::ToolWindow(WindowManager& windows, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      windows_(windows) {}

void ToolWindow::FinishSetup(bool centre) {
    setFixedSize(size());
    if (centre) CentreOnScreen(*this);
    ConnectExitButtons();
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
            connect(button, &QPushButton::clicked, this, &QWidget::close);
        } else if (caption == "退出Zelkano") {
            connect(button, &QPushButton::clicked, this, [this] { windows_.CloseMain(); });
        } else if (caption == "退出所有") {
            connect(button, &QPushButton::clicked, this, [this] {
                close();
                windows_.CloseMain();
            });
        }
    }
}

void ToolWindow::ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    Dialogs().Message(this, title, text, icon);
}

void ToolWindow::ShowResult(const QString& message, const std::vector<std::string>& warnings) {
    ShowMessage(message);
    for (const auto& warning : warnings) ShowMessage(ToQ(warning), kProgramTitle, MessageIcon::Warning);
}

QString ToolWindow::ChooseOpenFile(const QString& filter) { return Dialogs().OpenFile(this, filter); }

QString ToolWindow::ChooseSaveFile(const QString& filter, const QString& defaultName) {
    return Dialogs().SaveFile(this, filter, defaultName);
}

bool ToolWindow::Guarded(const std::function<void()>& operation) {
    try {
        operation();
        return true;
    } catch (const InputError& e) {
        ShowMessage(QString::fromUtf8(e.what()), kProgramTitle, MessageIcon::Warning);
    } catch (const std::exception& e) {
        ShowMessage("出错：" + QString::fromUtf8(e.what()), kProgramTitle, MessageIcon::Warning);
    }
    return false;
}

void ToolWindow::RunLong(const QString& label, const std::function<void()>& work) {
    auto failure = std::make_shared<std::exception_ptr>();
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    QProgressDialog progress(label, QString(), 0, 0, this);
    progress.setWindowTitle(kProgramTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    setEnabled(false);
    watcher.setFuture(QtConcurrent::run([work, failure] {
        try {
            work();
        } catch (...) {
            *failure = std::current_exception();
        }
    }));
    if (!watcher.isFinished()) loop.exec();
    progress.reset();
    setEnabled(true);
    if (*failure) std::rethrow_exception(*failure);
}

QString ToolWindow::OutputFolder() {
    const QString folder = platform::OutputFolder();
    QDir().mkpath(folder);
    return folder;
}

void ToolWindow::EndProgram() { QApplication::closeAllWindows(); }

}  // namespace zelkano::gui
