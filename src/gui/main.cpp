// zelkano-gui: starts with the main window only; every tool window opens from it.
#include <QApplication>
#include <QFont>

#include "core/common/OutputFile.hpp"
#include "gui/shell/MainWindow.hpp"
#include "gui/shell/ProgramLanguage.hpp"
#include "gui/shell/WindowManager.hpp"

int main(int argc, char** argv) {
    zelkano::InstallInterruptCleanup();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelkano");
    QApplication::setOrganizationName("Zelkano");
    zelkano::gui::UseChineseEverywhere(app);
    // The windows were laid out for a 9-point Chinese system font.
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    zelkano::gui::WindowManager windows(zelkano::gui::AllWindows());
    auto* main = new zelkano::gui::MainWindow(windows);
    windows.SetMainWindow(main);
    main->show();
    return app.exec();
}
