#pragma once
// The real end of the program: the process ends at once, with every window
// of it.

#include "platform/piattaforma.h"

class FineProgrammaQt : public piattaforma::FineProgramma {
public:
    void termina() override;
};
