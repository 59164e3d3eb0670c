#pragma once
// The walk of the tickets in play: finds, in list order, the record of each
// title in play, reading the set in a circle from the record after the last
// match and going on at record 1 after the last whole record.
//
// A title that no whole record carries would never be found by a full circle:
// it is skipped (no per-match step, no record read for it) and the walk goes
// on with the next title from where it stood, so the walk always ends.

#include "shared/tipo_scheda.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace scorri {

struct Risultato {
    int trovati = 0;     // titles whose per-match step ran
    QStringList saltati; // titles in play that no whole record carries, in list order
    qint64 letture = 0;  // records the circle reads
};

// What a walk over some titles needs of a set file, gathered in one
// sequential pass before the walk starts: where each title in play lies, and
// only the records the circle can stop at, those that carry a title in play
// and the one just before each, kept as their 126 bytes. The other records
// are read, looked at and dropped.
class SchedeDelGiro {
public:
    // Reads the set at `percorso` for a walk over `titoli`. A set that cannot
    // be read throws ErroreFile; the record buffer is left as it was.
    static SchedeDelGiro leggi(const QString &percorso, const QStringList &titoli);

    SchedeDelGiro(SchedeDelGiro &&) noexcept;
    SchedeDelGiro &operator=(SchedeDelGiro &&) noexcept;
    ~SchedeDelGiro();

    // The whole records of the set, and how many of them are kept.
    int record_interi() const;
    int record_conservati() const;

private:
    struct Dati;
    explicit SchedeDelGiro(std::unique_ptr<Dati> dati);
    std::unique_ptr<Dati> m_dati;

    friend Risultato scorri_schede_in_gioco(const SchedeDelGiro &, const std::function<void()> &,
                                            const std::function<void()> &);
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

// The same walk over a set read for it, over the titles it was read for. The
// pass that read it went through every whole record, so before the circle
// starts the record buffer holds the last of them, as that reading leaves it.
Risultato scorri_schede_in_gioco(const SchedeDelGiro &schede, const std::function<void()> &perOgniCorrispondenza,
                                 const std::function<void()> &perOgniRecord = {});

} // namespace scorri
