/*
 * Implements the saturating arithmetic: the builtins detect overflow, and the sign of the other
 * operand tells which end of the range was passed.
 */
#include "importo.h"

#include <cmath>

namespace {
constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
} // namespace

Importo Importo::operator+(Importo o) const
{
    std::int64_t r;
    if (__builtin_add_overflow(m_d, o.m_d, &r))
        r = o.m_d > 0 ? MAX : MIN;
    return Importo(r);
}

Importo Importo::operator-(Importo o) const
{
    std::int64_t r;
    if (__builtin_sub_overflow(m_d, o.m_d, &r))
        r = o.m_d < 0 ? MAX : MIN;
    return Importo(r);
}

Importo Importo::piuPunti(double interi) const
{
    // The sum is taken in long double so a huge win cannot overflow before it is clamped; 2.0
    // points on 5000 ten-thousandths gives 25000.
    const long double d = static_cast<long double>(m_d) + static_cast<long double>(interi) * SCALA;
    if (std::isnan(interi))
        return *this;
    if (d >= static_cast<long double>(MAX))
        return Importo(MAX);
    if (d <= static_cast<long double>(MIN))
        return Importo(MIN);
    return Importo(std::int64_t(d));
}
