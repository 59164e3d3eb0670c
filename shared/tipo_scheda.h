#pragma once
// One ticket as the game holds it in memory. On disk it is a 126-byte record
// (see file_schede.h); the arrays are one element longer than used, and that
// last element is always written as 0.

#include "platform/importo.h"

#include <QString>

#include <array>
#include <cstdint>

struct tipo_scheda {
    static constexpr int LUNGHEZZA_TITOLO = 20;
    static constexpr int DIMENSIONE_RECORD = 126;

    QString titolo = QString(LUNGHEZZA_TITOLO, QLatin1Char(' ')); // always 20 characters
    std::array<std::int16_t, 12> ruote{};                         // 0..9 the wheels, 10 "TUTTE", 11 reserved
    std::array<std::int16_t, 11> numeri{};                        // 0..9 the numbers (0 = empty), 10 reserved
    std::array<std::int16_t, 6> giocata{};                        // 0..4 the bets played, 5 reserved
    std::array<Importo, 6> puntata{};                             // 0..4 the stakes, 5 reserved
};

// The stake a ticket costs: the stakes of the bets it plays (flag exactly 1).
inline Importo posta_giocata(const tipo_scheda &scheda)
{
    Importo posta;
    for (size_t k = 0; k <= 4; ++k)
        if (scheda.giocata[k] == 1)
            posta += scheda.puntata[k];
    return posta;
}

// Whether the ticket plays wheel w (0..9): every wheel with "TUTTE", else its own flag.
inline bool gioca_la_ruota(const tipo_scheda &scheda, int w)
{
    return scheda.ruote[10] == 1 || scheda.ruote[size_t(w)] == 1;
}

// R: the wheels the ticket plays, 10 for "TUTTE".
inline int quante_ruote(const tipo_scheda &scheda)
{
    if (scheda.ruote[10] == 1)
        return 10;
    int r = 0;
    for (size_t w = 0; w < 10; ++w)
        r += scheda.ruote[w] == 1 ? 1 : 0;
    return r;
}

// N: the filled number slots, wherever they lie.
inline int quanti_numeri(const tipo_scheda &scheda)
{
    int n = 0;
    for (size_t k = 0; k < 10; ++k)
        n += scheda.numeri[k] != 0 ? 1 : 0;
    return n;
}
