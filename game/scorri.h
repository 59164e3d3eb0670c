#pragma once
// The walk of the tickets in play: finds, in list order, the record of each
// title in play, reading the set in a circle from the record after the last
// match. The set file is read once, in one sequential pass, before the walk
// starts; a title that no whole record carries is skipped after one full
// circle without a match, so the walk always ends.

#include "shared/tipo_scheda.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace scorri {

struct Risultato {
    int trovati = 0;            // titles whose per-match step ran
    QStringList saltati;        // titles in play that no whole record carries
    int letture = 0;            // records visited, as the per-record step saw them
};

// Walks `records` (records 1..N of the set) over `titoli`. With the record in
// `modulo.scheda`, `perOgniCorrispondenza` runs for every title found and
// `perOgniRecord` (may be empty) after every record visited, matched or not.
// `modulo.indice_i` and `modulo.indice_j` hold the list position and the
// record number, as the walk goes.
Risultato scorri_schede_in_gioco(const std::vector<tipo_scheda> &records, const QStringList &titoli,
                                 const std::function<void()> &perOgniCorrispondenza,
                                 const std::function<void()> &perOgniRecord = {});

} // namespace scorri
