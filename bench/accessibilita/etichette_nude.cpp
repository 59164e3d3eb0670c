// The yardstick of the play turn: a plain Qt window with what a turn of the
// game changes and nothing else of the game: fifty labels for the draw, four
// for the scores, the window's caption, and the two lists on a page of their
// own, hidden while the turn is played, as the game's are. Its turn changes
// them as the game's does, in the plainest way Qt offers: plain QLabels, each
// set once to its new text.
//
//   etichette_nude PIPE SET_FILE COUNT
// SET_FILE is the set the game's driver wrote: tickets with one number on
// Bari and the Estratto at 1 point, so a ticket whose number Bari draws wins
// 11 points. COUNT only labels the lines.

#include "lettore.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int VINCITA_PER_BIGLIETTO = 11;

struct Finestra {
    QTabWidget schede;
    QWidget *gioca = new QWidget;
    QWidget *lotto = new QWidget;
    std::array<QLabel *, 50> numeri{};
    QLabel *punti = nullptr;
    QLabel *somma = nullptr;
    QLabel *situazione = nullptr;
    QLabel *vincita = nullptr;
    QListWidget *esistenti = new QListWidget(lotto);
    QListWidget *dagioca = new QListWidget(lotto);

    Finestra()
    {
        QFont carattere(QStringLiteral("Comic Neue"));
        carattere.setPointSizeF(12);
        for (int i = 0; i < 50; ++i) {
            numeri[size_t(i)] = new QLabel(gioca);
            numeri[size_t(i)]->setFont(carattere);
            numeri[size_t(i)]->setGeometry(116 + 56 * (i % 5), 128 + 24 * (i / 5), 20, 23);
        }
        carattere.setPointSizeF(14.25);
        int alto = 72;
        for (QLabel **punteggio : {&punti, &somma, &situazione, &vincita}) {
            *punteggio = new QLabel(gioca);
            (*punteggio)->setFont(carattere);
            (*punteggio)->setGeometry(488, alto, 156, 26);
            alto += 80;
        }
        carattere.setPointSizeF(8.25);
        for (QListWidget *lista : {esistenti, dagioca}) {
            lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
            lista->setFont(carattere);
            lista->setGeometry(lista == esistenti ? 392 : 552, 144, 113, 238);
        }
        schede.addTab(gioca, QStringLiteral("Gioca"));
        schede.addTab(lotto, QStringLiteral("Lotto"));
        schede.resize(711, 502);
    }
};

void sposta_tutte(QListWidget *da, QListWidget *a)
{
    QStringList titoli;
    for (int i = 0; i < da->count(); ++i)
        titoli.append(da->item(i)->text());
    a->addItems(titoli);
    da->clear();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: etichette_nude PIPE SET_FILE COUNT\n");
        return 2;
    }
    const QString insieme = QString::fromLocal8Bit(argv[2]);
    const int quante = std::atoi(argv[3]);

    Finestra f;
    int punti = 10000;
    int situazione = 0;
    const auto mostra_punti = [&] {
        f.punti->setText(QString::number(punti));
        f.schede.setWindowTitle(QStringLiteral("Credito: %1").arg(punti));
    };
    mostra_punti();
    f.somma->setText(QStringLiteral("0"));
    f.situazione->setText(QStringLiteral("0"));
    f.vincita->setText(QStringLiteral("0"));
    f.esistenti->addItems(titoli_del_file(insieme));
    f.schede.show();

    // The accessibility bridge starts talking only once the event loop runs.
    QTimer::singleShot(0, &app, [&] {
        Lettore lettore(QString::fromLocal8Bit(argv[1]));
        lettore.attendi();

        for (const auto &[azione, da] : {std::pair{"gioca", 1}, std::pair{"gioca+v", 6}}) {
            // Copies: a lambda cannot capture the names of a structured binding.
            const char *const turno = azione;
            const int primo = da;
            // Every ticket into play, its stake charged, as ">>" does.
            f.schede.setCurrentWidget(f.lotto);
            sposta_tutte(f.esistenti, f.dagioca);
            punti -= quante;
            situazione -= quante;
            mostra_punti();
            f.somma->setText(QString::number(quante));
            f.situazione->setText(QString::number(situazione));
            f.schede.setCurrentWidget(f.gioca);
            lettore.attendi();

            stampa("etichette", turno, quante, misura(lettore, [&] {
                       const QList<int> biglietti = primi_numeri_del_file(insieme);
                       const QList<int> estratti = estrazione_da(primo);
                       const QList<int> bari = estratti.mid(0, 5);
                       for (int i = 0; i < 50; ++i)
                           f.numeri[size_t(i)]->setText(QString::number(estratti[i]));
                       int vinto = 0;
                       for (const int numero : biglietti) {
                           if (bari.contains(numero)) {
                               vinto += VINCITA_PER_BIGLIETTO;
                               f.vincita->setText(QString::number(vinto));
                               situazione += VINCITA_PER_BIGLIETTO;
                               f.situazione->setText(QString::number(situazione));
                               punti += VINCITA_PER_BIGLIETTO;
                           }
                           f.vincita->setText(QString::number(vinto));
                           mostra_punti();
                       }
                       sposta_tutte(f.dagioca, f.esistenti);
                       f.somma->setText(QStringLiteral("0"));
                   }));
        }
        app.exit(0);
    });
    return app.exec();
}
