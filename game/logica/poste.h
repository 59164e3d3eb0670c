#pragma once
// The stakes of a batch of list entries, as the moves between the two lists
// charge and refund them.

#include "platform/importo.h"

#include <QString>
#include <QStringList>

namespace poste {

// The stakes of `voci` added up, each entry's from the first record of the
// set that carries its title exactly (all 20 characters, case-sensitive); an
// entry that no whole record carries costs nothing, and an entry listed twice
// costs twice. The set is read once, in one sequential pass, keeping only the
// stakes of the entries' first records: never every record at once.
//
// Afterwards the record buffer holds what a scan for the last entry leaves
// there: its first record, or the last record of the set when none carries
// it, or what it held before when the set has no whole record. With no entry
// the set is not opened at all. A set that cannot be read throws ErroreFile
// before anything changes, the buffer included.
Importo somma_delle_poste(const QString &percorso, const QStringList &voci);

} // namespace poste
