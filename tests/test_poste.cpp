// The stakes of a batch of list entries: which record each entry is charged
// from, what the record buffer holds afterwards, and a set that cannot be read.

#include "game/logica/poste.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/insiemi.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A ticket whose number 0 tells which record it is, with the bets it plays
// and the stakes it stores (also for the bets it does not play).
tipo_scheda scheda(const QString &titolo, std::int16_t segno, QList<std::int16_t> giocata,
                   QList<std::int64_t> puntataDecimillesimi)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    s.numeri[0] = segno;
    for (int k = 0; k < giocata.size(); ++k)
        s.giocata[size_t(k)] = giocata[k];
    for (int k = 0; k < puntataDecimillesimi.size(); ++k)
        s.puntata[size_t(k)] = Importo::daDecimillesimi(puntataDecimillesimi[k]);
    return s;
}

// Records 1 to 5. "A" twice, with different stakes; "C" plays bets 0 and 3
// but stores stakes on all five, and flags bet 2 with a 2.
const QList<tipo_scheda> INSIEME = {
    scheda("A", 1, {1}, {100000}),
    scheda("B", 2, {1, 1}, {20000, 5000}),
    scheda("A", 3, {1}, {990000}),
    scheda("Roma", 4, {0, 1}, {10000, 70000}),
    scheda("C", 5, {1, 0, 2, 1, 0}, {10000, 500000, 600000, 30000, 700000}),
};
// The first 60 bytes of a record "D" with a stake of 1000.
const QByteArray CODA = file_schede::codifica(scheda("D", 6, {1}, {10000000})).left(60);

tipo_scheda sentinella()
{
    return scheda("SENTINELLA", 4242, {1}, {1});
}

} // namespace

class TestPoste : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void somma_data()
    {
        QTest::addColumn<QString>("contenuto"); // "insieme", "insieme+coda", "vuoto", "coda"
        QTest::addColumn<QStringList>("voci");  // list entries: stored titles, 20 characters
        QTest::addColumn<qint64>("somma");      // ten-thousandths
        QTest::addColumn<int>("nelBuffer");     // the record the buffer holds, 0: as before

        QTest::newRow("una voce") << "insieme" << titoli20({"B"}) << qint64(25000) << 2;
        QTest::newRow("titolo doppio: il primo record") << "insieme" << titoli20({"A"}) << qint64(100000) << 1;
        QTest::newRow("voce ripetuta: due volte la posta")
            << "insieme" << titoli20({"A", "B", "A"}) << qint64(225000) << 1;
        QTest::newRow("il buffer segue l'ultima voce") << "insieme" << titoli20({"C", "A", "B"}) << qint64(165000) << 2;
        QTest::newRow("ultima voce senza record: l'ultimo dell'insieme")
            << "insieme" << titoli20({"B", "X"}) << qint64(25000) << 5;
        QTest::newRow("voce in mezzo senza record") << "insieme" << titoli20({"X", "Roma"}) << qint64(70000) << 4;
        QTest::newRow("maiuscole diverse") << "insieme" << titoli20({"ROMA"}) << qint64(0) << 5;
        QTest::newRow("contano tutti i 20 caratteri") << "insieme" << QStringList{"B"} << qint64(0) << 5;
        QTest::newRow("solo le scommesse giocate (flag 1)") << "insieme" << titoli20({"C"}) << qint64(40000) << 5;
        QTest::newRow("la coda parziale non si legge") << "insieme+coda" << titoli20({"A", "D"}) << qint64(100000) << 5;
        QTest::newRow("insieme vuoto") << "vuoto" << titoli20({"A"}) << qint64(0) << 0;
        QTest::newRow("solo una coda parziale") << "coda" << titoli20({"D"}) << qint64(0) << 0;
        QTest::newRow("nessuna voce") << "insieme" << QStringList() << qint64(0) << 0;
    }

    void somma()
    {
        QFETCH(QString, contenuto);
        QFETCH(QStringList, voci);
        QFETCH(qint64, somma);
        QFETCH(int, nelBuffer);

        const QString p = m_dir.filePath(QStringLiteral("poste.slott"));
        QByteArray byte;
        if (contenuto.startsWith(QStringLiteral("insieme")))
            byte = codificaTutti(INSIEME);
        if (contenuto.endsWith(QStringLiteral("coda")))
            byte += CODA;
        scriviFile(p, byte);

        modulo.scheda = sentinella();
        QCOMPARE(poste::somma_delle_poste(p, voci).decimillesimi(), somma);
        const tipo_scheda atteso = nelBuffer == 0 ? sentinella() : INSIEME.at(nelBuffer - 1);
        QCOMPARE(modulo.scheda.numeri[0], atteso.numeri[0]);
        QCOMPARE(modulo.scheda.titolo, atteso.titolo);
        QCOMPARE(contenutoFile(p), byte);
    }

    void nessuna_voce_non_apre_il_file()
    {
        // A move with nothing to sum reads nothing: a missing set stays missing.
        const QString p = m_dir.filePath(QStringLiteral("mai_aperto.slott"));
        QCOMPARE(poste::somma_delle_poste(p, {}), Importo());
        QVERIFY(!QFile::exists(p));
        // With an entry, the lookup opens the set, and the opening creates it.
        QCOMPARE(poste::somma_delle_poste(p, titoli20({"A"})), Importo());
        QCOMPARE(contenutoFile(p), QByteArray());
    }

    void insieme_illeggibile()
    {
        modulo.scheda = sentinella();
        try {
            poste::somma_delle_poste(m_dir.path(), titoli20({"A"}));
            QFAIL("a folder was read as a set");
        } catch (const ErroreFile &errore) {
            QCOMPARE(errore.percorso, m_dir.path());
        }
        QCOMPARE(modulo.scheda.numeri[0], sentinella().numeri[0]);
    }
};

QTEST_GUILESS_MAIN(TestPoste)
#include "test_poste.moc"
