#include "applicazione.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void configura_applicazione(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Lotto"));

    // The windows are drawn with Comic Sans MS and MS Sans Serif: Comic Neue
    // looks the part, and the default sans font stands in for the other.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());

    auto *traduzioni = new QTranslator(&app);
    if (traduzioni->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduzioni);
}
