// "CARICA INSIEME DI SCHEDE" and "NUOVO INSIEME DI SCHEDE", driven through
// the real buttons: the dialogs, the refund of the tickets in play, the lists
// and labels, the overwrite question, the refusal while a set is open, and
// file errors that must leave the game as it was.

#include "game/form_gioco.h"
#include "platform/formato.h"
#include "platform/qt/controlli.h"
#include "platform/qt/dialoghi_qt.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/finti.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using piattaforma::Pulsanti;
using piattaforma::Risposta;
using piattaforma::TipoDialogoFile;

namespace {

// Drives the load and new-set buttons of the main window through a fake platform that queues the
// paths and Yes/No answers the dialogs will return, and records every dialog, message box and
// sound. Each test builds a Partita, may load a set and put tickets in play by hand, then
// snapshots what the player sees with vista(). It clicks, then compares the snapshot, the recorded
// calls and the files on disk. Ticket files are written with the shared encoder, so T1, T2 and T3
// give known titles and costs. The form keeps credit and the open set in the global modulo, which
// the tests read directly.
const QString FILTRO = QStringLiteral("Lotto files (*.slott)");
const QString DOMANDA = QStringLiteral("Il file è già esistente,sovrascriverlo?");
const QString SUONI = QStringLiteral("C:\\Varenzo\\Suoni\\");
// The tests expect every click of either button to play this sound first, unless sounds are off.
const QString CLICK = SUONI + QStringLiteral("Lotto\\click.wav");

// A ticket: its title and the bets it plays with their stakes (in
// ten-thousandths). A stake on a bet it does not play is stored too, and must
// never count.
tipo_scheda biglietto(const QString &titolo, const QList<std::pair<int, std::int64_t>> &giocate)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    s.numeri[0] = 7;
    s.numeri[1] = 21;
    for (const auto &[k, decimillesimi] : giocate) {
        // Flag 1 marks a played bet; the refund tests rely on that value alone counting.
        s.giocata[k] = 1;
        s.puntata[k] = Importo::daDecimillesimi(decimillesimi);
    }
    s.puntata[4] = Importo::daIntero(100); // Cinquina not played
    return s;
}

// T1 costs 17.5 (12.5 + 5), T2 12.5, T3 nothing it plays.
const tipo_scheda T1 = biglietto(QStringLiteral("Prima"), {{0, 125000}, {1, 50000}});
const tipo_scheda T2 = biglietto(QStringLiteral("Seconda"), {{2, 125000}});
// T3 carries only the unplayed stake of 100, so putting it in play costs nothing and refunds
// nothing.
const tipo_scheda T3 = biglietto(QStringLiteral("Terza"), {});

// The main window as the player finds it, on the "Lotto" tab, with the sound
// options of the row.
struct Partita {
    PiattaformaFinta finta;
    // Built from the fake's platform, so the sounds and dialogs the form asks for are recorded by
    // finta rather than shown or played.
    Form_gioco form{finta.piattaforma()};

    explicit Partita(const QString &voce = QStringLiteral("normale"))
    {
        form.show();
        form.TabStrip1->selezionaScheda(3);
        // The row's voce picks the sound options: "spenti" turns sounds off, "spiritosa" turns on
        // the humorous voice, and anything else gives the normal sounds.
        modulo.suoni_attivi = voce == QStringLiteral("spenti") ? 0 : 1;
        modulo.suoni_spiritosi = voce == QStringLiteral("spiritosa") ? 1 : 0;
        // Cleared after show() and the tab switch, so only the sounds and dialogs caused by the
        // click under test get recorded.
        finta.audio.azzera();
        finta.dialoghi.azzera();
    }

    void carica(const std::optional<QString> &scelta)
    {
        // A nullopt stands for the player cancelling the file dialog; queued answers are handed
        // out in order, one per dialog shown.
        finta.dialoghi.sceltePercorso.push_back(scelta);
        QTest::mouseClick(form.cmd_carica, Qt::LeftButton);
    }

    void crea(const QList<std::optional<QString>> &scelte, const QList<Risposta> &risposte = {})
    {
        // Paths are used one per file dialog and answers one per Yes/No box, so a No followed by a
        // second name needs two paths and one answer.
        for (const auto &s : scelte)
            finta.dialoghi.sceltePercorso.push_back(s);
        for (const Risposta r : risposte)
            finta.dialoghi.risposte.push_back(r);
        QTest::mouseClick(form.cmd_newinsie, Qt::LeftButton);
    }

    // Tickets in play as ">" leaves them: titles in the play list, their
    // stakes charged. The list moves are built and tested on their own; here
    // the play list is filled directly so that these tests stand apart from them.
    void metti_in_gioco(const QStringList &titoli, Importo posta)
    {
        for (const QString &t : titoli)
            form.lst_dagioca->addItem(titolo20(t));
        // Charges the stake to both the credit and situazione, a double; the refund tests then
        // expect them back at 10000 and 0.
        modulo.punti -= posta;
        modulo.situazione -= posta.comeDouble();
        form.mostra_conti(posta);
    }

    // Everything the player sees of the credit, the lists and the open set.
    QStringList vista() const
    {
        // Credit and situazione are taken raw as well as through their labels, so a change that
        // reached only the model or only the screen still shows when two snapshots are compared.
        return {formato_generale(modulo.punti),
                QString::number(modulo.situazione),
                form.lbl_punti->text(),
                form.lbl_situazione->text(),
                form.lbl_somma->text(),
                form.windowTitle(),
                titoli_della_lista(form.lst_esistenti).join('|'),
                titoli_della_lista(form.lst_dagioca).join('|'),
                form.lbl_filelottoschede->text(),
                form.lbl_messaggio->text(),
                modulo.file_schede};
    }
};

} // namespace

class TestInsiemi : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Tests write their sets here; file names differ per test and per data row, so files do not
    // clash.
    QString percorso(const QString &nome) const { return m_dir.filePath(nome); }

private slots:
    void initTestCase()
    {
        lotto_filtra_messaggi_della_piattaforma();
        QVERIFY(m_dir.isValid());
    }

    // --- Loading -------------------------------------------------------------------

    // The path of a set typed, with Enter, while "CARICA INSIEME DI SCHEDE"
    // plays its click, ahead of the real file dialog: the keys go into the
    // dialog once it has the focus, and the set is loaded. The main window,
    // where they were typed, takes none of them.
    void tasti_scritti_prima_del_dialogo()
    {
        const QString file = percorso(QStringLiteral("scritto prima.slott"));
        scriviInsieme(file, {T1, T2});
        AudioRegistratore audio;
        DialoghiQt dialoghi;
        CasualeFinto caso;
        FineRegistrata fine;
        // Real Qt dialogs replace the fake here, so the file dialog is a genuine modal window; the
        // other services stay fakes.
        Form_gioco form({audio, dialoghi, caso, fine});
        form.show();
        form.TabStrip1->selezionaScheda(3);
        QTRY_VERIFY(form.isActiveWindow());
        int tastiAllaPrincipale = 0;
        // Counts any change of the current row of the sets list, which is where keys landing on
        // the main window would show; it must stay 0.
        QObject::connect(form.lst_esistenti, &QListWidget::currentRowChanged, &form, [&] { ++tastiAllaPrincipale; });
        audio.azzera();
        // The click plays before the dialog opens, so the path and Enter are typed while the main
        // window still has the focus.
        audio.allaRiproduzione = [&](const QString &suono) {
            if (suono != CLICK)
                return;
            for (const QChar c : file)
                QTest::keyClick(form.windowHandle(), c.toLatin1());
            QTest::keyClick(form.windowHandle(), Qt::Key_Return);
        };
        // Should the keys never reach it, the dialog is closed, for the checks
        // below to tell.
        QTimer guardia;
        guardia.setSingleShot(true);
        // If the keys never reached the dialog, it would block forever; after 20 s the guard
        // rejects whatever file dialog is modal.
        QObject::connect(&guardia, &QTimer::timeout, [] {
            if (auto *dialogo = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                dialogo->reject();
        });
        guardia.start(20000);
        QTest::mouseClick(form.cmd_carica, Qt::LeftButton);
        audio.allaRiproduzione = nullptr;
        // Still active means the guard never fired, so the dialog was closed by the typed Enter.
        QVERIFY(guardia.isActive());

        QCOMPARE(audio.suonati, QStringList({CLICK}));
        QCOMPARE(form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + file);
        QCOMPARE(titoli_della_lista(form.lst_esistenti), titoli20({"Prima", "Seconda"}));
        // Flushes any key events still queued, so a late one reaching the list is counted before
        // the check.
        QCoreApplication::processEvents();
        QCOMPARE(tastiAllaPrincipale, 0);
        QCOMPARE(form.lst_esistenti->currentRow(), -1);
    }

    void carica_annullato_al_primo_uso()
    {
        Partita p;
        const QStringList prima = p.vista();
        p.carica(std::nullopt);

        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 1);
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].tipo, TipoDialogoFile::Apri);
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].filtro, FILTRO);
        // On first use, with no set loaded yet, the dialog proposes only the pattern rather than a
        // path.
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].nomeFile, QStringLiteral("*.slott"));
        QCOMPARE(p.finta.audio.suonati, QStringList{CLICK});
        QCOMPARE(p.vista(), prima);
        QCOMPARE(p.form.lbl_filelottoschede->text(), NESSUN_FILE_CARICATO);
    }

    void carica_annullato_con_schedine_in_gioco()
    {
        const QString insieme = percorso(QStringLiteral("annullato.slott"));
        scriviFile(insieme, codificaTutti({T1, T2}));
        Partita p;
        p.carica(insieme);
        // T1's two played stakes, 12.5 + 5 = 17.5, charged as the play button would.
        p.metti_in_gioco({QStringLiteral("Prima")}, T1.puntata[0] + T1.puntata[1]);
        p.finta.audio.azzera();
        p.finta.dialoghi.azzera();
        const QStringList prima = p.vista();

        p.carica(std::nullopt);

        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 1);
        // Once a set is open, the dialog starts on its path.
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].nomeFile, insieme);
        QCOMPARE(p.finta.audio.suonati, QStringList{CLICK});
        // Cancelling must neither refund the ticket in play nor clear the lists.
        QCOMPARE(p.vista(), prima);
        QCOMPARE(p.form.cd_Directory.FileName, insieme);
    }

    void carica_rimborsa_le_schedine_in_gioco_data()
    {
        QTest::addColumn<QByteArray>("aperto"); // the set the tickets were moved from
        QTest::addColumn<QStringList>("inGioco");
        QTest::addColumn<qint64>("rimborso"); // ten-thousandths

        const QByteArray tre = codificaTutti({T1, T2, T3});
        // Prima's 17.5 plus Seconda's 12.5 gives 30, that is 300000; the order of the play list
        // must not matter.
        QTest::newRow("due schedine, 30") << tre << QStringList{"Prima", "Seconda"} << qint64(300000);
        QTest::newRow("in ordine inverso") << tre << QStringList{"Seconda", "Prima"} << qint64(300000);
        // Each entry in play is refunded, so Prima twice gives 35.
        QTest::newRow("la stessa due volte") << tre << QStringList{"Prima", "Prima"} << qint64(350000);
        // Terza plays nothing, so only Seconda's 12.5 comes back.
        QTest::newRow("una che non gioca nulla") << tre << QStringList{"Terza", "Seconda"} << qint64(125000);
        // A set written by another program: only the bet flagged 1 is refunded.
        tipo_scheda altrui = biglietto(QStringLiteral("Altrui"), {{0, 1000000}, {1, 500000}, {2, 30000}});
        // Flags 2 and -1 leave bets 0 and 1 unrefunded, so only bet 2's 3.0 returns.
        altrui.giocata[0] = 2;
        altrui.giocata[1] = -1;
        QTest::newRow("bandiere diverse da 1") << codificaTutti({T1, altrui}) << QStringList{"Altrui"} << qint64(30000);
        // The file lost a ticket after it went into play: the refund ends.
        QTest::newRow("un titolo che il file non porta più")
            << codificaTutti({T1, T3}) << QStringList{"Seconda", "Prima"} << qint64(175000);
        // Sixty stray bytes after the three whole records must not stop the refund: both titles
        // come before them, so the full 30 returns.
        QTest::newRow("coda parziale, titolo alle spalle")
            << tre + QByteArray(60, 'z') << QStringList{"Seconda", "Prima"} << qint64(300000);
    }

    void carica_rimborsa_le_schedine_in_gioco()
    {
        QFETCH(QByteArray, aperto);
        QFETCH(QStringList, inGioco);
        QFETCH(qint64, rimborso);
        const QString primo = percorso(QStringLiteral("rimborso1.slott"));
        const QString secondo = percorso(QStringLiteral("rimborso2.slott"));
        scriviFile(primo, codificaTutti({T1, T2, T3}));
        scriviFile(secondo, codificaTutti({T3, T1}));

        Partita p;
        p.carica(primo);
        // The set changes on disk while its tickets are in play (or not).
        scriviFile(primo, aperto);
        const Importo posta = Importo::daDecimillesimi(rimborso);
        p.metti_in_gioco(inGioco, posta);
        // The starting credit is 10000, so this checks that the charge reached the label.
        QCOMPARE(p.form.lbl_punti->text(), formato_generale(Importo::daIntero(10000) - posta));
        p.finta.audio.azzera();
        p.finta.dialoghi.azzera();

        p.carica(secondo);

        // somma is expected to hold the refunded amount even though its label shows 0.
        QCOMPARE(modulo.somma, posta);
        QCOMPARE(modulo.punti, Importo::daIntero(10000));
        QCOMPARE(modulo.situazione, 0.0);
        QCOMPARE(p.form.lbl_punti->text(), QStringLiteral("10000"));
        QCOMPARE(p.form.lbl_situazione->text(), QStringLiteral("0"));
        QCOMPARE(p.form.lbl_somma->text(), QStringLiteral("0"));
        QCOMPARE(p.form.windowTitle(), PREFISSO_CAPTION + QStringLiteral("10000"));
        // The new set's titles appear in file order, T3 before T1.
        QCOMPARE(titoli_della_lista(p.form.lst_esistenti), QStringList({titolo20("Terza"), titolo20("Prima")}));
        QCOMPARE(p.form.lst_dagioca->count(), 0);
        QCOMPARE(p.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + secondo);
        QCOMPARE(p.form.lbl_messaggio->text(), SUGGERIMENTO_DOPPIO_CLIC);
        QCOMPARE(modulo.file_schede, secondo);
        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 1);
        // The dialog proposes the open set, primo, not the one then chosen.
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].nomeFile, primo);
        QCOMPARE(p.finta.dialoghi.messaggi.size(), 0);
        QCOMPARE(p.finta.audio.suonati, QStringList{CLICK});
        // Loading another set must leave the old file's bytes untouched.
        QCOMPARE(contenutoFile(primo), aperto);
    }

    void carica_elenca_i_titoli_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<none>": the name does not exist yet
        QTest::addColumn<QStringList>("titoli");

        const QByteArray quarta = file_schede::codifica(biglietto(QStringLiteral("Quarta"), {}));
        QTest::newRow("nome nuovo") << QByteArray("<none>") << QStringList();
        QTest::newRow("0 byte") << QByteArray() << QStringList();
        // A trailing partial record, the first 74 bytes of a fourth ticket, is dropped, so only
        // the whole record is listed.
        QTest::newRow("200 byte") << codificaTutti({T2}) + quarta.left(74) << QStringList{titolo20("Seconda")};
        // Duplicate titles are listed as many times as they occur in the file.
        QTest::newRow("stesso titolo due volte")
            << codificaTutti({T1, T2, T1}) << QStringList{titolo20("Prima"), titolo20("Seconda"), titolo20("Prima")};
        // The expected entry is the title padded with spaces, so the accented letter must come
        // back from the file as a single character.
        QTest::newRow("lettera accentata") << codificaTutti({biglietto(QStringLiteral("Perù"), {})})
                                           << QStringList{QStringLiteral("Perù                ")};
    }

    void carica_elenca_i_titoli()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, titoli);
        // Each row gets its own file, named after its data tag.
        const QString insieme = percorso(QStringLiteral("elenco_%1.slott").arg(QTest::currentDataTag()));
        if (file != "<none>")
            scriviFile(insieme, file);

        Partita p;
        p.carica(insieme);

        QCOMPARE(titoli_della_lista(p.form.lst_esistenti), titoli);
        QCOMPARE(p.form.lst_dagioca->count(), 0);
        QCOMPARE(p.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + insieme);
        QCOMPARE(p.form.lbl_messaggio->text(), SUGGERIMENTO_DOPPIO_CLIC);
        // Loading must not change the chosen file's bytes.
        QCOMPARE(contenutoFile(insieme), file == "<none>" ? QByteArray() : file);
        QCOMPARE(p.finta.dialoghi.messaggi.size(), 0);
    }

    // --- Creating ----------------------------------------------------------------

    void crea_con_un_nome_nuovo()
    {
        const QString nuovo = percorso(QStringLiteral("nuovo.slott"));
        Partita p;
        p.crea({nuovo});

        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 1);
        // Creating uses a Save dialog, where loading uses an Open one.
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].tipo, TipoDialogoFile::Salva);
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].filtro, FILTRO);
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].nomeFile, QStringLiteral("*.slott"));
        QCOMPARE(p.finta.dialoghi.messaggi.size(), 0);
        QCOMPARE(p.finta.audio.suonati, QStringList{CLICK});
        // The new set is created as an empty file on disk.
        QCOMPARE(contenutoFile(nuovo), QByteArray());
        QCOMPARE(modulo.file_schede, nuovo);
        QCOMPARE(p.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + nuovo);
        QCOMPARE(p.form.lbl_messaggio->text(), SUGGERIMENTO_DOPPIO_CLIC);
        QCOMPARE(p.form.lst_esistenti->count(), 0);
        QCOMPARE(p.form.lst_dagioca->count(), 0);

        // A ticket set created this way loads as an empty set.
        p.carica(nuovo);
        QCOMPARE(p.form.lst_esistenti->count(), 0);
    }

    void crea_sopra_un_file_esistente_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QStringList>("suoni");
        const QString normale = SUONI + QStringLiteral("Lotto\\lotto_sovrascrivere.wav");
        const QString pollame = SUONI + QStringLiteral("Aggiunte\\Spiritose\\lotto_sovrascrivere_pollame.wav");
        const QString perso = SUONI + QStringLiteral("Aggiunte\\Spiritose\\perso.wav");
        // Normal voice: the click, then the overwrite sound once for each of the two questions.
        QTest::newRow("voce normale") << "normale" << QStringList{CLICK, normale, normale};
        // The humorous voice speaks each question with its own sound and ends with one more sound
        // after them.
        QTest::newRow("voce spiritosa") << "spiritosa" << QStringList{CLICK, pollame, pollame, perso};
        // With sounds off nothing plays, not even the click.
        QTest::newRow("suoni spenti") << "spenti" << QStringList();
    }

    void crea_sopra_un_file_esistente()
    {
        // No, then the same name again, then Yes.
        QFETCH(QString, voce);
        QFETCH(QStringList, suoni);
        const QString esistente = percorso(QStringLiteral("esistente_%1.slott").arg(voce));
        scriviFile(esistente, QByteArray("x")); // one byte is enough to ask

        Partita p(voce);
        // Two names and two answers: the first No reopens the dialog, the same name asks again,
        // and Yes accepts it.
        p.crea({esistente, esistente}, {Risposta::No, Risposta::Si});

        QCOMPARE(p.finta.audio.suonati, suoni);
        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 2);
        QCOMPARE(p.finta.dialoghi.dialoghiFile[0].nomeFile, QStringLiteral("*.slott"));
        // The reopened dialog comes with no proposed name.
        QCOMPARE(p.finta.dialoghi.dialoghiFile[1].nomeFile, QString());
        QCOMPARE(p.finta.dialoghi.dialoghiFile[1].tipo, TipoDialogoFile::Salva);
        QCOMPARE(p.finta.dialoghi.messaggi.size(), 2);
        for (const MessaggioMostrato &m : p.finta.dialoghi.messaggi) {
            QCOMPARE(m.testo, DOMANDA);
            QCOMPARE(m.titolo, QStringLiteral("Avviso"));
            QCOMPARE(m.pulsanti, Pulsanti::SiNo);
        }
        // After Yes the test expects no file left at that path, yet the name still becomes the
        // open set.
        QVERIFY(!QFile::exists(esistente));
        QCOMPARE(modulo.file_schede, esistente);
        QCOMPARE(p.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + esistente);
        QCOMPARE(p.form.cd_Directory.FileName, esistente);
    }

    void crea_no_poi_annulla()
    {
        const QString esistente = percorso(QStringLiteral("tenuto.slott"));
        scriviFile(esistente, codificaTutti({T1}));
        Partita p;
        const QStringList prima = p.vista();
        p.crea({esistente, std::nullopt}, {Risposta::No});

        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 2);
        QCOMPARE(p.finta.dialoghi.dialoghiFile[1].nomeFile, QString());
        // No followed by a cancel changes nothing, opens no set and keeps the existing file
        // intact.
        QCOMPARE(p.vista(), prima);
        QCOMPARE(modulo.file_schede, NESSUN_FILE_CARICATO);
        QCOMPARE(contenutoFile(esistente), codificaTutti({T1}));
    }

    void crea_no_poi_un_altro_nome()
    {
        const QString esistente = percorso(QStringLiteral("altro_esistente.slott"));
        const QString altro = percorso(QStringLiteral("altro_nuovo.slott"));
        scriviFile(esistente, codificaTutti({T1}));
        Partita p;
        p.crea({esistente, altro}, {Risposta::No});

        QCOMPARE(p.finta.dialoghi.dialoghiFile[1].nomeFile, QString());
        // Only the first name existed, so a single question is asked.
        QCOMPARE(p.finta.dialoghi.messaggi.size(), 1);
        QCOMPARE(modulo.file_schede, altro);
        QCOMPARE(p.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + altro);
        QCOMPARE(contenutoFile(altro), QByteArray());
        QCOMPARE(contenutoFile(esistente), codificaTutti({T1}));
    }

    void crea_rifiutato_con_un_insieme_aperto_data()
    {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QStringList>("suoni");
        QTest::addColumn<int>("messaggi");
        // With a voice the refusal is spoken and no box appears; with sounds off it comes as an
        // error box instead.
        QTest::newRow("voce normale") << "normale" << QStringList{CLICK, SUONI + "Lotto\\file_aperto.wav"} << 0;
        QTest::newRow("voce spiritosa") << "spiritosa"
                                        << QStringList{CLICK, SUONI + "Aggiunte\\Spiritose\\file_aperto.wav"} << 0;
        QTest::newRow("suoni spenti") << "spenti" << QStringList() << 1;
    }

    void crea_rifiutato_con_un_insieme_aperto()
    {
        QFETCH(QString, voce);
        QFETCH(QStringList, suoni);
        QFETCH(int, messaggi);
        const QString aperto = percorso(QStringLiteral("aperto_%1.slott").arg(voce));
        const QString nuovo = percorso(QStringLiteral("rifiutato_%1.slott").arg(voce));
        scriviFile(aperto, codificaTutti({T1, T2}));
        Partita p(voce);
        p.carica(aperto);
        p.finta.audio.azzera();
        p.finta.dialoghi.azzera();
        const QStringList prima = p.vista();

        p.crea({nuovo});

        QCOMPARE(p.finta.dialoghi.dialoghiFile.size(), 1); // the name is chosen first
        QCOMPARE(p.finta.audio.suonati, suoni);
        QCOMPARE(p.finta.dialoghi.messaggi.size(), messaggi);
        if (messaggi == 1) {
            QCOMPARE(p.finta.dialoghi.messaggi[0].testo, QStringLiteral("L'insieme di schedine, è già aperto"));
            QCOMPARE(p.finta.dialoghi.messaggi[0].titolo, QStringLiteral("Errore"));
            QCOMPARE(p.finta.dialoghi.messaggi[0].pulsanti, Pulsanti::Ok);
        }
        QCOMPARE(p.vista(), prima);
        // The chosen name is never created, and the open set keeps its content.
        QVERIFY(!QFile::exists(nuovo));
        QCOMPARE(contenutoFile(aperto), codificaTutti({T1, T2}));
    }

    // --- File errors: a box, and nothing changed ------------------------------------

    void errori_dei_file_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<QString>("scelto");   // relative to the test folder
        QTest::addColumn<QString>("inErrore"); // the file the box names
        QTest::addColumn<QString>("motivo");

        QTest::newRow("carica da una cartella mancante") << "carica"
                                                         << "manca/insieme.slott"
                                                         << "manca/insieme.slott"
                                                         << "File o directory non esistente";
        QTest::newRow("carica una cartella") << "carica"
                                             << "cartella"
                                             << "cartella"
                                             << "È una directory";
        // The open set has become a folder; loading a name never created fails while reading the
        // open set for the refund, so the box names aperto.slott.
        QTest::newRow("carica con l'insieme aperto divenuto illeggibile") << "carica_aperto_illeggibile"
                                                                          << "mai_creato.slott"
                                                                          << "aperto.slott"
                                                                          << "È una directory";
        QTest::newRow("crea in una cartella mancante") << "crea"
                                                       << "manca/nuovo.slott"
                                                       << "manca/nuovo.slott"
                                                       << "File o directory non esistente";
        QTest::newRow("crea su una cartella") << "crea"
                                              << "cartella"
                                              << "cartella"
                                              << "È una directory";
    }

    void errori_dei_file()
    {
        QFETCH(QString, azione);
        QFETCH(QString, scelto);
        QFETCH(QString, inErrore);
        QFETCH(QString, motivo);
        // A fresh folder for each row, so the folders a row makes, or turns files into, do not
        // leak into other rows.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cartella")));
        const QString aperto = dir.filePath(QStringLiteral("aperto.slott"));
        scriviFile(aperto, codificaTutti({T1, T2}));

        Partita p;
        // Both loading rows start with a set open and Prima in play.
        if (azione != QStringLiteral("crea")) {
            // A set open and tickets in play: the refund must not happen either.
            p.carica(aperto);
            // 175000 is T1's 17.5.
            p.metti_in_gioco({QStringLiteral("Prima")}, Importo::daDecimillesimi(175000));
        }
        if (azione == QStringLiteral("carica_aperto_illeggibile")) {
            // Replaces the open set with a folder of the same name, so it can no longer be read as
            // a file.
            QVERIFY(QFile::remove(aperto));
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("aperto.slott")));
        }
        p.finta.audio.azzera();
        p.finta.dialoghi.azzera();
        const QStringList prima = p.vista();

        if (azione == QStringLiteral("crea"))
            p.crea({dir.filePath(scelto)});
        else
            p.carica(dir.filePath(scelto));

        QCOMPARE(p.finta.dialoghi.messaggi.size(), 1);
        const MessaggioMostrato m = p.finta.dialoghi.messaggi[0];
        // The box gives the full path of the file that failed, then the reason after a colon.
        QCOMPARE(m.testo, QStringLiteral("Impossibile aprire il file \"%1\": %2").arg(dir.filePath(inErrore), motivo));
        QCOMPARE(m.titolo, QStringLiteral("Errore"));
        QCOMPARE(m.pulsanti, Pulsanti::Ok);
        QCOMPARE(p.finta.audio.suonati, QStringList{CLICK});
        // A failed action must leave the credit, the lists, the labels and the open set as they
        // were.
        QCOMPARE(p.vista(), prima);
        // Neither the missing folder nor the never-created file may appear as a side effect.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("manca"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("mai_creato.slott"))));

        // The game goes on: a good set loads afterwards.
        if (azione == QStringLiteral("carica_aperto_illeggibile")) {
            // Turns the folder back into the set file, so the open set can be read when the good
            // set loads next.
            QVERIFY(QDir(dir.path()).rmdir(QStringLiteral("aperto.slott")));
            scriviFile(aperto, codificaTutti({T1, T2}));
        }
        const QString buono = dir.filePath(QStringLiteral("buono.slott"));
        scriviFile(buono, codificaTutti({T2}));
        p.carica(buono);
        // Only the good set's title shows after the load.
        QCOMPARE(titoli_della_lista(p.form.lst_esistenti), QStringList{titolo20("Seconda")});
    }
};

LOTTO_TEST_MAIN(TestInsiemi)
#include "test_insiemi.moc"
