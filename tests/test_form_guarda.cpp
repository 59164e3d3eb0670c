// The ticket viewer and the double clicks that open it: loaded hidden at
// start-up and placed at every resize, filled from the first record that
// carries the clicked title exactly, "Modifica" shown or hidden by the list,
// the silent clear, "Esci", and the hint on a click inside its frames.

#include "platform/qt/twips.h"
#include "shared/file_schede.h"
#include "shared/modulo.h"
#include "supporto/banco.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "tickets/caselle.h"
#include "tickets/form_guarda.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <utility>

namespace {

const QString SET = QStringLiteral("insieme.slott");

// What the viewer shows, control by control.
struct Vista {
    QString titolo;
    QString numeri;       // texts, "|"-separated
    QString numeriAperti; // "1" enabled
    QString numeriColori; // "b" white, "g" grey
    QString ruote;        // "1" checked, "0" unchecked, "x" grayed
    QString giocate;      // the same
    QString giocateAperte;
    QString puntate;
    QString puntateAperte;
    QString puntateColori;
};

QChar stato(const QCheckBox *c)
{
    switch (c->checkState()) {
    case Qt::Checked: return QLatin1Char('1');
    case Qt::Unchecked: return QLatin1Char('0');
    default: return QLatin1Char('x');
    }
}

QChar colore(const QLineEdit *c)
{
    const QColor v = colore_casella(c);
    return QLatin1Char(v == BIANCO_CASELLA ? 'b' : v == GRIGIO_CASELLA ? 'g' : '?');
}

Vista vista(const form_guarda &g)
{
    Vista v;
    v.titolo = g.txt_titolo1->text();
    QStringList testi;
    for (const QLineEdit *c : g.txt_num1) {
        testi.append(c->text());
        v.numeriAperti += QLatin1Char(c->isEnabled() ? '1' : '0');
        v.numeriColori += colore(c);
    }
    v.numeri = testi.join(QLatin1Char('|'));
    for (const QCheckBox *c : g.chk_ruote1)
        v.ruote += stato(c);
    testi.clear();
    for (size_t k = 0; k < 5; ++k) {
        v.giocate += stato(g.chk_giocata1[k]);
        v.giocateAperte += QLatin1Char(g.chk_giocata1[k]->isEnabled() ? '1' : '0');
        testi.append(g.txt_puntata1[k]->text());
        v.puntateAperte += QLatin1Char(g.txt_puntata1[k]->isEnabled() ? '1' : '0');
        v.puntateColori += colore(g.txt_puntata1[k]);
    }
    v.puntate = testi.join(QLatin1Char('|'));
    return v;
}

} // namespace

Q_DECLARE_METATYPE(tipo_scheda)

class TestFormGuarda : public QObject {
    Q_OBJECT

    // The viewer shown by a double click on the one ticket of a set loaded.
    static form_guarda &visore_su_uno(Banco &b)
    {
        const QString file = b.percorso(SET);
        scriviInsieme(file, {scheda_di_prova("Uno", {9}, {3}, {{0, 10000}})});
        b.carica(file);
        Banco::doppioClic(b.form.lst_esistenti, 0);
        return b.guarda();
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    // The first layout loads the viewer, hidden, and every resize places it,
    // shown or hidden, 400 twips right of and 2500 below the tab strip.
    void caricato_nascosto_e_collocato()
    {
        Banco b;
        QVERIFY(b.form.finestre_schede.guarda_caricato());
        form_guarda &g = b.guarda();
        QVERIFY(!g.isVisible());
        QCOMPARE(g.windowTitle().trimmed(), QString());
        const auto atteso = [&b] {
            const QPointF s = b.form.angolo_delle_schede();
            return QPoint(twips_in_pixel(s.x() + 400), twips_in_pixel(s.y() + 2500));
        };
        QCOMPARE(g.pos(), atteso());
        const QPoint prima = g.pos();
        b.form.resize(b.form.size() + QSize(90, 30));
        QTRY_VERIFY(g.pos() != prima);
        QCOMPARE(g.pos(), atteso());
        QCOMPARE(b.form.TabStrip1->pos(), QPoint(twips_in_pixel(b.form.angolo_delle_schede().x()),
                                                 twips_in_pixel(b.form.angolo_delle_schede().y())));
    }

    void riempimento_data()
    {
        QTest::addColumn<tipo_scheda>("scheda");
        QTest::addColumn<Vista>("attesa");
        // Estratto and Terno played: Ambo offered and empty, the two above closed.
        QTest::newRow("Estratto e Terno")
            << scheda_di_prova("Due giocate", {5, 17, 44}, {0, 7}, {{0, 125000}, {2, 30000}})
            << Vista{titolo20("Due giocate"),
                     "5|17|44|||||||",
                     "1110000000",
                     "bbbggggggg",
                     "10000001000",
                     "10100",
                     "11100",
                     "12.5||3||",
                     "11100",
                     "bbbgg"};
        QTest::newRow("solo Estratto: da Ambo in su tutto chiuso")
            << scheda_di_prova("Uno", {9}, {3}, {{0, 10000}})
            << Vista{titolo20("Uno"), "9|||||||||", "1000000000", "bggggggggg", "00010000000",
                     "10000",         "10000",      "1||||",      "10000",      "bgggg"};
        QTest::newRow("solo Cinquina: tutte le altre offerte, vuote")
            << scheda_di_prova("Cinque", {1, 2, 3, 4, 5}, {9}, {{4, 20000}})
            << Vista{titolo20("Cinque"),
                     "1|2|3|4|5|||||",
                     "1111100000",
                     "bbbbbggggg",
                     "00000000010",
                     "00001",
                     "11111",
                     "||||2",
                     "11111",
                     "bbbbb"};
        QTest::newRow("uno 0 fra i numeri: casella chiusa e grigia")
            << scheda_di_prova("Buco", {8, 0, 12}, {1}, {{1, 10000}})
            << Vista{titolo20("Buco"), "8||12|||||||", "1010000000", "bgbggggggg", "01000000000",
                     "01000",          "11000",        "|1|||",      "11000",      "bbggg"};
        QTest::newRow("TUTTE: le dieci ruote come scritte")
            << scheda_di_prova("Tutte", {33}, {2, 10}, {{0, 10000}})
            << Vista{titolo20("Tutte"), "33|||||||||", "1000000000", "bggggggggg", "00100000001",
                     "10000",           "10000",       "1||||",      "10000",      "bgggg"};
        QTest::newRow("primo numero 0: anche la casella 0 chiusa e grigia")
            << scheda_di_prova("Zero", {0, 7}, {0}, {{0, 10000}})
            << Vista{titolo20("Zero"), "|7||||||||", "0100000000", "gbgggggggg", "10000000000",
                     "10000",          "10000",      "1||||",      "10000",      "bgggg"};
        // A set written elsewhere: a flag that is neither 0 nor 1 shows grayed.
        QTest::newRow("flag diversi da 0 e 1") << scheda_di_prova("Strana", {4, 5}, {}, {{1, 70000, 2}})
                                               << Vista{titolo20("Strana"),
                                                        "4|5||||||||",
                                                        "1100000000",
                                                        "bbgggggggg",
                                                        "00000000000",
                                                        "0x000",
                                                        "11000",
                                                        "|7|||",
                                                        "11000",
                                                        "bbggg"};
        // The spare sixth flag set by another program opens every bet.
        QTest::newRow("sesto flag di giocata")
            << scheda_di_prova("Sesto", {4}, {0}, {{0, 10000}, {5, 0}})
            << Vista{titolo20("Sesto"), "4|||||||||", "1000000000", "bggggggggg", "10000000000",
                     "10000",           "11111",      "1||||",      "11111",      "bbbbb"};
    }

    // The fill, from the first record that carries the clicked title.
    void riempimento()
    {
        QFETCH(tipo_scheda, scheda);
        QFETCH(Vista, attesa);
        Banco b;
        const QString file = b.percorso(SET);
        QByteArray byte = codificaTutti({scheda_di_prova("Altra", {1}, {0}, {{0, 10000}}), scheda});
        // The writer keeps the spare sixth bet flag at 0; a set written
        // elsewhere may hold anything there.
        byte[126 + 66 + 10] = char(scheda.giocata[5]);
        scriviFile(file, byte);
        b.carica(file);
        b.azzera();
        Banco::doppioClic(b.form.lst_esistenti, 1);
        form_guarda &g = b.guarda();
        QVERIFY(g.isVisible());
        const Vista v = vista(g);
        QCOMPARE(v.titolo, attesa.titolo);
        QCOMPARE(v.numeri, attesa.numeri);
        QCOMPARE(v.numeriAperti, attesa.numeriAperti);
        QCOMPARE(v.numeriColori, attesa.numeriColori);
        QCOMPARE(v.ruote, attesa.ruote);
        QCOMPARE(v.giocate, attesa.giocate);
        QCOMPARE(v.giocateAperte, attesa.giocateAperte);
        QCOMPARE(v.puntate, attesa.puntate);
        QCOMPARE(v.puntateAperte, attesa.puntateAperte);
        QCOMPARE(v.puntateColori, attesa.puntateColori);
        QVERIFY(g.cmd_modifica->isVisible());
        // A double click plays nothing and shows nothing.
        QVERIFY(b.suonati().isEmpty());
        QVERIFY(b.mostrati().isEmpty());
        QCOMPARE(modulo.riempimento_in_corso, 0);
    }

    // The main window's rule: all 20 characters, case-sensitive, the first
    // record that carries them; "Modifica" only for a ticket not in play.
    void ricerca_esatta()
    {
        Banco b;
        const QString file = b.percorso(SET);
        scriviInsieme(
            file,
            {scheda_di_prova("ROMA", {1}, {0}, {{0, 10000}}), scheda_di_prova("  Roma", {9}, {0}, {{0, 10000}}),
             scheda_di_prova("Roma", {2}, {0}, {{0, 10000}}), scheda_di_prova("Ro ma", {3}, {0}, {{0, 10000}}),
             scheda_di_prova("Roma", {4}, {0}, {{0, 10000}})},
            QByteArray(48, 'x'));
        b.carica(file);
        QCOMPARE(b.form.lst_esistenti->count(), 5);
        Banco::doppioClic(b.form.lst_esistenti, 4);
        QCOMPARE(b.guarda().txt_num1[0]->text(), QStringLiteral("2"));
        Banco::doppioClic(b.form.lst_esistenti, 0);
        QCOMPARE(b.guarda().txt_num1[0]->text(), QStringLiteral("1"));
        QVERIFY(b.guarda().cmd_modifica->isVisible());

        // From the list in play: the same search, "Modifica" hidden.
        b.form.lst_esistenti->clearSelection();
        b.form.lst_esistenti->setCurrentRow(3);
        b.form.lst_esistenti->item(3)->setSelected(true);
        Banco::clicca(b.form.cmd_destra);
        Banco::doppioClic(b.form.lst_dagioca, 0);
        QCOMPARE(b.guarda().txt_titolo1->text(), titolo20("Ro ma"));
        QCOMPARE(b.guarda().txt_num1[0]->text(), QStringLiteral("3"));
        QVERIFY(!b.guarda().cmd_modifica->isVisible());
        QVERIFY(b.guarda().isVisible());
    }

    // A title no record carries any longer (the file changed elsewhere):
    // the viewer stays as its clear left it, the backgrounds of the first
    // number box and of the stakes as the last fill gave them.
    void titolo_non_trovato()
    {
        Banco b;
        const QString file = b.percorso(SET);
        scriviInsieme(file, {scheda_di_prova("Zero", {0, 7}, {0, 10}, {{0, 10000}}),
                             scheda_di_prova("Due", {3, 4}, {1}, {{1, 10000}})});
        b.carica(file);
        Banco::doppioClic(b.form.lst_esistenti, 0);
        scriviInsieme(file, {scheda_di_prova("Due", {3, 4}, {1}, {{1, 10000}})});
        b.azzera();
        Banco::doppioClic(b.form.lst_esistenti, 0);
        const Vista v = vista(b.guarda());
        QCOMPARE(v.titolo, QString());
        QCOMPARE(v.numeri, QStringLiteral("|||||||||"));
        QCOMPARE(v.numeriAperti, QStringLiteral("1000000000"));
        QCOMPARE(v.numeriColori, QStringLiteral("gggggggggg"));
        QCOMPARE(v.ruote, QStringLiteral("00000000000"));
        QCOMPARE(v.giocate, QStringLiteral("00000"));
        QCOMPARE(v.giocateAperte, QStringLiteral("10000"));
        QCOMPARE(v.puntate, QStringLiteral("||||"));
        QCOMPARE(v.puntateAperte, QStringLiteral("10000"));
        QCOMPARE(v.puntateColori, QStringLiteral("bgggg"));
        QVERIFY(b.guarda().cmd_modifica->isVisible());
        QVERIFY(b.suonati().isEmpty());
    }

    // Clicks on a title made while a tab speaks wait for its sound, and are
    // then handled as they came: one click is a click, which selects the
    // title; two quick clicks are a double click, which shows the viewer.
    void clic_su_un_titolo_durante_un_suono_data()
    {
        QTest::addColumn<int>("clic");
        QTest::addColumn<bool>("visore");
        QTest::newRow("un clic") << 1 << false;
        QTest::newRow("un doppio clic") << 2 << true;
    }
    void clic_su_un_titolo_durante_un_suono()
    {
        QFETCH(int, clic);
        QFETCH(bool, visore);
        Banco b;
        const QString file = b.cartella.filePath(QStringLiteral("insieme.slott"));
        scriviInsieme(file, {scheda_di_prova("Uno", {9}, {3}, {{0, 10000}})});
        b.carica(file);
        QListWidget *lista = b.form.lst_esistenti;
        QWindow *finestra = b.form.windowHandle();
        const QPoint punto = lista->viewport()->mapTo(&b.form, lista->visualItemRect(lista->item(0)).center());
        b.azzera();
        b.finta.audio.allaRiproduzione = [&](const QString &) {
            if (clic == 1)
                QTest::mouseClick(finestra, Qt::LeftButton, Qt::NoModifier, punto);
            else
                QTest::mouseDClick(finestra, Qt::LeftButton, Qt::NoModifier, punto);
        };
        b.form.TabStrip1->selezionaScheda(3);
        b.finta.audio.allaRiproduzione = nullptr;
        QCOMPARE(lista->currentRow(), -1);

        QTRY_COMPARE(lista->currentRow(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(b.form.finestre_schede.guarda_caricato() && b.guarda().isVisible(), visore);
        QCOMPARE(b.suonati(), QStringList({"inizio_lotto.wav"}));
    }

    // A double click on the viewer whose second press comes while the hint of
    // the first click speaks: the press waits for the hint's end, and is then
    // still the double click's, which gives no hint of its own.
    void doppio_clic_a_cavallo_del_suggerimento()
    {
        Banco b;
        form_guarda &g = visore_su_uno(b);
        QWindow *finestra = g.windowHandle();
        const QPoint punto(g.width() - 5, 5);
        // The player's own times, long after those of the clicks before.
        int tempo = 1000000000;
        const auto evento = [&](QEvent::Type tipo, int dopo) {
            tempo += dopo;
            const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            qt_handleMouseEvent(finestra, punto, g.mapToGlobal(punto), premuti, Qt::LeftButton, tipo, Qt::NoModifier,
                                tempo);
        };
        b.azzera();
        bool secondoClic = false;
        b.finta.audio.allaRiproduzione = [&](const QString &) {
            if (std::exchange(secondoClic, true))
                return;
            evento(QEvent::MouseButtonPress, 120);
            evento(QEvent::MouseButtonRelease, 60);
        };
        evento(QEvent::MouseButtonPress, 0);
        evento(QEvent::MouseButtonRelease, 60);
        b.finta.audio.allaRiproduzione = nullptr;
        QVERIFY(secondoClic);
        QCoreApplication::processEvents();
        QCOMPARE(b.suonati(), QStringList({"lotto_clicca_modifica.wav"}));
    }

    // A double click that finds no entry under it and no current one opens
    // no file: with no set open, nothing is created in the working folder.
    void doppio_clic_senza_voce()
    {
        Banco b;
        QDir::setCurrent(b.cartella.path());
        QTest::mouseDClick(b.form.lst_esistenti->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(b.guarda().isVisible());
        QCOMPARE(b.guarda().txt_titolo1->text(), QString());
        QCOMPARE(QDir(b.cartella.path()).entryList(QDir::Files), QStringList());
        QVERIFY(b.mostrati().isEmpty());
    }

    // A set that can no longer be read: the "Errore" box, the viewer cleared.
    void file_illeggibile()
    {
        Banco b;
        QVERIFY(QDir(b.cartella.path()).mkpath(QStringLiteral("via")));
        const QString file = b.cartella.filePath(QStringLiteral("via/insieme.slott"));
        scriviInsieme(file, {scheda_di_prova("Uno", {9}, {3}, {{0, 10000}})});
        b.carica(file);
        QVERIFY(QDir(b.cartella.filePath(QStringLiteral("via"))).removeRecursively());
        Banco::doppioClic(b.form.lst_esistenti, 0);
        QCOMPARE(b.mostrati().size(), 1);
        QVERIFY2(b.mostrati()[0].startsWith(QStringLiteral("Errore: Impossibile aprire il file \"") + file),
                 qPrintable(b.mostrati()[0]));
        QCOMPARE(b.guarda().txt_titolo1->text(), QString());
        QVERIFY(!QFile::exists(file));
    }

    void suggerimento_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QStringList>("suonati");
        QTest::addColumn<QStringList>("mostrati");
        QTest::newRow("normale") << int(Voce::Normale) << QStringList{"lotto_clicca_modifica.wav"} << QStringList();
        QTest::newRow("spiritosa") << int(Voce::Spiritosa) << QStringList{"modifica.wav"} << QStringList();
        QTest::newRow("muta") << int(Voce::Muta) << QStringList()
                              << QStringList{"Avviso: Clicca su modifica per modificare"};
    }

    // A click on a disabled number box, on a check box, on a frame or on the
    // background gives the hint, also with "Modifica" hidden; "Esci" gives
    // its click only and hides the viewer without clearing it.
    void suggerimento()
    {
        QFETCH(int, voce);
        QFETCH(QStringList, suonati);
        QFETCH(QStringList, mostrati);
        Banco b;
        form_guarda &g = visore_su_uno(b);
        b.voce(Voce(voce));
        QVERIFY(!g.txt_num1[4]->isEnabled());
        const QList<QWidget *> bersagli = {g.txt_num1[4],   g.txt_titolo1,     g.chk_giocata1[0],
                                           g.chk_ruote1[3], g.txt_puntata1[0], g.frm_giocata1};
        for (QWidget *bersaglio : bersagli) {
            b.azzera();
            Banco::cliccaNellaFinestra(bersaglio);
            QCOMPARE(b.suonati(), suonati);
            QCOMPARE(b.mostrati(), mostrati);
        }
        // Nothing in the frames took the click: the ticket is as shown.
        QCOMPARE(g.chk_giocata1[0]->checkState(), Qt::Checked);
        QCOMPARE(g.chk_ruote1[3]->checkState(), Qt::Checked);

        b.azzera();
        QTest::mouseClick(g.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(g.width() - 5, 5));
        QCOMPARE(b.suonati(), suonati);
        QCOMPARE(b.mostrati(), mostrati);

        g.mostra_modifica(false);
        b.azzera();
        Banco::cliccaNellaFinestra(g.txt_num1[0]);
        QCOMPARE(b.suonati(), suonati);

        // A double click is one Click, then a double click the window does
        // not handle: one hint.
        b.azzera();
        Banco::doppioClicNellaFinestra(g.txt_titolo1);
        QCOMPARE(b.suonati(), suonati);
        QCOMPARE(b.mostrati(), mostrati);

        b.azzera();
        Banco::cliccaNellaFinestra(g.cmd_esci1);
        QCOMPARE(b.suonati(), voce == int(Voce::Muta) ? QStringList() : QStringList{"click.wav"});
        QVERIFY(b.mostrati().isEmpty());
        QVERIFY(!g.isVisible());
        QCOMPARE(g.txt_titolo1->text(), titolo20("Uno"));
    }

    // Only "Esci" and "Modifica" take the focus, "Esci" first.
    void fuoco()
    {
        Banco b;
        form_guarda &g = visore_su_uno(b);
        QTRY_VERIFY(g.isActiveWindow());
        g.cmd_esci1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(g.cmd_esci1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.cmd_modifica);
        QTest::keyClick(g.cmd_modifica, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), g.cmd_esci1);
    }

    // Stakes in the locale's general number format.
    void puntata_nel_formato_locale()
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Banco b;
        const QString file = b.percorso(SET);
        scriviInsieme(file, {scheda_di_prova("Mezzo", {9}, {3}, {{0, 125000}, {1, 7}})});
        b.carica(file);
        Banco::doppioClic(b.form.lst_esistenti, 0);
        QCOMPARE(b.guarda().txt_puntata1[0]->text(), QStringLiteral("12,5"));
        QCOMPARE(b.guarda().txt_puntata1[1]->text(), QStringLiteral("0,0007"));
        QLocale::setDefault(QLocale::c());
    }
};

LOTTO_TEST_MAIN(TestFormGuarda)
#include "test_form_guarda.moc"
