#include "fine_programma.h"

#include <cstdio>
#include <cstdlib>

void FineProgrammaQt::termina()
{
    // Nothing is saved or asked, and nothing further of the game runs: the
    // process ends here, and every window of it goes with it.
    std::fflush(nullptr);
    std::_Exit(0);
}
