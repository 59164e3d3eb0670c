// The walk of the tickets in play: the order in which it finds the titles,
// the records it reads on its way, and its end when a title cannot be found.

#include "game/logica/scorri.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/insiemi.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

std::vector<tipo_scheda> insieme(const QStringList &titoli)
{
    std::vector<tipo_scheda> records;
    for (int i = 0; i < titoli.size(); ++i) {
        tipo_scheda s;
        s.titolo = titolo20(titoli[i]);
        s.numeri[0] = std::int16_t(i + 1); // its own record number, to recognise it
        records.push_back(s);
    }
    return records;
}

// What the caller's steps saw.
struct Traccia {
    QList<int> corrispondenze; // record numbers, in the order the per-match step ran
    QList<int> letture;        // record in the buffer at each per-record step, in order
    QStringList errori;
    scorri::Risultato esito;
};

// A walk, given the two steps (the per-record one may be empty).
using Giro = std::function<scorri::Risultato(const std::function<void()> &, const std::function<void()> &)>;

// Runs a walk over `titoli` with steps that note what they see in the buffer
// and check the shared counters against it.
Traccia traccia_del_giro(const QStringList &titoli, bool conPassoPerRecord, const Giro &giro)
{
    Traccia traccia;
    const auto perOgniCorrispondenza = [&] {
        traccia.corrispondenze << modulo.scheda.numeri[0];
        if (modulo.scheda.numeri[0] != modulo.indice_j)
            traccia.errori
                << QStringLiteral("indice_j %1 while at record %2").arg(modulo.indice_j).arg(modulo.scheda.numeri[0]);
        if (modulo.indice_i < 1 || modulo.scheda.titolo != titoli.at(modulo.indice_i - 1))
            traccia.errori << QStringLiteral("indice_i %1 does not point past the title found").arg(modulo.indice_i);
    };
    const auto perOgniRecord = [&] {
        traccia.letture << modulo.scheda.numeri[0];
        if (modulo.scheda.numeri[0] != modulo.indice_j)
            traccia.errori << QStringLiteral("indice_j %1 while reading record %2")
                                  .arg(modulo.indice_j)
                                  .arg(modulo.scheda.numeri[0]);
    };
    traccia.esito = giro(perOgniCorrispondenza,
                         conPassoPerRecord ? std::function<void()>(perOgniRecord) : std::function<void()>());
    return traccia;
}

tipo_scheda prima_del_giro()
{
    tipo_scheda s;
    s.titolo = titolo20(QStringLiteral("prima"));
    return s;
}

} // namespace

class TestScorri : public QObject {
    Q_OBJECT

    // What a walk of the current row must have found, read and shown.
    void verifica_traccia(const Traccia &traccia, bool conPassoPerRecord)
    {
        QFETCH(QStringList, inGioco);
        QFETCH(QList<int>, corrispondenze);
        QFETCH(QList<int>, letture);
        QFETCH(QList<int>, passi);
        QFETCH(QStringList, saltati);

        QCOMPARE(traccia.errori, QStringList());
        QCOMPARE(traccia.corrispondenze, corrispondenze);
        QCOMPARE(traccia.esito.trovati, int(corrispondenze.size()));
        QCOMPARE(traccia.esito.saltati, titoli20(saltati));
        QCOMPARE(traccia.esito.letture, qint64(letture.size()));
        if (conPassoPerRecord)
            QCOMPARE(traccia.letture, passi);
        QCOMPARE(modulo.indice_i, int(inGioco.size()));
    }

private slots:
    void ordine_data()
    {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("inGioco");
        QTest::addColumn<QList<int>>("corrispondenze");
        QTest::addColumn<QList<int>>("letture");
        QTest::addColumn<QList<int>>("passi");
        QTest::addColumn<QStringList>("saltati");

        const QStringList abc = {"A", "B", "C"};
        QTest::newRow("C, A su A, B, C") << abc << QStringList{"C", "A"} << QList<int>{3, 1} << QList<int>{1, 2, 3, 1}
                                         << QList<int>{2, 3, 1} << QStringList();
        QTest::newRow("A due volte su A, B, A")
            << QStringList{"A", "B", "A"} << QStringList{"A", "A"} << QList<int>{1, 3} << QList<int>{1, 2, 3}
            << QList<int>{1, 2, 3} << QStringList();
        QTest::newRow("A, B, C su A, B, C")
            << abc << abc << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << QStringList();
        QTest::newRow("ordine inverso") << abc << QStringList{"C", "B", "A"} << QList<int>{3, 2, 1}
                                        << QList<int>{1, 2, 3, 1, 2, 3, 1} << QList<int>{2, 3, 1, 2, 3, 1}
                                        << QStringList();
        QTest::newRow("A tre volte su A, B")
            << QStringList{"A", "B"} << QStringList{"A", "A", "A"} << QList<int>{1, 1, 1} << QList<int>{1, 2, 1, 2, 1}
            << QList<int>{1, 2, 1, 2, 1} << QStringList();
        QTest::newRow("alle spalle del record corrente")
            << QStringList{"A", "B", "C", "D"} << QStringList{"B", "A", "D"} << QList<int>{2, 1, 4}
            << QList<int>{1, 2, 3, 4, 1, 2, 3, 4} << QList<int>{1, 2, 4, 1, 3, 4} << QStringList();
        QTest::newRow("titolo che nessun record porta")
            << abc << QStringList{"A", "X", "C"} << QList<int>{1, 3} << QList<int>{1, 2, 3} << QList<int>{1, 2, 3}
            << QStringList{"X"};
        QTest::newRow("titolo mancante in testa") << abc << QStringList{"X", "B"} << QList<int>{2} << QList<int>{1, 2}
                                                  << QList<int>{1, 2} << QStringList{"X"};
        QTest::newRow("maiuscole diverse") << QStringList{"Roma"} << QStringList{"ROMA", "Roma"} << QList<int>{1}
                                           << QList<int>{1} << QList<int>{1} << QStringList{"ROMA"};
        QTest::newRow("insieme vuoto") << QStringList() << QStringList{"A", "B"} << QList<int>() << QList<int>()
                                       << QList<int>() << QStringList{"A", "B"};
        QTest::newRow("nessun titolo in gioco")
            << abc << QStringList() << QList<int>() << QList<int>() << QList<int>() << QStringList();
    }

    void ordine()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, inGioco);
        QFETCH(QList<int>, letture);

        const std::vector<tipo_scheda> set = insieme(records);
        const QStringList titoli = titoli20(inGioco);

        // With a per-record step, as the play turn walks, and without one, as
        // the refund does: the same titles found at the same records.
        for (const bool conPassoPerRecord : {true, false}) {
            modulo.scheda = prima_del_giro();
            const Traccia traccia = traccia_del_giro(titoli, conPassoPerRecord, [&](const auto &m, const auto &r) {
                return scorri::scorri_schede_in_gioco(set, titoli, m, r);
            });
            verifica_traccia(traccia, conPassoPerRecord);
            if (QTest::currentTestFailed())
                return;
            // The buffer holds the last record the circle read.
            if (letture.isEmpty())
                QCOMPARE(modulo.scheda.titolo, prima_del_giro().titolo);
            else
                QCOMPARE(int(modulo.scheda.numeri[0]), letture.last());
        }
    }

    void dal_file_data() { ordine_data(); }

    void dal_file()
    {
        // The same walks over a set read from its file for them: the same
        // records found, read and shown, the buffer starting from the last
        // record of the set, as reading it left it.
        QFETCH(QStringList, records);
        QFETCH(QStringList, inGioco);
        QFETCH(QList<int>, letture);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString p = dir.filePath(QStringLiteral("giro.slott"));
        const std::vector<tipo_scheda> set = insieme(records);
        scriviFile(p, codificaTutti(QList<tipo_scheda>(set.begin(), set.end())));
        const QStringList titoli = titoli20(inGioco);

        modulo.scheda = prima_del_giro();
        const scorri::SchedeDelGiro schede = scorri::SchedeDelGiro::leggi(p, titoli);
        QCOMPARE(modulo.scheda.titolo, prima_del_giro().titolo);
        QCOMPARE(schede.record_interi(), int(records.size()));

        for (const bool conPassoPerRecord : {true, false}) {
            modulo.scheda = prima_del_giro();
            const Traccia traccia = traccia_del_giro(titoli, conPassoPerRecord, [&](const auto &m, const auto &r) {
                return scorri::scorri_schede_in_gioco(schede, m, r);
            });
            verifica_traccia(traccia, conPassoPerRecord);
            if (QTest::currentTestFailed())
                return;
            if (!letture.isEmpty())
                QCOMPARE(int(modulo.scheda.numeri[0]), letture.last());
            else if (!records.isEmpty())
                QCOMPARE(int(modulo.scheda.numeri[0]), int(records.size()));
            else
                QCOMPARE(modulo.scheda.titolo, prima_del_giro().titolo);
        }
    }

    void dal_file_tiene_solo_i_record_del_giro_data()
    {
        QTest::addColumn<QStringList>("inGioco");
        QTest::addColumn<int>("conservati");

        // Over records A to J: the records that carry a title in play, the
        // one before each, and the last.
        QTest::newRow("nessun titolo") << QStringList() << 1;
        QTest::newRow("titolo che nessun record porta") << QStringList{"X"} << 1;
        QTest::newRow("C") << QStringList{"C"} << 3;                           // B, C, J
        QTest::newRow("A: il precedente è l'ultimo") << QStringList{"A"} << 2; // A, J
        QTest::newRow("J") << QStringList{"J"} << 2;                           // I, J
        QTest::newRow("C e D vicini") << QStringList{"D", "C"} << 4;           // B, C, D, J
        QTest::newRow("C ed E, due volte") << QStringList{"E", "C", "E"} << 5; // B, C, D, E, J
        QTest::newRow("tutti") << QStringList{"J", "I", "H", "G", "F", "E", "D", "C", "B", "A"} << 10;
    }

    void dal_file_tiene_solo_i_record_del_giro()
    {
        QFETCH(QStringList, inGioco);
        QFETCH(int, conservati);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString p = dir.filePath(QStringLiteral("dieci.slott"));
        const std::vector<tipo_scheda> set = insieme({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
        scriviFile(p, codificaTutti(QList<tipo_scheda>(set.begin(), set.end())));
        const scorri::SchedeDelGiro schede = scorri::SchedeDelGiro::leggi(p, titoli20(inGioco));
        QCOMPARE(schede.record_interi(), 10);
        QCOMPARE(schede.record_conservati(), conservati);
    }

    void passi_che_usano_i_contatori_condivisi()
    {
        // The play turn's step may use the shared counters for its own loops:
        // the walk must not lose its place.
        const std::vector<tipo_scheda> set = insieme({"A", "B", "C"});
        QList<int> trovati;
        int passi = 0;
        scorri::scorri_schede_in_gioco(
            set, titoli20(QStringList{"C", "B", "A"}),
            [&] {
                trovati << modulo.scheda.numeri[0];
                modulo.indice_i = 0;
                modulo.indice_j = 99;
            },
            [&] {
                ++passi;
                modulo.indice_j = -5;
            });
        QCOMPARE(trovati, QList<int>({3, 2, 1}));
        QCOMPARE(passi, 6);
    }

    void file_con_coda_parziale()
    {
        // A, B, C and the first 60 bytes of a record "D": the circle goes on at
        // record 1 after C, and "D", which lies in no whole record, is skipped.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString p = dir.filePath(QStringLiteral("coda.slott"));
        const std::vector<tipo_scheda> abcd = insieme({"A", "B", "C", "D"});
        scriviFile(p, codificaTutti(QList<tipo_scheda>(abcd.begin(), abcd.end())).left(3 * 126 + 60));

        const std::vector<tipo_scheda> set = file_schede::leggi_tutti(p);
        QCOMPARE(int(set.size()), 3);
        QList<int> trovati;
        int passi = 0;
        const scorri::Risultato esito = scorri::scorri_schede_in_gioco(
            set, titoli20(QStringList{"C", "D", "A"}), [&] { trovati << modulo.scheda.numeri[0]; }, [&] { ++passi; });
        QCOMPARE(trovati, QList<int>({3, 1}));
        QCOMPARE(passi, 3);
        QCOMPARE(esito.letture, qint64(4));
        QCOMPARE(esito.saltati, titoli20(QStringList{"D"}));

        // Read for the walk, the set gives the same.
        const scorri::SchedeDelGiro schede = scorri::SchedeDelGiro::leggi(p, titoli20(QStringList{"C", "D", "A"}));
        QCOMPARE(schede.record_interi(), 3);
        trovati.clear();
        passi = 0;
        const scorri::Risultato dalFile = scorri::scorri_schede_in_gioco(
            schede, [&] { trovati << modulo.scheda.numeri[0]; }, [&] { ++passi; });
        QCOMPARE(trovati, QList<int>({3, 1}));
        QCOMPARE(passi, 3);
        QCOMPARE(dalFile.letture, qint64(4));
        QCOMPARE(dalFile.saltati, titoli20(QStringList{"D"}));
    }
};

QTEST_GUILESS_MAIN(TestScorri)
#include "test_scorri.moc"
