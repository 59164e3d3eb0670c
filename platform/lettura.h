#pragma once
// Reading a number from the start of a text, as the old run-time's helper
// did: blanks before it are skipped, then an optional sign, digits, and a
// decimal part after "." (or the locale's decimal separator, so that a
// number the game has shown reads back as itself); whatever follows is
// ignored, and a text with no number in front reads as 0.

#include "platform/importo.h"

#include <QStringView>

#include <optional>

double valore_iniziale(QStringView testo);

// The same number as an exact fixed-point amount, rounded to four decimals
// (halves to even); nothing when it lies beyond the amount's range.
std::optional<Importo> importo_iniziale(QStringView testo);
