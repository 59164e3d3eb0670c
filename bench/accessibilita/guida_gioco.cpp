// The game's side of the accessibility bench: the real main window, with the
// machine scripted as the tests do it (a sound device that only records, a
// file dialog that picks the bench set, a chosen draw), and its real handlers
// timed one after the other, each on the page a player would use it from:
// loading the set, ">>", "<<", ">" and "<" over every other entry, then a
// play turn with every ticket in play, twice: once on a draw no ticket
// matches, once on a draw one ticket in seventeen matches, every win
// announced and shown.
//
//   guida_gioco PIPE SET_FILE COUNT
// Writes the bench set of COUNT tickets to SET_FILE first, for liste_nude too.
// "-" for PIPE: no listener to wait for.

#include "lettore.h"

#include "game/form_gioco.h"
#include "platform/qt/applicazione.h"
#include "platform/qt/controlli.h"
#include "shared/file_schede.h"
#include "supporto/finti.h"
#include "supporto/insiemi.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Tickets "Scheda 00000", "Scheda 00001", ... with one number from 6 to 90
// on Bari and the Estratto at 1 point, so the credit pays for 10000 of them.
QList<tipo_scheda> insieme_del_banco(int quante)
{
    QList<tipo_scheda> schede;
    for (int i = 0; i < quante; ++i) {
        tipo_scheda s;
        s.titolo = titolo20(QStringLiteral("Scheda %1").arg(i, 5, 10, QLatin1Char('0')));
        s.numeri[0] = std::int16_t(i % 85 + 6);
        s.ruote[0] = 1;
        s.giocata[0] = 1;
        s.puntata[0] = Importo::daIntero(1);
        schede.append(s);
    }
    return schede;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configura_applicazione(app);
    if (argc != 4) {
        std::fprintf(stderr, "usage: guida_gioco PIPE SET_FILE COUNT\n");
        return 2;
    }
    const QString insieme = QString::fromLocal8Bit(argv[2]);
    const int quante = std::atoi(argv[3]);
    scriviInsieme(insieme, insieme_del_banco(quante));

    PiattaformaFinta finta;
    Form_gioco form(finta.piattaforma());
    form.show();
    form.TabStrip1->selezionaScheda(3);

    // The accessibility bridge starts talking only once the event loop runs.
    QTimer::singleShot(0, &app, [&] {
        Lettore lettore(QString::fromLocal8Bit(argv[1]));
        lettore.attendi();

        finta.dialoghi.sceltePercorso.push_back(insieme);
        stampa("gioco", "carica", quante, misura(lettore, [&] { form.cmd_carica_Click(); }));
        stampa("gioco", ">>", quante, misura(lettore, [&] { form.cmd_all_destra_Click(); }));
        stampa("gioco", "<<", quante, misura(lettore, [&] { form.cmd_all_sinistra_Click(); }));

        seleziona_alterne(form.lst_esistenti);
        forse_leggi_le_voci({form.lst_esistenti, form.lst_dagioca});
        lettore.attendi();
        stampa("gioco", ">", quante, misura(lettore, [&] { form.cmd_destra_Click(); }));

        seleziona_alterne(form.lst_dagioca);
        forse_leggi_le_voci({form.lst_esistenti, form.lst_dagioca});
        lettore.attendi();
        stampa("gioco", "<", quante, misura(lettore, [&] { form.cmd_sinistra_Click(); }));

        // Bari draws 1 to 5, which no ticket holds.
        form.cmd_all_destra_Click();
        form.TabStrip1->selezionaScheda(2);
        finta.caso.fornisciNumeri(estrazione_da(1));
        lettore.attendi();
        stampa("gioco", "gioca", quante, misura(lettore, [&] { form.cmd_gioca_Click(); }));

        // Bari draws 6 to 10: one ticket in seventeen wins.
        form.TabStrip1->selezionaScheda(3);
        form.cmd_all_destra_Click();
        form.TabStrip1->selezionaScheda(2);
        finta.caso.fornisciNumeri(estrazione_da(6));
        lettore.attendi();
        stampa("gioco", "gioca+v", quante, misura(lettore, [&] { form.cmd_gioca_Click(); }));

        if (form.lst_dagioca->count() != 0 || form.lst_esistenti->count() != quante) {
            std::fprintf(stderr, "the titles did not come back after the turn\n");
            app.exit(1);
            return;
        }
        app.exit(0);
    });
    return app.exec();
}
