// The yardstick of the accessibility bench: a plain Qt program with two lists
// of 20-character titles and nothing else of the game, doing what each timed
// action of the game does to the lists in the plainest way Qt offers.
//
//   liste_nude PIPE SET_FILE COUNT
// SET_FILE is the set the game's driver wrote; COUNT only labels the lines.

#include "lettore.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList testi(const QListWidget *lista, bool soloSelezionate)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        if (!soloSelezionate || lista->item(i)->isSelected())
            t.append(lista->item(i)->text());
    return t;
}

void sposta_tutte(QListWidget *da, QListWidget *a)
{
    a->addItems(testi(da, false));
    da->clear();
}

void sposta_selezionate(QListWidget *da, QListWidget *a)
{
    a->addItems(testi(da, true));
    for (int i = da->count() - 1; i >= 0; --i)
        if (da->item(i)->isSelected())
            delete da->takeItem(i);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: liste_nude PIPE SET_FILE COUNT\n");
        return 2;
    }
    const QString insieme = QString::fromLocal8Bit(argv[2]);
    const int quante = std::atoi(argv[3]);

    // Lists of the game's size and font, so that long titles bring the same
    // scroll bars in and out as there.
    QWidget finestra;
    auto *disposizione = new QHBoxLayout(&finestra);
    auto *sinistra = new QListWidget;
    auto *destra = new QListWidget;
    QFont carattere(QStringLiteral("Comic Neue"));
    carattere.setPointSizeF(8.25);
    for (QListWidget *lista : {sinistra, destra}) {
        lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lista->setFont(carattere);
        lista->setFixedSize(113, 238);
        disposizione->addWidget(lista);
    }
    finestra.show();

    // The accessibility bridge starts talking only once the event loop runs.
    QTimer::singleShot(0, &app, [&] {
        Lettore lettore(QString::fromLocal8Bit(argv[1]));
        lettore.attendi();

        stampa("nudo", "carica", quante, misura(lettore, [&] {
                   const QStringList titoli = titoli_del_file(insieme);
                   sinistra->clear();
                   destra->clear();
                   sinistra->addItems(titoli);
               }));
        stampa("nudo", ">>", quante, misura(lettore, [&] { sposta_tutte(sinistra, destra); }));
        stampa("nudo", "<<", quante, misura(lettore, [&] { sposta_tutte(destra, sinistra); }));

        seleziona_alterne(sinistra);
        forse_leggi_le_voci({sinistra, destra});
        lettore.attendi();
        stampa("nudo", ">", quante, misura(lettore, [&] { sposta_selezionate(sinistra, destra); }));

        seleziona_alterne(destra);
        forse_leggi_le_voci({sinistra, destra});
        lettore.attendi();
        stampa("nudo", "<", quante, misura(lettore, [&] { sposta_selezionate(destra, sinistra); }));

        // A turn gives the titles in play back: the game's two turns differ
        // only in what they draw.
        for (const char *turno : {"gioca", "gioca+v"}) {
            sposta_tutte(sinistra, destra);
            lettore.attendi();
            stampa("nudo", turno, quante, misura(lettore, [&] {
                       titoli_del_file(insieme);
                       sposta_tutte(destra, sinistra);
                   }));
        }
        app.exit(0);
    });
    return app.exec();
}
