#pragma once
// The real message boxes and file dialogs, on Qt Widgets.

#include "platform/piattaforma.h"

class QWidget;

class DialoghiQt : public piattaforma::Dialoghi {
public:
    // Boxes and dialogs are shown over the active window of the program.
    DialoghiQt() = default;

    piattaforma::Risposta messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                    const QString &titolo) override;
    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                      const QString &nomeFile) override;
};
