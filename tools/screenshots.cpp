// Makes the README's pictures: the main window and three tool windows as the program shows them,
// each saved as a PNG into the folder given (docs/screenshots). scripts/screenshots.sh runs it
// under Xvfb, so the pictures can be remade after a window changes.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "gui/shell/MainWindow.hpp"
#include "gui/shell/ProgramSetup.hpp"
#include "gui/shell/WindowManager.hpp"

namespace {

struct Shot {
    const char* window;  // object name; nullptr for the main window
    const char* file;
};

constexpr Shot kShots[] = {
    {nullptr, "main-window.png"},
    {"GSI16转DAT", "gsi-to-dat.png"},
    {"Form27", "gauss-projection.png"},
    {"Form25", "parcel-check.png"},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zelkano_screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    zelkano::gui::PrepareApplication(app);
    zelkano::gui::WindowManager windows(zelkano::gui::AllWindows());
    auto* main = new zelkano::gui::MainWindow(windows);
    windows.SetMainWindow(main);
    main->show();
    int failed = 0;
    // Once the event loop has laid the windows out and painted them.
    QTimer::singleShot(500, [&] {
        for (const Shot& shot : kShots) {
            QWidget* window = shot.window ? windows.Open(QString::fromUtf8(shot.window)) : main;
            QApplication::processEvents();
            const QString path = folder + '/' + shot.file;
            if (!window || !window->grab().save(path)) {
                std::fprintf(stderr, "zelkano_screenshots: %s not written\n", qPrintable(path));
                ++failed;
            }
        }
        QApplication::exit(failed == 0 ? 0 : 1);
    });
    return app.exec();
}
