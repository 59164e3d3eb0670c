// Moving tickets in and out of play with ">>", ">", "<" and "<<": the credit
// test, the money, the labels and the caption, and the order and selection of
// the two lists. Sets are real files, loaded through "CARICA INSIEME DI SCHEDE".

#include "game/form_gioco.h"
#include "platform/qt/controlli.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/finestra_lotto.h"
#include "supporto/finti.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString CLICK = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\click.wav");

// A ticket with the given bets: bet k (1..5) played when its flag is 1; its
// stake stored whatever the flag.
tipo_scheda biglietto(const QString &t, const QList<int> &giocata, const QList<double> &puntata)
{
    tipo_scheda s;
    s.titolo = titolo20(t);
    s.numeri[0] = 1;
    s.ruote[0] = 1;
    for (int k = 0; k < giocata.size(); ++k)
        s.giocata[size_t(k)] = std::int16_t(giocata[k]);
    for (int k = 0; k < puntata.size(); ++k)
        s.puntata[size_t(k)] = Importo::daDecimillesimi(qRound64(puntata[k] * Importo::SCALA));
    return s;
}

// A ticket that plays only the Estratto, with the given stake.
tipo_scheda estratto(const QString &t, double posta)
{
    return biglietto(t, {1}, {posta});
}

// The main window on its "Lotto" page, with the machine scripted.
struct Tavolo : FinestraSulLotto {
    void carica(const QString &percorso)
    {
        carica_insieme(percorso);
        finta.audio.azzera();
        finta.dialoghi.azzera();
    }

    void spegniSuoni() { form.mnu_cmd_suoni->trigger(); }
    void suoniSpiritosi() { form.mnu_cmd_spirito->trigger(); }

    static void clic(QPushButton *pulsante) { QTest::mouseClick(pulsante, Qt::LeftButton); }

    static QList<int> selezionate(const QListWidget *lista)
    {
        QList<int> s;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->isSelected())
                s.append(i);
        return s;
    }

    static void seleziona(QListWidget *lista, const QList<int> &indici)
    {
        for (const int i : indici)
            lista->item(i)->setSelected(true);
    }

    QStringList esistenti() const { return titoli_della_lista(form.lst_esistenti); }
    QStringList inGioco() const { return titoli_della_lista(form.lst_dagioca); }

    // What the "Gioca" page and the caption show of the money.
    void verificaCredito(const QString &punti, const QString &somma)
    {
        QCOMPARE(form.lbl_punti->text(), punti);
        QCOMPARE(form.windowTitle(), PREFISSO_CAPTION + punti);
        QCOMPARE(form.lbl_somma->text(), somma);
        // The balance is always the credit less the 10000 the game starts with.
        QCOMPARE(form.lbl_situazione->text().toDouble(), form.lbl_punti->text().toDouble() - 10000);
    }
};

} // namespace

class TestListe : public QObject {
    Q_OBJECT
    QTemporaryDir m_cartella;

    QString percorso(const QString &nome) const { return m_cartella.filePath(nome); }

private slots:
    void initTestCase()
    {
        lotto_filtra_messaggi_della_piattaforma();
        QVERIFY(m_cartella.isValid());
    }

    void credito_al_limite_data()
    {
        QTest::addColumn<bool>("tutte");   // ">>" rather than ">"
        QTest::addColumn<bool>("eccesso"); // the batch costs one point more than the credit
        QTest::addColumn<int>("voce");     // 0 sounds off, 1 normal, 2 witty
        const char *voci[3] = {"suoni spenti", "voce normale", "voce spiritosa"};
        for (const bool tutte : {true, false})
            for (const bool eccesso : {false, true})
                for (int voce = 0; voce < 3; ++voce)
                    QTest::addRow("%s %s, %s", tutte ? ">>" : ">", eccesso ? "un punto in più" : "pari al credito",
                                  voci[voce])
                        << tutte << eccesso << voce;
    }

    // A batch that costs exactly the credit passes and leaves 0; one point
    // more is refused as a whole, spoken or shown.
    void credito_al_limite()
    {
        QFETCH(bool, tutte);
        QFETCH(bool, eccesso);
        QFETCH(int, voce);

        // Only the played bets count: the other stored stakes, and a flag
        // other than 1, add nothing. The third ticket costs nothing.
        const QString file = percorso(QStringLiteral("limite.slott"));
        scriviInsieme(file,
                      {biglietto("Primo", {1, 0, 1, -1, 0}, {4000.5, 99, 1999.5, 77, 55}),
                       biglietto("Secondo", {1, 2}, {eccesso ? 4001.0 : 4000.0, 500}), biglietto("Terzo", {1}, {0})});
        Tavolo t;
        t.carica(file);
        if (voce == 0)
            t.spegniSuoni();
        if (voce == 2)
            t.suoniSpiritosi();
        if (!tutte)
            Tavolo::seleziona(t.form.lst_esistenti, {0, 1});
        t.finta.audio.azzera();

        Tavolo::clic(tutte ? t.form.cmd_all_destra : t.form.cmd_destra);

        const QStringList suonoClick = voce == 0 ? QStringList() : QStringList{"click.wav"};
        if (!eccesso) {
            t.verificaCredito("0", "10000");
            QCOMPARE(t.inGioco(),
                     titoli20(tutte ? QStringList{"Primo", "Secondo", "Terzo"} : QStringList{"Primo", "Secondo"}));
            QCOMPARE(t.esistenti(), tutte ? QStringList() : titoli20({"Terzo"}));
            QCOMPARE(t.finta.audio.nomiSuonati(), suonoClick);
            QVERIFY(t.finta.dialoghi.messaggi.isEmpty());
            return;
        }

        t.verificaCredito("10000", "0");
        QCOMPARE(t.esistenti(), titoli20({"Primo", "Secondo", "Terzo"}));
        QVERIFY(t.inGioco().isEmpty());
        QCOMPARE(Tavolo::selezionate(t.form.lst_esistenti), tutte ? QList<int>() : QList<int>({0, 1}));
        if (voce == 0) {
            QCOMPARE(t.finta.audio.nomiSuonati(), QStringList());
            QCOMPARE(t.finta.dialoghi.messaggi.size(), 1);
            const QString atteso = tutte ? QStringLiteral("Non hai abbastanza punti!Ne hai 10000 e te ne servono 10001")
                                         : QStringLiteral("Non hai abbastanza punti per fare queste giocate,ne hai "
                                                          "10000 e te ne servono 10001");
            QCOMPARE(t.finta.dialoghi.messaggi[0].testo, atteso);
            QCOMPARE(t.finta.dialoghi.messaggi[0].titolo, QStringLiteral("Errore"));
        } else {
            QCOMPARE(t.finta.audio.suonati,
                     QStringList({CLICK, voce == 1 ? "C:\\Varenzo\\Suoni\\Lotto\\lotto_punti_insufficienti.wav"
                                                   : "C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\punti_4.wav"}));
            QVERIFY(t.finta.dialoghi.messaggi.isEmpty());
        }
    }

    void rimborso_oltre_il_credito_data()
    {
        QTest::addColumn<bool>("tutte"); // "<<" rather than "<"
        QTest::newRow("<") << false;
        QTest::newRow("<<") << true;
    }

    // Taking tickets back is never refused, however far their stake exceeds
    // the credit left: only a move into play tests the credit.
    void rimborso_oltre_il_credito()
    {
        QFETCH(bool, tutte);
        const QString file = percorso(QStringLiteral("rimborso.slott"));
        scriviInsieme(file, {estratto("Cara", 6000), estratto("Media", 3999.5)});
        Tavolo t;
        t.carica(file);
        t.spegniSuoni();
        Tavolo::clic(t.form.cmd_all_destra);
        t.verificaCredito("0.5", "9999.5");

        if (!tutte)
            Tavolo::seleziona(t.form.lst_dagioca, {0});
        Tavolo::clic(tutte ? t.form.cmd_all_sinistra : t.form.cmd_sinistra);

        QVERIFY(t.finta.dialoghi.messaggi.isEmpty());
        if (tutte) {
            t.verificaCredito("10000", "9999.5");
            QCOMPARE(t.esistenti(), titoli20({"Cara", "Media"}));
            QVERIFY(t.inGioco().isEmpty());
        } else {
            t.verificaCredito("6000.5", "6000");
            QCOMPARE(t.esistenti(), titoli20({"Cara"}));
            QCOMPARE(t.inGioco(), titoli20({"Media"}));
        }
    }

    // Selected titles go to the end of the other list, unselected, in list
    // order; the titles that stay keep their order and lose the selection;
    // the earlier entries of the target keep theirs. Every stake is charged
    // once and refunded once.
    void selezione_e_ordine()
    {
        const QString file = percorso(QStringLiteral("cinque.slott"));
        scriviInsieme(file, {estratto("A", 1), estratto("B", 2), estratto("C", 3), estratto("D", 4), estratto("E", 5)});
        Tavolo t;
        t.carica(file);
        QListWidget *esistenti = t.form.lst_esistenti;
        QListWidget *inGioco = t.form.lst_dagioca;

        Tavolo::seleziona(esistenti, {4});
        Tavolo::clic(t.form.cmd_destra);
        QCOMPARE(t.inGioco(), titoli20({"E"}));
        t.verificaCredito("9995", "5");

        Tavolo::seleziona(inGioco, {0});
        Tavolo::seleziona(esistenti, {1, 3});
        Tavolo::clic(t.form.cmd_destra);
        QCOMPARE(t.esistenti(), titoli20({"A", "C"}));
        QCOMPARE(t.inGioco(), titoli20({"E", "B", "D"}));
        QCOMPARE(Tavolo::selezionate(esistenti), QList<int>());
        QCOMPARE(Tavolo::selezionate(inGioco), QList<int>({0}));
        t.verificaCredito("9989", "6");

        Tavolo::seleziona(inGioco, {2});
        Tavolo::clic(t.form.cmd_sinistra);
        QCOMPARE(t.esistenti(), titoli20({"A", "C", "E", "D"}));
        QCOMPARE(t.inGioco(), titoli20({"B"}));
        QCOMPARE(Tavolo::selezionate(esistenti), QList<int>());
        QCOMPARE(Tavolo::selezionate(inGioco), QList<int>());
        t.verificaCredito("9998", "9");

        Tavolo::clic(t.form.cmd_all_destra);
        QVERIFY(t.esistenti().isEmpty());
        QCOMPARE(t.inGioco(), titoli20({"B", "A", "C", "E", "D"}));
        t.verificaCredito("9985", "13");

        Tavolo::clic(t.form.cmd_all_sinistra);
        QCOMPARE(t.esistenti(), titoli20({"B", "A", "C", "E", "D"}));
        QVERIFY(t.inGioco().isEmpty());
        t.verificaCredito("10000", "15");
        QCOMPARE(t.form.lbl_situazione->text(), QStringLiteral("0"));
        QCOMPARE(t.finta.audio.nomiSuonati(), QStringList(5, QStringLiteral("click.wav")));
    }

    void selezione_per_uno_schermo_data()
    {
        QTest::addColumn<bool>("inGioco"); // ">" rather than "<"
        QTest::newRow(">") << true;
        QTest::newRow("<") << false;
    }

    // A screen reader reads the lists while the titles move: they show it
    // every entry, and a move over many selected entries changes the
    // selection once, not once for every entry that leaves: each change is an
    // event that the screen reader reads back.
    void selezione_per_uno_schermo()
    {
        QFETCH(bool, inGioco);
        QList<tipo_scheda> schede;
        QStringList titoli;
        for (int i = 0; i < 40; ++i) {
            titoli.append(QStringLiteral("Scheda %1").arg(i));
            schede.append(estratto(titoli.last(), 1));
        }
        const QString file = percorso(QStringLiteral("quaranta.slott"));
        scriviInsieme(file, schede);
        Tavolo t;
        t.carica(file);
        if (!inGioco)
            Tavolo::clic(t.form.cmd_all_destra);
        QListWidget *da = inGioco ? t.form.lst_esistenti : t.form.lst_dagioca;
        QListWidget *a = inGioco ? t.form.lst_dagioca : t.form.lst_esistenti;
        QList<int> alterne;
        QStringList spostati, restano;
        for (int i = 0; i < 40; ++i) {
            if (i % 2 == 0)
                alterne.append(i);
            (i % 2 == 0 ? spostati : restano).append(titolo20(titoli[i]));
        }

        Tavolo::seleziona(da, alterne);
        QSignalSpy cambiSelezione(da->selectionModel(), &QItemSelectionModel::selectionChanged);
        Tavolo::clic(inGioco ? t.form.cmd_destra : t.form.cmd_sinistra);

        QCOMPARE(titoli_della_lista(a), spostati);
        QCOMPARE(titoli_della_lista(da), restano);
        QCOMPARE(Tavolo::selezionate(da), QList<int>());
        QCOMPARE(cambiSelezione.size(), 1);
        for (const auto &[lista, attese] : {std::pair{da, restano}, std::pair{a, spostati}}) {
            QAccessibleInterface *interfaccia = QAccessible::queryAccessibleInterface(lista);
            QVERIFY(interfaccia != nullptr);
            QCOMPARE(interfaccia->childCount(), attese.size());
            QStringList lette;
            for (int i = 0; i < interfaccia->childCount(); ++i)
                lette.append(interfaccia->child(i)->text(QAccessible::Name));
            QCOMPARE(lette, attese);
        }
    }

    void titolo_del_record_data()
    {
        QTest::addColumn<QStringList>("titoli"); // the records, in order, each an Estratto
        QTest::addColumn<QList<double>>("poste");
        QTest::addColumn<int>("selezionata");       // moved first with ">", then ">>" moves the rest
        QTest::addColumn<QStringList>("restano");   // "Schede Esistenti" after ">"
        QTest::addColumn<QStringList>("dopoUna");   // credit and total after ">"
        QTest::addColumn<QStringList>("inGioco");   // "Schede Giocate" after ">>"
        QTest::addColumn<QStringList>("dopoTutte"); // credit and total after ">>"

        // Two records with one title: every entry with that title costs the
        // first record's stake, and only the selected one of two equal entries moves.
        QTest::newRow("stesso titolo due volte")
            << QStringList{"A", "B", "A"} << QList<double>{10, 1, 99} << 2 << QStringList{"A", "B"}
            << QStringList{"9990", "10"} << QStringList{"A", "A", "B"} << QStringList{"9979", "11"};
        // The title must match to the last blank: the leading blanks of a
        // stored title count, so each entry costs the stake of its own record.
        QTest::newRow("blank davanti") << QStringList{" A", "A", "  A"} << QList<double>{50, 10, 7} << 1
                                       << QStringList{" A", "  A"} << QStringList{"9990", "10"}
                                       << QStringList{"A", " A", "  A"} << QStringList{"9933", "57"};
    }

    // Each entry costs the stake of the first record whose title equals it
    // in all 20 characters.
    void titolo_del_record()
    {
        QFETCH(QStringList, titoli);
        QFETCH(QList<double>, poste);
        QFETCH(int, selezionata);
        QFETCH(QStringList, restano);
        QFETCH(QStringList, dopoUna);
        QFETCH(QStringList, inGioco);
        QFETCH(QStringList, dopoTutte);
        const QString file = percorso(QStringLiteral("titoli.slott"));
        QList<tipo_scheda> schede;
        for (int i = 0; i < titoli.size(); ++i)
            schede.append(estratto(titoli[i], poste[i]));
        scriviInsieme(file, schede);
        Tavolo t;
        t.carica(file);
        QCOMPARE(t.esistenti(), titoli20(titoli));

        Tavolo::seleziona(t.form.lst_esistenti, {selezionata});
        Tavolo::clic(t.form.cmd_destra);
        QCOMPARE(t.esistenti(), titoli20(restano));
        QCOMPARE(t.inGioco(), titoli20({titoli[selezionata]}));
        t.verificaCredito(dopoUna[0], dopoUna[1]);

        Tavolo::clic(t.form.cmd_all_destra);
        QCOMPARE(t.inGioco(), titoli20(inGioco));
        t.verificaCredito(dopoTutte[0], dopoTutte[1]);
    }

    // ">" and "<" with nothing selected move nothing and never refuse, also
    // at a credit of 0, and show a total of 0.
    void nessuna_selezione()
    {
        const QString file = percorso(QStringLiteral("tutto.slott"));
        scriviInsieme(file, {estratto("Tutto", 10000), estratto("Altro", 5)});
        Tavolo t;
        t.carica(file);
        t.spegniSuoni();
        Tavolo::seleziona(t.form.lst_esistenti, {0});
        Tavolo::clic(t.form.cmd_destra);
        t.verificaCredito("0", "10000");

        Tavolo::clic(t.form.cmd_destra);
        t.verificaCredito("0", "0");
        QCOMPARE(t.esistenti(), titoli20({"Altro"}));
        QCOMPARE(t.inGioco(), titoli20({"Tutto"}));

        Tavolo::clic(t.form.cmd_all_destra); // 5 more than a credit of 0
        QCOMPARE(t.finta.dialoghi.messaggi.size(), 1);
        t.finta.dialoghi.azzera();
        t.form.lbl_somma->setText(QStringLiteral("_"));
        Tavolo::clic(t.form.cmd_sinistra);
        t.verificaCredito("0", "0");
        QCOMPARE(t.esistenti(), titoli20({"Altro"}));
        QCOMPARE(t.inGioco(), titoli20({"Tutto"}));
        QVERIFY(t.finta.dialoghi.messaggi.isEmpty());
    }

    void lista_vuota_data()
    {
        QTest::addColumn<bool>("tutteInGioco"); // ">>" on an empty list, else "<<"
        QTest::newRow(">>") << true;
        QTest::newRow("<<") << false;
    }

    // ">>" and "<<" on an empty list only click: the set is not even read
    // (its folder is gone), and the last total stays shown.
    void lista_vuota()
    {
        QFETCH(bool, tutteInGioco);
        QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("vuota")));
        const QString file = percorso(QStringLiteral("vuota/sette.slott"));
        scriviInsieme(file, {estratto("Sette", 7)});
        Tavolo t;
        t.carica(file);
        Tavolo::clic(t.form.cmd_all_destra);
        if (!tutteInGioco)
            Tavolo::clic(t.form.cmd_all_sinistra);
        const QString credito = tutteInGioco ? QStringLiteral("9993") : QStringLiteral("10000");
        t.verificaCredito(credito, "7");
        QVERIFY(QDir(m_cartella.filePath(QStringLiteral("vuota"))).removeRecursively());
        t.finta.audio.azzera();

        Tavolo::clic(tutteInGioco ? t.form.cmd_all_destra : t.form.cmd_all_sinistra);
        t.verificaCredito(credito, "7");
        QCOMPARE(t.finta.audio.nomiSuonati(), QStringList{"click.wav"});
        QVERIFY(t.finta.dialoghi.messaggi.isEmpty());
        QCOMPARE(t.esistenti(), tutteInGioco ? QStringList() : titoli20({"Sette"}));
        QCOMPARE(t.inGioco(), tutteInGioco ? titoli20({"Sette"}) : QStringList());
    }

    // Titles that no whole record carries any longer (the set changed on disk,
    // a title now in another case, a record cut short) cost nothing and still move.
    void titoli_senza_record()
    {
        const QString file = percorso(QStringLiteral("cambiato.slott"));
        scriviInsieme(file, {estratto("A", 3), estratto("B", 4), estratto("Roma", 5)});
        Tavolo t;
        t.carica(file);
        scriviInsieme(file, {estratto("A", 3), estratto("ROMA", 5)}, file_schede::codifica(estratto("B", 4)).left(100));

        Tavolo::clic(t.form.cmd_all_destra);
        QCOMPARE(t.inGioco(), titoli20({"A", "B", "Roma"}));
        t.verificaCredito("9997", "3");
        Tavolo::clic(t.form.cmd_all_sinistra);
        QCOMPARE(t.esistenti(), titoli20({"A", "B", "Roma"}));
        t.verificaCredito("10000", "3");
    }

    void file_illeggibile_data()
    {
        QTest::addColumn<int>("pulsante"); // 0 ">>", 1 ">", 2 "<", 3 "<<"
        QTest::newRow(">>") << 0;
        QTest::newRow(">") << 1;
        QTest::newRow("<") << 2;
        QTest::newRow("<<") << 3;
    }

    // A set that can no longer be read shows the reason in an "Errore" box
    // and changes nothing: lists, selections, credit, labels and caption.
    void file_illeggibile()
    {
        QFETCH(int, pulsante);
        QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("sparita")));
        const QString file = percorso(QStringLiteral("sparita/due.slott"));
        scriviInsieme(file, {estratto("A", 1), estratto("B", 2), estratto("C", 3)});
        Tavolo t;
        t.carica(file);
        Tavolo::seleziona(t.form.lst_esistenti, {0});
        Tavolo::clic(t.form.cmd_destra);
        Tavolo::seleziona(t.form.lst_esistenti, {0});
        Tavolo::seleziona(t.form.lst_dagioca, {0});
        QVERIFY(QDir(m_cartella.filePath(QStringLiteral("sparita"))).removeRecursively());
        t.finta.audio.azzera();

        QPushButton *pulsanti[4] = {t.form.cmd_all_destra, t.form.cmd_destra, t.form.cmd_sinistra,
                                    t.form.cmd_all_sinistra};
        Tavolo::clic(pulsanti[pulsante]);

        QCOMPARE(t.finta.dialoghi.messaggi.size(), 1);
        QCOMPARE(t.finta.dialoghi.messaggi[0].titolo, QStringLiteral("Errore"));
        QVERIFY2(t.finta.dialoghi.messaggi[0].testo.contains(file), qPrintable(t.finta.dialoghi.messaggi[0].testo));
        QCOMPARE(t.finta.audio.nomiSuonati(), QStringList{"click.wav"});
        QCOMPARE(t.esistenti(), titoli20({"B", "C"}));
        QCOMPARE(t.inGioco(), titoli20({"A"}));
        QCOMPARE(Tavolo::selezionate(t.form.lst_esistenti), QList<int>{0});
        QCOMPARE(Tavolo::selezionate(t.form.lst_dagioca), QList<int>{0});
        t.verificaCredito("9999", "1");
        QCOMPARE(modulo.somma, Importo::daIntero(1));
        QVERIFY(!QFile::exists(file));
    }
};

LOTTO_TEST_MAIN(TestListe)
#include "test_liste.moc"
