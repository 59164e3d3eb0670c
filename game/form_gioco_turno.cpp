// Main window: the play turn.

#include "form_gioco.h"

void Form_gioco::cmd_gioca_Click() {}
