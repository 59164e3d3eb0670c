#pragma once
// The real random source of the draw: a 64-bit Mersenne Twister seeded afresh
// before every draw from the system's entropy and the clock, so two draws in
// the same clock tick still differ.

#include "platform/piattaforma.h"

#include <random>

class CasualeVero : public piattaforma::SorgenteCasuale {
public:
    void semina() override;
    float prossimo() override;

private:
    std::mt19937_64 m_generatore;
};
