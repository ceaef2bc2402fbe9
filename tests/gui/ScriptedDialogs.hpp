#pragma once
// Answers the windows' dialogs in GUI tests: file names queued in advance, message boxes recorded.
// Installing it also moves the settings store to a folder of this test process alone, so that test
// programs running side by side never see each other's output folder.
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include "gui/shell/UserDialogs.hpp"

namespace zelkano::gui {

class ScriptedDialogs : public UserDialogs {
public:
    ScriptedDialogs() {
        QStandardPaths::setTestModeEnabled(true);
        static QTemporaryDir settingsFolder;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        SetDialogs(this);
    }
    ~ScriptedDialogs() override { SetDialogs(nullptr); }

    void Message(QWidget*, const QString& title, const QString& text, MessageIcon) override {
        titles << title;
        messages << text;
    }
    QString OpenFile(QWidget*, const QString& filter, const QString& folder) override {
        filters << filter;
        startFolders << folder;
        return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
    }
    QString SaveFile(QWidget*, const QString& filter, const QString& defaultName, const QString& folder) override {
        filters << filter;
        defaultNames << defaultName;
        startFolders << folder;
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QString ChooseFolder(QWidget*, const QString&) override {
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }

    bool Ask(QWidget*, const QString&, const QString& question) override {
        questions << question;
        return !askAnswers.isEmpty() && askAnswers.takeFirst();
    }

    QStringList openAnswers, saveAnswers, folderAnswers;  // consumed in order; empty = cancelled
    QList<bool> askAnswers;                               // consumed in order; empty = no
    QStringList questions;                                // the questions asked
    QStringList messages, titles, filters, defaultNames;  // what the windows showed
    QStringList startFolders;                             // where the file dialogs started
};

}  // namespace zelkano::gui
