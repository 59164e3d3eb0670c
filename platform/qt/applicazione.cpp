#include "applicazione.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void configura_applicazione(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Lotto"));

    // The windows are drawn with Comic Sans MS and MS Sans Serif, and their
    // captions are placed for those fonts' widths: Comic Neue looks the part,
    // and Liberation Sans, with Arial's widths, takes MS Sans Serif's room,
    // where a wider sans font cuts "Quaterna" and "Cinquina" short.
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    auto *traduzioni = new QTranslator(&app);
    if (traduzioni->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traduzioni);
}
