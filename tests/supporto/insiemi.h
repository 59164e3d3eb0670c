#pragma once
// Titles and set-of-tickets files for tests: titles as the records store
// them, raw bytes written to and read back from a file, and sets written
// straight to disk so a test can start from any file it wants.

#include "shared/tipo_scheda.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A typed title as a record stores it and the lists show it: 20 characters.
QString titolo20(const QString &titolo);
QStringList titoli20(const QStringList &titoli);

// A bet of a ticket: 0 Estratto .. 4 Cinquina (5, the spare flag, which the
// game's writer always stores as 0), its stake in ten-thousandths, its flag.
struct Posta {
    int scommessa;
    std::int64_t decimillesimi;
    std::int16_t flag = 1;
};
// A ticket: its title, its numbers by slot (0 for an empty slot), its wheels
// (0..9, 10 "TUTTE") and its bets.
tipo_scheda scheda_di_prova(const QString &titolo, const QList<int> &numeri, const QList<int> &ruote,
                            const QList<Posta> &poste);

// Writes exactly these bytes, replacing the file; fails the test when it cannot.
void scriviFile(const QString &percorso, const QByteArray &byte);
// The whole file, or "<missing>" when it cannot be read.
QByteArray contenutoFile(const QString &percorso);

// The 126-byte records of these tickets, one after the other, as in a set file.
QByteArray codificaTutti(const QList<tipo_scheda> &schede);
// A set file holding these tickets, then `coda` (e.g. a partial record).
void scriviInsieme(const QString &percorso, const QList<tipo_scheda> &schede, const QByteArray &coda = {});
