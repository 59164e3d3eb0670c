#pragma once
// What the ticket windows need of the main window, read at the moment they
// need it: where its tab strip lies, for their placement, and its list of
// existing tickets and hint line, for the save.

#include <QPointF>
#include <QString>
#include <QStringList>

class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;

    // Left and top of the main window's tab strip within its client area, in twips.
    virtual QPointF angolo_delle_schede() const = 0;

    // The entries of the list of existing tickets, in list order.
    virtual QStringList schede_esistenti() const = 0;
    virtual void rimuovi_scheda_esistente(int indice) = 0;
    // Adds a stored title at the end of the list.
    virtual void aggiungi_scheda_esistente(const QString &titolo) = 0;

    // The hint line at the foot of the "Lotto" page.
    virtual void mostra_suggerimento(const QString &testo) = 0;
};
