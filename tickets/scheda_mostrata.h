#pragma once
// A ticket as the viewer shows it: the texts and check marks of its
// controls, which "Modifica" copies into the editor.

#include <QString>

#include <array>

struct SchedaMostrata {
    QString titolo;
    std::array<QString, 10> numeri; // the number boxes' texts, empty for an empty box
    std::array<bool, 11> ruote{};   // 0..9 the wheels, 10 "TUTTE": checked
    std::array<bool, 5> giocate{};  // the bets: checked
    std::array<QString, 5> puntate; // the stake boxes' texts
};
