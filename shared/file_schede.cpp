#include "file_schede.h"

#include "modulo.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int DIMENSIONE = tipo_scheda::DIMENSIONE_RECORD;
constexpr int LUNGHEZZA_TITOLO = tipo_scheda::LUNGHEZZA_TITOLO;

// Offsets of the fields inside a record.
constexpr int OFFSET_RUOTE = 20;
constexpr int OFFSET_NUMERI = 44;
constexpr int OFFSET_GIOCATA = 66;
constexpr int OFFSET_PUNTATA = 78;
static_assert(OFFSET_PUNTATA + 6 * 8 == DIMENSIONE);

// --- Windows-1252 ----------------------------------------------------------------

// 0x80..0x9F: the only bytes where the code page differs from Latin-1. The
// five it leaves undefined map to the control character of the same value.
constexpr std::array<char16_t, 32> CP1252_80_9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char16_t carattere_cp1252(unsigned char b)
{
    return (b >= 0x80 && b <= 0x9F) ? CP1252_80_9F[b - 0x80] : char16_t(b);
}

char byte_cp1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (int i = 0; i < int(CP1252_80_9F.size()); ++i)
        if (CP1252_80_9F[i] == c)
            return char(0x80 + i);
    return '?';
}

QStringView rifila(QStringView testo)
{
    // Blanks only: a tab or another space character is part of the title.
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.sliced(inizio, fine - inizio);
}

// --- Errors ----------------------------------------------------------------------

// The system's reasons in Italian, whatever the locale of the messages: the
// player reads them in an Italian box.
QString motivo_di_sistema(int codice)
{
    switch (codice) {
    case ENOENT: return QStringLiteral("File o directory non esistente");
    case EACCES: return QStringLiteral("Permesso negato");
    case EPERM: return QStringLiteral("Operazione non permessa");
    case EISDIR: return QStringLiteral("È una directory");
    case ENOTDIR: return QStringLiteral("Non è una directory");
    case ENOSPC: return QStringLiteral("Spazio esaurito sul dispositivo");
    case EDQUOT: return QStringLiteral("Quota del disco superata");
    case EROFS: return QStringLiteral("File system in sola lettura");
    case ENAMETOOLONG: return QStringLiteral("Nome del file troppo lungo");
    case EFBIG: return QStringLiteral("File troppo grande");
    case EIO: return QStringLiteral("Errore di input/output");
    case EINVAL: return QStringLiteral("Argomento non valido");
    case EMFILE:
    case ENFILE: return QStringLiteral("Troppi file aperti");
    case ELOOP: return QStringLiteral("Troppi livelli di collegamenti simbolici");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("Risorsa occupata");
    case ESPIPE: return QStringLiteral("Il file non consente l'accesso diretto ai record");
    default: return QString::fromLocal8Bit(std::strerror(codice));
    }
}

[[noreturn]] void fallisci(const QString &percorso, ErroreFile::Operazione operazione, int codice)
{
    throw ErroreFile{percorso, motivo_di_sistema(codice), operazione, codice};
}

[[noreturn]] void fallisci(const QString &percorso, ErroreFile::Operazione operazione, const QString &motivo)
{
    throw ErroreFile{percorso, motivo, operazione, 0};
}

// --- The open file ------------------------------------------------------------------

// A set file open for reading and writing, created empty when missing, closed
// when it goes out of scope. Every call reports a failure as ErroreFile.
class FileAperto {
public:
    explicit FileAperto(const QString &percorso) : m_percorso(percorso)
    {
        const QByteArray nome = QFile::encodeName(percorso);
        // A NUL would silently cut the name and open another file.
        if (nome.contains('\0'))
            fallisci(percorso, ErroreFile::Operazione::Apertura, QStringLiteral("Nome del file non valido"));
        do
            m_fd = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        while (m_fd < 0 && errno == EINTR);
        if (m_fd < 0)
            fallisci(percorso, ErroreFile::Operazione::Apertura, errno);
    }

    ~FileAperto()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    FileAperto(const FileAperto &) = delete;
    FileAperto &operator=(const FileAperto &) = delete;

    qint64 lunghezza() const
    {
        struct stat info {};
        if (::fstat(m_fd, &info) != 0)
            fallisci(m_percorso, ErroreFile::Operazione::Lettura, errno);
        return info.st_size;
    }

    // Exactly `quanti` bytes from `offset`, or a read error.
    void leggi(qint64 offset, char *destinazione, qint64 quanti) const
    {
        while (quanti > 0) {
            const ssize_t letti = ::pread(m_fd, destinazione, size_t(quanti), off_t(offset));
            if (letti < 0 && errno == EINTR)
                continue;
            if (letti < 0)
                fallisci(m_percorso, ErroreFile::Operazione::Lettura, errno);
            if (letti == 0)
                fallisci(m_percorso, ErroreFile::Operazione::Lettura,
                         QStringLiteral("Il file si è accorciato durante la lettura"));
            destinazione += letti;
            offset += letti;
            quanti -= letti;
        }
    }

    // Writes one whole record at `offset`. When the system takes only part of
    // it (a full disk, a size limit) or none, the bytes it covered and the old
    // length are put back before the error is reported: the file never keeps
    // half a record.
    void scrivi_record(qint64 offset, const QByteArray &record) const
    {
        const qint64 lunghezzaPrima = lunghezza();
        std::array<char, DIMENSIONE> prima{};
        const qint64 daConservare = std::clamp<qint64>(lunghezzaPrima - offset, 0, DIMENSIONE);
        leggi(offset, prima.data(), daConservare);

        const int codice = scrivi_tutto(offset, record.constData(), record.size());
        if (codice == 0)
            return;
        // Best effort: the write already failed, and that is what the player is told.
        if (lunghezza_senza_errori() > lunghezzaPrima)
            (void)::ftruncate(m_fd, off_t(lunghezzaPrima));
        (void)scrivi_tutto(offset, prima.data(), daConservare);
        fallisci(m_percorso, ErroreFile::Operazione::Scrittura, codice);
    }

    // Closes the file; after a write, a failing close is a failed write.
    void chiudi_dopo_scrittura()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            fallisci(m_percorso, ErroreFile::Operazione::Scrittura, errno);
    }

private:
    // 0, or the errno of the failure.
    int scrivi_tutto(qint64 offset, const char *dati, qint64 quanti) const
    {
        while (quanti > 0) {
            const ssize_t scritti = ::pwrite(m_fd, dati, size_t(quanti), off_t(offset));
            if (scritti < 0 && errno == EINTR)
                continue;
            if (scritti < 0)
                return errno;
            if (scritti == 0)
                return EIO;
            dati += scritti;
            offset += scritti;
            quanti -= scritti;
        }
        return 0;
    }

    qint64 lunghezza_senza_errori() const
    {
        struct stat info {};
        return ::fstat(m_fd, &info) == 0 ? qint64(info.st_size) : qint64(0);
    }

    QString m_percorso;
    int m_fd = -1;
};

// Reads the whole records 1..`quanti` in blocks and hands each to `visita`
// (its bytes and its number), until `visita` returns true. Returns the number
// of the record that stopped the scan, or 0.
template<typename Visita>
int scorri_record(const FileAperto &file, int quanti, Visita visita)
{
    constexpr int RECORD_PER_BLOCCO = 4096;
    QByteArray blocco(qsizetype(std::min(quanti, RECORD_PER_BLOCCO)) * DIMENSIONE, Qt::Uninitialized);
    for (int primo = 0; primo < quanti; primo += RECORD_PER_BLOCCO) {
        const int nelBlocco = std::min(RECORD_PER_BLOCCO, quanti - primo);
        file.leggi(qint64(primo) * DIMENSIONE, blocco.data(), qint64(nelBlocco) * DIMENSIONE);
        for (int i = 0; i < nelBlocco; ++i)
            if (visita(blocco.constData() + qsizetype(i) * DIMENSIONE, primo + i + 1))
                return primo + i + 1;
    }
    return 0;
}

// Writes the title over the 20 characters the record already holds: no
// allocation unless another string shares them.
void decodifica_in(const char *dati, tipo_scheda &scheda)
{
    scheda.titolo.resize(LUNGHEZZA_TITOLO);
    QChar *titolo = scheda.titolo.data();
    for (int i = 0; i < LUNGHEZZA_TITOLO; ++i)
        titolo[i] = QChar(carattere_cp1252(static_cast<unsigned char>(dati[i])));
    for (size_t i = 0; i < scheda.ruote.size(); ++i)
        scheda.ruote[i] = qFromLittleEndian<qint16>(dati + OFFSET_RUOTE + 2 * i);
    for (size_t i = 0; i < scheda.numeri.size(); ++i)
        scheda.numeri[i] = qFromLittleEndian<qint16>(dati + OFFSET_NUMERI + 2 * i);
    for (size_t k = 0; k < scheda.giocata.size(); ++k)
        scheda.giocata[k] = qFromLittleEndian<qint16>(dati + OFFSET_GIOCATA + 2 * k);
    for (size_t k = 0; k < scheda.puntata.size(); ++k)
        scheda.puntata[k] = Importo::daDecimillesimi(qFromLittleEndian<qint64>(dati + OFFSET_PUNTATA + 8 * k));
}

tipo_scheda decodifica_da(const char *dati)
{
    tipo_scheda scheda;
    decodifica_in(dati, scheda);
    return scheda;
}

void verifica_numero(const QString &percorso, int n, ErroreFile::Operazione operazione)
{
    if (n < 1)
        fallisci(percorso, operazione, QStringLiteral("Numero di record non valido: %1").arg(n));
}

// Writes the buffer as record n of an open file; then the buffer holds what the file holds.
void scrivi_in(FileAperto &file, int n)
{
    const QByteArray record = file_schede::codifica(modulo.scheda);
    file.scrivi_record(qint64(n - 1) * DIMENSIONE, record);
    file.chiudi_dopo_scrittura();
    modulo.scheda = decodifica_da(record.constData());
}

} // namespace

QString ErroreFile::messaggio() const
{
    QString modello;
    switch (operazione) {
    case Operazione::Apertura: modello = QStringLiteral("Impossibile aprire il file \"%1\": %2"); break;
    case Operazione::Lettura: modello = QStringLiteral("Impossibile leggere il file \"%1\": %2"); break;
    case Operazione::Scrittura: modello = QStringLiteral("Impossibile scrivere il file \"%1\": %2"); break;
    case Operazione::Eliminazione: modello = QStringLiteral("Impossibile eliminare il file \"%1\": %2"); break;
    }
    return modello.arg(percorso, motivo);
}

namespace file_schede {

QByteArray in_cp1252(QStringView testo)
{
    QByteArray byte;
    byte.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        // A character beyond the 16-bit range is one character, and one '?'.
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
            ++i;
        byte.append(c.isSurrogate() ? '?' : byte_cp1252(c.unicode()));
    }
    return byte;
}

QString da_cp1252(QByteArrayView byte)
{
    QString testo(byte.size(), Qt::Uninitialized);
    QChar *destinazione = testo.data();
    for (qsizetype i = 0; i < byte.size(); ++i)
        destinazione[i] = QChar(carattere_cp1252(static_cast<unsigned char>(byte[i])));
    return testo;
}

QByteArray codifica(const tipo_scheda &scheda)
{
    QByteArray record(DIMENSIONE, '\0');
    char *dati = record.data();

    QByteArray titolo = in_cp1252(scheda.titolo).left(LUNGHEZZA_TITOLO);
    titolo.append(LUNGHEZZA_TITOLO - titolo.size(), ' ');
    std::memcpy(dati, titolo.constData(), LUNGHEZZA_TITOLO);

    // The last element of each array stays 0, whatever the buffer holds there.
    for (size_t i = 0; i + 1 < scheda.ruote.size(); ++i)
        qToLittleEndian<qint16>(scheda.ruote[i], dati + OFFSET_RUOTE + 2 * i);
    for (size_t i = 0; i + 1 < scheda.numeri.size(); ++i)
        qToLittleEndian<qint16>(scheda.numeri[i], dati + OFFSET_NUMERI + 2 * i);
    for (size_t k = 0; k + 1 < scheda.giocata.size(); ++k)
        qToLittleEndian<qint16>(scheda.giocata[k], dati + OFFSET_GIOCATA + 2 * k);
    for (size_t k = 0; k + 1 < scheda.puntata.size(); ++k)
        qToLittleEndian<qint64>(scheda.puntata[k].decimillesimi(), dati + OFFSET_PUNTATA + 8 * k);
    return record;
}

tipo_scheda decodifica(QByteArrayView record126)
{
    // Anything shorter reads as if the missing bytes were 0.
    if (record126.size() >= DIMENSIONE)
        return decodifica_da(record126.data());
    QByteArray completo(record126.data(), record126.size());
    completo.append(DIMENSIONE - completo.size(), '\0');
    return decodifica_da(completo.constData());
}

void decodifica_in(QByteArrayView record126, tipo_scheda &scheda)
{
    if (record126.size() >= DIMENSIONE)
        ::decodifica_in(record126.data(), scheda);
    else
        scheda = decodifica(record126);
}

TitoloDelRecord::TitoloDelRecord(QByteArrayView record)
{
    for (int i = 0; i < LUNGHEZZA_TITOLO; ++i)
        m_caratteri[i] = carattere_cp1252(static_cast<unsigned char>(record[i]));
}

QString titolo_memorizzato(const QString &titoloDigitato)
{
    return titoloDigitato.leftJustified(LUNGHEZZA_TITOLO, QLatin1Char(' '), true);
}

bool titolo_esatto(QStringView voceLista, QStringView titoloRecord)
{
    return voceLista == titoloRecord;
}

bool titolo_rifilato(QStringView titoloDigitato, QStringView titoloRecord)
{
    return rifila(titoloDigitato) == rifila(titoloRecord);
}

qint64 apri_e_misura(const QString &percorso)
{
    const FileAperto file(percorso);
    return file.lunghezza();
}

double conteggio(qint64 lunghezza)
{
    return double(lunghezza) / DIMENSIONE;
}

int record_interi(qint64 lunghezza)
{
    return int(std::min<qint64>(lunghezza / DIMENSIONE, INT_MAX));
}

std::vector<tipo_scheda> leggi_tutti(const QString &percorso)
{
    std::vector<tipo_scheda> records;
    leggi_in_ordine(percorso, [&](QByteArrayView record, int n, int quanti) {
        if (n == 1)
            records.reserve(size_t(quanti));
        records.push_back(decodifica_da(record.data()));
    });
    if (!records.empty())
        modulo.scheda = records.back();
    return records;
}

int leggi_in_ordine(const QString &percorso, const VisitaRecord &visita)
{
    const FileAperto file(percorso);
    const int quanti = record_interi(file.lunghezza());
    scorri_record(file, quanti, [&](const char *dati, int n) {
        visita(QByteArrayView(dati, DIMENSIONE), n, quanti);
        return false;
    });
    return quanti;
}

Titoli leggi_titoli(const QString &percorso)
{
    Titoli esito;
    leggi_in_ordine(percorso, [&](QByteArrayView record, int n, int quanti) {
        if (n == 1)
            esito.titoli.reserve(quanti);
        esito.titoli.append(da_cp1252(record.first(LUNGHEZZA_TITOLO)));
        if (n == quanti)
            esito.ultimo = decodifica_da(record.data());
    });
    return esito;
}

void leggi_record(const QString &percorso, int n)
{
    verifica_numero(percorso, n, ErroreFile::Operazione::Lettura);
    const FileAperto file(percorso);
    if (n > record_interi(file.lunghezza()))
        fallisci(percorso, ErroreFile::Operazione::Lettura, QStringLiteral("Il record %1 non esiste").arg(n));
    std::array<char, DIMENSIONE> dati{};
    file.leggi(qint64(n - 1) * DIMENSIONE, dati.data(), DIMENSIONE);
    modulo.scheda = decodifica_da(dati.data());
}

void scrivi_record(const QString &percorso, int n)
{
    verifica_numero(percorso, n, ErroreFile::Operazione::Scrittura);
    FileAperto file(percorso);
    scrivi_in(file, n);
}

int posizione_di_aggiunta(qint64 lunghezza)
{
    // length / 126 + 1 rounded half to even, in whole numbers: q + 1 + r / 126.
    const qint64 q = lunghezza / DIMENSIONE;
    const qint64 r = lunghezza % DIMENSIONE;
    qint64 posizione = q + 1;
    if (2 * r > DIMENSIONE || (2 * r == DIMENSIONE && posizione % 2 != 0))
        ++posizione;
    return int(std::min<qint64>(posizione, INT_MAX));
}

int aggiungi(const QString &percorso)
{
    FileAperto file(percorso);
    const int n = posizione_di_aggiunta(file.lunghezza());
    scrivi_in(file, n);
    return n;
}

Ricerca trova_primo(const QString &percorso, const QString &titolo, Regola regola, bool svuotaTitolo)
{
    const FileAperto file(percorso);
    const int quanti = record_interi(file.lunghezza());

    // Only titles are decoded while scanning; the whole record is decoded
    // once, for the record the buffer ends up holding: the match, or the last.
    std::array<char, DIMENSIONE> ultimoLetto{};
    const int trovato = scorri_record(file, quanti, [&](const char *dati, int n) {
        const TitoloDelRecord letto(QByteArrayView(dati, DIMENSIONE));
        const QStringView titoloRecord = letto.vista();
        const bool corrisponde = regola == Regola::Rifilata ? titolo_rifilato(titolo, titoloRecord)
                                                            : titolo_esatto(titolo, titoloRecord);
        if (corrisponde || n == quanti)
            std::memcpy(ultimoLetto.data(), dati, DIMENSIONE);
        return corrisponde;
    });

    if (quanti > 0) {
        if (svuotaTitolo)
            svuota_titolo();
        modulo.scheda = decodifica_da(ultimoLetto.data());
    }
    if (trovato > 0)
        return {trovato, true, QByteArray(ultimoLetto.data(), DIMENSIONE)};
    return {quanti + 1, false, {}};
}

Cambiata salva_cambiata(const QString &percorso, QByteArrayView letto, const QString &titolo)
{
    FileAperto file(percorso);
    const qint64 lunghezza = file.lunghezza();
    const int quanti = record_interi(lunghezza);

    // One pass finds both: the first record that holds the bytes read (where
    // several do, the first takes the change: every search finds the first,
    // and a change written into a later copy could never be seen), and the
    // first that carries the title, for when none does.
    int conTitolo = 0;
    std::array<char, DIMENSIONE> recordDelTitolo{};
    const int dove = scorri_record(file, quanti, [&](const char *dati, int n) {
        if (!letto.isEmpty() && QByteArrayView(dati, DIMENSIONE) == letto)
            return true;
        if (conTitolo == 0 && titolo_rifilato(titolo, TitoloDelRecord(QByteArrayView(dati, DIMENSIONE)).vista())) {
            conTitolo = n;
            std::memcpy(recordDelTitolo.data(), dati, DIMENSIONE);
        }
        return false;
    });
    if (dove > 0) {
        scrivi_in(file, dove);
        return {Cambiata::Esito::Riscritta, dove};
    }
    if (conTitolo > 0) {
        modulo.scheda = decodifica_da(recordDelTitolo.data());
        return {Cambiata::Esito::TitoloEsistente, conTitolo};
    }
    const int n = posizione_di_aggiunta(lunghezza);
    scrivi_in(file, n);
    return {Cambiata::Esito::Aggiunta, n};
}

void elimina(const QString &percorso)
{
    const QByteArray nome = QFile::encodeName(percorso);
    if (nome.contains('\0'))
        fallisci(percorso, ErroreFile::Operazione::Eliminazione, QStringLiteral("Nome del file non valido"));
    if (::unlink(nome.constData()) != 0 && errno != ENOENT)
        fallisci(percorso, ErroreFile::Operazione::Eliminazione, errno);
}

} // namespace file_schede
