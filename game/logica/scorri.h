#pragma once
// The walk of the tickets in play: finds, in list order, the record of each
// title in play, reading the set in a circle from the record after the last
// match and going on at record 1 after the last whole record. The set file is
// read once, in one sequential pass, before the walk starts.
//
// A title that no whole record carries would never be found by a full circle:
// it is skipped (no per-match step, no record read for it) and the walk goes
// on with the next title from where it stood, so the walk always ends.

#include "shared/tipo_scheda.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace scorri {

struct Risultato {
    int trovati = 0;            // titles whose per-match step ran
    QStringList saltati;        // titles in play that no whole record carries, in list order
    qint64 letture = 0;         // records the circle reads
};

// Walks `records` (records 1..N of the set) over `titoli`. With the record in
// `modulo.scheda`, `perOgniCorrispondenza` runs for every title found, and
// `perOgniRecord` (may be empty) shows the state as the circle reads on: after
// every match, and once for each run of records read without a match before
// it (with the last of them in the buffer). A step that only shows the state
// shows the same as if it ran after every record, and the walk's cost grows
// with the records plus the titles, however they are ordered.
// `modulo.indice_i` and `modulo.indice_j` hold the list position and the
// record number, as the walk goes. Afterwards `modulo.scheda` holds the last
// record read (unchanged when none was read).
//
// Titles are compared in full, all 20 characters, case-sensitive.
Risultato scorri_schede_in_gioco(const std::vector<tipo_scheda> &records, const QStringList &titoli,
                                 const std::function<void()> &perOgniCorrispondenza,
                                 const std::function<void()> &perOgniRecord = {});

} // namespace scorri
