#pragma once
// What the GUI tests share: a running program (main window, window manager, scripted dialogs, a
// temporary folder), typing into boxes, the golden files and the exact bytes of files.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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

    // Opens a tool window by its object name; a window that is not built ends the test program.
    QWidget* Open(const char* name) {
        QWidget* form = windows->Open(name);
        if (!form) qFatal("no window %s", name);
        return form;
    }
    void Click(QWidget* form, const char* button) { Control<QPushButton>(form, button)->click(); }

    // The window and the main window have closed, as after "退出所有".
    void ExpectClosed(QPointer<QWidget> form) {
        QTRY_VERIFY(!form || !form->isVisible());
        QTRY_VERIFY(!main || !main->isVisible());
    }

    // Every named control shows its designed text (a frame: its title).
    template <class T>
    void ExpectTexts(QWidget* form, const std::vector<std::pair<const char*, QString>>& controls) {
        for (const auto& [name, text] : controls) {
            if constexpr (std::is_same_v<T, QGroupBox>)
                QCOMPARE(Control<T>(form, name)->title(), text);
            else
                QCOMPARE(Control<T>(form, name)->text(), text);
        }
    }
};

}  // namespace zelkano::gui
