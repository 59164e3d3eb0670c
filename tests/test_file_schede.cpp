// The set-of-tickets file: the 126-byte record byte for byte, the loops over
// whole records, the append position, the two title rules and the failing
// operations, which must report and leave file and record buffer as they were.

#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/insiemi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <optional>
#include <thread>

#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

using file_schede::Regola;

namespace {

// A ticket whose number 0 tells which record it came from.
tipo_scheda scheda(const QString &titolo, std::int16_t segno = 0)
{
    tipo_scheda s;
    s.titolo = file_schede::titolo_memorizzato(titolo);
    s.numeri[0] = segno;
    s.giocata[0] = 1;
    s.puntata[0] = Importo::daIntero(segno);
    return s;
}

// Something recognisable in the buffer, to tell whether an operation touched it.
tipo_scheda sentinella()
{
    tipo_scheda s = scheda(QStringLiteral("SENTINELLA"), 4242);
    s.ruote[11] = 11;
    return s;
}

bool uguali(const tipo_scheda &a, const tipo_scheda &b)
{
    return a.titolo == b.titolo && a.ruote == b.ruote && a.numeri == b.numeri && a.giocata == b.giocata
           && a.puntata == b.puntata;
}

// While it lives, the calling thread meets file permissions as a player
// does: root's override of them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) is
// dropped from the thread's effective set and put back at the end. Dropping
// needs no privilege, so this works as root in any container; for another
// user it changes nothing.
class PermessiDaGiocatore {
public:
    PermessiDaGiocatore()
    {
        if (syscall(SYS_capget, &m_intestazione, m_prima) != 0)
            return;
        __user_cap_data_struct ridotte[2] = {m_prima[0], m_prima[1]};
        ridotte[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_attivo = syscall(SYS_capset, &m_intestazione, ridotte) == 0;
    }
    ~PermessiDaGiocatore()
    {
        if (m_attivo)
            syscall(SYS_capset, &m_intestazione, m_prima);
    }
    PermessiDaGiocatore(const PermessiDaGiocatore &) = delete;
    PermessiDaGiocatore &operator=(const PermessiDaGiocatore &) = delete;

    bool attivo() const { return m_attivo; }

private:
    __user_cap_header_struct m_intestazione{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_prima[2]{};
    bool m_attivo = false;
};

// Runs `lavoro` on a thread of its own on which the kernel fails every
// positioned read (pread) with EIO, as a failing disk would; opening the
// file and asking its length still work. A seccomp filter does it: it needs
// no privilege and dies with the thread, so the rest of the test is untouched.
// Returns false when the filter could not be installed.
template<typename Lavoro>
bool con_letture_rifiutate(Lavoro lavoro)
{
    bool installato = false;
    std::thread filo([&] {
        sock_filter filtro[] = {
            {BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)},
            {BPF_JMP | BPF_JEQ | BPF_K, 0, 1, __NR_pread64},
            {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ERRNO | (EIO & SECCOMP_RET_DATA)},
            {BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW},
        };
        sock_fprog programma{static_cast<unsigned short>(std::size(filtro)), filtro};
        installato = prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
                     && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programma) == 0;
        if (installato)
            lavoro();
    });
    filo.join();
    return installato;
}

// A short title padded by hand to 20 characters: the expectations of these
// tests must not come from the file code they check.
QString blank20(const QString &t)
{
    return t.leftJustified(20, QLatin1Char(' '));
}

} // namespace

class TestFileSchede : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString percorso(const QString &nome) const { return m_dir.filePath(nome); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // --- The record on disk ------------------------------------------------------

    void record_scritto_byte_per_byte()
    {
        tipo_scheda s;
        s.titolo = file_schede::titolo_memorizzato(QStringLiteral("Perù"));
        s.ruote[2] = 1;  // Firenze
        s.ruote[10] = 1; // TUTTE
        s.numeri[0] = 5;
        s.numeri[2] = 17; // number 1 left empty between two filled ones
        s.numeri[3] = 90;
        s.giocata[0] = 1;
        s.giocata[1] = 1;
        s.puntata[0] = Importo::daDecimillesimi(125000); // 12.5
        s.puntata[1] = Importo::daIntero(1500);
        // The reserved elements carry leftovers of an earlier read: never written.
        s.ruote[11] = 7;
        s.numeri[10] = -3;
        s.giocata[5] = 9;
        s.puntata[5] = Importo::daIntero(123);

        QByteArray atteso(126, '\0');
        std::memcpy(atteso.data(), "Per\xF9                ", 20);
        atteso[20 + 2 * 2] = 1;
        atteso[20 + 2 * 10] = 1;
        atteso[44] = 5;
        atteso[48] = 17;
        atteso[50] = 90;
        atteso[66] = 1;
        atteso[68] = 1;
        const char dodiciEMezzo[8] = {'\x48', '\xE8', '\x01', 0, 0, 0, 0, 0};     // 125000
        const char millecinquecento[8] = {'\xC0', '\xE1', '\xE4', 0, 0, 0, 0, 0}; // 15000000
        std::memcpy(atteso.data() + 78, dodiciEMezzo, 8);
        std::memcpy(atteso.data() + 86, millecinquecento, 8);

        QCOMPARE(file_schede::codifica(s).toHex(' '), atteso.toHex(' '));

        const QString p = percorso(QStringLiteral("byte.slott"));
        modulo.scheda = s;
        QCOMPARE(file_schede::aggiungi(p), 1);
        QCOMPARE(contenutoFile(p).toHex(' '), atteso.toHex(' '));
        // The buffer now holds the record as the file holds it.
        QCOMPARE(modulo.scheda.ruote[11], std::int16_t(0));
        QCOMPARE(modulo.scheda.numeri[10], std::int16_t(0));
        QCOMPARE(modulo.scheda.giocata[5], std::int16_t(0));
        QCOMPARE(modulo.scheda.puntata[5], Importo());
        QCOMPARE(modulo.scheda.titolo, QStringLiteral("Perù                "));
    }

    void titolo_memorizzato_data()
    {
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QByteArray>("byte");

        QTest::newRow("lettera accentata") << QStringLiteral("Perù") << QByteArray("Per\xF9                ");
        QTest::newRow("blank finali") << QStringLiteral("Ambo  ") << QByteArray("Ambo                ");
        QTest::newRow("blank iniziali") << QStringLiteral("  Roma") << QByteArray("  Roma              ");
        QTest::newRow("25 caratteri") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")
                                      << QByteArray("ABCDEFGHIJKLMNOPQRST");
        QTest::newRow("tra 0x80 e 0x9F") << QStringLiteral("€5 – “bis” Š™")
                                         << QByteArray("\x80"
                                                       "5 \x96 \x93"
                                                       "bis\x94 \x8A\x99       ");
        QTest::newRow("fuori dalla code page") << QStringLiteral("Łódź")
                                               << QByteArray("?\xF3"
                                                             "d?                ");
        QTest::newRow("oltre i 16 bit, un solo ?") << QStringLiteral("😀x") << QByteArray("?x                  ");
        QTest::newRow("vuoto") << QString() << QByteArray(20, ' ');
    }

    void titolo_memorizzato()
    {
        QFETCH(QString, digitato);
        QFETCH(QByteArray, byte);
        tipo_scheda s;
        s.titolo = file_schede::titolo_memorizzato(digitato);
        QCOMPARE(file_schede::codifica(s).left(20).toHex(' '), byte.toHex(' '));
    }

    void ogni_byte_del_titolo_si_rilegge_uguale()
    {
        // Any file that follows the layout reads as it is and is rewritten unchanged.
        for (int primo = 0; primo < 256; primo += 20) {
            QByteArray record(126, '\0');
            for (int i = 0; i < 20; ++i)
                record[i] = char((primo + i) % 256);
            const tipo_scheda letta = file_schede::decodifica(record);
            QCOMPARE(letta.titolo.size(), 20);
            QCOMPARE(file_schede::codifica(letta).toHex(' '), record.toHex(' '));
        }
    }

    // Bytes 0x80 to 0x9F, where Windows-1252 differs from Latin-1, as its
    // code page chart gives them. The chart leaves 0x81, 0x8D, 0x8F, 0x90 and
    // 0x9D undefined: the reader takes each as the control character of the
    // same value (U+0081 ...), and the writer turns it back into its byte, so
    // a title written by another program survives a read and a rewrite.
    void caratteri_letti_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("carattere");
        QTest::newRow("0x80 euro") << 0x80 << 0x20AC;
        QTest::newRow("0x81 non definito") << 0x81 << 0x0081;
        QTest::newRow("0x82 virgoletta bassa") << 0x82 << 0x201A;
        QTest::newRow("0x83 f corsiva") << 0x83 << 0x0192;
        QTest::newRow("0x84 doppia virgoletta bassa") << 0x84 << 0x201E;
        QTest::newRow("0x85 puntini") << 0x85 << 0x2026;
        QTest::newRow("0x86 croce") << 0x86 << 0x2020;
        QTest::newRow("0x87 doppia croce") << 0x87 << 0x2021;
        QTest::newRow("0x88 accento circonflesso") << 0x88 << 0x02C6;
        QTest::newRow("0x89 per mille") << 0x89 << 0x2030;
        QTest::newRow("0x8A S caron") << 0x8A << 0x0160;
        QTest::newRow("0x8B virgoletta angolare aperta") << 0x8B << 0x2039;
        QTest::newRow("0x8C OE") << 0x8C << 0x0152;
        QTest::newRow("0x8D non definito") << 0x8D << 0x008D;
        QTest::newRow("0x8E Z caron") << 0x8E << 0x017D;
        QTest::newRow("0x8F non definito") << 0x8F << 0x008F;
        QTest::newRow("0x90 non definito") << 0x90 << 0x0090;
        QTest::newRow("0x91 apice aperto") << 0x91 << 0x2018;
        QTest::newRow("0x92 apostrofo") << 0x92 << 0x2019;
        QTest::newRow("0x93 virgolette aperte") << 0x93 << 0x201C;
        QTest::newRow("0x94 virgolette chiuse") << 0x94 << 0x201D;
        QTest::newRow("0x95 punto elenco") << 0x95 << 0x2022;
        QTest::newRow("0x96 trattino medio") << 0x96 << 0x2013;
        QTest::newRow("0x97 trattino lungo") << 0x97 << 0x2014;
        QTest::newRow("0x98 tilde") << 0x98 << 0x02DC;
        QTest::newRow("0x99 marchio") << 0x99 << 0x2122;
        QTest::newRow("0x9A s caron") << 0x9A << 0x0161;
        QTest::newRow("0x9B virgoletta angolare chiusa") << 0x9B << 0x203A;
        QTest::newRow("0x9C oe") << 0x9C << 0x0153;
        QTest::newRow("0x9D non definito") << 0x9D << 0x009D;
        QTest::newRow("0x9E z caron") << 0x9E << 0x017E;
        QTest::newRow("0x9F Y dieresi") << 0x9F << 0x0178;
        QTest::newRow("0xA0 spazio fisso") << 0xA0 << 0x00A0;
        QTest::newRow("0xE0 a grave") << 0xE0 << 0x00E0;
        QTest::newRow("0xFF y dieresi") << 0xFF << 0x00FF;
    }

    // Each byte reads as its character, and the character writes back as the byte.
    void caratteri_letti()
    {
        QFETCH(int, byte);
        QFETCH(int, carattere);
        const char b = char(byte);
        QCOMPARE(int(file_schede::da_cp1252(QByteArrayView(&b, 1)).at(0).unicode()), carattere);
        QCOMPARE(file_schede::in_cp1252(QString(QChar(carattere))), QByteArray(1, b));
    }

    void record_scritto_da_altri()
    {
        // Values no ticket window writes: negative numbers, huge stakes,
        // reserved elements filled. They are taken as they are.
        QByteArray record(126, '\0');
        std::memcpy(record.data(), "  Altro programma   ", 20);
        record[20 + 2 * 11] = 3; // ruote(11)
        record[44] = '\xFE';
        record[45] = '\xFF'; // numeri(0) = -2
        record[44 + 2 * 10] = 0x34;
        record[45 + 2 * 10] = 0x12; // numeri(10) = 0x1234
        record[66 + 2 * 4] = 2;     // giocata(4)
        for (int i = 0; i < 8; ++i)
            record[78 + 8 * 2 + i] = '\xFF'; // puntata(2) = -1
        record[78 + 8 * 5 + 5] = 0x01;       // puntata(5) = 2^40

        const tipo_scheda s = file_schede::decodifica(record);
        QCOMPARE(s.titolo, QStringLiteral("  Altro programma   "));
        QCOMPARE(s.ruote[11], std::int16_t(3));
        QCOMPARE(s.numeri[0], std::int16_t(-2));
        QCOMPARE(s.numeri[10], std::int16_t(0x1234));
        QCOMPARE(s.giocata[4], std::int16_t(2));
        QCOMPARE(s.puntata[2].decimillesimi(), std::int64_t(-1));
        QCOMPARE(s.puntata[5].decimillesimi(), std::int64_t(1) << 40);
    }

    void decodifica_in_un_record_tenuto_data()
    {
        QTest::addColumn<int>("byte");
        QTest::newRow("record intero") << 126;
        // Anything shorter reads as if the missing bytes were 0, as decodifica does.
        QTest::newRow("record corto") << 70;
    }

    void decodifica_in_un_record_tenuto()
    {
        // Decoding into a record held already gives what a fresh decode
        // gives, and a string that shared the old title keeps it.
        QFETCH(int, byte);
        tipo_scheda nuovo = scheda(QStringLiteral("Perù"), 9);
        const QByteArray record = file_schede::codifica(nuovo).left(byte);

        tipo_scheda tenuto = sentinella();
        const QString condiviso = tenuto.titolo;
        file_schede::decodifica_in(record, tenuto);
        QVERIFY(uguali(tenuto, file_schede::decodifica(record)));
        QCOMPARE(tenuto.titolo, blank20(QStringLiteral("Perù")));
        QCOMPARE(condiviso, blank20(QStringLiteral("SENTINELLA")));
    }

    // --- Loops over whole records ------------------------------------------------

    void record_interi_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("titoli");
        QTest::addColumn<double>("conteggio");

        const QByteArray a = codificaTutti({scheda("A", 1)});
        const QByteArray b = file_schede::codifica(scheda("B", 2));
        QTest::newRow("0 byte") << QByteArray() << QStringList() << 0.0;
        QTest::newRow("125 byte") << a.left(125) << QStringList() << 125.0 / 126;
        QTest::newRow("130 byte") << a + "XXXX" << QStringList({blank20("A")}) << 130.0 / 126;
        // The tail holds a whole title, yet it is not a whole record.
        QTest::newRow("200 byte") << a + b.left(74) << QStringList({blank20("A")}) << 200.0 / 126;
        QTest::newRow("stesso titolo due volte") << codificaTutti({scheda("A", 1), scheda("B", 2), scheda("A", 3)})
                                                 << QStringList({blank20("A"), blank20("B"), blank20("A")}) << 3.0;
    }

    void record_interi()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, titoli);
        QFETCH(double, conteggio);
        const QString p = percorso(QStringLiteral("interi.slott"));
        scriviFile(p, file);

        QCOMPARE(file_schede::apri_e_misura(p), qint64(file.size()));
        QCOMPARE(file_schede::conteggio(file.size()), conteggio);
        QCOMPARE(file_schede::record_interi(file.size()), int(titoli.size()));

        modulo.scheda = sentinella();
        const std::vector<tipo_scheda> letti = file_schede::leggi_tutti(p);
        QStringList titoliLetti;
        for (const tipo_scheda &s : letti)
            titoliLetti << s.titolo;
        QCOMPARE(titoliLetti, titoli);
        if (letti.empty())
            QVERIFY(uguali(modulo.scheda, sentinella()));
        else
            QVERIFY(uguali(modulo.scheda, letti.back()));
        QCOMPARE(contenutoFile(p), file);
    }

    void molti_record_in_ordine()
    {
        // More records than one block of reading holds.
        QList<tipo_scheda> schede;
        for (int i = 1; i <= 9000; ++i)
            schede << scheda(QString::number(i), std::int16_t(i % 30000));
        const QString p = percorso(QStringLiteral("molti.slott"));
        scriviFile(p, codificaTutti(schede));
        const std::vector<tipo_scheda> letti = file_schede::leggi_tutti(p);
        QCOMPARE(int(letti.size()), 9000);
        for (int i : {0, 4095, 4096, 8191, 8192, 8999})
            QVERIFY2(uguali(letti[size_t(i)], schede[i]), qPrintable(QString::number(i)));
    }

    void lettura_in_una_passata_data()
    {
        record_interi_data();
        // More records than one block of reading holds.
        QList<tipo_scheda> molte;
        QStringList titoli;
        for (int i = 1; i <= 9000; ++i) {
            molte << scheda(QString::number(i), std::int16_t(i % 30000));
            titoli << blank20(QString::number(i));
        }
        QTest::newRow("9000 record") << codificaTutti(molte) << titoli << 9000.0;
    }

    void lettura_in_una_passata()
    {
        // The readers that hand over bytes or titles: every whole record once,
        // in order, never the partial tail, and the buffer left alone.
        QFETCH(QByteArray, file);
        QFETCH(QStringList, titoli);
        const QString p = percorso(QStringLiteral("passata.slott"));
        scriviFile(p, file);
        const int interi = int(titoli.size());

        modulo.scheda = sentinella();
        QList<int> numeri;
        QStringList titoliVisti;
        QList<int> quantiVisti;
        QByteArray byteVisti;
        const int quanti = file_schede::leggi_in_ordine(p, [&](QByteArrayView record, int n, int q) {
            numeri << n;
            quantiVisti << q;
            titoliVisti << file_schede::TitoloDelRecord(record).vista().toString();
            byteVisti += record.toByteArray();
        });
        QCOMPARE(quanti, interi);
        QCOMPARE(titoliVisti, titoli);
        QCOMPARE(byteVisti, file.left(qsizetype(interi) * 126));
        QList<int> attesi;
        for (int n = 1; n <= interi; ++n)
            attesi << n;
        QCOMPARE(numeri, attesi);
        QCOMPARE(quantiVisti, QList<int>(interi, interi));
        QVERIFY(uguali(modulo.scheda, sentinella()));

        const file_schede::Titoli letti = file_schede::leggi_titoli(p);
        QCOMPARE(letti.titoli, titoli);
        QCOMPARE(letti.ultimo.has_value(), interi > 0);
        if (letti.ultimo)
            QVERIFY(uguali(*letti.ultimo, file_schede::decodifica(file.mid(qsizetype(interi - 1) * 126, 126))));
        QVERIFY(uguali(modulo.scheda, sentinella()));
        QCOMPARE(contenutoFile(p), file);
    }

    void leggi_record_n()
    {
        const QString p = percorso(QStringLiteral("n.slott"));
        scriviFile(p, codificaTutti({scheda("A", 1), scheda("B", 2)}) + "tail");
        file_schede::leggi_record(p, 2);
        QVERIFY(uguali(modulo.scheda, scheda("B", 2)));

        // The partial record and anything beyond are no record.
        modulo.scheda = sentinella();
        for (int n : {3, 0}) {
            try {
                file_schede::leggi_record(p, n);
                QFAIL("a record that is not there was read");
            } catch (const ErroreFile &e) {
                QCOMPARE(e.operazione, ErroreFile::Operazione::Lettura);
            }
            QVERIFY(uguali(modulo.scheda, sentinella()));
        }
    }

    // --- Writing -----------------------------------------------------------------

    void aggiunta_data()
    {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("lunghezzaDopo");

        QTest::newRow("vuoto") << 0 << 1 << 126;
        QTest::newRow("un record") << 126 << 2 << 252;
        QTest::newRow("130 byte: sostituisce i 4 in coda") << 130 << 2 << 252;
        QTest::newRow("62 byte") << 62 << 1 << 126;
        QTest::newRow("63 byte: 1.5 va al pari 2") << 63 << 2 << 252;
        QTest::newRow("189 byte: 2.5 va al pari 2") << 189 << 2 << 252;
        QTest::newRow("190 byte: un posto più in là") << 190 << 3 << 378;
        QTest::newRow("315 byte: 3.5 va al pari 4") << 315 << 4 << 504;
        QTest::newRow("441 byte: 4.5 va al pari 4") << 441 << 4 << 504;
    }

    void aggiunta()
    {
        QFETCH(int, lunghezza);
        QFETCH(int, record);
        QFETCH(int, lunghezzaDopo);
        QCOMPARE(file_schede::posizione_di_aggiunta(lunghezza), record);

        QByteArray prima;
        for (int i = 0; i < lunghezza; ++i)
            prima.append(char('a' + i % 26));
        const QString p = percorso(QStringLiteral("aggiunta.slott"));
        scriviFile(p, prima);

        modulo.scheda = scheda("Nuova", 77);
        QCOMPARE(file_schede::aggiungi(p), record);
        const QByteArray dopo = contenutoFile(p);
        const int offset = (record - 1) * 126;
        QCOMPARE(dopo.size(), lunghezzaDopo);
        QCOMPARE(dopo.left(std::min(offset, lunghezza)), prima.left(offset));
        QCOMPARE(dopo.mid(offset), file_schede::codifica(scheda("Nuova", 77)));
    }

    void riscrittura_in_posto()
    {
        const QString p = percorso(QStringLiteral("posto.slott"));
        const QByteArray prima = codificaTutti({scheda("A", 1), scheda("B", 2), scheda("C", 3)});
        scriviFile(p, prima);

        modulo.scheda = scheda("B cambiata", 22);
        file_schede::scrivi_record(p, 2);
        QCOMPARE(contenutoFile(p), codificaTutti({scheda("A", 1), scheda("B cambiata", 22), scheda("C", 3)}));

        modulo.scheda = scheda("D", 4);
        file_schede::scrivi_record(p, 4);
        QCOMPARE(contenutoFile(p),
                 codificaTutti({scheda("A", 1), scheda("B cambiata", 22), scheda("C", 3), scheda("D", 4)}));
    }

    void cambiata_data()
    {
        using Esito = file_schede::Cambiata::Esito;
        QTest::addColumn<QByteArray>("prima"); // the set when the change began
        QTest::addColumn<QString>("cercato");  // the title "Modifica" searched in it
        QTest::addColumn<QByteArray>("dopo");  // the set as another program left it
        QTest::addColumn<QString>("digitato"); // the title the change is saved under
        QTest::addColumn<Esito>("esito");
        QTest::addColumn<int>("record"); // the record written, or the one that carries the title
        const tipo_scheda a = scheda("A", 1), b = scheda("B", 2), c = scheda("C", 3);
        const tipo_scheda bCambiata = scheda("B", 5);
        const QByteArray abc = codificaTutti({a, b, c});
        // B with a reserved element set: decoded and encoded again it is plain B.
        QByteArray bRiservato = codificaTutti({b});
        bRiservato[78 + 5 * 8] = 1;
        const QByteArray aRiservatoC = codificaTutti({a}) + bRiservato + codificaTutti({c});

        // A record still holds the bytes read: the change goes there.
        QTest::newRow("nessuno tocca: al suo posto") << abc << "B" << abc << "B" << Esito::Riscritta << 2;
        QTest::newRow("nessuno tocca, titolo nuovo: al suo posto")
            << abc << "B" << abc << "Nuova" << Esito::Riscritta << 2;
        QTest::newRow("un altro record cambiato: al suo posto")
            << abc << "B" << codificaTutti({scheda("A", 9), b, c}) << "B" << Esito::Riscritta << 2;
        QTest::newRow("riservato letto e non toccato: al suo posto")
            << aRiservatoC << "B" << aRiservatoC << "B" << Esito::Riscritta << 2;
        QTest::newRow("record scambiati: dove è andato")
            << abc << "B" << codificaTutti({b, a, c}) << "B" << Esito::Riscritta << 1;
        QTest::newRow("spostato in fondo: dove è andato")
            << abc << "B" << codificaTutti({a, c, b}) << "B" << Esito::Riscritta << 3;
        QTest::newRow("una copia davanti: la prima")
            << abc << "B" << codificaTutti({b, a, b, c}) << "B" << Esito::Riscritta << 1;
        QTest::newRow("una copia dietro: la prima")
            << abc << "B" << codificaTutti({a, b, c, b}) << "B" << Esito::Riscritta << 2;
        // None does: saved as a new ticket, under the trimmed title rule.
        QTest::newRow("il record cambiato: titolo esistente")
            << abc << "B" << codificaTutti({a, bCambiata, c}) << "B" << Esito::TitoloEsistente << 2;
        QTest::newRow("un riservato cambiato: titolo esistente")
            << abc << "B" << aRiservatoC << "B" << Esito::TitoloEsistente << 2;
        QTest::newRow("cambiato e spostato, blank attorno: titolo esistente")
            << abc << "B" << codificaTutti({a, c, bCambiata}) << "  B " << Esito::TitoloEsistente << 3;
        QTest::newRow("cambiato, il titolo di un altro: titolo esistente")
            << abc << "B" << codificaTutti({a, bCambiata, c}) << "C" << Esito::TitoloEsistente << 3;
        QTest::newRow("cambiato, titolo nuovo: in coda")
            << abc << "B" << codificaTutti({a, bCambiata, c}) << "Nuova" << Esito::Aggiunta << 4;
        QTest::newRow("cambiato, maiuscole diverse: in coda")
            << abc << "B" << codificaTutti({a, bCambiata, c}) << "b" << Esito::Aggiunta << 4;
        QTest::newRow("accorciato prima del record: in coda")
            << abc << "C" << codificaTutti({a}) << "C" << Esito::Aggiunta << 2;
        QTest::newRow("svuotato: il primo") << abc << "B" << QByteArray() << "B" << Esito::Aggiunta << 1;
        // "Modifica" found nothing: a new ticket's save from the start.
        QTest::newRow("non trovato, file fermo: in coda") << abc << "Z" << abc << "Z" << Esito::Aggiunta << 4;
        QTest::newRow("non trovato, coda di 100 byte ferma: oltre la coda")
            << abc + QByteArray(100, 'x') << "Z" << abc + QByteArray(100, 'x') << "Z" << Esito::Aggiunta << 5;
        QTest::newRow("non trovato, un record aggiunto: in coda")
            << abc << "Z" << abc + codificaTutti({a}) << "Z" << Esito::Aggiunta << 5;
        QTest::newRow("non trovato, poi aggiunto da altri: titolo esistente")
            << abc << "Z" << abc + codificaTutti({scheda("Z", 8)}) << "Z" << Esito::TitoloEsistente << 4;
    }

    // The write of a changed ticket: over the first record that holds, byte
    // for byte, what the search read, wherever another program moved it;
    // where none does, a new ticket's save: refused when a record carries
    // the title, the file left as it was and that record in the buffer;
    // appended otherwise. Every byte another program left stays as it was.
    void cambiata()
    {
        using Esito = file_schede::Cambiata::Esito;
        QFETCH(QByteArray, prima);
        QFETCH(QString, cercato);
        QFETCH(QByteArray, dopo);
        QFETCH(QString, digitato);
        QFETCH(Esito, esito);
        QFETCH(int, record);
        const QString p = percorso(QStringLiteral("cambiata.slott"));
        scriviFile(p, prima);
        const file_schede::Ricerca r = file_schede::trova_primo(p, cercato, Regola::Rifilata);
        scriviFile(p, dopo);

        const tipo_scheda nuova = scheda(digitato, 77);
        modulo.scheda = nuova;
        modulo.scheda.puntata[5] = Importo::daIntero(5); // never written
        const file_schede::Cambiata fatto = file_schede::salva_cambiata(p, r.letto, digitato);
        QCOMPARE(fatto.esito, esito);
        QCOMPARE(fatto.record, record);

        const qsizetype offset = qsizetype(record - 1) * 126;
        if (esito == Esito::TitoloEsistente) {
            QCOMPARE(contenutoFile(p).toHex(' '), dopo.toHex(' '));
            QVERIFY(uguali(modulo.scheda, file_schede::decodifica(dopo.mid(offset, 126))));
            return;
        }
        // Past a partial tail, the bytes up to the record read as 0.
        QByteArray davanti = dopo.left(offset);
        davanti.append(offset - davanti.size(), '\0');
        QCOMPARE(contenutoFile(p).toHex(' '), (davanti + codificaTutti({nuova}) + dopo.mid(offset + 126)).toHex(' '));
        QVERIFY(uguali(modulo.scheda, nuova));
    }

    void cambiata_oltre_una_coda_data()
    {
        QTest::addColumn<int>("interi"); // whole records the other program left
        QTest::addColumn<int>("coda");   // then a partial record of this many bytes
        QTest::addColumn<int>("record");
        QTest::newRow("62 byte dopo un record: sostituiti") << 1 << 62 << 2;
        QTest::newRow("63 byte soli: 1,5 va al pari 2, oltre") << 0 << 63 << 2;
        QTest::newRow("63 byte dopo un record: 2,5 va al pari 2, sostituiti") << 1 << 63 << 2;
        QTest::newRow("63 byte dopo due record: 3,5 va al pari 4, oltre") << 2 << 63 << 4;
        QTest::newRow("64 byte dopo un record: oltre") << 1 << 64 << 3;
    }

    // A changed ticket that no record holds any more, or that "Modifica" did
    // not find, goes where a new ticket goes: length / 126 + 1, rounded
    // halves to even. A partial tail that the position passes stays byte for
    // byte, and the bytes between it and the record read as 0.
    void cambiata_oltre_una_coda()
    {
        QFETCH(int, interi);
        QFETCH(int, coda);
        QFETCH(int, record);
        const QList<tipo_scheda> rimasti = QList<tipo_scheda>{scheda("A", 1), scheda("C", 3)}.first(interi);
        QByteArray dopo = codificaTutti(rimasti);
        for (int i = 0; i < coda; ++i)
            dopo.append(char('a' + i % 26));
        const QString p = percorso(QStringLiteral("coda.slott"));
        for (const QString &cercato : {QStringLiteral("B"), QStringLiteral("Z")}) {
            scriviFile(p, codificaTutti({scheda("A", 1), scheda("B", 2), scheda("C", 3)}));
            const file_schede::Ricerca r = file_schede::trova_primo(p, cercato, Regola::Rifilata);
            scriviFile(p, dopo);

            modulo.scheda = scheda("B", 22);
            const file_schede::Cambiata fatto = file_schede::salva_cambiata(p, r.letto, QStringLiteral("B"));
            QCOMPARE(fatto.esito, file_schede::Cambiata::Esito::Aggiunta);
            QCOMPARE(fatto.record, record);
            const qsizetype offset = qsizetype(record - 1) * 126;
            QByteArray atteso = dopo.left(offset);
            atteso.append(offset - atteso.size(), '\0');
            QCOMPARE(contenutoFile(p).toHex(' '), (atteso + codificaTutti({scheda("B", 22)})).toHex(' '));
        }
    }

    // --- Finding a title ---------------------------------------------------------

    void trova_primo_data()
    {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("rifilata");
        QTest::addColumn<int>("record"); // 0: not found
        // Records: 1 "Ambo", 2 "ROMA", 3 "   Cagliari", 4 the first 20 of a
        // 25-character title, 5 "Ambo" again.
        QTest::newRow("esatta: 20 caratteri, il primo dei due") << blank20("Ambo") << false << 1;
        QTest::newRow("esatta: senza i blank finali") << QStringLiteral("Ambo") << false << 0;
        QTest::newRow("rifilata: Ambo") << QStringLiteral("Ambo") << true << 1;
        QTest::newRow("rifilata: blank davanti") << QStringLiteral(" Ambo") << true << 1;
        QTest::newRow("rifilata: due blank dopo") << QStringLiteral("Ambo  ") << true << 1;
        QTest::newRow("rifilata: maiuscole contano") << QStringLiteral("Roma") << true << 0;
        QTest::newRow("esatta: maiuscole contano") << blank20("Roma") << false << 0;
        QTest::newRow("rifilata: ROMA") << QStringLiteral("ROMA") << true << 2;
        QTest::newRow("rifilata: memorizzato con blank davanti") << QStringLiteral("Cagliari") << true << 3;
        QTest::newRow("esatta: i blank davanti contano") << blank20("Cagliari") << false << 0;
        QTest::newRow("rifilata: 25 caratteri non trova nulla")
            << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << true << 0;
        QTest::newRow("rifilata: i primi 20 trovano") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << true << 4;
        QTest::newRow("rifilata: un tab non è un blank") << QStringLiteral("Ambo\t") << true << 0;
    }

    void trova_primo()
    {
        QFETCH(QString, titolo);
        QFETCH(bool, rifilata);
        QFETCH(int, record);
        const QList<tipo_scheda> schede = {scheda("Ambo  ", 1), scheda("ROMA", 2), scheda("   Cagliari", 3),
                                           scheda("ABCDEFGHIJKLMNOPQRSTUVWXY", 4), scheda("Ambo", 5)};
        const QString p = percorso(QStringLiteral("trova.slott"));
        scriviFile(p, codificaTutti(schede));

        for (const bool svuota : {false, true}) {
            modulo.scheda = sentinella();
            const file_schede::Ricerca r = file_schede::trova_primo(
                p, titolo, rifilata ? Regola::Rifilata : Regola::Esatta, svuota);
            QCOMPARE(r.trovato, record != 0);
            QCOMPARE(r.record, record != 0 ? record : 6);
            // The buffer holds the record found, or the last one read.
            QVERIFY(uguali(modulo.scheda, schede[record != 0 ? record - 1 : 4]));
            QCOMPARE(r.letto, record != 0 ? codificaTutti({schede[record - 1]}) : QByteArray());
        }
    }

    void trova_primo_senza_record()
    {
        const QString p = percorso(QStringLiteral("senza.slott"));
        scriviFile(p, QByteArray(100, 'x'));
        for (const bool svuota : {false, true}) {
            modulo.scheda = sentinella();
            const file_schede::Ricerca r = file_schede::trova_primo(p, QStringLiteral("x"), Regola::Rifilata, svuota);
            QVERIFY(!r.trovato);
            QCOMPARE(r.record, 1);
            QVERIFY(uguali(modulo.scheda, sentinella()));
            QVERIFY(r.letto.isEmpty());
        }
    }

    void confronti_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("esatto");
        QTest::addColumn<bool>("rifilato");
        QTest::newRow("uguali") << blank20("Ambo") << blank20("Ambo") << true << true;
        QTest::newRow("blank finali") << QStringLiteral("Ambo") << blank20("Ambo") << false << true;
        QTest::newRow("blank iniziali") << QStringLiteral(" Ambo") << blank20("Ambo") << false << true;
        QTest::newRow("maiuscole") << blank20("ROMA") << blank20("Roma") << false << false;
        QTest::newRow("blank in mezzo") << blank20("Am bo") << blank20("Ambo") << false << false;
    }

    void confronti()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, esatto);
        QFETCH(bool, rifilato);
        QCOMPARE(file_schede::titolo_esatto(a, b), esatto);
        QCOMPARE(file_schede::titolo_rifilato(a, b), rifilato);
    }

    // --- Creating and deleting -----------------------------------------------------

    void apertura_crea_il_file_mancante()
    {
        const QString p = percorso(QStringLiteral("nuovo.slott"));
        QVERIFY(!QFile::exists(p));
        QCOMPARE(file_schede::apri_e_misura(p), qint64(0));
        QVERIFY(QFile::exists(p));
        QCOMPARE(QFileInfo(p).size(), qint64(0));
    }

    void eliminazione()
    {
        const QString p = percorso(QStringLiteral("via.slott"));
        scriviFile(p, codificaTutti({scheda("A", 1)}));
        file_schede::elimina(p);
        QVERIFY(!QFile::exists(p));
        file_schede::elimina(p); // already gone: nothing to do
        QCOMPARE(file_schede::leggi_tutti(p).size(), size_t(0));
        QVERIFY(QFile::exists(p));
    }

    // --- Failing operations --------------------------------------------------------

    void operazioni_che_falliscono_data()
    {
        QTest::addColumn<QString>("operazione");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("codice");
        QTest::addColumn<QString>("messaggio"); // %1: the path

        const QString mancante = QStringLiteral("manca/insieme.slott");
        const QString nonEsiste = QStringLiteral("Impossibile aprire il file \"%1\": File o directory non esistente");
        QTest::newRow("lettura, cartella mancante") << "leggi_tutti" << mancante << ENOENT << nonEsiste;
        QTest::newRow("ricerca, cartella mancante") << "trova_primo" << mancante << ENOENT << nonEsiste;
        QTest::newRow("misura, cartella mancante") << "apri_e_misura" << mancante << ENOENT << nonEsiste;
        QTest::newRow("aggiunta, cartella mancante") << "aggiungi" << mancante << ENOENT << nonEsiste;
        QTest::newRow("lettura di una cartella")
            << "leggi_tutti" << QStringLiteral("cartella") << EISDIR
            << QStringLiteral("Impossibile aprire il file \"%1\": È una directory");
        QTest::newRow("titoli, cartella mancante") << "leggi_titoli" << mancante << ENOENT << nonEsiste;
        QTest::newRow("titoli di una cartella") << "leggi_titoli" << QStringLiteral("cartella") << EISDIR
                                                << QStringLiteral("Impossibile aprire il file \"%1\": È una directory");
        QTest::newRow("nome rifiutato: troppo lungo")
            << "leggi_tutti" << QString(300, QLatin1Char('n')) << ENAMETOOLONG
            << QStringLiteral("Impossibile aprire il file \"%1\": Nome del file troppo lungo");
        QTest::newRow("aggiunta su disco pieno")
            << "aggiungi" << QStringLiteral("/dev/full") << ENOSPC
            << QStringLiteral("Impossibile scrivere il file \"%1\": Spazio esaurito sul dispositivo");
        QTest::newRow("riscrittura su disco pieno")
            << "scrivi_record" << QStringLiteral("/dev/full") << ENOSPC
            << QStringLiteral("Impossibile scrivere il file \"%1\": Spazio esaurito sul dispositivo");
        QTest::newRow("schedina cambiata su disco pieno")
            << "salva_cambiata" << QStringLiteral("/dev/full") << ENOSPC
            << QStringLiteral("Impossibile scrivere il file \"%1\": Spazio esaurito sul dispositivo");
        QTest::newRow("eliminazione di una cartella")
            << "elimina" << QStringLiteral("cartella") << EISDIR
            << QStringLiteral("Impossibile eliminare il file \"%1\": È una directory");
        // Also when the tests run as root: the operation runs without root's
        // override of permissions, as the player's own process would.
        QTest::newRow("file in sola lettura") << "leggi_tutti" << QStringLiteral("solalettura.slott") << EACCES
                                              << QStringLiteral("Impossibile aprire il file \"%1\": Permesso negato");
        // "due.slott" holds two records and a partial one.
        QTest::newRow("record oltre la fine")
            << "leggi_record 3" << QStringLiteral("due.slott") << 0
            << QStringLiteral("Impossibile leggere il file \"%1\": Il record 3 non esiste");
        QTest::newRow("record 0") << "leggi_record 0" << QStringLiteral("due.slott") << 0
                                  << QStringLiteral(
                                         "Impossibile leggere il file \"%1\": Numero di record non valido: 0");
        // "illeggibile.slott" holds two records, which the system refuses to read.
        const QString erroreDiLettura = QStringLiteral("Impossibile leggere il file \"%1\": Errore di input/output");
        QTest::newRow("lettura che il sistema rifiuta")
            << "leggi_tutti" << QStringLiteral("illeggibile.slott") << EIO << erroreDiLettura;
        QTest::newRow("ricerca che il sistema rifiuta")
            << "trova_primo" << QStringLiteral("illeggibile.slott") << EIO << erroreDiLettura;
        QTest::newRow("record che il sistema rifiuta")
            << "leggi_record 1" << QStringLiteral("illeggibile.slott") << EIO << erroreDiLettura;
    }

    void operazioni_che_falliscono()
    {
        QFETCH(QString, operazione);
        QFETCH(QString, file);
        QFETCH(int, codice);
        QFETCH(QString, messaggio);

        const QString p = file.startsWith(QLatin1Char('/')) ? file : percorso(file);
        QDir().mkpath(percorso(QStringLiteral("cartella")));
        const bool solaLettura = file == QStringLiteral("solalettura.slott");
        const bool letturaRifiutata = file == QStringLiteral("illeggibile.slott");
        if (solaLettura) {
            scriviFile(p, codificaTutti({scheda("A", 1)}));
            QVERIFY(QFile::setPermissions(p, QFileDevice::ReadOwner));
        }
        if (file == QStringLiteral("due.slott") || letturaRifiutata)
            scriviFile(p, codificaTutti({scheda("A", 1), scheda("B", 2)}) + (letturaRifiutata ? "" : "coda"));
        // /dev/full reads as endless zeros: its content is not compared.
        const bool dispositivo = p.startsWith(QStringLiteral("/dev/"));
        const QByteArray prima = dispositivo ? QByteArray() : contenutoFile(p);

        modulo.scheda = sentinella();
        std::optional<ErroreFile> errore;
        bool riuscita = false;
        const auto esegui = [&] {
            try {
                if (operazione == QStringLiteral("leggi_tutti"))
                    file_schede::leggi_tutti(p);
                else if (operazione == QStringLiteral("leggi_titoli"))
                    file_schede::leggi_titoli(p);
                else if (operazione == QStringLiteral("trova_primo"))
                    file_schede::trova_primo(p, QStringLiteral("A"), Regola::Esatta);
                else if (operazione == QStringLiteral("apri_e_misura"))
                    file_schede::apri_e_misura(p);
                else if (operazione == QStringLiteral("aggiungi"))
                    file_schede::aggiungi(p);
                else if (operazione == QStringLiteral("scrivi_record"))
                    file_schede::scrivi_record(p, 1);
                else if (operazione == QStringLiteral("salva_cambiata"))
                    file_schede::salva_cambiata(p, codificaTutti({scheda("A", 1)}), QStringLiteral("A"));
                else if (operazione.startsWith(QStringLiteral("leggi_record ")))
                    file_schede::leggi_record(p, operazione.section(QLatin1Char(' '), 1).toInt());
                else if (operazione == QStringLiteral("elimina"))
                    file_schede::elimina(p);
                riuscita = true;
            } catch (const ErroreFile &e) {
                errore = e;
            }
        };
        if (letturaRifiutata) {
            QVERIFY2(con_letture_rifiutate(esegui), "the system would not refuse the reads");
        } else if (solaLettura) {
            const PermessiDaGiocatore giocatore;
            QVERIFY2(giocatore.attivo(), "root's override of permissions could not be dropped");
            esegui();
        } else {
            esegui();
        }

        QVERIFY2(!riuscita, "the operation did not report its failure");
        QVERIFY(errore.has_value());
        QCOMPARE(errore->codice, codice);
        QCOMPARE(errore->percorso, p);
        QCOMPARE(errore->messaggio(), messaggio.arg(p));
        QVERIFY(uguali(modulo.scheda, sentinella()));
        if (!dispositivo)
            QCOMPARE(contenutoFile(p), prima);
        QVERIFY(!QFile::exists(percorso(QStringLiteral("manca"))));
    }

    void scrittura_interrotta_non_lascia_mezzo_record_data()
    {
        QTest::addColumn<QByteArray>("prima");
        QTest::addColumn<int>("limite"); // the largest file the system lets the process write
        const QByteArray due = codificaTutti({scheda("A", 1), scheda("B", 2)});
        QTest::newRow("aggiunta dopo due record") << due << 300;
        QTest::newRow("aggiunta sopra una coda di 4 byte") << due.left(126) + "coda" << 200;
        QTest::newRow("aggiunta a un file vuoto") << QByteArray() << 100;
    }

    void scrittura_interrotta_non_lascia_mezzo_record()
    {
        // A size limit makes the system take only the first part of the
        // record and refuse the rest, as a disk that fills up halfway does.
        QFETCH(QByteArray, prima);
        QFETCH(int, limite);
        const QString p = percorso(QStringLiteral("interrotta.slott"));
        scriviFile(p, prima);

        rlimit vecchio{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
        const auto vecchioSegnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit stretto = vecchio;
        stretto.rlim_cur = rlim_t(limite);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &stretto), 0);

        int codice = 0;
        modulo.scheda = scheda("Nuova", 5);
        try {
            file_schede::aggiungi(p);
        } catch (const ErroreFile &e) {
            codice = e.codice;
        }
        setrlimit(RLIMIT_FSIZE, &vecchio);
        std::signal(SIGXFSZ, vecchioSegnale);

        QCOMPARE(codice, EFBIG);
        QCOMPARE(contenutoFile(p).toHex(' '), prima.toHex(' '));
    }
};

QTEST_GUILESS_MAIN(TestFileSchede)
#include "test_file_schede.moc"
