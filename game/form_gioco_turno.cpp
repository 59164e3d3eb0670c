// Main window: the play turn.

#include "form_gioco.h"

#include "game/logica/estrazione.h"
#include "game/logica/pagamento.h"
#include "game/logica/scorri.h"
#include "platform/formato.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"

#include <QLabel>
#include <QListWidget>

#include <cmath>
#include <optional>
#include <utility>

namespace {

const QString TESTO_NESSUNA_SCHEDINA = QStringLiteral("Devi selezionare almeno una schedina da giocare");

const Importo CREDITO_DELLA_VITTORIA = Importo::daIntero(10000000);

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

// The words of the win messages; wheel 1 is spelt "Cogliari" there.
constexpr std::array<const char *, 5> SCOMMESSA_TESTO = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina"};
constexpr std::array<const char *, 10> RUOTA_TESTO = {"Bari",   "Cogliari", "Firenze", "Genova", "Milano",
                                                      "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};

} // namespace

// --- Win announcements ----------------------------------------------------------

// Win sounds have one voice only, and "Close" goes to the control before the
// file is named: the payout plays the file right after.
void Form_gioco::annuncia(int scommessa, std::int16_t ruota)
{
    const bool ruotaValida = ruota >= 0 && ruota <= 9;
    if (modulo.suoni_attivi == 1) {
        mmc.Command(QStringLiteral("Close"));
        if (ruotaValida)
            mmc.FileName = suoni::vincita(scommessa, ruota);
    } else if (ruotaValida) {
        msgbox(QStringLiteral("Complimenti!%1 su %2!")
                   .arg(QLatin1String(SCOMMESSA_TESTO.at(size_t(scommessa))),
                        QLatin1String(RUOTA_TESTO.at(size_t(ruota)))),
               piattaforma::Pulsanti::Ok, QStringLiteral("Hai vinto!!"));
    }
}

void Form_gioco::annuncia_estratto(std::int16_t ruota)
{
    annuncia(0, ruota);
}
void Form_gioco::annuncia_ambo(std::int16_t ruota)
{
    annuncia(1, ruota);
}
void Form_gioco::annuncia_terno(std::int16_t ruota)
{
    annuncia(2, ruota);
}
void Form_gioco::annuncia_quaterna(std::int16_t ruota)
{
    annuncia(3, ruota);
}
void Form_gioco::annuncia_cinquina(std::int16_t ruota)
{
    annuncia(4, ruota);
}

void Form_gioco::annuncia_vincita(const pagamento::Vincita &vincita, std::int16_t ruota)
{
    using Annunciatore = void (Form_gioco::*)(std::int16_t);
    static constexpr std::array<Annunciatore, 5> ANNUNCIATORI = {
        &Form_gioco::annuncia_estratto, &Form_gioco::annuncia_ambo, &Form_gioco::annuncia_terno,
        &Form_gioco::annuncia_quaterna, &Form_gioco::annuncia_cinquina};
    for (size_t k = 0; k < ANNUNCIATORI.size(); ++k)
        if (vincita.vincenti[k]) {
            (this->*ANNUNCIATORI[k])(ruota);
            suona();
        }
}

// --- The turn -------------------------------------------------------------------

void Form_gioco::cmd_gioca_Click()
{
    suona(suoni::CLICK);
    if (lst_dagioca->count() == 0) {
        avvisa(suoni::CARICA_SCHEDINE, suoni::CARICA_SCHEDINE_SPIRITOSO, TESTO_NESSUNA_SCHEDINA, TITOLO_ERRORE);
        return;
    }

    // The set is read before the draw: a file that cannot be read leaves the
    // grid, the lists and the credit as they were. The walk needs only the
    // records of the titles in play.
    const QStringList inGioco = titoli_della_lista(lst_dagioca);
    std::optional<scorri::SchedeDelGiro> schede;
    try {
        schede = scorri::SchedeDelGiro::leggi(modulo.file_schede, inGioco);
    } catch (const ErroreFile &errore) {
        mostra_errore(errore);
        return;
    }

    m_piattaforma.caso.semina();
    for (int w = 0; w < 10; ++w)
        for (int p = 0; p < 5; ++p)
            estrazione[size_t(w)][size_t(p)] = 0;
    // Each cell goes straight from the last draw to the new one: emptied
    // first, it would never be seen blank (nothing is painted before the turn
    // ends), yet a screen reader would be told of fifty changes more, each
    // read back from the program.
    estrazione::estrai(estrazione, m_piattaforma.caso);
    for (int w = 0; w < 10; ++w)
        for (int p = 0; p < 5; ++p)
            lbl_numeri[5 * size_t(w) + size_t(p)]->setText(formato_generale(double(estrazione[size_t(w)][size_t(p)])));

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
            const pagamento::Vincita x = pagamento::calcola_vincita(static_cast<std::int16_t>(N),
                                                                    static_cast<std::int16_t>(indovinati[size_t(w)]),
                                                                    static_cast<std::int16_t>(R));
            annuncia_vincita(x, static_cast<std::int16_t>(w));
            const double vincita = std::floor(x.importo);
            vincita_totale += vincita;
            lbl_vincita->setText(formato_generale(vincita_totale));
            modulo.situazione += vincita;
            lbl_situazione->setText(formato_generale(modulo.situazione));
            modulo.punti = modulo.punti.piuPunti(vincita);
        }
    };
    // A refresh finds the labels as the last one left them unless a win came
    // since; over thousands of tickets it would format the same amounts
    // thousands of times.
    std::optional<std::pair<double, Importo>> mostrati;
    const auto aggiorna_etichette = [&] {
        if (mostrati == std::pair(vincita_totale, modulo.punti))
            return;
        mostrati = std::pair(vincita_totale, modulo.punti);
        lbl_vincita->setText(formato_generale(vincita_totale));
        mostra_credito();
    };
    scorri::scorri_schede_in_gioco(*schede, valuta_e_paga, aggiorna_etichette);
    schede.reset();
    // When the set no longer carries any title in play, no record is read and
    // the step above never runs: the win shown must still be this turn's.
    lbl_vincita->setText(formato_generale(vincita_totale));

    // The played titles go back without a refund.
    lst_esistenti->addItems(inGioco);
    lbl_somma->setText(QStringLiteral("0"));
    lst_dagioca->clear();

    if (modulo.punti == Importo()) {
        // No title of its own: the box carries the application's.
        avvisa(suoni::GAME_OVER, suoni::GAME_OVER_SPIRITOSO, QStringLiteral("Game Over"), QString());
    } else if (modulo.punti > CREDITO_DELLA_VITTORIA) {
        avvisa(suoni::HAI_VINTO, suoni::HAI_VINTO_SPIRITOSO, QStringLiteral("Complimenti!!!Hai finito il giocooooo"),
               QStringLiteral("Complimentiiiiii"));
        mnu_file_newgame_Click();
    }
    lbl_punti->setText(formato_generale(modulo.punti));
}
