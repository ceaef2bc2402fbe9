// zelkano-gui: starts with the main window only; every tool window opens from it.
#include <QApplication>

#include "core/common/OutputFile.hpp"
#include "gui/shell/MainWindow.hpp"
#include "gui/shell/ProgramSetup.hpp"
#include "gui/shell/WindowManager.hpp"

int main(int argc, char** argv) {
    zelkano::InstallInterruptCleanup();
    QApplication app(argc, argv);
    zelkano::gui::PrepareApplication(app);
    zelkano::gui::WindowManager windows(zelkano::gui::AllWindows());
    auto* main = new zelkano::gui::MainWindow(windows);
    windows.SetMainWindow(main);
    main->show();
    return app.exec();
}
