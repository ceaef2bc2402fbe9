#include "gui/shell/UserDialogs.hpp"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace zelkano::gui {
namespace {

QString BothCases(const QString& patterns) {
    QStringList out;
    for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
        const QString p = pattern.trimmed();
        if (p == "*.*" || p == "*") {
            out << "*";
            continue;
        }
        out << p;
        if (p.toLower() != p) out << p.toLower();
        if (p.toUpper() != p) out << p.toUpper();
    }
    out.removeDuplicates();
    return out.join(' ');
}

class PlatformDialogs : public UserDialogs {
public:
    void Message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override {
        QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                        : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                                         : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok, parent);
        box.exec();
    }
    QString OpenFile(QWidget* parent, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), QtFileFilter(filter));
    }
    QString SaveFile(QWidget* parent, const QString& filter, const QString& defaultName) override {
        return QFileDialog::getSaveFileName(parent, QString(), defaultName, QtFileFilter(filter), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    QString ChooseFolder(QWidget* parent, const QString& start) override {
        return QFileDialog::getExistingDirectory(parent, QString(), start);
    }
};

PlatformDialogs platformDialogs;
UserDialogs* current = &platformDialogs;

}  // namespace

UserDialogs& Dialogs() { return *current; }
void SetDialogs(UserDialogs* dialogs) { current = dialogs ? dialogs : &platformDialogs; }

QString QtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) entries << parts[i] + " (" + BothCases(parts[i + 1]) + ")";
    return entries.join(";;");
}

}  // namespace zelkano::gui
