#pragma once
// For widget tests: the main window as the player finds it on its "Lotto"
// page, with the machine scripted, and a set loaded through the real
// "CARICA INSIEME DI SCHEDE" button.

#include "game/form_gioco.h"
#include "platform/qt/controlli.h"
#include "supporto/finti.h"

#include <QPushButton>
#include <QTest>

struct FinestraSulLotto {
    PiattaformaFinta finta;
    Form_gioco form{finta.piattaforma()};

    FinestraSulLotto()
    {
        form.show();
        form.TabStrip1->selezionaScheda(3);
    }

    // The open dialog chooses `percorso`.
    void carica_insieme(const QString &percorso)
    {
        finta.dialoghi.sceltePercorso.push_back(percorso);
        QTest::mouseClick(form.cmd_carica, Qt::LeftButton);
    }
};
