// Main window: the play turn.

#include "form_gioco.h"

#include "game/estrazione.h"
#include "game/pagamento.h"
#include "game/scorri.h"
#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QLabel>
#include <QListWidget>

#include <cmath>

namespace {

const QString TESTO_NESSUNA_SCHEDINA = QStringLiteral("Devi selezionare almeno una schedina da giocare");
const QString SUONO_NESSUNA_SCHEDINA = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\lotto_carica_schedine.wav");
const QString SUONO_NESSUNA_SCHEDINA_SPIRITOSO =
    QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\seleziona_sched.wav");
const QString SUONO_GAME_OVER = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\lotto_game_over.wav");
const QString SUONO_GAME_OVER_SPIRITOSO = QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\game_over_fatal.wav");
const QString SUONO_HAI_VINTO = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\lotto_hai_vinto.wav");
const QString SUONO_HAI_VINTO_SPIRITOSO = QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\hai_vindo.wav");

const Importo CREDITO_DELLA_VITTORIA = Importo::daIntero(10000000);

// Whether the ticket plays wheel w: every wheel with "TUTTE", else its own flags.
bool gioca_la_ruota(const tipo_scheda &scheda, int w)
{
    return scheda.ruote[10] == 1 || scheda.ruote[size_t(w)] == 1;
}

// R: the wheels the ticket plays, 10 for "TUTTE".
int quante_ruote(const tipo_scheda &scheda)
{
    if (scheda.ruote[10] == 1)
        return 10;
    int r = 0;
    for (int w = 0; w < 10; ++w)
        r += scheda.ruote[size_t(w)] == 1 ? 1 : 0;
    return r;
}

// N: the filled number slots, wherever they lie.
int quanti_numeri(const tipo_scheda &scheda)
{
    int n = 0;
    for (int k = 0; k < 10; ++k)
        n += scheda.numeri[size_t(k)] != 0 ? 1 : 0;
    return n;
}

// The ticket's numbers among the five drawn on wheel w.
int indovinati_sulla_ruota(const tipo_scheda &scheda, const estrazione::Tabella &estratti, int w)
{
    int h = 0;
    for (int k = 0; k < 10; ++k) {
        const std::int16_t numero = scheda.numeri[size_t(k)];
        if (numero == 0)
            continue;
        for (int p = 0; p < 5; ++p)
            h += numero == estratti[size_t(w)][size_t(p)] ? 1 : 0;
    }
    return h;
}

} // namespace

void Form_gioco::cmd_gioca_Click()
{
    suona(SUONO_CLICK);
    if (lst_dagioca->count() == 0) {
        avvisa(SUONO_NESSUNA_SCHEDINA, SUONO_NESSUNA_SCHEDINA_SPIRITOSO, TESTO_NESSUNA_SCHEDINA,
               QStringLiteral("Errore"));
        return;
    }

    // The set is read before the draw: a file that cannot be read leaves the
    // grid, the lists and the credit as they were.
    std::vector<tipo_scheda> records;
    try {
        records = file_schede::leggi_tutti(modulo.file_schede);
    } catch (const ErroreFile &errore) {
        errore.mostra();
        return;
    }

    m_piattaforma.caso.semina();
    for (int w = 0; w < 10; ++w)
        for (int p = 0; p < 5; ++p)
            estrazione[size_t(w)][size_t(p)] = 0;
    for (QLabel *cella : lbl_numeri)
        cella->setText(QString());
    estrazione::estrai(estrazione, m_piattaforma.caso);
    for (int w = 0; w < 10; ++w)
        for (int p = 0; p < 5; ++p)
            lbl_numeri[size_t(5 * w + p)]->setText(formato_generale(double(estrazione[size_t(w)][size_t(p)])));

    double vincita_totale = 0;
    const auto valuta_e_paga = [&] {
        const tipo_scheda &scheda = modulo.scheda;
        const int R = quante_ruote(scheda);
        const int N = quanti_numeri(scheda);
        std::array<int, 11> indovinati{};
        for (int w = 0; w < 10; ++w)
            if (gioca_la_ruota(scheda, w))
                indovinati[size_t(w)] = indovinati_sulla_ruota(scheda, estrazione, w);
        pagamento::calcola_combinazioni(static_cast<std::int16_t>(N));
        for (int w = 0; w < 10; ++w) {
            modulo.ruota_corrente = w;
            if (!gioca_la_ruota(scheda, w) || indovinati[size_t(w)] < 1)
                continue;
            // Each announcement is made before its wheel's amount reaches the labels.
            const double x = pagamento::calcola_vincita(static_cast<std::int16_t>(N),
                                                        static_cast<std::int16_t>(indovinati[size_t(w)]),
                                                        static_cast<std::int16_t>(R));
            const double vincita = std::floor(x);
            vincita_totale += vincita;
            lbl_vincita->setText(formato_generale(vincita_totale));
            modulo.situazione += vincita;
            lbl_situazione->setText(formato_generale(modulo.situazione));
            modulo.punti = modulo.punti.piuPunti(vincita);
        }
    };
    const auto aggiorna_etichette = [&] {
        lbl_vincita->setText(formato_generale(vincita_totale));
        lbl_punti->setText(formato_generale(modulo.punti));
        mostra_credito_in_caption();
    };
    const QStringList inGioco = titoli_della_lista(lst_dagioca);
    scorri::scorri_schede_in_gioco(records, inGioco, valuta_e_paga, aggiorna_etichette);

    // The played titles go back without a refund.
    lst_esistenti->addItems(inGioco);
    lbl_somma->setText(QStringLiteral("0"));
    lst_dagioca->clear();

    if (modulo.punti == Importo()) {
        // No title of its own: the box carries the application's.
        avvisa(SUONO_GAME_OVER, SUONO_GAME_OVER_SPIRITOSO, QStringLiteral("Game Over"), QString());
    } else if (modulo.punti > CREDITO_DELLA_VITTORIA) {
        avvisa(SUONO_HAI_VINTO, SUONO_HAI_VINTO_SPIRITOSO, QStringLiteral("Complimenti!!!Hai finito il giocooooo"),
               QStringLiteral("Complimentiiiiii"));
        mnu_file_newgame_Click();
    }
    lbl_punti->setText(formato_generale(modulo.punti));
}
