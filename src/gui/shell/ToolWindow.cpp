#include "gui/shell/ToolWindow.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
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
    connect(button, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { RunGuarded(this, handler); });
}

void ToolWindow::OnToggled(QAbstractButton* button, std::function<void(bool)> handler) {
    connect(button, &QAbstractButton::toggled, this,
            [this, handler = std::move(handler)](bool checked) { RunGuarded(this, [&] { handler(checked); }); });
}

void ToolWindow::OnTextChanged(QLineEdit* box, std::function<void()> handler) {
    connect(box, &QLineEdit::textChanged, this, [this, handler = std::move(handler)] { RunGuarded(this, handler); });
}

void ToolWindow::OnTimeout(QTimer* timer, std::function<void()> handler) {
    connect(timer, &QTimer::timeout, this, [this, handler = std::move(handler)] { RunGuarded(this, handler); });
}

// Qt's event loop must never see an exception: one thrown through a signal ends the program.
void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const InputError& e) {
        Dialogs().Message(parent, kProgramTitle, QString::fromUtf8(e.what()), MessageIcon::Warning);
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
    ShowMessage(message);
    for (const auto& warning : warnings) ShowMessage(ToQ(warning), kProgramTitle, MessageIcon::Warning);
}

QString ToolWindow::ChooseOpenFile(const QString& filter) { return Dialogs().OpenFile(this, filter); }

QString ToolWindow::ChooseSaveFile(const QString& filter, const QString& defaultName) {
    return Dialogs().SaveFile(this, filter, defaultName);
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
