#pragma once
// The player's hands on the ticket editor, and what the player sees of it
// as short texts that a test compares at a glance.

#include <QString>

class Form_schede;
class QWidget;

namespace vista_editor {

// Keys as the player presses them: plain characters, and <NAME> for a key
// without one (BS, DEL, HOME, END, SHOME for Shift+Home, ENTER, TAB, CTRLV,
// CTRLBS for Ctrl+Backspace, SINS for Shift+Insert) or with Alt or the
// Super key held (ALTUNO for Alt+1, ALTA, SUPERB, CTRLALTUNO for Ctrl+Alt+1).
void premi(QWidget *w, const QString &tasti);

// One action of the player on the editor:
//   N<k>:<keys>  keys typed into number box k (the focus moved there as Tab does)
//   P<k>:<keys>  keys typed into stake box k
//   T:<keys>     keys typed into the title box
//   C<k>         a mouse click into number box k, open or closed: the window
//                finds the box under the mouse, as for the player's click;
//                C<k>:destro and C<k>:centrale with the right or middle button
//   D<k>         a double click into number box k, the same way
//   B<k>         a mouse click on bet k
//   R<k>         a mouse click on wheel k (10 "TUTTE")
//   S            "Seleziona tutto" / "Deseleziona tutto"
//   X            "Pulisci scheda"
//   V            "Salva schedina"
void agisci(Form_schede &e, const QString &azione);

// The ten number boxes' texts, "|"-separated: "5|17|||||||||".
QString numeri(const Form_schede &e);
// One character per number box: "1" enabled, "0" disabled.
QString aperte(const Form_schede &e);
// One character per number box: "b" white, "g" grey.
QString colori(const Form_schede &e);
// The stored numbers of boxes 0..10: "5,-1,...".
QString memorizzati(const Form_schede &e);
// One character per bet: "1" offered (enabled), "0" not.
QString offerte(const Form_schede &e);
// One character per bet: "1" checked.
QString giocate(const Form_schede &e);
// The five stake boxes' texts, "|"-separated.
QString puntate(const Form_schede &e);
// One character per wheel 0..10: "1" checked.
QString ruote(const Form_schede &e);
// One character per wheel 0..10: "1" enabled.
QString ruote_abilitate(const Form_schede &e);

} // namespace vista_editor
