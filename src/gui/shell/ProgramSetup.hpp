#pragma once
// What the program sets up before its first window: its names, its language and its font.
//
// Every window of the program is Chinese, so Qt's own texts are too: the buttons of message boxes
// and file dialogs ("确定", "取消"), the file dialog's labels and its messages, whatever the
// locale the program was started under (a surveyor's machine often runs LANG=C.UTF-8).
class QApplication;
class QCoreApplication;

namespace zelkano::gui {

// Loads Qt's Chinese translations (Debian's qt6-translations-l10n) and makes Chinese the default
// locale. Returns false when the translation files are not installed; the texts stay English then.
bool UseChineseEverywhere(QCoreApplication& app);

// The application's names (they name the settings store), Chinese everywhere, and the 9-point
// font that the windows were laid out for.
void PrepareApplication(QApplication& app);

}  // namespace zelkano::gui
