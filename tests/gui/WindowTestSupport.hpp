#pragma once
// What the GUI tests share: a running program (main window, window manager, scripted dialogs, a
// temporary folder), typing into boxes, the golden files and the exact bytes of files.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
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

// Types a text into a box key by key, as the user does: every keystroke is a change.
inline void TypeInto(QLineEdit* box, const QString& text) {
    box->clear();
    for (const QChar c : text) box->insert(QString(c));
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
    ~Program() { CloseAllWindows(); }
    QString Path(const QString& name) const { return folder.filePath(name); }

    // A control of a window by its object name; a missing control ends the test program.
    template <class T = QWidget>
    T* Control(QWidget* window, const char* name) {
        T* control = window->findChild<T*>(name);
        if (!control) qFatal("no control %s", name);
        return control;
    }
};

}  // namespace zelkano::gui
