// The yardstick: a bare Qt program with one list that is filled with as many
// 20-character titles as a set holds, built one by one as a reader of the
// file would. Prints the growth of its peak memory while it fills the list.
//
//   memoria_lista_nuda <titoli>

#include "picco.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    bool ok = false;
    const int quanti = argomenti.value(1).toInt(&ok);
    if (!ok || quanti < 0) {
        std::fprintf(stderr, "uso: memoria_lista_nuda <titoli>\n");
        return 2;
    }

    QMainWindow finestra;
    auto *lista = new QListWidget;
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    finestra.setCentralWidget(lista);
    finestra.resize(800, 600);
    finestra.show();

    const picco::Misura m = picco::misura(finestra, [&] {
        for (int i = 1; i <= quanti; ++i)
            lista->addItem(QStringLiteral("Schedina %1").arg(i, 7, 10, QLatin1Char('0')).leftJustified(20));
    });
    if (lista->count() != quanti) {
        std::fprintf(stderr, "the list holds %d titles, not %d\n", int(lista->count()), quanti);
        return 1;
    }
    picco::stampa(m, lista->count());
    return 0;
}
