/*
 * Writes a box's background into the palette's Base role and reads it back from the Active group.
 */
#include "caselle.h"

#include <QLineEdit>
#include <QPalette>

void colora_casella(QLineEdit *casella, const QColor &colore)
{
    QPalette tavolozza = casella->palette();
    // All three groups, so a disabled box keeps the same colour.
    for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        tavolozza.setColor(gruppo, QPalette::Base, colore);
    casella->setPalette(tavolozza);
}

QColor colore_casella(const QLineEdit *casella)
{
    return casella->palette().color(QPalette::Active, QPalette::Base);
}
