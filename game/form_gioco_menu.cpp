// Main window: the File menu's "Esci", the two sound options, the hidden exit
// area and the end of the program when the window is closed.

#include "form_gioco.h"

#include "shared/modulo.h"

#include <QAction>

void Form_gioco::mnu_cmd_suoni_Click()
{
    // The option has not changed yet: the click is heard only when sounds were on.
    suona(suoni::CLICK);
    if (modulo.suoni_attivi == 0) {
        mnu_cmd_suoni->setText(QStringLiteral("Disabilita i suoni"));
        modulo.suoni_attivi = 1;
    } else {
        mnu_cmd_suoni->setText(QStringLiteral("Riabilita i suoni"));
        modulo.suoni_attivi = 0;
    }
}

void Form_gioco::mnu_cmd_spirito_Click()
{
    suona(suoni::CLICK);
    if (modulo.suoni_spiritosi == 0) {
        mnu_cmd_spirito->setText(QStringLiteral("Suoni normali"));
        modulo.suoni_spiritosi = 1;
    } else {
        mnu_cmd_spirito->setText(QStringLiteral("Suoni spiritosi"));
        modulo.suoni_spiritosi = 0;
    }
}

void Form_gioco::cmd_esci_Click()
{
    // Only sounds: the program goes on.
    suona(suoni::CLICK);
    if (modulo.suoni_spiritosi == 1) {
        suona(suoni::ERRORE_NOOO_NON_PUOI);
        suona(suoni::NON_USCIRE);
    }
    suona(suoni::FINE);
}

void Form_gioco::lbl_esci_Click()
{
    suona(suoni::VISIIII);
    m_piattaforma.fine.termina();
}

void Form_gioco::Form_Terminate()
{
    m_piattaforma.fine.termina();
}
