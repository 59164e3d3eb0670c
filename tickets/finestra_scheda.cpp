/*
 * Builds the frame both ticket windows share: a fixed-size top-level window over the ticket
 * picture, with its activation callback held by Attivazioni, placement in twips, and a close that
 * only hides.
 */
#include "finestra_scheda.h"

#include "finestra_principale.h"
#include "platform/qt/attivazione.h"
#include "platform/qt/costruttori.h"
#include "platform/qt/twips.h"

#include <QCloseEvent>
#include <QPixmap>

FinestraScheda::FinestraScheda(const QString &nome, double larghezza, double altezza, FinestraPrincipale &principale,
                               Attivazioni &attivazioni, FilaDeiGestori &fila, QWidget *genitore)
    : SuperficieConSfondo(genitore), m_principale(principale), m_attivazioni(attivazioni), m_fila(fila)
{
    setObjectName(nome);
    setWindowFlag(Qt::Window);
    setFont(sans_serif_8());
    impostaSfondo(QPixmap(QStringLiteral(":/immagini/sfondo_schede.jpg")));
    setFixedSize(twips_in_pixel(larghezza), twips_in_pixel(altezza));
    // The lambda calls the pure virtual Form_Activate later, so it reaches the finished derived
    // window.
    m_attivazioni.registra(this, [this] { Form_Activate(); });
}

void FinestraScheda::Show()
{
    m_attivazioni.mostra(this);
}

void FinestraScheda::colloca(double left, double top)
{
    colloca_finestra(this, left, top);
}

void FinestraScheda::colloca_presso_le_schede()
{
    const QPointF schede = m_principale.angolo_delle_schede();
    // Example: a strip at (120, 600) gives top 3100 and left 520 twips.
    const float top = float(schede.y()) + 2500.0f;
    const float left = float(schede.x()) + 400.0f;
    colloca(left, top);
}

void FinestraScheda::closeEvent(QCloseEvent *evento)
{
    // Ignoring the event keeps the window alive, so a later Show reuses it.
    evento->ignore();
    hide();
}
