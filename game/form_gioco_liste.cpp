// Main window: moving tickets in and out of play against the credit.

#include "form_gioco.h"

void Form_gioco::cmd_all_destra_Click() {}
void Form_gioco::cmd_destra_Click() {}
void Form_gioco::cmd_sinistra_Click() {}
void Form_gioco::cmd_all_sinistra_Click() {}
