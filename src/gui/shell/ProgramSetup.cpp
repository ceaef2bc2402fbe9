#include "gui/shell/ProgramSetup.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zelkano::gui {

bool UseChineseEverywhere(QCoreApplication& app) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // Owned by the application, so that it lives as long as the texts it translates.
    auto* translator = new QTranslator(&app);
    if (!translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void PrepareApplication(QApplication& app) {
    QApplication::setApplicationName("Zelkano");
    QApplication::setOrganizationName("Zelkano");
    UseChineseEverywhere(app);
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
}

}  // namespace zelkano::gui
