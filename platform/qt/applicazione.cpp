#include "applicazione.h"

#include "twips.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

namespace {

// The platform's style, with a check box's caption closer to its box: the
// windows place their check boxes for the old platform's narrow gap, and the
// editor's stake boxes cover a bet's check box from 960 twips on, where
// "Quaterna" has to have ended.
class StileDelGioco : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metrica, const QStyleOption *opzioni, const QWidget *widget) const override
    {
        if (metrica == PM_CheckBoxLabelSpacing)
            return twips_in_pixel(45);
        return QProxyStyle::pixelMetric(metrica, opzioni, widget);
    }
};

} // namespace

void configura_applicazione(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Lotto"));
    QApplication::setStyle(new StileDelGioco(QApplication::style()->name()));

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
