#pragma once
// The one seam through which windows ask the user something: message boxes and the open, save and
// folder dialogs. The program uses the platform's dialogs; GUI tests install scripted answers.
#include <QString>

class QWidget;

namespace zelkano::gui {

enum class MessageIcon { None, Information, Warning };

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void Message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) = 0;
    // Empty when cancelled. filter: "描述|*.DAT|所有文件(*.*)|*.*" as the tools write them. The
    // dialogs start in `folder` (empty: wherever the platform starts).
    virtual QString OpenFile(QWidget* parent, const QString& filter, const QString& folder) = 0;
    // No overwrite question is asked. defaultName is the proposed name, a path or a bare name that
    // is proposed in `folder`.
    virtual QString SaveFile(QWidget* parent, const QString& filter, const QString& defaultName,
                             const QString& folder) = 0;
    virtual QString ChooseFolder(QWidget* parent, const QString& start) = 0;
    // A yes/no question ("是"/"否"); true for yes.
    virtual bool Ask(QWidget* parent, const QString& title, const QString& question) = 0;
};

UserDialogs& Dialogs();
// Replaces the dialogs (tests); nullptr restores the platform's.
void SetDialogs(UserDialogs* dialogs);

// "经纬坐标文件(*.TXT)|*.TXT|所有文件(*.*)|*.*" in Qt's form. Patterns match either letter case, as
// on the Windows desktop these filters were written for, and "*.*" matches names without a dot too.
QString QtFileFilter(const QString& filter);

// The program's title, shown on message boxes that have no title of their own.
inline const QString kProgramTitle = QStringLiteral("Zelkano");

}  // namespace zelkano::gui
