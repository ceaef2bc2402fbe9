#pragma once
// The base of every tool window: the conventions that all tools share.
//  - Placement: a fixed-size dialog-style window, centred on the screen when it opens.
//  - Exit buttons, recognised by caption: "退出本模块" (and "退出模块", "退出截图", "退出数学工具")
//    closes this window; "退出Zelkano" closes the main window only; "退出所有" closes this window,
//    then the main window. The program ends when its last window closes.
//  - Message boxes titled with the program's title; open and save dialogs with the tool's filter,
//    no overwrite question.
//  - Every handler of a window (button, option, text change, list choice, timer) is connected
//    through OnClicked, OnToggled, OnTextChanged, OnIndexChanged or OnTimeout, which run it
//    guarded: refused input (InputError) is shown in a message box, any other error as "出错：…",
//    and nothing escapes into the event loop.
//    A handler therefore simply throws when it cannot go on; no partial output is written (the
//    core writes through the all-or-nothing writer) and the program keeps running.
//  - Numbers typed into boxes are read strictly (NumberIn): a computation never runs on a box that
//    is empty or holds text that is not a number.
//  - A tool that reads files shows the input chosen in a read-only line at the bottom of the
//    window, and takes a file dropped onto the window as its next input (the next open dialog is
//    skipped when the file fits its filter).
//  - A tool that writes files runs through RunTool: off the user-interface thread behind a
//    progress dialog that can cancel it, its outputs committed together and never over one of its
//    inputs, then its closing message and warnings. The window takes no second run meanwhile.
#include <QString>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/OutputSet.hpp"
#include "core/common/ToolResult.hpp"
#include "gui/shell/UserDialogs.hpp"

class QAbstractButton;
class QComboBox;
class QDragEnterEvent;
class QLabel;
class QDropEvent;
class QResizeEvent;
class QLineEdit;
class QProgressDialog;
class QTimer;

namespace zelkano::gui {

class WindowManager;

// What FinishSetup adds to a window: the line that shows the input file (for tools that read
// files), and where the window opens.
enum class InputFiles { None, Shown };
enum class Placement { Centred, WindowSystem };

// UTF-8 (core) ↔ QString.
inline QString ToQ(const std::string& s) { return QString::fromStdString(s); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    explicit ToolWindow(WindowManager& windows, QWidget* parent = nullptr);

protected:
    // Call at the end of the constructor, after setupUi(this): adds the input line below the form
    // of a tool that reads files, fixes the size, places the window and wires the exit buttons.
    void FinishSetup(InputFiles files = InputFiles::None, Placement placement = Placement::Centred);

    // The only ways a window connects its controls; each handler runs guarded (see above).
    void OnClicked(QAbstractButton* button, std::function<void()> handler);
    void OnToggled(QAbstractButton* button, std::function<void(bool checked)> handler);
    void OnTextChanged(QLineEdit* box, std::function<void()> handler);
    void OnIndexChanged(QComboBox* list, std::function<void(int index)> handler);
    void OnTimeout(QTimer* timer, std::function<void()> handler);

    // The number typed into a box that a computation needs. Blanks around it are allowed; an
    // empty box, text that is not wholly a number ("abc", "10m", full-width digits) and a number
    // beyond the range of a double are refused with the message "“caption”不是数字，请重新输入！",
    // where caption is the box's label as the window shows it ("X=" names the box "X").
    double NumberIn(const QLineEdit* box, const QString& caption) const;
    // The same reading for displays that follow every keystroke: nullopt while the text is not a
    // number, so that the display can stay blank instead of showing a message.
    static std::optional<double> TypedNumber(const QLineEdit* box);

    void ShowMessage(const QString& text, const QString& title = kProgramTitle, MessageIcon icon = MessageIcon::None);
    // The closing message (when there is one), then each warning (lines left unread, lines
    // skipped) in its own box.
    void ShowResult(const QString& message, const std::vector<std::string>& warnings);
    // The open and save dialogs of the tool: they start in the folder it last used, the save
    // dialog proposes defaultName, else the last opened input's name with the filter's extension,
    // and a name chosen without an extension gets the filter's first one. Empty when cancelled.
    // A file dropped onto the window since the last open is taken instead of asking, when it fits
    // the filter; otherwise the dialog starts in its folder.
    QString ChooseOpenFile(const QString& filter);
    QString ChooseSaveFile(const QString& filter, const QString& defaultName = {});

    // The one run of a tool that writes files. work(outputs) runs on a worker thread: it reads the
    // inputs, computes, adds every file to write to `outputs` and returns the tool's result
    // (a ToolResult or a struct derived from it). Meanwhile a progress dialog labelled `label`
    // follows the core's progress reports (shown when the run takes a moment) and its cancel
    // button stops the run; the window stays responsive but disabled.
    //  - The outputs are committed together, all or none, and none may be one of `inputs`: such a
    //    target is refused (InputError, kind Usage) before anything is written.
    //  - Then beforeMessage(result), when given, shows what the tool shows while it runs, and
    //    ShowResult the closing message and each warning.
    //  - Refused input and failed writes are rethrown here, on the user-interface thread, and so
    //    end in the handler's guard. A cancelled run throws Cancelled, which the guard passes over
    //    without a message: nothing has been written.
    template <class Work, class Result = std::invoke_result_t<Work&, OutputSet&>>
    Result RunTool(const QString& label, std::vector<std::filesystem::path> inputs, Work work,
                   const std::type_identity_t<std::function<void(const Result&)>>& beforeMessage = {}) {
        static_assert(std::is_base_of_v<ToolResult, Result>, "a tool's result is a ToolResult");
        Result result;
        RunCommitted(label, std::move(inputs), [&](OutputSet& outputs) -> const ToolResult& {
            result = work(outputs);
            return result;
        });
        if (beforeMessage) beforeMessage(result);
        ShowResult(ToQ(result.message), result.warnings);
        return result;
    }

    // The folder for files with fixed names, created when missing.
    QString OutputFolder();

    WindowManager& Windows() { return windows_; }
    // Closes every window and ends the program (the few tools that do that).
    void EndProgram();

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

signals:
    // A run has begun behind this progress dialog (on the user-interface thread, before its work
    // starts); tests cancel runs through it.
    void RunStarted(QProgressDialog* progress);

private:
    void ConnectExitButtons();
    void AddInputLine();
    void PlaceInputLine();
    void ShowInput(const QString& file, const QString& how);
    // The run step behind RunTool, up to the commit.
    void RunCommitted(const QString& label, std::vector<std::filesystem::path> inputs,
                      const std::function<const ToolResult&(OutputSet& outputs)>& work);

    WindowManager& windows_;
    QString lastInput_;     // the file last chosen in the open dialog
    QString droppedInput_;  // a file dropped onto the window, not yet taken by an open dialog
    QLabel* inputLabel_ = nullptr;
    QLineEdit* inputLine_ = nullptr;
};

// Whether a file name fits one of a filter's patterns ("*.GSI;*.gsi" of "徕卡GSI文件|*.GSI;*.gsi"),
// in any case: a download is named in capitals on one card and in small letters on another.
bool FilterAccepts(const QString& filter, const QString& file);

// The extension of a filter's first pattern ("dat" of "CASS展点文件(*.dat)|*.dat"); empty for "*.*"
// and other patterns that name no single extension.
QString FilterExtension(const QString& filter);

// The one guarded run step behind every connection of every window (the main window's too): runs
// the handler; InputError ends in a message box with its message, any other exception in one
// saying "出错：…", a cancelled run (Cancelled) silently. Nothing is rethrown.
void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept;

// Moves a window to the centre of the screen, measured on its outer frame.
void CentreOnScreen(QWidget& window);
// Gives every frame, button and option of the window its own accessible name (FinishSetup calls it).
void NameControlsForAssistiveTechnology(QWidget& window);

// A text input file decoded strictly: bytes that are not valid code page 936 text are refused
// (InputError naming the file and the line) rather than carried into the output as U+FFFD.
// Safe on a worker thread.
std::string ReadInputText(const std::filesystem::path& file);
LineList ReadInputLines(const std::filesystem::path& file);

// A path as messages show it: absolute, with the platform's separators.
std::string ShownPath(const std::filesystem::path& path);

}  // namespace zelkano::gui
