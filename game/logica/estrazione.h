#pragma once
// The draw: five distinct numbers from 1 to 90 on each of the ten wheels.

#include "platform/piattaforma.h"

#include <array>
#include <cstdint>

namespace estrazione {

// (wheel 0..9, position 0..4); row 10 and column 5 are never written.
using Tabella = std::array<std::array<std::int16_t, 6>, 11>;

// Draws wheel 0 to 9 and, on each, position 0 to 4, taking the source's next
// value for every number and again for every number that repeats one already
// drawn on the same wheel. The source is not seeded here: the turn seeds it
// once before the draw.
void estrai(Tabella &estrazione, piattaforma::SorgenteCasuale &caso);

// The number a value u of [0, 1) draws: floor(u * 90 + 1), in single precision.
std::int16_t numero_da_valore(float u);

} // namespace estrazione
