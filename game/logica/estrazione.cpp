// The draw of the ten wheels.

#include "estrazione.h"

#include <cmath>

namespace estrazione {

std::int16_t numero_da_valore(float u)
{
    // Kept in single precision on purpose: the same value must always draw
    // the same number, also at the edges where a double would round otherwise.
    const float scalato = u * 90.0f;
    const float numero = std::floor(scalato + 1.0f);
    return static_cast<std::int16_t>(numero);
}

void estrai(Tabella &estrazione, piattaforma::SorgenteCasuale &caso)
{
    for (int ruota = 0; ruota < 10; ++ruota)
        for (int posto = 0; posto < 5; ++posto) {
            bool ripetuto;
            do {
                estrazione[ruota][posto] = numero_da_valore(caso.prossimo());
                ripetuto = false;
                for (int prima = 0; prima < posto; ++prima)
                    ripetuto = ripetuto || estrazione[ruota][prima] == estrazione[ruota][posto];
            } while (ripetuto);
        }
}

} // namespace estrazione
