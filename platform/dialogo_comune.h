#pragma once
// The common file dialog of the main window: a filter in the "text|pattern|"
// form, and a file name that the dialog opens with, returns the chosen path
// in, and keeps between showings. A cancel leaves the name as it was.

#include "piattaforma.h"

#include <QString>

class DialogoComune {
public:
    explicit DialogoComune(piattaforma::Dialoghi &dialoghi);

    QString Filter;
    QString FileName;

    // Each returns true when the player chose a file, false on a cancel.
    bool ShowOpen();
    bool ShowSave();

    // "Lotto files (*.slott)|*.slott|" becomes "Lotto files (*.slott)".
    static QString filtroQt(const QString &filtro);

private:
    bool mostra(piattaforma::TipoDialogoFile tipo);
    piattaforma::Dialoghi &m_dialoghi;
};
