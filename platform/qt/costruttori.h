#pragma once
// Builders for the controls the game's windows are drawn with: fonts, colours,
// labels, pictures and command buttons placed in twips, each named after the
// control it stands for.

#include <QColor>
#include <QFont>
#include <QString>

class CasellaDiTesto;
class QLabel;
class QPushButton;
class QWidget;

// Comic Sans MS at a size in points; the application substitutes Comic Neue.
QFont comic(double punti, bool grassetto = false);

// MS Sans Serif 8.25, the old platform's default font; the application substitutes its own.
QFont sans_serif_8();

void coloraTesto(QWidget *w, const QColor &colore);
void coloraSfondo(QWidget *w, const QColor &colore);

// A left- and top-aligned label at left, top, width x height in twips.
QLabel *etichetta(QWidget *genitore, const QString &nome, const QString &testo, double l, double t, double w, double h,
                  const QFont &font, const QColor &colore);
// The same, showing a value that a screen reader reads after `didascalia`
// (see EtichettaValore).
QLabel *etichetta_valore(QWidget *genitore, const QString &nome, const QString &didascalia, const QString &testo,
                         double l, double t, double w, double h, const QFont &font, const QColor &colore);
// A picture stretched over its control and kept beneath the other controls.
QLabel *immagine(QWidget *genitore, const QString &nome, const QString &risorsa, double l, double t, double w,
                 double h);
// A text box of the old toolkit with its accessible name (see CasellaDiTesto).
CasellaDiTesto *casella_di_testo(QWidget *genitore, const QString &nome, const QString &nomeAccessibile);
// A command button whose caption wraps as the narrow buttons need.
QPushButton *pulsante(QWidget *genitore, const QString &nome, const QString &testo, double l, double t, double w,
                      double h);
