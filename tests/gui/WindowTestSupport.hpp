#pragma once
// What the tests of the converter windows share: a main window and the window manager, a
// temporary folder, the golden files and the exact bytes of files.
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "CloseAllWindows.hpp"
#include "ScriptedDialogs.hpp"
#include "gui/shell/MainWindow.hpp"
#include "gui/shell/WindowManager.hpp"

namespace zelkano::gui {

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString Golden(const QString& relative) { return QString(ZELKANO_TEST_DATA) + "/" + relative; }

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A running program: the main window and a tool window opened by its object name.
struct Program {
    ScriptedDialogs dialogs;
    std::unique_ptr<WindowManager> windows = std::make_unique<WindowManager>(AllWindows());
    QPointer<MainWindow> main;
    QTemporaryDir folder;

    Program() {
        main = new MainWindow(*windows);
        windows->SetMainWindow(main);
        main->show();
    }
    ~Program() {
        CloseAllWindows();
    }
    QString Path(const QString& name) const { return folder.filePath(name); }

    template <class T = QWidget>
    T* Control(QWidget* window, const char* name) {
        return window->findChild<T*>(name);
    }
};

}  // namespace zelkano::gui
