#pragma once
// The payout: what one ticket in play wins on one wheel of a draw, and the
// announcement of every winning bet. No widget is involved: the ticket is the
// one in the record buffer `modulo.scheda`, the wheel is `modulo.ruota_corrente`,
// and the announcements go through the main window's multimedia control and
// the message boxes held by `modulo`.

#include <array>
#include <cstdint>

namespace pagamento {

// One entry of the payout table. The whole-number multipliers are applied to
// the stake in fixed point, so that a stake with decimals is multiplied
// exactly; every other entry is the double nearest to the printed decimal.
struct Moltiplicatore {
    bool intero = false;
    std::int64_t valoreIntero = 0;  // when `intero`
    double valore = 0;              // the multiplier as a double, in either case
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

// The win of the ticket in modulo.scheda on the wheel modulo.ruota_corrente:
// N numbers, h hits on the wheel, R wheels played. Every winning bet is
// announced, and its sound played, as soon as its amount is known. Not
// rounded; 0 when no bet wins.
double calcola_vincita(std::int16_t quanti_numeri, std::int16_t indovinati, std::int16_t quante_ruote);

// Announcement of one winning bet on `ruota` (0..9). With sounds on it stops
// the control and sets the win sound's file name (the caller plays it); with
// sounds off it shows the "Hai vinto!!" box. Any other wheel shows nothing.
void annuncia_estratto(std::int16_t ruota);
void annuncia_ambo(std::int16_t ruota);
void annuncia_terno(std::int16_t ruota);
void annuncia_quaterna(std::int16_t ruota);
void annuncia_cinquina(std::int16_t ruota);

} // namespace pagamento
