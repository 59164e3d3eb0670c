#pragma once
// The notices of the ticket windows by a short name, and what the player
// hears or reads of them in each voice.

#include "supporto/banco.h"

#include <QString>
#include <QStringList>

namespace avvisi {

// "titolo", "esiste", "numero", "zero", "ruota", "giocata", "puntata",
// "troppo", "nessun file", "salvata", "cifre", "1-90", "ripete",
// "nessun numero", "modifica".
// In a voice, the file played ("lotto_cifre.wav"); muted, the box as
// "title: text".
QString in_voce(const QString &nome, Voce voce);
QStringList in_voce(const QStringList &nomi, Voce voce);

// Checks that the player heard (or, muted, read) exactly these notices
// after `prima` (the sounds that come before them, e.g. a click), and
// nothing of the other kind.
void verifica(const Banco &b, Voce voce, const QStringList &prima, const QStringList &nomi);

} // namespace avvisi
