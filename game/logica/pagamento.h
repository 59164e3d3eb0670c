#pragma once
// The payout: what one ticket in play wins on one wheel of a draw. The ticket
// is the one in the record buffer `modulo.scheda`; the combination counts are
// the shared ones. Nothing is announced here: the play turn announces every
// winning bet that the result names.

#include <array>
#include <cstdint>

namespace pagamento {

// One entry of the payout table. The whole-number multipliers are applied to
// the stake in fixed point, so that a stake with decimals is multiplied
// exactly; every other entry is the double nearest to the printed decimal.
struct Moltiplicatore {
    bool intero = false;
    std::int64_t valoreIntero = 0; // when `intero`
    double valore = 0;             // the multiplier as a double, in either case
};

// moltiplicatori[N][k]: the multiplier of bet k (1 Estratto .. 5 Cinquina) for
// a ticket of N numbers (1..10). Row 0, column 0 and the bets that need more
// numbers than the ticket has are empty.
extern const std::array<std::array<Moltiplicatore, 6>, 11> moltiplicatori;

// combinazioni[N][k]: the ways of choosing k numbers out of N, same indexes.
extern const std::array<std::array<int, 6>, 11> combinazioni;

// Sets modulo.combinazioni_* of the bets 1 .. min(N, 5) for a ticket of
// `quanti_numeri` numbers; the counts of the bets above keep their values.
// A count outside 1..10 sets nothing.
void calcola_combinazioni(std::int16_t quanti_numeri);

// What a ticket wins on one wheel: the sum of its winning bets, not rounded,
// and which bets won (0 Estratto .. 4 Cinquina), to be announced in bet order.
struct Vincita {
    double importo = 0;
    std::array<bool, 5> vincenti{};
};

// The win of the ticket in modulo.scheda with N numbers, h hits on the wheel
// and R wheels played. Nothing wins for an N outside 1..10 or an R below 1.
Vincita calcola_vincita(std::int16_t quanti_numeri, std::int16_t indovinati, std::int16_t quante_ruote);

} // namespace pagamento
