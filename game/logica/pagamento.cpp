// The payout table, the combination counts and the win of a ticket on one wheel.

#include "pagamento.h"

#include "shared/modulo.h"

#include <algorithm>

namespace pagamento {

namespace {

// Table entries: a whole multiplier (I), a fractional one (F), none.
constexpr Moltiplicatore I(std::int64_t m)
{
    return {true, m, double(m)};
}
constexpr Moltiplicatore F(double m)
{
    return {false, 0, m};
}
constexpr Moltiplicatore nessuno{};

} // namespace

// Each bet pays its base multiple (11.2, 250, 4250, 80000, 1000000) divided by
// the combinations of that bet among the ticket's numbers, cut to one decimal
// (the Terno on nine numbers to two).
const std::array<std::array<Moltiplicatore, 6>, 11> moltiplicatori = {{
    {nessuno, nessuno, nessuno, nessuno, nessuno, nessuno},
    {nessuno, F(11.2), nessuno, nessuno, nessuno, nessuno},
    {nessuno, F(5.6), I(250), nessuno, nessuno, nessuno},
    {nessuno, F(3.7), F(83.3), I(4250), nessuno, nessuno},
    {nessuno, F(2.8), F(41.6), F(1062.5), I(80000), nessuno},
    {nessuno, F(2.2), I(25), I(425), I(16000), I(1000000)},
    {nessuno, F(1.8), F(16.6), F(212.5), F(5333.3), F(166666.6)},
    {nessuno, F(1.6), F(11.9), F(121.4), F(2285.7), I(47619)},
    {nessuno, F(1.4), F(8.9), F(75.8), F(1142.8), F(17857.1)},
    {nessuno, F(1.2), F(6.9), F(50.59), F(634.9), F(7936.5)},
    {nessuno, F(1.1), F(5.5), F(35.4), F(380.9), F(3968.2)},
}};

const std::array<std::array<int, 6>, 11> combinazioni = {{
    {0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0},
    {0, 2, 1, 0, 0, 0},
    {0, 3, 3, 1, 0, 0},
    {0, 4, 6, 4, 1, 0},
    {0, 5, 10, 10, 5, 1},
    {0, 6, 15, 20, 15, 6},
    {0, 7, 21, 35, 35, 21},
    {0, 8, 28, 56, 70, 56},
    {0, 9, 36, 84, 126, 126},
    {0, 10, 45, 120, 210, 252},
}};

namespace {

constexpr int BET_MASSIMO = 5;

// The shared count of bet k (1..5).
int &conteggio_di(int k)
{
    switch (k) {
    case 1: return modulo.combinazioni_estratto;
    case 2: return modulo.combinazioni_ambo;
    case 3: return modulo.combinazioni_terno;
    case 4: return modulo.combinazioni_quaterna;
    default: return modulo.combinazioni_cinquina;
    }
}

// Stake times multiplier, as a double. A whole multiplier is applied to the
// fixed-point stake exactly; a product beyond the 64-bit range is formed in
// long double (the exact product rounded once), so a huge stake gives the
// nearest value instead of wrapping around.
double stake_per_moltiplicatore(Importo puntata, const Moltiplicatore &m)
{
    if (!m.intero)
        return puntata.comeDouble() * m.valore;
    std::int64_t prodotto = 0;
    if (!__builtin_mul_overflow(puntata.decimillesimi(), m.valoreIntero, &prodotto))
        return Importo::daDecimillesimi(prodotto).comeDouble();
    const long double esteso = static_cast<long double>(puntata.decimillesimi()) * m.valoreIntero;
    return static_cast<double>(esteso / Importo::SCALA);
}

// Bet k (1..5) wins when it is played and the hits reach it. The Estratto
// needs no test, as every wheel paid has at least one hit; the last bet
// examined needs exactly its hits, which on a real draw is the same as at least.
bool vince(int k, int ultimo, std::int16_t indovinati)
{
    if (modulo.scheda.giocata[k - 1] != 1)
        return false;
    if (k == 1)
        return true;
    return k < ultimo ? indovinati >= k : indovinati == k;
}

} // namespace

void calcola_combinazioni(std::int16_t quanti_numeri)
{
    if (quanti_numeri < 1 || quanti_numeri > 10)
        return;
    const int ultimo = std::min<int>(quanti_numeri, BET_MASSIMO);
    for (int k = 1; k <= ultimo; ++k)
        conteggio_di(k) = combinazioni[quanti_numeri][k];
}

Vincita calcola_vincita(std::int16_t quanti_numeri, std::int16_t indovinati, std::int16_t quante_ruote)
{
    Vincita risultato;
    // A ticket paid on no wheel at all would divide by zero: it wins nothing.
    if (quanti_numeri < 1 || quanti_numeri > 10 || quante_ruote < 1)
        return risultato;
    const int ultimo = std::min<int>(quanti_numeri, BET_MASSIMO);
    for (int k = 1; k <= ultimo; ++k) {
        if (!vince(k, ultimo, indovinati))
            continue;
        // Order of the operations, each rounded to a double: stake times
        // multiplier, divided by the wheels, times the combinations.
        double importo = stake_per_moltiplicatore(modulo.scheda.puntata[k - 1], moltiplicatori[quanti_numeri][k]);
        importo /= double(quante_ruote);
        importo *= double(conteggio_di(k));
        risultato.importo += importo;
        risultato.vincenti[size_t(k - 1)] = true;
    }
    return risultato;
}

} // namespace pagamento
