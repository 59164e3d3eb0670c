#pragma once
// The two background colours of the ticket windows' number and stake boxes.

#include <QColor>

class QLineEdit;

// A box open for a number or holding one, and a closed box.
inline const QColor BIANCO_CASELLA(255, 255, 255);
inline const QColor GRIGIO_CASELLA(192, 192, 192);

// The box's background, kept whether the box is enabled or not.
void colora_casella(QLineEdit *casella, const QColor &colore);
QColor colore_casella(const QLineEdit *casella);
