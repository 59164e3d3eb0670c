#pragma once
// The text boxes of the ticket windows: their two background colours, and
// boxes that take text only from the keyboard.

#include <QColor>
#include <QString>

class QLineEdit;
class QWidget;

// A box open for a number or holding one, and a closed box.
inline const QColor BIANCO_CASELLA(255, 255, 255);
inline const QColor GRIGIO_CASELLA(192, 192, 192);

// The box's background, kept whether the box is enabled or not.
void colora_casella(QLineEdit *casella, const QColor &colore);
QColor colore_casella(const QLineEdit *casella);

// A text box with its accessible name, into which text is typed: no paste
// by key, middle button or context menu (it has none), no dropped text, no
// input method. The accessibility interface still writes it, for the
// assistive tools that edit text that way.
QLineEdit *nuova_casella(QWidget *genitore, const QString &nome, const QString &nomeAccessibile);
