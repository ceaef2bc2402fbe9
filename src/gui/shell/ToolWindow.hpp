#pragma once
// The base of every tool window: the conventions that all tools share.
//  - Placement: a fixed-size dialog-style window, centred on the screen when it opens.
//  - Exit buttons, recognised by caption: "退出本模块" (and "退出模块", "退出截图", "退出数学工具")
//    closes this window; "退出Zelkano" closes the main window only; "退出所有" closes this window,
//    then the main window. The program ends when its last window closes.
//  - Message boxes titled with the program's title; open and save dialogs with the tool's filter,
//    no overwrite question.
//  - Refused input (InputError) is shown in a message box; no partial output is written (the core
//    writes through the all-or-nothing writer) and the program keeps running.
//  - Long operations run off the user-interface thread behind a progress dialog; the window takes
//    no second run meanwhile.
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/shell/UserDialogs.hpp"

namespace zelkano::gui {

class WindowManager;

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(WindowManager& windows, QWidget* parent = nullptr);

protected:
    // Call at the end of the constructor, after setupUi(this): fixes the size, centres the window
    // (unless centre is false) and wires the exit buttons.
    void FinishSetup(bool centre = true);

    void ShowMessage(const QString& text, const QString& title = kProgramTitle,
                     MessageIcon icon = MessageIcon::None);
    // The closing message, then each warning (lines left unread, lines skipped) in its own box.
    void ShowResult(const QString& message, const std::vector<std::string>& warnings);
    QString ChooseOpenFile(const QString& filter);
    QString ChooseSaveFile(const QString& filter, const QString& defaultName = {});

    // Runs an operation of the window; refused input and other errors end up in a message box.
    // Returns false when the operation failed.
    bool Guarded(const std::function<void()>& operation);

    // Runs work on a worker thread behind a progress dialog (shown when it takes a moment); the
    // window stays responsive but disabled until it ends. Exceptions come back to the caller.
    void RunLong(const QString& label, const std::function<void()>& work);

    // The folder for files with fixed names, created when missing.
    QString OutputFolder();

    WindowManager& Windows() { return windows_; }
    // Closes every window and ends the program (the few tools that do that).
    void EndProgram();

private:
    void ConnectExitButtons();

    WindowManager& windows_;
};

// Moves a window to the centre of the screen, measured on its outer frame.
void CentreOnScreen(QWidget& window);

// UTF-8 (core) ↔ QString.
inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

}  // namespace zelkano::gui
