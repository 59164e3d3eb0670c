#pragma once
// The set-of-tickets file (".slott"): a headerless sequence of 126-byte
// records, little-endian, record n at byte (n - 1) * 126. The title is 20
// bytes of Windows-1252, blank-padded or cut at 20; each array is one element
// longer than used, and that element is written as 0.
//
// Every operation opens the file, works, and closes it before it returns; a
// missing file is created empty on open. Every record read lands in the one
// record buffer `modulo.scheda`, and every write stores it. A failing
// operation throws ErroreFile and leaves the file as it was: never a partial
// record. It leaves the record buffer as it was, too.
//
// Handlers that read a set and then change things need only part of each
// record: the titles of a loaded set, the stakes of a batch, the records of
// the titles in play. The one-pass readers `leggi_in_ordine` and
// `leggi_titoli` hand over the bytes or the titles and leave the buffer to
// their caller, which fills it once everything is read.

#include "tipo_scheda.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// A file operation that failed: which file, and the system's reason.
struct ErroreFile {
    enum class Operazione { Apertura, Lettura, Scrittura, Eliminazione };

    QString percorso;
    QString motivo; // the reason, in Italian
    Operazione operazione = Operazione::Apertura;
    int codice = 0; // the errno behind it, 0 when there is none
    // The Italian text shown to the player in the "Errore" box, e.g.
    // Impossibile aprire il file "/x/y.slott": Permesso negato
    QString messaggio() const;
};

namespace file_schede {

// --- The record on disk -------------------------------------------------------
QByteArray codifica(const tipo_scheda &scheda);   // always 126 bytes, reserved elements 0
tipo_scheda decodifica(QByteArrayView record126); // any 126 bytes, taken as they are
// The same into a record held already, reusing its title's storage.
void decodifica_in(QByteArrayView record126, tipo_scheda &scheda);
// A typed title as stored: left-aligned, blank-padded or cut to 20 characters.
QString titolo_memorizzato(const QString &titoloDigitato);

// Windows-1252, one byte per character. A character the code page cannot
// hold becomes '?'; the five bytes it leaves undefined read as the control
// characters of the same value, so any byte survives a read and a rewrite.
QByteArray in_cp1252(QStringView testo);
QString da_cp1252(QByteArrayView byte);

// The 20 characters of a record's title, decoded in place: a scan compares
// every record's title without allocating.
class TitoloDelRecord {
public:
    explicit TitoloDelRecord(QByteArrayView record);
    QStringView vista() const { return QStringView(m_caratteri, tipo_scheda::LUNGHEZZA_TITOLO); }

private:
    char16_t m_caratteri[tipo_scheda::LUNGHEZZA_TITOLO];
};

// --- Title comparison rules ---------------------------------------------------
// Main window: all 20 characters, trailing blanks included, case-sensitive.
bool titolo_esatto(QStringView voceLista, QStringView titoloRecord);
// Ticket windows: both sides trimmed of blanks at both ends, case-sensitive.
bool titolo_rifilato(QStringView titoloDigitato, QStringView titoloRecord);

// --- Operations on a set file -------------------------------------------------
// Creates the file, empty, when it is missing; returns its length in bytes.
qint64 apri_e_misura(const QString &percorso);
// The record count: length / 126, with fractions.
double conteggio(qint64 lunghezza);
// Whole records: floor(length / 126).
int record_interi(qint64 lunghezza);

// Reads every whole record in order, in one sequential pass. The record
// buffer holds the last record read (unchanged when there is none).
std::vector<tipo_scheda> leggi_tutti(const QString &percorso);
// One sequential pass over the whole records 1..floor(length / 126): each is
// handed to `visita` as its 126 bytes, with its number n (from 1) and the
// number of whole records the pass reads, and is gone when `visita` returns.
// Returns that number. The record buffer is left as it was.
using VisitaRecord = std::function<void(QByteArrayView record, int n, int quanti)>;
int leggi_in_ordine(const QString &percorso, const VisitaRecord &visita);
// The titles of every whole record, in record order, from one sequential pass
// that decodes nothing else but the last record. The record buffer is left
// as it was: `ultimo` is what a reading of the whole set leaves there.
struct Titoli {
    QStringList titoli;
    std::optional<tipo_scheda> ultimo; // the last whole record; none in a set without one
};
Titoli leggi_titoli(const QString &percorso);
// Reads record n (1-based) into the record buffer. A record that is not
// whole in the file is a read error.
void leggi_record(const QString &percorso, int n);
// Writes the record buffer as record n (1-based), replacing it or growing the
// file. Afterwards the buffer holds the record exactly as written: reserved
// elements 0, the title as the code page stores it.
void scrivi_record(const QString &percorso, int n);
// The append position: length / 126 + 1, rounded to the nearest, halves to even.
int posizione_di_aggiunta(qint64 lunghezza);
// Writes the record buffer at the append position; returns that record number.
int aggiungi(const QString &percorso);

enum class Regola { Esatta, Rifilata };
// The first record whose title matches under the rule, from record 1. Returns
// its number, or floor(length / 126) + 1 when none matches. The record buffer
// holds the last record read. With `svuotaTitolo`, the buffer's title is
// blanked before the records are read, as the callers that ask for it do;
// since every read replaces the whole record, this shows in no result.
struct Ricerca {
    int record = 1;
    bool trovato = false;
    // The 126 bytes of the record found, as they lie on disk; empty when none
    // matched. The buffer holds them decoded, which does not always encode
    // back to the same bytes: a reserved element is written as 0.
    QByteArray letto;
};
Ricerca trova_primo(const QString &percorso, const QString &titolo, Regola regola, bool svuotaTitolo = false);

// The write of a changed ticket whose record held the 126 bytes `letto` when
// the change began (empty: no record carried it then). The record buffer is
// written over the first record that still holds exactly those bytes, where
// another program may have moved it meanwhile. When none holds them, the
// ticket as it was read is gone, and the buffer is saved as a new ticket is:
// refused, with nothing written, when a record carries `titolo` under the
// trimmed rule (the buffer then holds that record), appended otherwise. The
// search and the write are made under one opening of the file.
struct Cambiata {
    enum class Esito { Riscritta, Aggiunta, TitoloEsistente };
    Esito esito = Esito::Riscritta;
    int record = 0; // the record written, or the one that carries the title
};
Cambiata salva_cambiata(const QString &percorso, QByteArrayView letto, const QString &titolo);

// Deletes the set file from disk. A file that is already gone is no error.
void elimina(const QString &percorso);

} // namespace file_schede
