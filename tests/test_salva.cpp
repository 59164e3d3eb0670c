// "Salva schedina" for a new ticket: the checks in their order, each refusal
// spoken or shown and nothing written; the duplicate-title rules; the
// record appended exactly as the controls hold the ticket, read back byte by
// byte; the confirmation, the list entry, the hint; and the file errors and
// missing set that must leave everything as it was.

#include "shared/modulo.h"
#include "supporto/avvisi.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "supporto/record126.h"
#include "tickets/form_schede.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <utility>

using vista_editor::agisci;

namespace {

const QString SET = QStringLiteral("insieme.slott");
const QString DOPPIO_CLIC = QStringLiteral("Per visualizzare la schedina fare doppio clic sulla schedina");

tipo_scheda biglietto(const QString &titolo)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    s.numeri[0] = 7;
    s.ruote[0] = 1;
    s.giocata[0] = 1;
    s.puntata[0] = Importo::daIntero(1);
    return s;
}

const char *nome_voce(Voce v)
{
    return v == Voce::Normale ? "normale" : v == Voce::Spiritosa ? "spiritosa" : "muta";
}

// A ticket the save accepts, action by action.
const QStringList BUONA = {"T:Nuova", "N0:5", "N1:17", "R0", "B0", "P0:2"};

} // namespace

class TestSalva : public QObject {
    Q_OBJECT

    // A set of these tickets loaded, the editor opened on a new ticket, nothing recorded.
    static void prepara(Banco &b, const QList<tipo_scheda> &schede, const QByteArray &coda = {})
    {
        scriviInsieme(b.percorso(SET), schede, coda);
        b.carica(b.percorso(SET));
        b.compila();
        QTRY_VERIFY(b.editor().isActiveWindow());
        b.azzera();
    }

    static void esegui(Form_schede &e, const QStringList &azioni)
    {
        for (const QString &a : azioni)
            agisci(e, a);
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void rifiuti_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QStringList>("azioni");
        QTest::addColumn<QString>("avviso");
        QTest::addColumn<QString>("fuoco"); // the box that has the focus after, or empty
        QTest::addColumn<QString>("numeri");

        struct Caso {
            const char *nome;
            QStringList azioni;
            const char *avviso;
            const char *fuoco;
            const char *numeri;
        };
        const QList<Caso> casi = {
            {"1 senza titolo", {"N0:5", "R0", "B0", "P0:1"}, "titolo", "", "5|||||||||"},
            {"1 prima di tutto", {}, "titolo", "", "|||||||||"},
            {"2 titolo esistente", {"T:Roma"}, "esiste", "txt_titolo", "|||||||||"},
            {"2 titolo esistente con spazi", {"T:  Roma "}, "esiste", "txt_titolo", "|||||||||"},
            {"3 nessun numero", {"T:Nuova", "R0", "B0", "P0:1"}, "numero", "", "|||||||||"},
            {"4 ultimo numero 0", {"T:Nuova", "N0:5", "N1:0", "R0", "B0", "P0:1"}, "zero", "txt_num_1", "5|||||||||"},
            {"4 prima delle ruote", {"T:Nuova", "N0:5", "N1:0"}, "zero", "txt_num_1", "5|||||||||"},
            {"5 nessuna ruota", {"T:Nuova", "N0:5", "B0", "P0:1"}, "ruota", "", "5|||||||||"},
            {"5 prima della giocata", {"T:Nuova", "N0:5"}, "ruota", "", "5|||||||||"},
            {"6 nessuna giocata", {"T:Nuova", "N0:5", "R3"}, "giocata", "", "5|||||||||"},
            {"7 giocata senza puntata", {"T:Nuova", "N0:5", "R3", "B0"}, "puntata", "", "5|||||||||"},
            {"7 anche per una giocata spenta",
             {"T:Nuova", "N0:5", "N1:6", "R3", "B0", "P0:1", "B1", "N1:<END><BS>"},
             "puntata",
             "",
             "5|||||||||"},
            {"puntata oltre il limite",
             {"T:Nuova", "N0:5", "R3", "B0", "P0:922337203685478"},
             "troppo",
             "",
             "5|||||||||"},
            {"puntata oltre il limite per una cifra decimale",
             {"T:Nuova", "N0:5", "R3", "B0", "P0:9223372036854775808"},
             "troppo",
             "",
             "5|||||||||"},
        };
        for (const Voce voce : {Voce::Normale, Voce::Spiritosa, Voce::Muta})
            for (const Caso &c : casi)
                QTest::addRow("%s, %s", c.nome, nome_voce(voce))
                    << int(voce) << c.azioni << QString::fromLatin1(c.avviso) << QString::fromLatin1(c.fuoco)
                    << QString::fromLatin1(c.numeri);
    }

    // The first check that fails refuses the ticket with its notice, once;
    // nothing is written, the editor stays with its ticket.
    void rifiuti()
    {
        QFETCH(int, voce);
        QFETCH(QStringList, azioni);
        QFETCH(QString, avviso);
        QFETCH(QString, fuoco);
        QFETCH(QString, numeri);
        Banco b;
        prepara(b, {biglietto(QStringLiteral("Roma"))});
        const QByteArray prima = contenutoFile(b.percorso(SET));
        Form_schede &e = b.editor();
        esegui(e, azioni);
        b.voce(Voce(voce));
        b.azzera();
        agisci(e, QStringLiteral("V"));

        avvisi::verifica(b, Voce(voce), {"click.wav"}, {avviso});
        QCOMPARE(contenutoFile(b.percorso(SET)), prima);
        QVERIFY(e.isVisible());
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Roma"}));
        QCOMPARE(vista_editor::numeri(e), numeri);
        if (!fuoco.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), fuoco);
    }

    void titoli_data()
    {
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<bool>("salvata");
        QTest::newRow("uguale") << "Roma" << false;
        QTest::newRow("con spazi ai lati") << " Roma  " << false;
        QTest::newRow("maiuscole diverse") << "ROMA" << true;
        QTest::newRow("salvato con spazi davanti, scritto senza") << "Lazio" << false;
        QTest::newRow("i primi 20 caratteri di un titolo di 25") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << true;
        QTest::newRow("esattamente 20") << "ABCDEFGHIJKLMNOPQRST" << false;
        QTest::newRow("solo spazi, quando nessuno è vuoto") << "   " << true;
        QTest::newRow("uno spazio in mezzo") << "Ro ma" << true;
    }

    // The duplicate test trims both sides, minds the case, and compares a
    // typed title in full, though it is stored cut to 20.
    void titoli()
    {
        QFETCH(QString, titolo);
        QFETCH(bool, salvata);
        Banco b;
        prepara(b, {biglietto(QStringLiteral("Roma")), biglietto(QStringLiteral("   Lazio")),
                    biglietto(QStringLiteral("ABCDEFGHIJKLMNOPQRST"))});
        Form_schede &e = b.editor();
        esegui(e, {"N0:5", "R0", "B0", "P0:1"});
        e.txt_titolo->setFocus();
        QTest::keyClicks(e.txt_titolo, titolo);
        agisci(e, QStringLiteral("V"));
        const QByteArray file = contenutoFile(b.percorso(SET));
        QCOMPARE(file.size(), salvata ? 4 * 126 : 3 * 126);
        if (salvata) {
            QCOMPARE(QString::fromLatin1(record126(file, 4).titolo), titolo20(titolo));
            QCOMPARE(b.suonati(), QStringList({"click.wav", "lotto_schedina_salvata.wav"}));
        } else {
            QCOMPARE(b.suonati(), QStringList({"click.wav", "lotto_titolo_esistente.wav"}));
        }
    }

    void salvataggio_data()
    {
        QTest::addColumn<int>("voce");
        QTest::newRow("normale") << int(Voce::Normale);
        QTest::newRow("spiritosa") << int(Voce::Spiritosa);
        QTest::newRow("muta") << int(Voce::Muta);
    }

    // A new ticket is appended whole; the confirmation comes after the
    // write; the stored title goes to the end of the list, the hint is set,
    // the editor hides with its contents.
    void salvataggio()
    {
        QFETCH(int, voce);
        Banco b;
        prepara(b, {biglietto(QStringLiteral("Roma"))});
        b.form.lbl_messaggio->setText(QStringLiteral("altro"));
        Form_schede &e = b.editor();
        esegui(e, BUONA);
        b.voce(Voce(voce));
        b.azzera();
        QByteArray alConferma;
        b.finta.audio.allaRiproduzione = [&](const QString &file) {
            if (file.endsWith(QLatin1String("salvata.wav")) || file.endsWith(QLatin1String("scheda_salva.wav")))
                alConferma = contenutoFile(b.percorso(SET));
        };
        agisci(e, QStringLiteral("V"));

        avvisi::verifica(b, Voce(voce), {"click.wav"}, {"salvata"});
        const QByteArray file = contenutoFile(b.percorso(SET));
        QCOMPARE(file.size(), 2 * 126);
        if (voce != int(Voce::Muta))
            QCOMPARE(alConferma, file);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Roma", "Nuova"}));
        QCOMPARE(b.form.lbl_messaggio->text(), DOPPIO_CLIC);
        QVERIFY(!e.isVisible());
        QCOMPARE(e.txt_titolo->text(), QStringLiteral("Nuova"));
        QCOMPARE(modulo.scheda_in_modifica, 0);
    }

    // A second click on "Salva schedina" that comes while the first save
    // still plays a sound is held; the save hides the editor, and a window
    // no longer shown takes nothing of what was held for it. So does a click
    // that reaches the hidden window afterwards. One record, one
    // confirmation, no other notice.
    // The second click of a double click on "Salva schedina" comes while the
    // first save waits: for its click, for its confirmation spoken, or for
    // the player to close the confirmation's box. It waits in the line, and
    // finds the editor hidden by the save.
    // A screen reader's Press clicks the button a moment later, from a
    // timer: the click, and its handler, come while the save waits.
    void secondo_clic_su_un_editor_nascosto_data()
    {
        QTest::addColumn<bool>("muta");
        QTest::addColumn<QString>("quando"); // the sound the second click comes in; empty: the box
        QTest::addColumn<bool>("lettore");   // the second click is a screen reader's Press
        QTest::newRow("durante il click") << false << "click.wav" << false;
        QTest::newRow("durante la conferma") << false << "lotto_schedina_salvata.wav" << false;
        QTest::newRow("durante il box della conferma") << true << QString() << false;
        QTest::newRow("Press durante la conferma") << false << "lotto_schedina_salvata.wav" << true;
    }
    void secondo_clic_su_un_editor_nascosto()
    {
        QFETCH(bool, muta);
        QFETCH(QString, quando);
        QFETCH(bool, lettore);
        Banco b(muta ? Voce::Muta : Voce::Normale);
        prepara(b, {biglietto(QStringLiteral("Roma"))});
        Form_schede &e = b.editor();
        esegui(e, BUONA);
        b.azzera();
        bool fatto = false;
        const auto secondo = [&] {
            if (std::exchange(fatto, true))
                return;
            if (!lettore) {
                Banco::cliccaNellaFinestra(e.cmd_salvasche);
                return;
            }
            bool cliccato = false;
            const QMetaObject::Connection clic = connect(e.cmd_salvasche, &QPushButton::clicked, e.cmd_salvasche,
                                                         [&cliccato] { cliccato = true; });
            QAccessible::queryAccessibleInterface(e.cmd_salvasche)
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(cliccato);
            disconnect(clic);
        };
        b.finta.audio.allaRiproduzione = [&](const QString &file) {
            if (file.endsWith(QLatin1Char('\\') + quando))
                secondo();
        };
        b.finta.dialoghi.allaComparsa = [&](const MessaggioMostrato &) { secondo(); };
        agisci(e, QStringLiteral("V"));
        b.finta.dialoghi.allaComparsa = nullptr;
        QVERIFY(!e.isVisible());
        // What waited runs from the event loop.
        QCoreApplication::processEvents();

        QCOMPARE(b.suonati(), muta ? QStringList() : QStringList({"click.wav", "lotto_schedina_salvata.wav"}));
        QCOMPARE(b.mostrati(), muta ? QStringList({"Avviso: Schedina salvata "}) : QStringList());
        QCOMPARE(contenutoFile(b.percorso(SET)).size(), 2 * 126);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), titoli20({"Roma", "Nuova"}));
    }

    void record_data()
    {
        QTest::addColumn<QStringList>("azioni");
        QTest::addColumn<QString>("puntataIncollata"); // a stake's text set whole, as a paste would
        QTest::addColumn<QByteArray>("titolo");
        QTest::addColumn<QList<int>>("ruote");
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<QList<int>>("giocata");
        QTest::addColumn<QList<qint64>>("puntata");

        const QList<int> zeroRuote(12, 0);
        QList<int> bari = zeroRuote;
        bari[0] = 1;
        QList<int> tutte = zeroRuote;
        tutte[10] = 1;
        QTest::newRow("TUTTE da sola") << QStringList{"T:Tutte", "N0:45", "R10", "B0", "P0:3"} << QString()
                                       << titolo20("Tutte").toLatin1() << tutte
                                       << QList<int>{45, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0}
                                       << QList<qint64>{30000, 0, 0, 0, 0, 0};
        QTest::newRow("una puntata di 12.5")
            << QStringList{"T:Mezza", "N0:1", "N1:2", "R0", "B1"} << "12.5" << titolo20("Mezza").toLatin1() << bari
            << QList<int>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 0, 0, 0, 0}
            << QList<qint64>{0, 125000, 0, 0, 0, 0};
        QTest::newRow("titolo di 25 caratteri, tagliato a 20")
            << QStringList{"T:ABCDEFGHIJKLMNOPQRSTUVWXY", "N0:9", "R0", "B0", "P0:1500"} << QString()
            << QByteArray("ABCDEFGHIJKLMNOPQRST") << bari << QList<int>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{1, 0, 0, 0, 0, 0} << QList<qint64>{15000000, 0, 0, 0, 0, 0};
        QTest::newRow("spazi davanti restano, Windows-1252")
            << QStringList{"T:  Perù ", "N0:9", "R0", "B0", "P0:0"} << QString()
            << QByteArray("  Per\xf9").append(14, ' ') << bari << QList<int>{9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{1, 0, 0, 0, 0, 0} << QList<qint64>{0, 0, 0, 0, 0, 0};
        QTest::newRow("un 0 prima di un numero passa e resta 0")
            << QStringList{"T:Zero", "N0:0", "N1:7", "R0", "B0", "P0:1"} << QString() << titolo20("Zero").toLatin1()
            << bari << QList<int>{0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0}
            << QList<qint64>{10000, 0, 0, 0, 0, 0};
        QTest::newRow("Ambo spento ma spuntato si salva giocato")
            << QStringList{"T:Ambo", "N0:11", "N1:22", "R0", "B1", "P1:4", "N1:<END><BS><BS>", "B0", "P0:1"}
            << QString() << titolo20("Ambo").toLatin1() << bari << QList<int>{11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{1, 1, 0, 0, 0, 0} << QList<qint64>{10000, 40000, 0, 0, 0, 0};
        QTest::newRow("puntata massima") << QStringList{"T:Max", "N0:3", "R0", "B0"} << "922337203685477.5807"
                                         << titolo20("Max").toLatin1() << bari
                                         << QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<int>{1, 0, 0, 0, 0, 0}
                                         << QList<qint64>{std::numeric_limits<qint64>::max(), 0, 0, 0, 0, 0};
    }

    // The record as the controls hold the ticket, read back byte by byte;
    // the spare elements are 0 though the record read last carried others.
    void record()
    {
        QFETCH(QStringList, azioni);
        QFETCH(QString, puntataIncollata);
        QFETCH(QByteArray, titolo);
        QFETCH(QList<int>, ruote);
        QFETCH(QList<int>, numeri);
        QFETCH(QList<int>, giocata);
        QFETCH(QList<qint64>, puntata);

        Banco b;
        // A record written elsewhere, with every spare element set.
        QByteArray estraneo = codificaTutti({biglietto(QStringLiteral("Estraneo"))});
        for (const int offset : {20 + 22, 44 + 20, 66 + 10})
            estraneo[offset] = 7;
        estraneo[78 + 40] = 7;
        scriviFile(b.percorso(SET), estraneo);
        b.carica(b.percorso(SET));
        b.compila();
        Form_schede &e = b.editor();
        esegui(e, azioni);
        // Into the stake box of the checked bet that has none yet.
        if (!puntataIncollata.isEmpty())
            for (size_t k = 0; k < 5; ++k)
                if (e.chk_giocata[k]->isChecked() && e.txt_puntata[k]->text().isEmpty()) {
                    e.txt_puntata[k]->setText(puntataIncollata);
                    break;
                }
        agisci(e, QStringLiteral("V"));

        const QByteArray file = contenutoFile(b.percorso(SET));
        QCOMPARE(file.size(), 2 * 126);
        QCOMPARE(file.left(126), estraneo);
        const Record126 r = record126(file, 2);
        QCOMPARE(r.titolo, titolo);
        QCOMPARE(QList<int>(r.ruote.begin(), r.ruote.end()), ruote);
        QCOMPARE(QList<int>(r.numeri.begin(), r.numeri.end()), numeri);
        QCOMPARE(QList<int>(r.giocata.begin(), r.giocata.end()), giocata);
        QCOMPARE(QList<qint64>(r.puntata.begin(), r.puntata.end()), puntata);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti).last().toLatin1(), titolo);
    }

    // The append goes where length / 126 + 1 rounds (halves to even): over
    // a short tail, beyond a long one.
    void coda_parziale_data()
    {
        QTest::addColumn<int>("coda");
        QTest::addColumn<int>("lunghezza");
        QTest::newRow("nessuna") << 0 << 2 * 126;
        QTest::newRow("4 byte: sostituiti") << 4 << 2 * 126;
        QTest::newRow("63 byte: sostituiti") << 63 << 2 * 126;
        QTest::newRow("64 byte: un posto più in là") << 64 << 3 * 126;
    }
    void coda_parziale()
    {
        QFETCH(int, coda);
        QFETCH(int, lunghezza);
        Banco b;
        prepara(b, {biglietto(QStringLiteral("Roma"))}, QByteArray(coda, 'z'));
        esegui(b.editor(), BUONA);
        agisci(b.editor(), QStringLiteral("V"));
        const QByteArray file = contenutoFile(b.percorso(SET));
        QCOMPARE(file.size(), lunghezza);
        QCOMPARE(QString::fromLatin1(record126(file, lunghezza / 126).titolo), titolo20("Nuova"));
    }

    // "Nuova partita" under an open editor leaves no set: the save refuses
    // with the no-set notice and writes nothing anywhere.
    void nessun_insieme_aperto()
    {
        Banco b;
        QDir::setCurrent(b.cartella.path());
        prepara(b, {biglietto(QStringLiteral("Roma"))});
        Form_schede &e = b.editor();
        esegui(e, BUONA);
        b.form.mnu_file_newgame->trigger();
        b.azzera();
        agisci(e, QStringLiteral("V"));
        QCOMPARE(b.suonati(), QStringList({"click.wav", "lott_almeno_un_file.wav"}));
        QCOMPARE(QDir(b.cartella.path()).entryList(QDir::Files), QStringList{SET});
        QCOMPARE(contenutoFile(b.percorso(SET)).size(), 126);
        QVERIFY(e.isVisible());
        QVERIFY(b.form.lst_esistenti->count() == 0);
    }

    void errori_data()
    {
        QTest::addColumn<QString>("guasto");
        QTest::addColumn<QString>("inizio");
        QTest::newRow("cartella sparita") << "cartella"
                                          << "Impossibile aprire il file";
        QTest::newRow("disco pieno") << "pieno"
                                     << "Impossibile scrivere il file";
        QTest::newRow("limite di dimensione a metà record") << "limite"
                                                            << "Impossibile scrivere il file";
    }

    // A set that cannot be written: the "Errore" box, no confirmation, the
    // file as it was (never half a record), the list, the editor and the
    // mode as they were.
    void errori()
    {
        QFETCH(QString, guasto);
        QFETCH(QString, inizio);
        Banco b;
        QString file = b.percorso(QStringLiteral("sotto/") + SET);
        QVERIFY(QDir(b.cartella.path()).mkpath(QStringLiteral("sotto")));
        if (guasto == QLatin1String("pieno"))
            file = QStringLiteral("/dev/full");
        else
            scriviInsieme(file, {biglietto(QStringLiteral("Roma"))});
        b.carica(file);
        b.compila();
        Form_schede &e = b.editor();
        esegui(e, BUONA);
        const QByteArray prima = guasto == QLatin1String("pieno") ? QByteArray() : contenutoFile(file);
        const QStringList lista = titoli_della_lista(b.form.lst_esistenti);
        b.voce(Voce::Muta);
        b.azzera();

        rlimit vecchio{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
        const auto vecchioSegnale = std::signal(SIGXFSZ, SIG_IGN);
        if (guasto == QLatin1String("cartella")) {
            QVERIFY(QDir(b.percorso(QStringLiteral("sotto"))).removeRecursively());
        } else if (guasto == QLatin1String("limite")) {
            rlimit stretto = vecchio;
            stretto.rlim_cur = rlim_t(126 + 50);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &stretto), 0);
        }
        agisci(e, QStringLiteral("V"));
        setrlimit(RLIMIT_FSIZE, &vecchio);
        std::signal(SIGXFSZ, vecchioSegnale);

        QCOMPARE(b.mostrati().size(), 1);
        QVERIFY2(b.mostrati()[0].startsWith(QStringLiteral("Errore: ") + inizio + QStringLiteral(" \"") + file),
                 qPrintable(b.mostrati()[0]));
        if (guasto == QLatin1String("cartella"))
            QVERIFY(!QFile::exists(file));
        else if (guasto == QLatin1String("limite"))
            QCOMPARE(contenutoFile(file), prima);
        QCOMPARE(titoli_della_lista(b.form.lst_esistenti), lista);
        QVERIFY(e.isVisible());
        QCOMPARE(e.txt_titolo->text(), QStringLiteral("Nuova"));
    }
};

LOTTO_TEST_MAIN(TestSalva)
#include "test_salva.moc"
