// What the record buffer holds after each handler of the main window that
// reads a set: loading (with and without the refund of the tickets in play),
// the four moves between the lists and the play turn. It holds the last
// record the handler read, or the record it matched; a handler that reads no
// record, or whose file cannot be read, leaves it as it was.

#include "shared/modulo.h"
#include "supporto/finestra_lotto.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A ticket costing 1 that never wins against the draw these tests feed, and
// whose stake on the Cinquina, a bet it does not play, tells which record it is.
tipo_scheda biglietto(const QString &titolo, std::int16_t segno)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    s.numeri[0] = 80;
    s.ruote[0] = 1;
    s.puntata[4] = Importo::daIntero(segno);
    s.giocata[0] = 1;
    s.puntata[0] = Importo::daIntero(1);
    return s;
}

// The set first loaded: "A" twice.
const QList<tipo_scheda> PRIMO = {biglietto("A", 1), biglietto("B", 2), biglietto("A", 3), biglietto("C", 4)};
const QList<tipo_scheda> SECONDO = {biglietto("D", 11), biglietto("E", 12)};
// The first set as rewritten while its titles are listed: "C" is gone.
const QList<tipo_scheda> PRIMO_CAMBIATO = {biglietto("A", 1), biglietto("B", 2), biglietto("X", 5)};

constexpr std::int16_t SENTINELLA = 4242;

struct Tavolo : FinestraSulLotto {
    Tavolo() { modulo.suoni_attivi = 1; }

    static void seleziona(QListWidget *lista, const QList<int> &posizioni)
    {
        lista->clearSelection();
        for (const int p : posizioni)
            lista->item(p)->setSelected(true);
    }

    // Each title into play with its own click of ">", from its first entry.
    void metti_in_gioco(const QStringList &titoli)
    {
        for (const QString &t : titoli) {
            const QList<QListWidgetItem *> voci = form.lst_esistenti->findItems(titolo20(t), Qt::MatchExactly);
            QVERIFY(!voci.isEmpty());
            seleziona(form.lst_esistenti, {form.lst_esistenti->row(voci.first())});
            QTest::mouseClick(form.cmd_destra, Qt::LeftButton);
        }
        QCOMPARE(titoli_della_lista(form.lst_dagioca), titoli20(titoli));
    }

    static void metti_la_sentinella()
    {
        modulo.scheda = tipo_scheda{};
        modulo.scheda.puntata[4] = Importo::daIntero(SENTINELLA);
    }
};

} // namespace

class TestSchedaLetta : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_file = 0;

    // A new folder for each row, holding the two sets.
    QString cartella()
    {
        QString c = m_dir.filePath(QString::number(++m_file));
        QDir().mkpath(c);
        scriviInsieme(c + QStringLiteral("/primo.slott"), PRIMO);
        scriviInsieme(c + QStringLiteral("/secondo.slott"), SECONDO);
        scriviFile(c + QStringLiteral("/vuoto.slott"), QByteArray());
        QDir().mkpath(c + QStringLiteral("/cartella"));
        return c;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void dopo_il_caricamento_data()
    {
        QTest::addColumn<QStringList>("inGioco"); // from the first set
        QTest::addColumn<QString>("nuovo");       // the set loaded next
        QTest::addColumn<int>("nelBuffer");       // the record's mark; the sentinel's when untouched

        QTest::newRow("l'ultimo record del nuovo insieme") << QStringList() << "secondo" << 12;
        QTest::newRow("dopo il rimborso, l'ultimo del nuovo insieme") << QStringList{"C", "A"} << "secondo" << 12;
        QTest::newRow("insieme vuoto: l'ultimo letto dal rimborso") << QStringList{"C", "A"} << "vuoto" << 1;
        QTest::newRow("insieme vuoto, A due volte in gioco") << QStringList{"A", "A"} << "vuoto" << 3;
        QTest::newRow("insieme vuoto, niente in gioco") << QStringList() << "vuoto" << int(SENTINELLA);
        QTest::newRow("il nuovo insieme non si legge") << QStringList{"C"} << "cartella" << int(SENTINELLA);
        QTest::newRow("l'insieme aperto non si legge più")
            << QStringList{"C"} << "secondo, aperto illeggibile" << int(SENTINELLA);
    }

    void dopo_il_caricamento()
    {
        QFETCH(QStringList, inGioco);
        QFETCH(QString, nuovo);
        QFETCH(int, nelBuffer);
        const QString c = cartella();

        Tavolo t;
        t.carica_insieme(c + QStringLiteral("/primo.slott"));
        t.metti_in_gioco(inGioco);
        if (nuovo.endsWith(QStringLiteral("aperto illeggibile"))) {
            QVERIFY(QFile::remove(c + QStringLiteral("/primo.slott")));
            QVERIFY(QDir(c).mkdir(QStringLiteral("primo.slott")));
            nuovo = nuovo.section(QLatin1Char(','), 0, 0);
        }
        Tavolo::metti_la_sentinella();
        t.carica_insieme(c + QLatin1Char('/') + nuovo + (nuovo == QStringLiteral("cartella") ? "" : ".slott"));

        QCOMPARE(modulo.scheda.puntata[4], Importo::daIntero(nelBuffer));
        // A load that fails shows a box and lists nothing new.
        QCOMPARE(t.finta.dialoghi.messaggi.size(), nelBuffer == SENTINELLA && !inGioco.isEmpty() ? 1 : 0);
    }

    void dopo_le_mosse_data()
    {
        QTest::addColumn<QString>("mossa");
        QTest::addColumn<QList<int>>("selezione"); // positions in the source list
        QTest::addColumn<bool>("cambiato");        // the set rewritten without "C" before the move
        QTest::addColumn<int>("nelBuffer");

        // "Schede Esistenti": A, B, A, C.
        QTest::newRow("> di B") << ">" << QList<int>{1} << false << 2;
        QTest::newRow("> del secondo A: il primo record di A") << ">" << QList<int>{2} << false << 1;
        QTest::newRow("> di B e C: l'ultima voce") << ">" << QList<int>{1, 3} << false << 4;
        QTest::newRow("> di C, che il file non porta più: l'ultimo record") << ">" << QList<int>{3} << true << 5;
        QTest::newRow("> senza selezione: nessuna lettura") << ">" << QList<int>() << false << int(SENTINELLA);
        QTest::newRow(">> di tutte") << ">>" << QList<int>() << false << 4;
        // "Schede Giocate" after ">>": A, B, A, C.
        QTest::newRow("< di A e B") << "<" << QList<int>{0, 1} << false << 2;
        QTest::newRow("<< con C che il file non porta più") << "<<" << QList<int>() << true << 5;
        QTest::newRow("<< di tutte") << "<<" << QList<int>() << false << 4;
    }

    void dopo_le_mosse()
    {
        QFETCH(QString, mossa);
        QFETCH(QList<int>, selezione);
        QFETCH(bool, cambiato);
        QFETCH(int, nelBuffer);
        const QString c = cartella();

        Tavolo t;
        t.carica_insieme(c + QStringLiteral("/primo.slott"));
        const bool indietro = mossa.startsWith(QLatin1Char('<'));
        if (indietro)
            QTest::mouseClick(t.form.cmd_all_destra, Qt::LeftButton);
        if (cambiato)
            scriviInsieme(c + QStringLiteral("/primo.slott"), PRIMO_CAMBIATO);
        Tavolo::seleziona(indietro ? t.form.lst_dagioca : t.form.lst_esistenti, selezione);
        Tavolo::metti_la_sentinella();

        QPushButton *pulsante = mossa == QStringLiteral(">>")  ? t.form.cmd_all_destra
                                : mossa == QStringLiteral(">") ? t.form.cmd_destra
                                : mossa == QStringLiteral("<") ? t.form.cmd_sinistra
                                                               : t.form.cmd_all_sinistra;
        QTest::mouseClick(pulsante, Qt::LeftButton);

        QCOMPARE(modulo.scheda.puntata[4], Importo::daIntero(nelBuffer));
        QCOMPARE(t.finta.dialoghi.messaggi.size(), 0);
    }

    void dopo_il_turno_data()
    {
        QTest::addColumn<QStringList>("inGioco");
        QTest::addColumn<QString>("insieme"); // the set at the time of the turn
        QTest::addColumn<int>("nelBuffer");

        QTest::newRow("C, A: A al record 1") << QStringList{"C", "A"} << "primo" << 1;
        QTest::newRow("A, C: C al record 4") << QStringList{"A", "C"} << "primo" << 4;
        QTest::newRow("A due volte: il secondo A") << QStringList{"A", "A"} << "primo" << 3;
        QTest::newRow("B, C senza C: l'ultimo letto") << QStringList{"B", "C"} << "cambiato" << 2;
        QTest::newRow("solo C, che il file non porta più: l'ultimo record") << QStringList{"C"} << "cambiato" << 5;
        QTest::newRow("file illeggibile") << QStringList{"A"} << "illeggibile" << int(SENTINELLA);
    }

    void dopo_il_turno()
    {
        QFETCH(QStringList, inGioco);
        QFETCH(QString, insieme);
        QFETCH(int, nelBuffer);
        const QString c = cartella();
        const QString primo = c + QStringLiteral("/primo.slott");

        Tavolo t;
        t.carica_insieme(primo);
        t.metti_in_gioco(inGioco);
        if (insieme == QStringLiteral("cambiato"))
            scriviInsieme(primo, PRIMO_CAMBIATO);
        if (insieme == QStringLiteral("illeggibile")) {
            QVERIFY(QFile::remove(primo));
            QVERIFY(QDir(c).mkdir(QStringLiteral("primo.slott")));
        }
        for (int w = 0; w < 10; ++w)
            t.finta.caso.fornisciNumeri({1, 2, 3, 4, 5});
        Tavolo::metti_la_sentinella();
        t.form.TabStrip1->selezionaScheda(2);
        QTest::mouseClick(t.form.cmd_gioca, Qt::LeftButton);

        QCOMPARE(modulo.scheda.puntata[4], Importo::daIntero(nelBuffer));
        QCOMPARE(t.finta.dialoghi.messaggi.size(), nelBuffer == SENTINELLA ? 1 : 0);
    }
};

LOTTO_TEST_MAIN(TestSchedaLetta)
#include "test_scheda_letta.moc"
