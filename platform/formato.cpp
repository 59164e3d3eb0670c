#include "formato.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace {

// Puts the locale's decimal separator and minus sign into a plain "C" number.
QString localizza(QString testo)
{
    const QLocale locale;
    testo.replace(QLatin1Char('.'), locale.decimalPoint());
    if (testo.startsWith(QLatin1Char('-')))
        testo.replace(0, 1, locale.negativeSign());
    return testo;
}

QString senzaZeriFinali(QString testo)
{
    if (!testo.contains(QLatin1Char('.')))
        return testo;
    while (testo.endsWith(QLatin1Char('0')))
        testo.chop(1);
    if (testo.endsWith(QLatin1Char('.')))
        testo.chop(1);
    return testo;
}

} // namespace

QString formato_generale(double valore)
{
    if (std::isnan(valore) || std::isinf(valore))
        return QString::number(valore);
    if (valore == 0)
        return QStringLiteral("0");
    const double assoluto = std::fabs(valore);
    // Fifteen significant digits, written out in full below 1e15; beyond that
    // (or for tiny fractions) the exponent form is the only readable one.
    if (assoluto >= 1e15 || assoluto < 1e-5)
        return localizza(QString::number(valore, 'g', 15).toUpper());
    const int cifreIntere = int(std::floor(std::log10(assoluto))) + 1;
    const int decimali = std::max(0, 15 - cifreIntere);
    QString testo = senzaZeriFinali(QString::number(valore, 'f', decimali));
    if (testo == QLatin1String("-0"))
        testo = QStringLiteral("0");
    return localizza(testo);
}

QString formato_generale(Importo valore)
{
    const std::int64_t d = valore.decimillesimi();
    // Work on the magnitude as unsigned so the most negative value is safe.
    const std::uint64_t m = d < 0 ? std::uint64_t(0) - std::uint64_t(d) : std::uint64_t(d);
    const std::uint64_t interi = m / Importo::SCALA;
    const std::uint64_t frazione = m % Importo::SCALA;
    QString testo = QString::number(interi);
    if (frazione != 0)
        testo += QLatin1Char('.') + QStringLiteral("%1").arg(frazione, 4, 10, QLatin1Char('0'));
    testo = senzaZeriFinali(testo);
    if (d < 0)
        testo.prepend(QLatin1Char('-'));
    return localizza(testo);
}
