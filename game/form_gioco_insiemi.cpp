// Main window: loading and creating sets of tickets.

#include "form_gioco.h"

void Form_gioco::cmd_carica_Click() {}
void Form_gioco::cmd_newinsie_Click() {}
