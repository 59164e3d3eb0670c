#pragma once
// The general number format of the current locale: no digit grouping, the
// locale's decimal separator and only the digits a value needs
// ("10000", "0,5", "-12,25" under an Italian locale).

#include "platform/importo.h"

#include <QString>

// Up to 15 significant digits, as the number is shown by the game everywhere.
QString formato_generale(double valore);
// Exact: the whole part and up to four decimals, trailing zeros dropped.
QString formato_generale(Importo valore);
