// "Modifica": the record of the viewed title found under the trimmed rule,
// the viewer's ticket copied into the editor with every handler the copy
// raises, and change mode; then the save that rewrites that record in place,
// leaving every other byte of the set as it was, or, when another program
// has changed the set since "Modifica" read it, writes the change where the
// record read now lies, or saves it as a new ticket when none holds it.

#include "shared/modulo.h"
#include "supporto/avvisi.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "supporto/record126.h"
#include "tickets/caselle.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using vista_editor::agisci;

namespace {

const QString SET = QStringLiteral("insieme.slott");

const tipo_scheda A = scheda_di_prova(QStringLiteral("Alfa"), {5, 17, 44}, {0, 7}, {{0, 10000}, {2, 30000}});
const tipo_scheda B = scheda_di_prova(QStringLiteral("Beta"), {1, 2}, {10}, {{1, 20000}});
const tipo_scheda C = scheda_di_prova(QStringLiteral("Gamma"), {9}, {4}, {{0, 50000}});

// A set that another program rewrites while the editor holds "Secondo".
const tipo_scheda PRIMO = scheda_di_prova(QStringLiteral("Primo"), {1, 2}, {0}, {{0, 10000}});
const tipo_scheda SECONDO = scheda_di_prova(QStringLiteral("Secondo"), {3, 4}, {1}, {{0, 20000}});
const tipo_scheda TERZO = scheda_di_prova(QStringLiteral("Terzo"), {5, 6}, {2}, {{0, 30000}});

} // namespace

Q_DECLARE_METATYPE(tipo_scheda)

class TestModifica : public QObject {
    Q_OBJECT

    static void carica(Banco &b, const QList<tipo_scheda> &schede, const QByteArray &coda = {})
    {
        scriviInsieme(b.percorso(SET), schede, coda);
        b.carica(b.percorso(SET));
        b.azzera();
    }

    // A double click on the existing ticket at `riga`, then "Modifica".
    static void modifica(Banco &b, int riga)
    {
        Banco::doppioClic(b.form.lst_esistenti, riga);
        QVERIFY(b.guarda().cmd_modifica->isVisible());
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
    }

    // "Secondo" of a loaded set shown in the viewer; the set rewritten by
    // another program as `allaModifica`; "Modifica"; the stake of Estratto
    // changed to 7 in the editor, ready to be saved.
    static void cambia_secondo(Banco &b, const QByteArray &allaModifica)
    {
        carica(b, {PRIMO, SECONDO, TERZO});
        Banco::doppioClic(b.form.lst_esistenti, 1);
        QCOMPARE(b.guarda().titolo(), SECONDO.titolo);
        scriviFile(b.percorso(SET), allaModifica);
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
        Form_schede &e = b.editor();
        QTRY_VERIFY(e.isActiveWindow());
        agisci(e, QStringLiteral("P0:<END><BS>7"));
        QCOMPARE(e.txt_puntata[0]->text(), QStringLiteral("7"));
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void copia_data()
    {
        QTest::addColumn<tipo_scheda>("scheda");
        QTest::addColumn<QString>("numeri");
        QTest::addColumn<QString>("aperte");
        QTest::addColumn<QString>("ruote");
        QTest::addColumn<QString>("ruoteAbilitate");
        QTest::addColumn<QString>("giocate");
        QTest::addColumn<QString>("offerte");
        QTest::addColumn<QString>("puntate");
        QTest::newRow("tre numeri, Estratto e Terno") << A << "5|17|44|||||||"
                                                      << "1110000000"
                                                      << "10000001000"
                                                      << "11111111111"
                                                      << "10100"
                                                      << "11100"
                                                      << "1||3||";
        QTest::newRow("TUTTE: le dieci spente e vuote") << B << "1|2||||||||"
                                                        << "1100000000"
                                                        << "00000000001"
                                                        << "00000000001"
                                                        << "01000"
                                                        << "11000"
                                                        << "|2|||";
        QTest::newRow("uno 0 fra i numeri: casella vuota e spenta")
            << scheda_di_prova("Buco", {8, 0, 12}, {1}, {{1, 10000}}) << "8||12|||||||"
            << "1010000000"
            << "01000000000"
            << "11111111111"
            << "01000"
            << "11000"
            << "|1|||";
        // Ambo played on one number: enabled after its value is set.
        QTest::newRow("Ambo con un solo numero") << scheda_di_prova("Solo", {7}, {2}, {{1, 40000}}) << "7|||||||||"
                                                 << "1000000000"
                                                 << "00100000000"
                                                 << "11111111111"
                                                 << "01000"
                                                 << "11000"
                                                 << "|4|||";
    }

    // The copy into the editor, each step raising the editor's handlers
    // (which change nothing in change mode but the bets offered); the
    // viewer hidden, the editor shown and activated.
    void copia()
    {
        QFETCH(tipo_scheda, scheda);
        QFETCH(QString, numeri);
        QFETCH(QString, aperte);
        QFETCH(QString, ruote);
        QFETCH(QString, ruoteAbilitate);
        QFETCH(QString, giocate);
        QFETCH(QString, offerte);
        QFETCH(QString, puntate);
        Banco b;
        carica(b, {C, scheda});
        modifica(b, 1);
        Form_schede &e = b.editor();
        QCOMPARE(b.suonati(), QStringList{"click.wav"});
        QCOMPARE(modulo.scheda_in_modifica, 2);
        QVERIFY(!b.guarda().isVisible());
        QVERIFY(e.isVisible());
        QCOMPARE(e.windowTitle(), QStringLiteral("Compila la tua schedina, hai 10000 punti"));
        QCOMPARE(e.txt_titolo->text(), scheda.titolo);
        QCOMPARE(vista_editor::numeri(e), numeri);
        QCOMPARE(vista_editor::aperte(e), aperte);
        QCOMPARE(vista_editor::ruote(e), ruote);
        QCOMPARE(vista_editor::ruote_abilitate(e), ruoteAbilitate);
        QCOMPARE(vista_editor::giocate(e), giocate);
        QCOMPARE(vista_editor::offerte(e), offerte);
        QCOMPARE(vista_editor::puntate(e), puntate);
        // The editor had never been used: its load ran before the copy, and
        // the copy leaves the stored numbers alone.
        QCOMPARE(vista_editor::memorizzati(e), QStringLiteral("-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
    }

    // Over the ticket the editor saved last: only the values that change
    // raise handlers; "TUTTE" newly checked unchecks and disables the ten
    // wheels; the stored numbers stay; a later bet change closes the Ambo
    // that a single number cannot carry.
    void copia_su_un_editor_usato()
    {
        Banco b;
        carica(b, {A, scheda_di_prova("Solo", {7}, {2, 10}, {{1, 40000}})});
        b.compila();
        Form_schede &e = b.editor();
        for (const char *a : {"T:Prima", "N0:33", "N1:44", "R2", "B0", "P0:9"})
            agisci(e, QString::fromLatin1(a));
        QCOMPARE(vista_editor::memorizzati(e), QStringLiteral("33,44,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
        e.hide();
        b.azzera();
        modifica(b, 1);
        QCOMPARE(e.txt_titolo->text(), titolo20("Solo"));
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("7|||||||||"));
        QCOMPARE(vista_editor::ruote(e), QStringLiteral("00000000001"));
        QCOMPARE(vista_editor::ruote_abilitate(e), QStringLiteral("00000000001"));
        QCOMPARE(vista_editor::giocate(e), QStringLiteral("01000"));
        QCOMPARE(vista_editor::offerte(e), QStringLiteral("11000"));
        QCOMPARE(vista_editor::memorizzati(e), QStringLiteral("33,44,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
        QVERIFY(b.mostrati().isEmpty());
        // Change mode: Terno checked runs the count, which closes Ambo; no notice.
        e.chk_giocata[2]->setChecked(true);
        QCOMPARE(vista_editor::offerte(e), QStringLiteral("10000"));
        QCOMPARE(vista_editor::giocate(e), QStringLiteral("01100"));
        QVERIFY(b.suonati() == QStringList{"click.wav"});
    }

    void numero_del_record_data()
    {
        QTest::addColumn<QList<tipo_scheda>>("schede"); // the set at the double click
        QTest::addColumn<QList<tipo_scheda>>("dopo");   // the set at "Modifica"
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("record");
        const tipo_scheda conSpazi = scheda_di_prova("  Alfa", {3}, {0}, {{0, 10000}});
        QTest::newRow("il primo di due") << QList<tipo_scheda>{C, A, A} << QList<tipo_scheda>{C, A, A} << 2 << 2;
        QTest::newRow("spazi davanti: uguale rifilato")
            << QList<tipo_scheda>{C, conSpazi, A} << QList<tipo_scheda>{C, conSpazi, A} << 2 << 2;
        QTest::newRow("insieme svuotato: 1") << QList<tipo_scheda>{A} << QList<tipo_scheda>{} << 0 << 1;
        QTest::newRow("nessuno dei tre: 4") << QList<tipo_scheda>{A} << QList<tipo_scheda>{B, C, B} << 0 << 4;
    }

    // The number of the first record that carries the viewed title,
    // trimmed; without one, the number past the last record, and the save
    // then adds the ticket there.
    void numero_del_record()
    {
        QFETCH(QList<tipo_scheda>, schede);
        QFETCH(QList<tipo_scheda>, dopo);
        QFETCH(int, riga);
        QFETCH(int, record);
        Banco b;
        carica(b, schede);
        Banco::doppioClic(b.form.lst_esistenti, riga);
        scriviInsieme(b.percorso(SET), dopo);
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
        QCOMPARE(modulo.scheda_in_modifica, record);

        agisci(b.editor(), QStringLiteral("V"));
        const QByteArray file = contenutoFile(b.percorso(SET));
        QCOMPARE(file.size(), std::max(int(dopo.size()), record) * 126);
        QCOMPARE(file.left(126 * qsizetype(record - 1)), codificaTutti(dopo).left(126 * qsizetype(record - 1)));
        QCOMPARE(QString::fromLatin1(record126(file, record).titolo), schede[riga].titolo);
    }

    // "Modifica" writes nothing; "Esci" leaves change mode on.
    void modifica_non_scrive()
    {
        Banco b;
        carica(b, {A, B});
        const QByteArray prima = contenutoFile(b.percorso(SET));
        modifica(b, 1);
        Banco::clicca(b.editor().cmd_esci);
        QCOMPARE(contenutoFile(b.percorso(SET)), prima);
        QCOMPARE(modulo.scheda_in_modifica, 2);
        QVERIFY(!b.editor().isVisible());
    }

    // In change mode the boxes close nothing and the bets give no notice;
    // unchecking a bet keeps its stake.
    void modalita_modifica()
    {
        Banco b;
        carica(b, {scheda_di_prova("Cinque", {5, 6, 7, 8, 9}, {0}, {{0, 10000}, {1, 20000}})});
        modifica(b, 0);
        Form_schede &e = b.editor();
        agisci(e, QStringLiteral("N2:<END><BS>"));
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("5|6||8|9|||||"));
        QCOMPARE(vista_editor::aperte(e), QStringLiteral("1111100000"));
        agisci(e, QStringLiteral("B1"));
        QCOMPARE(vista_editor::giocate(e), QStringLiteral("10000"));
        QCOMPARE(vista_editor::puntate(e), QStringLiteral("1|2|||"));
        QVERIFY(b.mostrati().isEmpty());
        QCOMPARE(b.suonati(), QStringList{"click.wav"});

        // Saved: the empty box stores 0 in its place.
        agisci(e, QStringLiteral("V"));
        const Record126 r = record126(contenutoFile(b.percorso(SET)), 1);
        QCOMPARE(QList<int>(r.numeri.begin(), r.numeri.end()), QList<int>({5, 6, 0, 8, 9, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(QList<int>(r.giocata.begin(), r.giocata.end()), QList<int>({1, 0, 0, 0, 0, 0}));
        QCOMPARE(QList<qint64>(r.puntata.begin(), r.puntata.end()), QList<qint64>({10000, 0, 0, 0, 0, 0}));
    }

    // In change mode the last counted box can be an empty one between
    // filled ones: check 4 then refuses, and the focus goes to the box
    // after the count, when it can take it.
    void controllo_4_in_modifica()
    {
        Banco b;
        carica(b, {scheda_di_prova("Tre", {5, 6, 7}, {0}, {{0, 10000}})});
        modifica(b, 0);
        Form_schede &e = b.editor();
        QTRY_VERIFY(e.isActiveWindow());
        agisci(e, QStringLiteral("N1:<END><BS>"));
        b.azzera();
        agisci(e, QStringLiteral("V"));
        QCOMPARE(b.suonati(), QStringList({"click.wav", "lotto_num_tra_1_e_90.wav"}));
        QCOMPARE(QApplication::focusWidget(), e.txt_num[2]);
        QCOMPARE(modulo.scheda_in_modifica, 1);
        QCOMPARE(record126(contenutoFile(b.percorso(SET)), 1).numeri[1], 6);
    }

    // "Modifica" left box 1 empty and closed; a click into box 2 stores 0
    // for it, and the next click finds that 0: the notice, and the focus,
    // which a closed box cannot take, stays in the box clicked, where the
    // player goes on typing.
    void clic_dopo_una_casella_chiusa()
    {
        Banco b;
        carica(b, {scheda_di_prova("Buco", {5, 0, 7}, {0}, {{0, 10000}})});
        modifica(b, 0);
        Form_schede &e = b.editor();
        QTRY_VERIFY(e.isActiveWindow());
        QVERIFY(!e.txt_num[1]->isEnabled());
        b.azzera();
        agisci(e, QStringLiteral("C2"));
        QVERIFY(b.suonati().isEmpty());
        QCOMPARE(e.numeri_inseriti[1], 0.0);
        agisci(e, QStringLiteral("C2"));
        QCOMPARE(b.suonati(), QStringList{"lotto_num_tra_1_e_90.wav"});
        QCOMPARE(QApplication::focusWidget(), e.txt_num[2]);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
        QCOMPARE(e.txt_num[2]->text(), QStringLiteral("70"));
    }

    // In change mode emptying a box closes nothing, so the box clicked
    // stays open and its check stays ready to fire again: only the double
    // click rule decides how many notices come. A double click is one
    // Click; two clicks apart are two.
    void doppio_clic_in_modifica_data()
    {
        QTest::addColumn<QStringList>("clic");
        QTest::addColumn<int>("avvisi");
        QTest::newRow("un doppio clic") << QStringList{"D2"} << 1;
        QTest::newRow("due clic") << QStringList({"C2", "C2"}) << 2;
        QTest::newRow("un doppio clic, poi un clic") << QStringList({"D2", "C2"}) << 2;
    }
    void doppio_clic_in_modifica()
    {
        QFETCH(QStringList, clic);
        QFETCH(int, avvisi);
        Banco b;
        carica(b, {scheda_di_prova("Tre", {5, 6, 7}, {0}, {{0, 10000}})});
        modifica(b, 0);
        Form_schede &e = b.editor();
        QTRY_VERIFY(e.isActiveWindow());
        agisci(e, QStringLiteral("N1:<END><BS>0"));
        b.azzera();
        for (const QString &azione : clic)
            agisci(e, azione);
        QCOMPARE(b.suonati(), QStringList(avvisi, QStringLiteral("lotto_num_tra_1_e_90.wav")));
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("5||7|||||||"));
    }

    void bandiera_strana_data()
    {
        QTest::addColumn<tipo_scheda>("scheda");
        QTest::addColumn<QString>("ruote");   // in the editor after "Modifica"
        QTest::addColumn<QString>("giocate"); // the same
        QTest::addColumn<QString>("puntate"); // the same
        QTest::addColumn<QList<int>>("ruoteScritte");
        QTest::addColumn<QList<int>>("giocateScritte");
        QTest::addColumn<QList<qint64>>("posteScritte");
        tipo_scheda ambo = scheda_di_prova("Ambo strano", {5, 17}, {3}, {{0, 10000}, {1, 30000, 2}});
        QTest::newRow("Ambo con bandiera 2") << ambo << "00010000000"
                                             << "10000"
                                             << "1||||" << QList<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}
                                             << QList<int>{1, 0, 0, 0, 0, 0} << QList<qint64>{10000, 0, 0, 0, 0, 0};
        tipo_scheda bari = scheda_di_prova("Bari strana", {5, 17}, {7}, {{0, 10000}, {1, 20000}});
        bari.ruote[0] = 2;
        QTest::newRow("Bari con bandiera 2") << bari << "00000001000"
                                             << "11000"
                                             << "1|2|||" << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}
                                             << QList<int>{1, 1, 0, 0, 0, 0} << QList<qint64>{10000, 20000, 0, 0, 0, 0};
    }

    // A flag other than 0 and 1 (a set written by another program) is not
    // played: "Modifica" copies it unchecked, and the save writes 0 for it,
    // and 0 for the stake of such a bet.
    void bandiera_strana()
    {
        QFETCH(tipo_scheda, scheda);
        QFETCH(QString, ruote);
        QFETCH(QString, giocate);
        QFETCH(QString, puntate);
        QFETCH(QList<int>, ruoteScritte);
        QFETCH(QList<int>, giocateScritte);
        QFETCH(QList<qint64>, posteScritte);
        Banco b;
        carica(b, {A, scheda});
        modifica(b, 1);
        Form_schede &e = b.editor();
        QCOMPARE(vista_editor::ruote(e), ruote);
        QCOMPARE(vista_editor::giocate(e), giocate);
        QCOMPARE(vista_editor::puntate(e), puntate);

        const QByteArray prima = contenutoFile(b.percorso(SET));
        b.azzera();
        agisci(e, QStringLiteral("V"));
        avvisi::verifica(b, Voce::Normale, {"click.wav"}, {"salvata"});
        const QByteArray dopo = contenutoFile(b.percorso(SET));
        QCOMPARE(dopo.size(), prima.size());
        QCOMPARE(dopo.left(126), prima.left(126));
        const Record126 r = record126(dopo, 2);
        QCOMPARE(QString::fromLatin1(r.titolo), scheda.titolo);
        QCOMPARE(QList<int>(r.numeri.begin(), r.numeri.end()), QList<int>({5, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(QList<int>(r.ruote.begin(), r.ruote.end()), ruoteScritte);
        QCOMPARE(QList<int>(r.giocata.begin(), r.giocata.end()), giocateScritte);
        QCOMPARE(QList<qint64>(r.puntata.begin(), r.puntata.end()), posteScritte);
    }

    void riscrittura_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QString>("titolo"); // typed over the old one; empty: unchanged
        QTest::newRow("stesso titolo") << int(Voce::Normale) << QString();
        QTest::newRow("stesso titolo, spiritosa") << int(Voce::Spiritosa) << QString();
        QTest::newRow("stesso titolo, muta") << int(Voce::Muta) << QString();
        QTest::newRow("titolo nuovo") << int(Voce::Normale) << QStringLiteral("Delta");
        QTest::newRow("stesso titolo con spazi diversi") << int(Voce::Normale) << QStringLiteral("  Beta");
    }

    // The changed ticket is written over its own record: every other byte of
    // the file, a partial tail included, stays as it was; its entry moves to
    // the end of the list under its new title; change mode ends.
    void riscrittura()
    {
        QFETCH(int, voce);
        QFETCH(QString, titolo);
        Banco b;
        const QByteArray coda("coda!");
        carica(b, {A, B, C}, coda);
        modifica(b, 1);
        Form_schede &e = b.editor();
        if (!titolo.isEmpty()) {
            e.txt_titolo->clear();
            agisci(e, QStringLiteral("T:") + titolo);
        }
        // A key released in the last box opens the next one.
        agisci(e, QStringLiteral("N1:<END>"));
        agisci(e, QStringLiteral("N2:9"));
        agisci(e, QStringLiteral("R3"));
        const QByteArray prima = contenutoFile(b.percorso(SET));
        b.voce(Voce(voce));
        b.azzera();
        agisci(e, QStringLiteral("V"));

        avvisi::verifica(b, Voce(voce), {"click.wav"}, {"salvata"});
        const QByteArray dopo = contenutoFile(b.percorso(SET));
        QCOMPARE(dopo.size(), prima.size());
        QCOMPARE(dopo.left(126), prima.left(126));
        QCOMPARE(dopo.mid(252), prima.mid(252));
        const Record126 r = record126(dopo, 2);
        const QString atteso = titolo.isEmpty() ? B.titolo : titolo20(titolo);
        QCOMPARE(QString::fromLatin1(r.titolo), atteso);
        QCOMPARE(QList<int>(r.numeri.begin(), r.numeri.end()), QList<int>({1, 2, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(r.ruote[10], 1);
        QCOMPARE(r.ruote[3], 0); // "TUTTE" keeps the ten disabled and unchecked
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), QStringList({A.titolo, C.titolo, atteso}));
        QCOMPARE(modulo.scheda_in_modifica, 0);
        QVERIFY(!e.isVisible());
    }

    void altri_scrivono_il_file_data()
    {
        QTest::addColumn<QByteArray>("allaModifica");  // the set as "Modifica" finds it
        QTest::addColumn<QByteArray>("alSalvataggio"); // the set as the save finds it
        QTest::addColumn<int>("record");               // where the changed "Secondo" goes
        const QByteArray tre = codificaTutti({PRIMO, SECONDO, TERZO});
        QByteArray riservato = tre;
        riservato[126 + 78 + 5 * 8] = 1;

        QTest::newRow("nessuno tocca il file: al suo posto") << tre << tre << 2;
        QTest::newRow("cambiato un altro record: al suo posto")
            << tre << codificaTutti({scheda_di_prova("Primo", {1, 2}, {0}, {{0, 80000}}), SECONDO, TERZO}) << 2;
        QTest::newRow("Secondo con un elemento riservato, nessuno tocca: al suo posto") << riservato << riservato << 2;
        // Another program moved "Secondo": the change follows it.
        QTest::newRow("Primo e Secondo scambiati: dove è andato") << tre << codificaTutti({SECONDO, PRIMO, TERZO}) << 1;
        QTest::newRow("Secondo spostato in fondo: dove è andato") << tre << codificaTutti({PRIMO, TERZO, SECONDO}) << 3;
        QTest::newRow("una copia di Secondo davanti: la prima")
            << tre << codificaTutti({SECONDO, PRIMO, SECONDO, TERZO}) << 1;
        // "Secondo" is gone: added as a new ticket, where a new ticket goes.
        const QByteArray due = codificaTutti({PRIMO, TERZO});
        QTest::newRow("Secondo tolto: in coda") << tre << due << 3;
        QTest::newRow("Secondo tolto, una coda di 62 byte: sostituita") << tre << due + QByteArray(62, 'z') << 3;
        QTest::newRow("Secondo tolto, una coda di 63 byte: 3,5 va al pari 4, oltre")
            << tre << due + QByteArray(63, 'z') << 4;
        QTest::newRow("Secondo tolto, una coda di 64 byte: oltre") << tre << due + QByteArray(64, 'z') << 4;
        QTest::newRow("resta Primo, una coda di 63 byte: 2,5 va al pari 2, sostituita")
            << tre << codificaTutti({PRIMO}) + QByteArray(63, 'z') << 2;
        // "Modifica" found no "Secondo" and keeps 3, the number past the last record.
        QTest::newRow("Secondo non trovato, file fermo: al posto 3") << due << due << 3;
        QTest::newRow("Secondo non trovato, poi un record aggiunto: in coda")
            << due << due + codificaTutti({scheda_di_prova("Quarto", {7}, {3}, {{0, 40000}})}) << 4;
    }

    // Another program rewrites the set around "Modifica". The changed ticket
    // goes over the first record that still holds what "Modifica" read,
    // wherever it lies; when none does, it is added as a new ticket is. Every
    // other byte stays as the other program left it. The player hears the
    // save confirmed, and the list changes as for any change.
    void altri_scrivono_il_file()
    {
        QFETCH(QByteArray, allaModifica);
        QFETCH(QByteArray, alSalvataggio);
        QFETCH(int, record);
        Banco b;
        cambia_secondo(b, allaModifica);
        Form_schede &e = b.editor();
        scriviFile(b.percorso(SET), alSalvataggio);
        b.azzera();
        agisci(e, QStringLiteral("V"));

        avvisi::verifica(b, Voce::Normale, {"click.wav"}, {"salvata"});
        const tipo_scheda cambiata = scheda_di_prova(QStringLiteral("Secondo"), {3, 4}, {1}, {{0, 70000}});
        const qsizetype offset = qsizetype(record - 1) * 126;
        // Past a partial tail, the bytes up to the record read as 0.
        QByteArray davanti = alSalvataggio.left(offset);
        davanti.append(offset - davanti.size(), '\0');
        const QByteArray dopo = contenutoFile(b.percorso(SET));
        QCOMPARE(dopo.toHex(' '), (davanti + codificaTutti({cambiata}) + alSalvataggio.mid(offset + 126)).toHex(' '));
        const Record126 r = record126(dopo, record);
        QCOMPARE(QString::fromLatin1(r.titolo), SECONDO.titolo);
        QCOMPARE(r.puntata[0], std::int64_t(70000));
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), QStringList({PRIMO.titolo, TERZO.titolo, SECONDO.titolo}));
        QCOMPARE(modulo.scheda_in_modifica, 0);
        QVERIFY(!e.isVisible());
    }

    void cambiata_da_altri_data()
    {
        QTest::addColumn<QByteArray>("allaModifica");
        QTest::addColumn<QByteArray>("alSalvataggio");
        QTest::addColumn<int>("voce");
        QTest::addColumn<int>("inModifica"); // the record number "Modifica" kept
        const QByteArray tre = codificaTutti({PRIMO, SECONDO, TERZO});
        const tipo_scheda secondoCambiato = scheda_di_prova(QStringLiteral("Secondo"), {3, 4}, {1}, {{0, 50000}});
        QByteArray riservato = tre;
        riservato[126 + 78 + 5 * 8] = 1;
        const QByteArray cambiato = codificaTutti({PRIMO, secondoCambiato, TERZO});
        QTest::newRow("la posta di Secondo cambiata") << tre << cambiato << int(Voce::Normale) << 2;
        QTest::newRow("la posta di Secondo cambiata, spiritosa") << tre << cambiato << int(Voce::Spiritosa) << 2;
        QTest::newRow("la posta di Secondo cambiata, muta") << tre << cambiato << int(Voce::Muta) << 2;
        QTest::newRow("un elemento riservato di Secondo cambiato") << tre << riservato << int(Voce::Normale) << 2;
        QTest::newRow("Secondo cambiato e spostato in testa")
            << tre << codificaTutti({secondoCambiato, PRIMO, TERZO}) << int(Voce::Normale) << 2;
        const QByteArray due = codificaTutti({PRIMO, TERZO});
        QTest::newRow("Secondo non trovato, poi scritto da altri")
            << due << due + codificaTutti({secondoCambiato}) + "coda" << int(Voce::Normale) << 3;
    }

    // Another program changed "Secondo" itself, so that no record holds what
    // "Modifica" read, yet the set still carries the title: the change is a
    // new ticket with a title that exists, refused with its notice. The file
    // stays byte for byte as it was, and the editor as any refusal leaves
    // it: shown, in change mode, with the change, the focus on the title.
    // Under another title the change is then added.
    void cambiata_da_altri()
    {
        QFETCH(QByteArray, allaModifica);
        QFETCH(QByteArray, alSalvataggio);
        QFETCH(int, voce);
        QFETCH(int, inModifica);
        Banco b;
        cambia_secondo(b, allaModifica);
        Form_schede &e = b.editor();
        scriviFile(b.percorso(SET), alSalvataggio);
        const QStringList lista = titoli_della_lista(b.form.lst_esistenti);
        b.voce(Voce(voce));
        b.azzera();
        agisci(e, QStringLiteral("V"));

        avvisi::verifica(b, Voce(voce), {"click.wav"}, {"esiste"});
        QCOMPARE(contenutoFile(b.percorso(SET)).toHex(' '), alSalvataggio.toHex(' '));
        QVERIFY(e.isVisible());
        QCOMPARE(QApplication::focusWidget(), e.txt_titolo);
        QCOMPARE(e.txt_titolo->text(), SECONDO.titolo);
        QCOMPARE(e.txt_puntata[0]->text(), QStringLiteral("7"));
        QCOMPARE(modulo.scheda_in_modifica, inModifica);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), lista);

        e.txt_titolo->clear();
        agisci(e, QStringLiteral("T:Quinto"));
        b.voce(Voce::Normale);
        b.azzera();
        agisci(e, QStringLiteral("V"));
        avvisi::verifica(b, Voce::Normale, {"click.wav"}, {"salvata"});
        // Where a new ticket goes: after the whole records, over a short tail.
        const qsizetype interi = alSalvataggio.size() / 126 * 126;
        const QByteArray dopo = contenutoFile(b.percorso(SET));
        QCOMPARE(dopo.toHex(' '),
                 (alSalvataggio.left(interi)
                  + codificaTutti({scheda_di_prova(QStringLiteral("Quinto"), {3, 4}, {1}, {{0, 70000}})}))
                     .toHex(' '));
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti).last(), titolo20("Quinto"));
        QCOMPARE(modulo.scheda_in_modifica, 0);
        QVERIFY(!e.isVisible());
    }

    // A new title that another ticket carries is refused; the focus goes
    // to the title.
    void titolo_di_un_altro()
    {
        Banco b;
        carica(b, {A, B});
        modifica(b, 1);
        Form_schede &e = b.editor();
        QTRY_VERIFY(e.isActiveWindow());
        e.txt_titolo->clear();
        agisci(e, QStringLiteral("T:Alfa "));
        const QByteArray prima = contenutoFile(b.percorso(SET));
        b.azzera();
        agisci(e, QStringLiteral("V"));
        QCOMPARE(b.suonati(), QStringList({"click.wav", "lotto_titolo_esistente.wav"}));
        QCOMPARE(QApplication::focusWidget(), e.txt_titolo);
        QCOMPARE(contenutoFile(b.percorso(SET)), prima);
        QCOMPARE(modulo.scheda_in_modifica, 2);
    }

    // Moved into play after "Modifica": its title is not among the existing
    // ones, so nothing leaves that list; rewritten, it shows in both lists.
    void messa_in_gioco_dopo_modifica()
    {
        Banco b;
        carica(b, {A, B});
        modifica(b, 0);
        b.form.lst_esistenti->item(0)->setSelected(true);
        Banco::clicca(b.form.cmd_destra);
        agisci(b.editor(), QStringLiteral("V"));
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), QStringList({B.titolo, A.titolo}));
        QCOMPARE(titoli_della_lista(b.form.lst_dagioca), QStringList({A.titolo}));
    }

    // The viewer refilled with another ticket after "Modifica": the old title
    // is the one it shows at the save, which decides the duplicate test and
    // the entry that leaves the list.
    void visore_riempito_dopo_modifica()
    {
        Banco b;
        carica(b, {A, B, C});
        modifica(b, 0);
        Form_schede &e = b.editor();
        Banco::doppioClic(b.form.lst_esistenti, 1);
        QCOMPARE(b.guarda().titolo(), B.titolo);
        // "Alfa" now differs from the old title, and a record carries it.
        b.azzera();
        agisci(e, QStringLiteral("V"));
        QCOMPARE(b.suonati(), QStringList({"click.wav", "lotto_titolo_esistente.wav"}));
        e.txt_titolo->clear();
        agisci(e, QStringLiteral("T:Omega"));
        agisci(e, QStringLiteral("V"));
        const QByteArray file = contenutoFile(b.percorso(SET));
        QCOMPARE(QString::fromLatin1(record126(file, 1).titolo), titolo20("Omega"));
        QCOMPARE(QString::fromLatin1(record126(file, 2).titolo), B.titolo);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), QStringList({A.titolo, C.titolo, titolo20("Omega")}));
    }

    // A record number found in one set designates another ticket in the
    // next: after a load in between, the changed ticket is added to the
    // open set as a new one, and no ticket is overwritten in either set.
    void insieme_cambiato_dopo_modifica()
    {
        Banco b;
        carica(b, {A, B});
        modifica(b, 1);
        const QString altro = b.percorso(QStringLiteral("altro.slott"));
        scriviInsieme(altro, {C, A, C});
        const QByteArray primoPrima = contenutoFile(b.percorso(SET));
        const QByteArray altroPrima = contenutoFile(altro);
        b.carica(altro);
        agisci(b.editor(), QStringLiteral("V"));
        QCOMPARE(contenutoFile(b.percorso(SET)), primoPrima);
        const QByteArray dopo = contenutoFile(altro);
        QCOMPARE(dopo.size(), 4 * 126);
        QCOMPARE(dopo.left(qsizetype(3) * 126), altroPrima);
        QCOMPARE(QString::fromLatin1(record126(dopo, 4).titolo), B.titolo);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), QStringList({C.titolo, A.titolo, C.titolo, B.titolo}));
        QCOMPARE(modulo.scheda_in_modifica, 0);

        // As a new ticket of this set, its title is tested like any other,
        // also when the player left it as it was.
        for (const QString &titolo : {QStringLiteral("Gamma"), QString()}) {
            Banco c;
            carica(c, {A, B});
            modifica(c, 1);
            scriviInsieme(altro, {C, B});
            c.carica(altro);
            if (!titolo.isEmpty()) {
                c.editor().txt_titolo->clear();
                agisci(c.editor(), QStringLiteral("T:") + titolo);
            }
            c.azzera();
            agisci(c.editor(), QStringLiteral("V"));
            QCOMPARE(c.suonati(), QStringList({"click.wav", "lotto_titolo_esistente.wav"}));
            QCOMPARE(contenutoFile(altro), codificaTutti({C, B}));
        }
    }

    // With no set open there is no record to look for: "Modifica" refuses
    // with the no-set notice and creates nothing.
    void modifica_senza_insieme()
    {
        Banco b;
        carica(b, {A});
        QDir::setCurrent(b.cartella.path());
        Banco::doppioClic(b.form.lst_esistenti, 0);
        b.form.mnu_file_newgame->trigger();
        b.azzera();
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
        QCOMPARE(b.suonati(), QStringList({"click.wav", "lott_almeno_un_file.wav"}));
        QCOMPARE(QDir(b.cartella.path()).entryList(QDir::Files), QStringList{SET});
        QVERIFY(b.guarda().isVisible());
        QVERIFY(!b.form.finestre_schede.editor_caricato());
    }
};

LOTTO_TEST_MAIN(TestModifica)
#include "test_modifica.moc"
