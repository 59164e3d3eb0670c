#pragma once
// A money amount with exactly four decimals: a signed 64-bit count of
// ten-thousandths. Stakes and the credit use it, so charges and refunds of
// fractional stakes add up without any rounding drift.

#include <cstdint>
#include <limits>

class Importo {
public:
    static constexpr std::int64_t SCALA = 10000;

    constexpr Importo() = default;

    static constexpr Importo daDecimillesimi(std::int64_t d) { return Importo(d); }
    static constexpr Importo daIntero(std::int64_t n) { return Importo(n * SCALA); }
    static constexpr Importo massimo() { return Importo(std::numeric_limits<std::int64_t>::max()); }
    static constexpr Importo minimo() { return Importo(std::numeric_limits<std::int64_t>::min()); }

    constexpr std::int64_t decimillesimi() const { return m_d; }
    constexpr double comeDouble() const { return double(m_d) / double(SCALA); }

    // Adding or subtracting saturates at the ends of the range instead of
    // wrapping: a credit can never flip sign through an overflow.
    Importo operator+(Importo o) const;
    Importo operator-(Importo o) const;
    Importo &operator+=(Importo o) { return *this = *this + o; }
    Importo &operator-=(Importo o) { return *this = *this - o; }

    // Adds a whole number of points held in a double (a floored win).
    // Values beyond the range saturate.
    Importo piuPunti(double interi) const;

    constexpr bool operator==(const Importo &o) const { return m_d == o.m_d; }
    constexpr bool operator!=(const Importo &o) const { return m_d != o.m_d; }
    constexpr bool operator<(const Importo &o) const { return m_d < o.m_d; }
    constexpr bool operator>(const Importo &o) const { return m_d > o.m_d; }
    constexpr bool operator<=(const Importo &o) const { return m_d <= o.m_d; }
    constexpr bool operator>=(const Importo &o) const { return m_d >= o.m_d; }

private:
    constexpr explicit Importo(std::int64_t d) : m_d(d) {}
    std::int64_t m_d = 0;
};
