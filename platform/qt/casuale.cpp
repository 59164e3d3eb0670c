#include "casuale.h"

#include <chrono>

void CasualeVero::semina()
{
    std::random_device entropia;
    const auto orologio = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seme{entropia(),
                       entropia(),
                       entropia(),
                       entropia(),
                       static_cast<unsigned>(orologio),
                       static_cast<unsigned>(orologio >> 32)};
    m_generatore.seed(seme);
}

float CasualeVero::prossimo()
{
    // 24 random bits make every float of [0, 1) on the grid equally likely,
    // and the result can never round up to 1.
    return float(m_generatore() >> 40) * (1.0f / 16777216.0f);
}
