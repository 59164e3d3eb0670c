// The ticket editor as a window: "COMPILA NUOVA SCHEDA" opening it, its
// controls and keyboard order, its caption and place at every activation,
// the bets offered by the count of numbers, "TUTTE" and "Seleziona tutto",
// "Pulisci scheda", and an "Esci" that never touches the credit.

#include "platform/qt/twips.h"
#include "shared/modulo.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "tickets/caselle.h"
#include "tickets/form_schede.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

using vista_editor::agisci;

namespace {

const QString SET = QStringLiteral("insieme.slott");

// A ticket of the set: number 7 on Bari, Estratto for `posta`.
tipo_scheda biglietto(const QString &titolo, double posta)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    s.numeri[0] = 7;
    s.ruote[0] = 1;
    s.giocata[0] = 1;
    s.puntata[0] = Importo::daDecimillesimi(qRound64(posta * Importo::SCALA));
    return s;
}

} // namespace

class TestFormSchede : public QObject {
    Q_OBJECT

    // The editor opened on a new set, active, nothing recorded yet.
    static void apri(Banco &b)
    {
        b.crea(b.percorso(SET));
        b.compila();
        QTRY_VERIFY(b.editor().isActiveWindow());
        b.azzera();
    }

    static void esegui(Form_schede &e, const QStringList &lista)
    {
        for (const QString &a : lista)
            agisci(e, a);
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void compila_senza_insieme_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QStringList>("suonati");
        QTest::addColumn<QStringList>("mostrati");
        QTest::newRow("normale") << int(Voce::Normale) << QStringList{"click.wav", "lott_almeno_un_file.wav"}
                                 << QStringList();
        QTest::newRow("spiritosa") << int(Voce::Spiritosa) << QStringList{"click.wav", "manca_schede.wav"}
                                   << QStringList();
        QTest::newRow("muta") << int(Voce::Muta) << QStringList()
                              << QStringList{"Errore: Non hai caricato nessun file"};
    }

    // With no set open the editor is refused, and not even loaded.
    void compila_senza_insieme()
    {
        QFETCH(int, voce);
        QFETCH(QStringList, suonati);
        QFETCH(QStringList, mostrati);
        Banco b{Voce(voce)};
        modulo.scheda_in_modifica = 3;
        b.compila();
        QCOMPARE(b.suonati(), suonati);
        QCOMPARE(b.mostrati(), mostrati);
        QVERIFY(!b.form.finestre_schede.editor_caricato());
        QCOMPARE(modulo.scheda_in_modifica, 3);
    }

    void compila_con_insieme_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QStringList>("suonati");
        QTest::newRow("normale") << int(Voce::Normale) << QStringList{"click.wav", "click.wav"};
        QTest::newRow("spiritosa") << int(Voce::Spiritosa) << QStringList{"click.wav", "click.wav"};
        QTest::newRow("muta") << int(Voce::Muta) << QStringList();
    }

    // The editor opens empty, with its own clear's click after the button's,
    // and composes a new ticket even after a change was begun.
    void compila_con_insieme()
    {
        QFETCH(int, voce);
        QFETCH(QStringList, suonati);
        Banco b;
        b.crea(b.percorso(SET));
        b.voce(Voce(voce));
        b.azzera();
        modulo.scheda_in_modifica = 4;
        b.compila();
        Form_schede &e = b.editor();
        QVERIFY(e.isVisible());
        QCOMPARE(b.suonati(), suonati);
        QVERIFY(b.mostrati().isEmpty());
        QCOMPARE(modulo.scheda_in_modifica, 0);
        QCOMPARE(e.windowTitle(), QStringLiteral("Compila la tua schedina, hai 10000 punti"));
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("|||||||||"));
        QCOMPARE(vista_editor::aperte(e), QStringLiteral("1000000000"));
        QCOMPARE(vista_editor::offerte(e), QStringLiteral("10000"));
        QVERIFY(e.cmd_salvasche->isEnabled());

        // Opened again over a half-written ticket: emptied again.
        agisci(e, QStringLiteral("T:Roma"));
        agisci(e, QStringLiteral("N0:12"));
        b.compila();
        QCOMPARE(e.txt_titolo->text(), QString());
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("|||||||||"));
    }

    // The controls as the player finds them, and the keyboard order, which
    // skips the disabled ones.
    void finestra()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        QCOMPARE(e.size(), QSize(twips_in_pixel(5400), twips_in_pixel(4695)));
        QCOMPARE(e.frmRuote[0]->title(), QStringLiteral("RUOTE GIOCABILI"));
        QCOMPARE(e.chk_ruote[1]->text(), QStringLiteral("CAGLIARI"));
        QCOMPARE(e.chk_ruote[10]->text(), QStringLiteral("TUTTE"));
        QCOMPARE(e.lbl_titolo->text(), QStringLiteral("Titolo scheda:"));
        QCOMPARE(e.lbl_numeri->text(), QStringLiteral("Scrivi i numeri da giocare:"));
        QCOMPARE(e.frm_giocata->title(), QStringLiteral("Scegli come giocare e quanto puntare"));
        QCOMPARE(e.chk_giocata[3]->text(), QStringLiteral("Quaterna"));
        QCOMPARE(e.cmd_selez->text(), QStringLiteral("Seleziona tutto"));
        QCOMPARE(e.cmd_pulisci->text(), QStringLiteral("Pulisci scheda"));
        QCOMPARE(e.cmd_salvasche->text(), QStringLiteral("Salva schedina"));
        QCOMPARE(e.cmd_esci->text(), QStringLiteral("Esci"));
        QCOMPARE(e.txt_num[3]->geometry(),
                 QRect(twips_in_pixel(1680 + 3 * 360), twips_in_pixel(1320), twips_in_pixel(375), twips_in_pixel(375)));
        QCOMPARE(e.txt_puntata[2]->geometry().topLeft(), QPoint(twips_in_pixel(960), twips_in_pixel(360 + 720)));
        QCOMPARE(vista_editor::colori(e), QStringLiteral("bggggggggg"));
        QCOMPARE(e.lbl_titolo->palette().color(QPalette::WindowText), QColor(128, 255, 128));
        QCOMPARE(e.lbl_titolo->font().family(), QStringLiteral("Comic Sans MS"));
        // Every box without a caption has a name a screen reader says.
        QCOMPARE(e.txt_titolo->accessibleName(), QStringLiteral("Titolo scheda"));
        QCOMPARE(e.txt_num[0]->accessibleName(), QStringLiteral("Numero 1"));
        QCOMPARE(e.txt_puntata[4]->accessibleName(), QStringLiteral("Puntata Cinquina"));

        e.chk_ruote[1]->setFocus(Qt::TabFocusReason);
        QStringList percorso{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 18; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            percorso << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(percorso, QStringList({"chk_ruote_1", "chk_ruote_2", "chk_ruote_3", "chk_ruote_4", "chk_ruote_5",
                                        "chk_ruote_6", "chk_ruote_7", "chk_ruote_8", "chk_ruote_9", "chk_ruote_10",
                                        "chk_ruote_0", "cmd_selez", "txt_num_0", "chk_giocata_0", "txt_puntata_0",
                                        "cmd_salvasche", "cmd_pulisci", "txt_titolo", "cmd_esci"}));
    }

    // At every activation the caption shows the credit and the window lies
    // 400 twips right of and 2500 below the main window's tab strip. A
    // message box closed over it is no activation.
    void attivazione()
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        const QPointF schede = b.form.angolo_delle_schede();
        QCOMPARE(schede, QPointF(pixel_in_twips(b.form.TabStrip1->x()), pixel_in_twips(b.form.TabStrip1->y())));
        QCOMPARE(e.pos(),
                 QPoint(twips_in_pixel(float(schede.x()) + 400.0f), twips_in_pixel(float(schede.y()) + 2500.0f)));
        QCOMPARE(e.punti_attivazione, 10000.0);

        modulo.punti = Importo::daDecimillesimi(99875000);
        b.form.activateWindow();
        QTRY_VERIFY(b.form.isActiveWindow());
        QCOMPARE(b.form.windowTitle(), PREFISSO_CAPTION + QStringLiteral("9987,5"));
        e.activateWindow();
        QTRY_VERIFY(e.isActiveWindow());
        QCOMPARE(e.windowTitle(), QStringLiteral("Compila la tua schedina, hai 9987,5 punti"));
        QCOMPARE(e.punti_attivazione, 9987.5);

        // The main window moves: the editor follows at its next activation.
        b.form.resize(b.form.size() + QSize(60, 40));
        QTRY_VERIFY(b.form.angolo_delle_schede() != schede);
        b.form.activateWindow();
        QTRY_VERIFY(b.form.isActiveWindow());
        e.activateWindow();
        QTRY_VERIFY(e.isActiveWindow());
        const QPointF nuove = b.form.angolo_delle_schede();
        QCOMPARE(e.pos(),
                 QPoint(twips_in_pixel(float(nuove.x()) + 400.0f), twips_in_pixel(float(nuove.y()) + 2500.0f)));

        // A notice's box over the editor: closing it is no activation.
        QWidget box;
        box.show();
        box.activateWindow();
        QTRY_VERIFY(box.isActiveWindow());
        modulo.punti = Importo::daIntero(5);
        e.activateWindow();
        QTRY_VERIFY(e.isActiveWindow());
        QCOMPARE(e.windowTitle(), QStringLiteral("Compila la tua schedina, hai 9987,5 punti"));
        QLocale::setDefault(QLocale::c());
    }

    void giocate_data()
    {
        QTest::addColumn<QStringList>("azioni");
        QTest::addColumn<QString>("giocate");
        QTest::addColumn<QString>("offerte");
        QTest::addColumn<QString>("puntate");
        QTest::addColumn<QString>("numeri");
        QTest::addColumn<QStringList>("suonati");
        const QString vuote = QStringLiteral("||||");
        QTest::newRow("nessun numero: due avvisi, la puntata resta")
            << QStringList{"P0:7", "B0"} << "00000"
            << "10000"
            << "7" + vuote << "|||||||||" << QStringList{"lotto_nessun_numero.wav", "lotto_nessun_numero.wav"};
        QTest::newRow("una giocata tolta svuota la sua puntata") << QStringList{"N0:5", "B0", "P0:3", "B0"} << "00000"
                                                                 << "10000" << vuote + ""
                                                                 << "5|||||||||" << QStringList();
        QTest::newRow("una giocata resta con la sua puntata") << QStringList{"N0:5", "B0", "P0:3"} << "10000"
                                                              << "10000"
                                                              << "3" + vuote << "5|||||||||" << QStringList();
        QTest::newRow("5 e 5, poi Estratto: il secondo 5 se ne va, senza avviso")
            << QStringList{"N0:5", "N1:5", "P0:2", "B0"} << "00000"
            << "10000" << vuote << "5|||||||||" << QStringList();
        QTest::newRow("Ambo con due numeri") << QStringList{"N0:11", "N1:22"} << "00000"
                                             << "11000" << vuote << "11|22||||||||" << QStringList();
        QTest::newRow("Cinquina con cinque numeri")
            << QStringList{"N0:11", "N1:22", "N2:33", "N3:44", "N4:55"} << "00000"
            << "11111" << vuote << "11|22|33|44|55|||||" << QStringList();
        QTest::newRow("Quaterna sì, Cinquina no con quattro numeri")
            << QStringList{"N0:11", "N1:22", "N2:33", "N3:44"} << "00000"
            << "11110" << vuote << "11|22|33|44||||||" << QStringList();
        QTest::newRow("Ambo spuntato resta spuntato, solo spento, con un numero in meno")
            << QStringList{"N0:11", "N1:22", "B1", "P1:5", "N1:<END><BS><BS>"} << "01000"
            << "10000"
            << "|5|||"
            << "11|||||||||" << QStringList();
    }

    // Estratto is always offered, bet k while more than k numbers count; a
    // bet clicked with no number is refused twice over.
    void giocate()
    {
        QFETCH(QStringList, azioni);
        QFETCH(QString, giocate);
        QFETCH(QString, offerte);
        QFETCH(QString, puntate);
        QFETCH(QString, numeri);
        QFETCH(QStringList, suonati);
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        esegui(e, azioni);
        QCOMPARE(vista_editor::giocate(e), giocate);
        QCOMPARE(vista_editor::offerte(e), offerte);
        QCOMPARE(vista_editor::puntate(e), puntate);
        QCOMPARE(vista_editor::numeri(e), numeri);
        QCOMPARE(b.suonati(), suonati);
    }

    void ruote_data()
    {
        QTest::addColumn<QStringList>("azioni");
        QTest::addColumn<QString>("ruote");
        QTest::addColumn<QString>("abilitate");
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("TUTTE spunta e spegne le dieci") << QStringList{"R0", "R5", "R10"} << "00000000001"
                                                        << "00000000001"
                                                        << "Seleziona tutto";
        QTest::newRow("TUTTE tolta: le dieci riaccese, vuote") << QStringList{"R0", "R10", "R10"} << "00000000000"
                                                               << "11111111111"
                                                               << "Seleziona tutto";
        QTest::newRow("Seleziona tutto") << QStringList{"R3", "S"} << "11111111110"
                                         << "11111111111"
                                         << "Deseleziona tutto";
        QTest::newRow("Seleziona tutto con TUTTE: anche le spente") << QStringList{"R10", "S"} << "11111111111"
                                                                    << "00000000001"
                                                                    << "Deseleziona tutto";
        QTest::newRow("Deseleziona tutto") << QStringList{"S", "S"} << "00000000000"
                                           << "11111111111"
                                           << "Seleziona tutto";
        QTest::newRow("Seleziona tutto poi Pulisci: il pulsante resta") << QStringList{"S", "X"} << "00000000000"
                                                                        << "11111111111"
                                                                        << "Deseleziona tutto";
        QTest::newRow("... e il clic dopo deseleziona") << QStringList{"S", "X", "R4", "S"} << "00000000000"
                                                        << "11111111111"
                                                        << "Seleziona tutto";
        QTest::newRow("Pulisci con TUTTE: le dieci accese e vuote") << QStringList{"R10", "X"} << "00000000000"
                                                                    << "11111111111"
                                                                    << "Seleziona tutto";
    }

    void ruote()
    {
        QFETCH(QStringList, azioni);
        QFETCH(QString, ruote);
        QFETCH(QString, abilitate);
        QFETCH(QString, pulsante);
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        esegui(e, azioni);
        QCOMPARE(vista_editor::ruote(e), ruote);
        QCOMPARE(vista_editor::ruote_abilitate(e), abilitate);
        QCOMPARE(e.cmd_selez->text(), pulsante);
    }

    // "Pulisci scheda" empties the ticket with its click, and leaves what it
    // does not own: the mode, the caption of "Seleziona tutto", the first
    // box's background.
    void pulisci()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        esegui(e, {"T:Prova", "N0:11", "N1:22", "N2:33", "B0", "P0:1", "B2", "P2:3", "R10", "S"});
        modulo.scheda_in_modifica = 2;
        colora_casella(e.txt_num[0], QColor(10, 20, 30));
        b.azzera();
        agisci(e, QStringLiteral("X"));
        QCOMPARE(b.suonati(), QStringList{"click.wav"});
        QCOMPARE(e.txt_titolo->text(), QString());
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("|||||||||"));
        QCOMPARE(vista_editor::aperte(e), QStringLiteral("1000000000"));
        QCOMPARE(colore_casella(e.txt_num[0]), QColor(10, 20, 30));
        QCOMPARE(vista_editor::colori(e).mid(1), QStringLiteral("ggggggggg"));
        QCOMPARE(vista_editor::ruote(e), QStringLiteral("00000000000"));
        QCOMPARE(vista_editor::ruote_abilitate(e), QStringLiteral("11111111111"));
        QCOMPARE(vista_editor::giocate(e), QStringLiteral("00000"));
        QCOMPARE(vista_editor::offerte(e), QStringLiteral("10000"));
        QCOMPARE(vista_editor::puntate(e), QStringLiteral("||||"));
        QCOMPARE(vista_editor::memorizzati(e), QStringLiteral("-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
        QCOMPARE(e.cmd_selez->text(), QStringLiteral("Deseleziona tutto"));
        QCOMPARE(modulo.scheda_in_modifica, 2);
        QCOMPARE(modulo.riempimento_in_corso, 0);
    }

    // Enter in a number box reaches the box: no button takes it, nothing is saved.
    void invio_non_salva()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        esegui(e, {"T:Prova", "N0:7", "R0", "B0", "P0:1", "N0:<ENTER>", "P0:<ENTER>", "T:<ENTER>"});
        QVERIFY(b.suonati().isEmpty());
        QVERIFY(e.isVisible());
        QCOMPARE(contenutoFile(b.percorso(SET)), QByteArray());
    }

    // "Esci" hides the editor with its contents and leaves the credit as it
    // is, also after a turn paid wins while the editor stood open and was
    // never activated again.
    void esci_non_tocca_il_credito()
    {
        Banco b;
        const QString file = b.percorso(SET);
        scriviInsieme(file, {biglietto(QStringLiteral("Sette"), 1)});
        b.carica(file);
        b.compila();
        Form_schede &e = b.editor();
        QTRY_VERIFY(e.isActiveWindow());
        QCOMPARE(e.punti_attivazione, 10000.0);
        agisci(e, QStringLiteral("T:Mezza"));

        // In the main window, without activating it: one ticket into play, a turn that pays 11.
        b.form.lst_esistenti->item(0)->setSelected(true);
        Banco::clicca(b.form.cmd_destra);
        QList<int> estratti{7};
        for (int n = 90; estratti.size() < 50; --n)
            estratti.append(n);
        b.finta.caso.fornisciNumeri(estratti);
        Banco::clicca(b.form.cmd_gioca);
        QCOMPARE(modulo.punti, Importo::daIntero(10010));

        b.azzera();
        Banco::clicca(e.cmd_esci);
        QCOMPARE(b.suonati(), QStringList{"click.wav"});
        QVERIFY(!e.isVisible());
        QCOMPARE(modulo.punti, Importo::daIntero(10010));
        QCOMPARE(e.txt_titolo->text(), QStringLiteral("Mezza"));
        QTRY_COMPARE(b.form.windowTitle(), PREFISSO_CAPTION + QStringLiteral("10010"));
    }

    // While the editor speaks a notice, the player types a digit into the
    // number box, then clicks a label of the main window, which the window
    // manager activates at once. The digit goes into the box it was typed
    // into, once the notice has ended; the click, and the main window's
    // activation, come after it.
    void un_tasto_poi_un_clic_altrove_durante_un_avviso()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        agisci(e, QStringLiteral("N0:9"));
        QWidget *etichetta = b.form.lbl_filelottoschede;
        const QPoint punto = etichetta->mapTo(&b.form, etichetta->rect().center());
        QStringList visti;
        b.finta.audio.allaRiproduzione = [&](const QString &suono) {
            if (!suono.endsWith(QLatin1String("lotto_num_tra_1_e_90.wav")))
                return;
            QTest::keyClick(e.windowHandle(), Qt::Key_0);
            QTest::mouseClick(b.form.windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
            b.form.activateWindow();
            QTRY_VERIFY(b.form.isActiveWindow());
            visti << vista_editor::numeri(e);
        };
        agisci(e, QStringLiteral("N0:5"));
        b.finta.audio.allaRiproduzione = nullptr;

        QCOMPARE(visti, QStringList({"95|||||||||"}));
        QTRY_COMPARE(vista_editor::numeri(e), QStringLiteral("90|||||||||"));
        QCOMPARE(b.suonati(), QStringList({"lotto_num_tra_1_e_90.wav"}));
        QVERIFY(b.form.isActiveWindow());
    }

    // A Change that a KeyPress handler raises with its own statement runs
    // inside that statement, also after the handler has waited for a notice
    // and something came meanwhile: here the handler puts "9" back after the
    // range notice of "95", while a click on "Seleziona tutto" waits.
    void il_change_del_keypress_corre_dentro_di_lui()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        agisci(e, QStringLiteral("N0:9"));
        QStringList ordine;
        connect(e.txt_num[0], &QLineEdit::textChanged, &e,
                [&] { b.form.fila.esegui(&e, [&] { ordine << QStringLiteral("Change ") + e.txt_num[0]->text(); }); });
        b.finta.audio.allaRiproduzione = [&](const QString &suono) {
            ordine << suono.section(QLatin1Char('\\'), -1);
            if (suono.endsWith(QLatin1String("lotto_num_tra_1_e_90.wav")))
                Banco::cliccaNellaFinestra(e.cmd_selez);
        };
        agisci(e, QStringLiteral("N0:5"));
        QTRY_COMPARE(ordine, QStringList({"Change 95", "lotto_num_tra_1_e_90.wav", "Change 9", "click.wav"}));
        b.finta.audio.allaRiproduzione = nullptr;
        QCOMPARE(vista_editor::ruote(e), QStringLiteral("11111111110"));
    }
};

LOTTO_TEST_MAIN(TestFormSchede)
#include "test_form_schede.moc"
