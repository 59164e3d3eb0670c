/*
 * Builds the controls of the game's windows: a font helper per typeface, palette helpers for text
 * and background colour, then one factory per kind of control that creates it under `genitore`,
 * gives it its object name and places it through posiziona in twips. The two label factories share
 * disponi, so a plain label and a value label get the same text, font, colour, top-left alignment
 * and geometry.
 */
#include "costruttori.h"

#include "controlli.h"
#include "twips.h"

#include <QLabel>
#include <QPixmap>

QFont comic(double punti, bool grassetto)
{
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(punti);
    font.setBold(grassetto);
    return font;
}

QFont sans_serif_8()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

// Only the WindowText role of a copy of the widget's palette changes, and the whole copy is set
// back, so every other role stays as it was.
void coloraTesto(QWidget *w, const QColor &colore)
{
    QPalette tavolozza = w->palette();
    tavolozza.setColor(QPalette::WindowText, colore);
    w->setPalette(tavolozza);
}

void coloraSfondo(QWidget *w, const QColor &colore)
{
    QPalette tavolozza = w->palette();
    tavolozza.setColor(QPalette::Window, colore);
    w->setPalette(tavolozza);
    // A widget paints its Window colour behind itself only with auto-fill on; without this line
    // the colour would be set but never shown.
    w->setAutoFillBackground(true);
}

namespace {

// Returns the label it was given, so a factory can create the label and lay it out in one
// expression.
QLabel *disponi(QLabel *lbl, const QString &nome, const QString &testo, double l, double t, double w, double h,
                const QFont &font, const QColor &colore)
{
    lbl->setText(testo);
    lbl->setObjectName(nome);
    lbl->setFont(font);
    coloraTesto(lbl, colore);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posiziona(lbl, l, t, w, h);
    return lbl;
}

} // namespace

QLabel *etichetta(QWidget *genitore, const QString &nome, const QString &testo, double l, double t, double w, double h,
                  const QFont &font, const QColor &colore)
{
    return disponi(new QLabel(genitore), nome, testo, l, t, w, h, font, colore);
}

QLabel *etichetta_valore(QWidget *genitore, const QString &nome, const QString &didascalia, const QString &testo,
                         double l, double t, double w, double h, const QFont &font, const QColor &colore)
{
    // The caller gets a plain QLabel pointer; a screen reader still reads `didascalia` followed by
    // whatever text is set here or later.
    return disponi(new EtichettaValore(didascalia, genitore), nome, testo, l, t, w, h, font, colore);
}

QLabel *immagine(QWidget *genitore, const QString &nome, const QString &risorsa, double l, double t, double w, double h)
{
    auto *img = new QLabel(genitore);
    img->setObjectName(nome);
    img->setPixmap(QPixmap(risorsa));
    // The pixmap is stretched to the twips size given, whatever its own size; a resource that does
    // not load leaves the label empty.
    img->setScaledContents(true);
    posiziona(img, l, t, w, h);
    // Moved to the bottom of its siblings' stack, so controls created before it are drawn over it
    // too.
    img->lower();
    return img;
}

// The box is named but not placed: the caller sets its geometry.
CasellaDiTesto *casella_di_testo(QWidget *genitore, const QString &nome, const QString &nomeAccessibile)
{
    auto *casella = new CasellaDiTesto(genitore);
    casella->setObjectName(nome);
    casella->setAccessibleName(nomeAccessibile);
    return casella;
}

QPushButton *pulsante(QWidget *genitore, const QString &nome, const QString &testo, double l, double t, double w,
                      double h)
{
    auto *cmd = new PulsanteACapo(testo, genitore);
    cmd->setObjectName(nome);
    posiziona(cmd, l, t, w, h);
    return cmd;
}
