// The real main window under load: writes a set of tickets, then measures
// the growth of the peak memory over one handler, with the machine's seams
// scripted (silent sound recorder, file dialog answering with the set, fixed
// draw). Each measurement is a process of its own.
//
//   memoria_gioco scrivi <set> <tickets>   writes the set, one record at a time
//   memoria_gioco carica <set>             "CARICA INSIEME DI SCHEDE", nothing in play
//   memoria_gioco rimborso <set>           the same load with every ticket in play
//   memoria_gioco in_gioco <set>           ">>" over the whole set
//   memoria_gioco turno <set>              one play turn with every ticket in play

#include "game/form_gioco.h"
#include "picco.h"
#include "platform/qt/applicazione.h"
#include "platform/qt/controlli.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/finti.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>

#include <cstdio>

namespace {

tipo_scheda biglietto(int i)
{
    tipo_scheda s;
    s.titolo = file_schede::titolo_memorizzato(QStringLiteral("Schedina %1").arg(i, 7, 10, QLatin1Char('0')));
    for (int k = 0; k < 5; ++k)
        s.numeri[size_t(k)] = std::int16_t(1 + (i + 7 * k) % 90);
    s.ruote[size_t(i % 10)] = 1;
    s.giocata[0] = 1;
    s.giocata[1] = 1;
    s.puntata[0] = Importo::daIntero(1);
    s.puntata[1] = Importo::daDecimillesimi(2500);
    return s;
}

int scrivi(const QString &percorso, int quanti)
{
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (int i = 1; i <= quanti; ++i)
        if (file.write(file_schede::codifica(biglietto(i))) != tipo_scheda::DIMENSIONE_RECORD)
            return 1;
    return file.flush() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configura_applicazione(app);
    const QStringList argomenti = QCoreApplication::arguments();
    const QString modo = argomenti.value(1);
    const QString percorso = argomenti.value(2);
    if (modo == QStringLiteral("scrivi"))
        return scrivi(percorso, argomenti.value(3).toInt());
    const QStringList modi = {QStringLiteral("carica"), QStringLiteral("rimborso"), QStringLiteral("in_gioco"),
                              QStringLiteral("turno")};
    if (!modi.contains(modo) || percorso.isEmpty()) {
        std::fprintf(stderr, "uso: memoria_gioco scrivi|carica|rimborso|in_gioco|turno <set> [tickets]\n");
        return 2;
    }

    PiattaformaFinta finta;
    Form_gioco form(finta.piattaforma());
    form.show();
    // The set buttons and both lists stand on the "Lotto" tab.
    form.TabStrip1->selezionaScheda(3);

    const auto carica = [&] {
        finta.dialoghi.sceltePercorso.push_back(percorso);
        form.cmd_carica_Click();
    };
    // Enough credit for every ticket, yet not so much that the turn ends the game.
    const auto tutti_in_gioco = [&] {
        modulo.punti = Importo::daIntero(1000000);
        form.cmd_all_destra_Click();
    };

    picco::Misura m;
    if (modo == QStringLiteral("carica")) {
        m = picco::misura(form, carica);
    } else if (modo == QStringLiteral("rimborso")) {
        carica();
        tutti_in_gioco();
        m = picco::misura(form, carica);
    } else if (modo == QStringLiteral("in_gioco")) {
        carica();
        m = picco::misura(form, tutti_in_gioco);
    } else {
        carica();
        tutti_in_gioco();
        for (int w = 0; w < 10; ++w)
            finta.caso.fornisciNumeri({1, 2, 3, 4, 5});
        m = picco::misura(form, [&] { form.cmd_gioca_Click(); });
    }

    // Every handler leaves the whole set in one of the two lists.
    const int elencati = form.lst_esistenti->count() + form.lst_dagioca->count();
    if (!finta.dialoghi.messaggi.isEmpty() || elencati == 0) {
        std::fprintf(stderr, "the handler did not run through: %d titles listed, %d messages\n", elencati,
                     int(finta.dialoghi.messaggi.size()));
        return 1;
    }
    picco::stampa(m, elencati);
    return 0;
}
