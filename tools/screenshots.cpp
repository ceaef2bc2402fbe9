// Makes the README's pictures: the main window and three tool windows as the program shows them,
// each saved as a PNG into the folder given (docs/screenshots). scripts/screenshots.sh runs it
// under Xvfb, so the pictures can be remade after a window changes. Given window names after the
// folder, it pictures those windows instead (FOLDER/<name>.png), to look at a layout.
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>
#include <vector>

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
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelkano_screenshots FOLDER [WINDOW...]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    zelkano::gui::PrepareApplication(app);
    zelkano::gui::WindowManager windows(zelkano::gui::AllWindows());
    auto* main = new zelkano::gui::MainWindow(windows);
    windows.SetMainWindow(main);
    main->show();
    std::vector<QString> names, files;
    for (const Shot& shot : kShots) {
        names.push_back(shot.window ? QString::fromUtf8(shot.window) : QString());
        files.push_back(QString::fromUtf8(shot.file));
    }
    if (argc > 2) {
        names.clear();
        files.clear();
        for (int i = 2; i < argc; ++i) {
            names.push_back(QString::fromLocal8Bit(argv[i]));
            files.push_back(names.back() + ".png");
        }
    }
    int failed = 0;
    // Once the event loop has laid the windows out and painted them.
    QTimer::singleShot(500, [&] {
        for (size_t i = 0; i < names.size(); ++i) {
            QWidget* window = names[i].isEmpty() ? main : windows.Open(names[i]);
            QApplication::processEvents();
            const QString path = folder + '/' + files[i];
            if (!window || !window->grab().save(path)) {
                std::fprintf(stderr, "zelkano_screenshots: %s not written\n", qPrintable(path));
                ++failed;
            }
        }
        QApplication::exit(failed == 0 ? 0 : 1);
    });
    return app.exec();
}
