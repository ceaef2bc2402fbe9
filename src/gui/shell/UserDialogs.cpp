#include "gui/shell/UserDialogs.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStringList>

namespace zelkano::gui {
namespace {

// The patterns of a filter as they match on Linux, where names are case-sensitive: each pattern in
// its own case and in lower and upper case ("*.GSI *.gsi"); "*.*" is every file ("*").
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

// Room that a title bar's icon and close, minimise and maximise buttons take.
constexpr int kTitleBarButtonsWidth = 160;

class PlatformDialogs : public UserDialogs {
public:
    void Message(QWidget* parent, const QString& title, const QString& text, MessageIcon icon) override {
        QMessageBox box(icon == MessageIcon::Information ? QMessageBox::Information
                        : icon == MessageIcon::Warning   ? QMessageBox::Warning
                                                         : QMessageBox::NoIcon,
                        title, text, QMessageBox::Ok, parent);
        // A short message makes a narrow box whose title the window manager cuts ("Ze…no"):
        // room for the title and the title bar's buttons.
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
            const int width = box.fontMetrics().horizontalAdvance(title) + kTitleBarButtonsWidth;
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                          1, grid->columnCount());
        }
        box.exec();
    }
    QString OpenFile(QWidget* parent, const QString& filter, const QString& folder) override {
        return QFileDialog::getOpenFileName(parent, QString(), folder, QtFileFilter(filter));
    }
    QString SaveFile(QWidget* parent, const QString& filter, const QString& defaultName,
                     const QString& folder) override {
        const QString start =
            folder.isEmpty() || QFileInfo(defaultName).isAbsolute() ? defaultName : QDir(folder).filePath(defaultName);
        return QFileDialog::getSaveFileName(parent, QString(), start, QtFileFilter(filter), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
    QString ChooseFolder(QWidget* parent, const QString& start) override {
        return QFileDialog::getExistingDirectory(parent, QString(), start);
    }
    bool Ask(QWidget* parent, const QString& title, const QString& question) override {
        return QMessageBox::question(parent, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
               QMessageBox::Yes;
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
    // "徕卡GSI文件(*.GSI)|*.GSI" becomes "徕卡GSI文件(*.GSI *.gsi)": the caption's own pattern list
    // gives way to the patterns that match, so that each is shown once; a caption without one gets
    // the list appended.
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)$"));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString caption = parts[i];
        const bool listsPatterns = caption.contains(trailingPatterns);
        caption.remove(trailingPatterns);
        entries << caption + (listsPatterns ? "(" : " (") + BothCases(parts[i + 1]) + ")";
    }
    return entries.join(";;");
}

}  // namespace zelkano::gui
