#pragma once
// The game on the table, for the tests of the ticket windows: the real main
// window with the machine's seams scripted, set files in a temporary folder,
// and the player's hands (clicks, keys, double clicks) on the real widgets.

#include "game/form_gioco.h"
#include "supporto/finti.h"

#include <QStringList>
#include <QTemporaryDir>

class Form_schede;
class QLineEdit;
class QListWidget;
class form_guarda;

enum class Voce { Normale, Spiritosa, Muta };

struct Banco {
    PiattaformaFinta finta;
    Form_gioco form{finta.piattaforma()};
    QTemporaryDir cartella;

    // The main window shown, on the "Lotto" tab, in the given voice; nothing recorded yet.
    explicit Banco(Voce voce = Voce::Normale);

    void voce(Voce v);
    // Forgets what was played and shown so far.
    void azzera();

    QString percorso(const QString &nome) const;
    // "CARICA INSIEME DI SCHEDE" choosing this file.
    void carica(const QString &file);
    // "NUOVO INSIEME DI SCHEDE" choosing this new file.
    void crea(const QString &file);

    // "COMPILA NUOVA SCHEDA".
    void compila();
    Form_schede &editor();
    form_guarda &guarda();

    // A click as the player makes it: the mouse on the widget's centre.
    static void clicca(QWidget *w);
    // The same click passed through its window, which finds the control
    // under the mouse as a real click does (controls that let clicks
    // through to what lies beneath included).
    static void cliccaNellaFinestra(QWidget *w, Qt::MouseButton pulsante = Qt::LeftButton);
    // A double click made the same way: press, release, press, release,
    // which the control receives as press, release, double click, release.
    static void doppioClicNellaFinestra(QWidget *w);
    // Typing into a box, key by key, with the focus moved there first (as Tab does, raising no click).
    static void digita(QLineEdit *casella, const QString &tasti);
    // A double click on entry `riga` of a list.
    static void doppioClic(QListWidget *lista, int riga);

    // The names of the files played ("click.wav"), in order.
    QStringList suonati() const;
    // Every box shown, as "title: text", in order.
    QStringList mostrati() const;
};
