// Fuzz target on the record and the set file, called directly: the input is
// the whole content of a set file. Every 126-byte record (and the partial one
// at the end) goes through the decoder and back through the encoder, and the
// file goes through every file operation the game uses: read all, read one,
// the first match under both title rules, rewrite, append and delete. Each
// result is checked against what the bytes say, worked out here on its own.

#include "platform/formato.h"
#include "platform/lettura.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "verifica.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

constexpr int DIMENSIONE = tipo_scheda::DIMENSIONE_RECORD;

// The reserved last element of each array: offset and size in bytes. The
// encoder writes them as 0 whatever the buffer holds.
struct Riservato {
    int offset;
    int byte;
};
constexpr Riservato RISERVATI[] = {{42, 2}, {64, 2}, {76, 2}, {118, 8}};

std::int64_t little_endian(const char *dati, int byte)
{
    std::uint64_t valore = 0;
    for (int i = byte - 1; i >= 0; --i)
        valore = (valore << 8) | static_cast<unsigned char>(dati[i]);
    // Sign-extend from `byte` bytes.
    const int spostamento = 64 - 8 * byte;
    return static_cast<std::int64_t>(valore << spostamento) >> spostamento;
}

QByteArray con_riservati_a_zero(QByteArray record)
{
    for (const Riservato &r : RISERVATI)
        std::memset(record.data() + r.offset, 0, size_t(r.byte));
    return record;
}

bool uguali(const tipo_scheda &a, const tipo_scheda &b)
{
    return a.titolo == b.titolo && a.ruote == b.ruote && a.numeri == b.numeri && a.giocata == b.giocata
           && a.puntata == b.puntata;
}

QString rifilato(const QString &testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

// One record: decoded as it lies, its reserved elements read too, and encoded
// back to the same bytes with only the reserved elements zeroed. What the
// viewer shows of its numbers and stakes reads back as the stored values.
void verifica_record(const QByteArray &record)
{
    const tipo_scheda s = file_schede::decodifica(record);
    VERIFICA(s.titolo.size() == tipo_scheda::LUNGHEZZA_TITOLO, "title of %lld characters", qlonglong(s.titolo.size()));
    VERIFICA(file_schede::in_cp1252(s.titolo) == record.left(tipo_scheda::LUNGHEZZA_TITOLO),
             "the title does not go back to its bytes");
    VERIFICA(file_schede::titolo_memorizzato(s.titolo) == s.titolo, "a stored title changes when stored again");
    VERIFICA(s.ruote[11] == little_endian(record.constData() + 42, 2), "reserved wheel flag misread");
    VERIFICA(s.numeri[10] == little_endian(record.constData() + 64, 2), "reserved number misread");
    VERIFICA(s.giocata[5] == little_endian(record.constData() + 76, 2), "reserved bet flag misread");
    VERIFICA(s.puntata[5].decimillesimi() == little_endian(record.constData() + 118, 8), "reserved stake misread");

    const QByteArray codificato = file_schede::codifica(s);
    VERIFICA(codificato == con_riservati_a_zero(record), "decode then encode changes the record");

    for (size_t k = 0; k < 5; ++k) {
        const QString mostrata = formato_generale(s.puntata[k]);
        const std::optional<Importo> riletta = importo_iniziale(mostrata);
        VERIFICA(riletta.has_value() && *riletta == s.puntata[k], "stake %lld shown as %s reads back otherwise",
                 qlonglong(s.puntata[k].decimillesimi()), qPrintable(mostrata));
    }
    for (size_t i = 0; i < 10; ++i) {
        const QString mostrato = formato_generale(double(s.numeri[i]));
        VERIFICA(valore_iniziale(mostrato) == double(s.numeri[i]), "number %d shown as %s reads back otherwise",
                 int(s.numeri[i]), qPrintable(mostrato));
    }
}

// A record buffer that no record of the input can be: a title of 20 '#' is
// possible, so the numbers carry values the check below looks for too.
tipo_scheda sentinella()
{
    tipo_scheda s;
    s.titolo = QString(tipo_scheda::LUNGHEZZA_TITOLO, QLatin1Char('#'));
    s.numeri[10] = 12345;
    s.puntata[5] = Importo::daDecimillesimi(-777);
    return s;
}

// The first record whose title matches, counted from 1, or 0.
int primo_che_corrisponde(const std::vector<tipo_scheda> &records, const QString &titolo, file_schede::Regola regola)
{
    for (size_t r = 0; r < records.size(); ++r) {
        const bool corrisponde = regola == file_schede::Regola::Esatta
                                     ? records[r].titolo == titolo
                                     : rifilato(records[r].titolo) == rifilato(titolo);
        if (corrisponde)
            return int(r) + 1;
    }
    return 0;
}

void verifica_ricerca(const QString &percorso, const std::vector<tipo_scheda> &records, const QString &titolo,
                      file_schede::Regola regola, bool svuota)
{
    modulo.scheda = sentinella();
    const file_schede::Ricerca ricerca = file_schede::trova_primo(percorso, titolo, regola, svuota);
    const int atteso = primo_che_corrisponde(records, titolo, regola);
    const int quanti = int(records.size());
    if (atteso > 0) {
        VERIFICA(ricerca.trovato && ricerca.record == atteso, "search found %d (%d), expected %d", ricerca.record,
                 int(ricerca.trovato), atteso);
        VERIFICA(uguali(modulo.scheda, records[size_t(atteso - 1)]), "the buffer does not hold the match");
        return;
    }
    VERIFICA(!ricerca.trovato && ricerca.record == quanti + 1, "search without a match ended at %d (%d) of %d",
             ricerca.record, int(ricerca.trovato), quanti);
    VERIFICA(uguali(modulo.scheda, quanti > 0 ? records.back() : sentinella()),
             "after a search without a match the buffer holds neither the last record nor what it held");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    cartella_di_lavoro();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    const QByteArray contenuto(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    const qint64 lunghezza = contenuto.size();
    const int quanti = int(lunghezza / DIMENSIONE);

    // --- The decoder, record by record, and the partial record at the end.
    for (int r = 0; r < quanti; ++r)
        verifica_record(contenuto.mid(qsizetype(r) * DIMENSIONE, DIMENSIONE));
    const QByteArray parziale = contenuto.mid(qsizetype(quanti) * DIMENSIONE);
    QByteArray completato = parziale;
    completato.append(DIMENSIONE - completato.size(), '\0');
    VERIFICA(uguali(file_schede::decodifica(parziale), file_schede::decodifica(completato)),
             "a short record does not read as if padded with zeros");
    VERIFICA(file_schede::in_cp1252(file_schede::da_cp1252(contenuto)) == contenuto,
             "bytes do not survive the code page both ways");

    // --- The file.
    const QString percorso = cartella_di_lavoro() + QStringLiteral("/insieme.slott");
    scrivi_file(percorso, contenuto);
    VERIFICA(file_schede::apri_e_misura(percorso) == lunghezza, "wrong length");
    VERIFICA(file_schede::record_interi(lunghezza) == quanti, "wrong count of whole records");

    modulo.scheda = sentinella();
    const std::vector<tipo_scheda> records = file_schede::leggi_tutti(percorso);
    VERIFICA(int(records.size()) == quanti, "%zu records read of %d", records.size(), quanti);
    for (int r = 0; r < quanti; ++r)
        VERIFICA(
            uguali(records[size_t(r)], file_schede::decodifica(contenuto.mid(qsizetype(r) * DIMENSIONE, DIMENSIONE))),
            "record %d read otherwise than decoded", r + 1);
    VERIFICA(uguali(modulo.scheda, quanti > 0 ? records.back() : sentinella()),
             "after reading every record the buffer holds another");

    // The titles searched for: one the file carries (with duplicates, the
    // first must win), the same trimmed with a leading blank, and one of 21
    // characters that only the trimmed rule may match. The input's first
    // byte picks the title and whether the buffer's title is blanked first.
    const std::uint8_t scelta = dimensione > 0 ? dati[0] : 0;
    const bool svuota = scelta & 1;
    const QString titolo = quanti > 0 ? records[size_t(scelta % quanti)].titolo : QString(20, QLatin1Char(' '));
    using file_schede::Regola;
    verifica_ricerca(percorso, records, titolo, Regola::Esatta, svuota);
    verifica_ricerca(percorso, records, QStringLiteral(" ") + rifilato(titolo), Regola::Rifilata, svuota);
    verifica_ricerca(percorso, records, titolo + QStringLiteral("x"), Regola::Esatta, svuota);
    verifica_ricerca(percorso, records, titolo + QStringLiteral("x"), Regola::Rifilata, svuota);

    // Read one: the last whole record, then the one past it, which is no record.
    if (quanti > 0) {
        modulo.scheda = sentinella();
        file_schede::leggi_record(percorso, quanti);
        VERIFICA(uguali(modulo.scheda, records.back()), "record %d read alone differs", quanti);
    }
    modulo.scheda = sentinella();
    bool errore = false;
    try {
        file_schede::leggi_record(percorso, quanti + 1);
    } catch (const ErroreFile &) {
        errore = true;
    }
    VERIFICA(errore, "record %d of %d read without an error", quanti + 1, quanti);
    VERIFICA(uguali(modulo.scheda, sentinella()), "a failed read changed the buffer");

    // Rewrite record 1 with itself: only its reserved elements change.
    if (quanti > 0) {
        modulo.scheda = records.front();
        file_schede::scrivi_record(percorso, 1);
        const QByteArray dopo = leggi_file(percorso);
        VERIFICA(dopo.size() == lunghezza, "a rewrite changed the length");
        VERIFICA(dopo.left(DIMENSIONE) == con_riservati_a_zero(contenuto.left(DIMENSIONE)),
                 "record 1 rewritten otherwise");
        VERIFICA(dopo.mid(DIMENSIONE) == contenuto.mid(DIMENSIONE), "a rewrite of record 1 touched the rest");
    }

    // Append a record made of the input's first bytes: it lands at
    // length / 126 + 1 rounded half to even, the file ends with it, and
    // nothing before it changes.
    const QByteArray primiByte = contenuto.left(DIMENSIONE);
    modulo.scheda = file_schede::decodifica(primiByte);
    const QByteArray scritto = file_schede::codifica(modulo.scheda);
    const QByteArray primaDellAggiunta = leggi_file(percorso);
    const int posizioneAttesa = int(std::nearbyint(double(lunghezza) / DIMENSIONE + 1.0));
    const int posizione = file_schede::aggiungi(percorso);
    VERIFICA(posizione == posizioneAttesa, "appended at %d, expected %d (length %lld)", posizione, posizioneAttesa,
             qlonglong(lunghezza));
    const QByteArray dopo = leggi_file(percorso);
    const qsizetype inizio = qsizetype(posizione - 1) * DIMENSIONE;
    VERIFICA(dopo.size() == inizio + DIMENSIONE, "after the append the file is %lld bytes long",
             qlonglong(dopo.size()));
    VERIFICA(dopo.mid(inizio) == scritto, "the appended record differs");
    const qsizetype intatti = std::min<qsizetype>(inizio, primaDellAggiunta.size());
    VERIFICA(dopo.left(intatti) == primaDellAggiunta.left(intatti), "the append changed bytes before it");
    VERIFICA(uguali(modulo.scheda, file_schede::decodifica(scritto)), "after the append the buffer differs");
    modulo.scheda = sentinella();
    file_schede::leggi_record(percorso, posizione);
    VERIFICA(uguali(modulo.scheda, file_schede::decodifica(scritto)), "the appended record reads back otherwise");

    file_schede::elimina(percorso);
    VERIFICA(!QFile::exists(percorso), "the set file is still there after its deletion");
    return 0;
}
