/*
 * Builds every sound path as the sound prefix followed by a name below it: the table's constants
 * at static initialization, and the win sounds on demand from two word arrays.
 */
#include "suoni.h"

#include "platform/percorsi_suoni.h"

#include <array>

namespace suoni {

#define LOTTO_DEFINISCI_SUONO(costante, file) const QString costante = PREFISSO_SUONI.toString() + QStringLiteral(file);
LOTTO_SUONI(LOTTO_DEFINISCI_SUONO)
#undef LOTTO_DEFINISCI_SUONO

const QString NOME_INIZIALE = PREFISSO_SUONI.toString() + QStringLiteral("Vincite\\lotto_estratto.wav");

namespace {
// The words of the win sounds' file names.
constexpr std::array<const char *, 5> SCOMMESSE = {"estratto", "ambo", "terno", "quaterna", "cinquina"};
constexpr std::array<const char *, 10> RUOTE = {"bari",   "cagliari", "firenze", "genova", "milano",
                                                "napoli", "palermo",  "roma",    "torino", "venezia"};
} // namespace

// at() throws std::out_of_range outside bet 0..4 or wheel 0..9; for example, vincita(2, 7) yields
// the prefix plus "Ruote e Vincite\terno_roma.wav".
QString vincita(int scommessa, int ruota)
{
    return PREFISSO_SUONI.toString()
           + QStringLiteral("Ruote e Vincite\\%1_%2.wav")
                 .arg(QLatin1String(SCOMMESSE.at(size_t(scommessa))), QLatin1String(RUOTE.at(size_t(ruota))));
}

QStringList tutti()
{
    QStringList percorsi = {
#define LOTTO_ELENCA_SUONO(costante, file) costante,
        LOTTO_SUONI(LOTTO_ELENCA_SUONO)
#undef LOTTO_ELENCA_SUONO
    };
    // The win sounds follow the table bet by bet, each over the ten wheels: 5 × 10 = 50 paths.
    for (int k = 0; k < int(SCOMMESSE.size()); ++k)
        for (int r = 0; r < int(RUOTE.size()); ++r)
            percorsi.append(vincita(k, r));
    return percorsi;
}

} // namespace suoni
