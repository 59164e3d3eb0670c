/*
 * Both readers share scomponi, which splits the leading number into sign, whole digits and decimal
 * digits, all as views into the text. valore_iniziale rebuilds it in C form and lets QString
 * convert it; importo_iniziale adds the digits into an unsigned count of ten-thousandths, then
 * rounds and range-checks it by hand.
 */
#include "lettura.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <limits>

namespace {

struct Numero {
    bool negativo = false;
    QStringView interi;
    QStringView decimali;
};

bool cifra(QChar c)
{
    return c >= u'0' && c <= u'9';
}

Numero scomponi(QStringView testo)
{
    Numero n;
    qsizetype i = 0;
    // Only spaces and tabs count as blanks; a sign with no digits after it leaves both parts
    // empty, so the text reads as zero.
    while (i < testo.size() && (testo[i] == u' ' || testo[i] == u'\t'))
        ++i;
    if (i < testo.size() && (testo[i] == u'+' || testo[i] == u'-')) {
        n.negativo = testo[i] == u'-';
        ++i;
    }
    const qsizetype inizioInteri = i;
    while (i < testo.size() && cifra(testo[i]))
        ++i;
    n.interi = testo.sliced(inizioInteri, i - inizioInteri);

    const QString separatoreLocale = QLocale().decimalPoint();
    qsizetype lunghezzaSeparatore = 0;
    // A "." is always a separator; otherwise the locale's separator, such as "," in Italian, is
    // tried.
    if (i < testo.size() && testo[i] == u'.')
        lunghezzaSeparatore = 1;
    else if (!separatoreLocale.isEmpty() && testo.sliced(i).startsWith(separatoreLocale))
        lunghezzaSeparatore = separatoreLocale.size();
    if (lunghezzaSeparatore > 0) {
        i += lunghezzaSeparatore;
        const qsizetype inizioDecimali = i;
        while (i < testo.size() && cifra(testo[i]))
            ++i;
        n.decimali = testo.sliced(inizioDecimali, i - inizioDecimali);
    }
    return n;
}

} // namespace

double valore_iniziale(QStringView testo)
{
    const Numero n = scomponi(testo);
    if (n.interi.isEmpty() && n.decimali.isEmpty())
        return 0;
    // Under an Italian locale "  -3,5kg" splits into sign, "3" and "5" and is rebuilt as "-3.5";
    // ".5" becomes "0.5".
    QString c = n.negativo ? QStringLiteral("-") : QString();
    c += n.interi.isEmpty() ? QStringLiteral("0") : n.interi.toString();
    if (!n.decimali.isEmpty())
        c += QLatin1Char('.') + n.decimali.toString();
    return c.toDouble();
}

std::optional<Importo> importo_iniziale(QStringView testo)
{
    const Numero n = scomponi(testo);
    // The magnitude in ten-thousandths; a negative amount reaches one further.
    const std::uint64_t limite = std::uint64_t(std::numeric_limits<std::int64_t>::max()) + (n.negativo ? 1 : 0);
    std::uint64_t m = 0;
    // Each digit makes m into m*10+d and fails on unsigned overflow; the check against limite
    // comes only at the end.
    const auto aggiungi_cifra = [&m](QChar c) {
        return !__builtin_mul_overflow(m, std::uint64_t(10), &m)
               && !__builtin_add_overflow(m, std::uint64_t(c.unicode() - u'0'), &m);
    };
    for (const QChar c : n.interi)
        if (!aggiungi_cifra(c))
            return std::nullopt;
    // Exactly four decimals are added, padded with zeros: "12.5" gives the digits 1,2,5,0,0,0,
    // that is 125000.
    for (qsizetype d = 0; d < 4; ++d)
        if (!aggiungi_cifra(d < n.decimali.size() ? n.decimali[d] : QChar(u'0')))
            return std::nullopt;

    // Beyond four decimals: to the nearest, halves to even.
    if (n.decimali.size() > 4) {
        const int prima = n.decimali[4].unicode() - u'0';
        bool oltre = false;
        for (qsizetype d = 5; d < n.decimali.size(); ++d)
            oltre = oltre || n.decimali[d] != u'0';
        // With "0.00015" m is 1, odd, so it becomes 2; "0.00005" keeps 0 because m is even.
        if (prima > 5 || (prima == 5 && (oltre || m % 2 == 1)))
            if (__builtin_add_overflow(m, std::uint64_t(1), &m))
                return std::nullopt;
    }
    if (m > limite)
        return std::nullopt;
    if (!n.negativo)
        return Importo::daDecimillesimi(std::int64_t(m));
    // The magnitude of the most negative value cannot be negated as int64, so it is mapped
    // straight to the minimum.
    return Importo::daDecimillesimi(m == limite ? std::numeric_limits<std::int64_t>::min() : -std::int64_t(m));
}
