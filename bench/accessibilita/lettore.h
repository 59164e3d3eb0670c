#pragma once
// What the programs of the accessibility bench share: the meeting point with
// the listener, the timing of one action, the selection they start from, the
// draws of the turns, the bench set as read from its file and the lines they
// print.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QListWidget;

// The listener's side of the bench. Every accessibility event a program
// sends goes on the bus at once, but a screen reader reads it later, asking
// the program back about it; the program answers from its event loop. After
// an action the program renames a signal object of its own and serves the
// listener's questions until the listener, having read every earlier event,
// hands the new name back on the pipe. With "-" for the pipe there is no
// listener: the program only lets its event loop finish what the action left.
class Lettore {
public:
    explicit Lettore(const QString &percorsoTubo);
    ~Lettore();
    Lettore(const Lettore &) = delete;
    Lettore &operator=(const Lettore &) = delete;

    // Returns once the listener has caught up; the events it read meanwhile.
    int attendi();

private:
    // One rename, and its answer: the events read, or -1 after `limite_ms`.
    int rinomina_e_aspetta(int limite_ms);

    QWidget m_segnale;
    int m_lettura = -1;
    int m_scrittura = -1;
    int m_numero = 0;
    bool m_incontrato = false; // the listener has answered once
    QByteArray m_ricevuto;
};

struct Misura {
    double gestore_ms = 0; // the action itself, until it returns
    double totale_ms = 0;  // until the listener has read all it caused
    int eventi = 0;        // events the listener read meanwhile
};

// Times `azione`, which starts with the listener caught up.
Misura misura(Lettore &lettore, const std::function<void()> &azione);

// Selects every other entry (the first, the third, ...) in one change of
// selection, as a player's Ctrl+clicks would leave it.
void seleziona_alterne(QListWidget *lista);

// With LISTE_LETTE set in the environment, reads every entry of the lists
// through accessibility, as a screen reader that has read them all has done:
// Qt then keeps an accessible object for each entry and carries it along
// with its row. Without it, nothing.
void forse_leggi_le_voci(std::initializer_list<QListWidget *> liste);

// One line on standard output: "PROGRAM ACTION COUNT HANDLER_MS TOTAL_MS EVENTS".
void stampa(const char *programma, const char *azione, int quante, const Misura &m);

// The titles of a set file: 20 bytes at the start of each 126-byte record.
QStringList titoli_del_file(const QString &percorso);
// The first number of each record of a set file: the little-endian 16 bits
// after the title and the twelve wheel flags.
QList<int> primi_numeri_del_file(const QString &percorso);

// The fifty numbers of a turn's draw, wheel by wheel: `primo`, `primo` + 1,
// ... (after 90 comes 1), so Bari gets the first five.
QList<int> estrazione_da(int primo);
