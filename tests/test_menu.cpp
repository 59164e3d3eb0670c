// The menus of the main window: the two sound options with their captions,
// File > "Esci", "?", the exit area and the closing of the window.

#include "game/form_gioco.h"
#include "platform/percorsi_suoni.h"
#include "platform/qt/controlli.h"
#include "shared/modulo.h"
#include "supporto/finti.h"
#include "supporto/principale.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

namespace {

const QString CLICK = QStringLiteral("Lotto\\click.wav");
const QString FINE = QStringLiteral("Aggiunte\\Spiritose\\fine.wav");
const QString NOOO = QStringLiteral("Lotto\\Errore_Nooo_non_puoi.wav");
const QString NON_USCIRE = QStringLiteral("Aggiunte\\Spiritose\\non_uscire.wav");
const QString VISIIII = QStringLiteral("Aggiunte\\Spiritose\\visiiii.wav");

// The main window after start-up, with the start sounds forgotten.
struct Gioco {
    PiattaformaFinta finta;
    Form_gioco form{finta.piattaforma()};

    Gioco()
    {
        form.show();
        finta.audio.azzera();
    }

    // What the player heard, each file named below the sound folder.
    QStringList udito() const
    {
        QStringList nomi;
        for (const QString &percorso : finta.audio.suonati) {
            [&] { QVERIFY2(percorso.startsWith(PREFISSO_SUONI), qPrintable(percorso)); }();
            nomi.append(percorso.mid(PREFISSO_SUONI.size()));
        }
        return nomi;
    }

    // Plays a sequence of menu choices: S = the sounds item, V = the voice
    // item, E = File > "Esci", N = File > "Nuova partita".
    void scegli(const QString &passi)
    {
        for (const QChar passo : passi) {
            switch (passo.unicode()) {
            case 'S': form.mnu_cmd_suoni->trigger(); break;
            case 'V': form.mnu_cmd_spirito->trigger(); break;
            case 'E': form.cmd_esci->trigger(); break;
            case 'N': form.mnu_file_newgame->trigger(); break;
            default: QFAIL(qPrintable(QStringLiteral("unknown step ") + passo));
            }
        }
    }
};

// A click at `punto` of `w`, given to the window as the player's click
// comes: a menu left open takes it.
void clicNellaFinestra(Form_gioco &form, QWidget *w, QPoint punto)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, w->mapTo(&form, punto));
}

} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    // What each choice lets the player hear, in order. "Esci" never ends the
    // program, whatever the voice, and never shows a box.
    void suoni_data()
    {
        QTest::addColumn<QString>("passi");
        QTest::addColumn<QStringList>("atteso");

        QTest::newRow("switching sounds off plays the click") << "S" << QStringList{CLICK};
        QTest::newRow("switching them on again is silent") << "SS" << QStringList{CLICK};
        QTest::newRow("the voice item plays the click") << "V" << QStringList{CLICK};
        QTest::newRow("Esci, normal voice") << "E" << QStringList{CLICK, FINE};
        QTest::newRow("Esci, witty voice") << "VE" << QStringList{CLICK, CLICK, NOOO, NON_USCIRE, FINE};
        QTest::newRow("Esci, back to the normal voice") << "VVE" << QStringList{CLICK, CLICK, CLICK, FINE};
        QTest::newRow("Esci, sounds off") << "SE" << QStringList{CLICK};
        QTest::newRow("Esci, sounds off, witty voice") << "VSE" << QStringList{CLICK, CLICK};
        QTest::newRow("voice switched while sounds are off: heard once they are on")
            << "SVSE" << QStringList{CLICK, CLICK, NOOO, NON_USCIRE, FINE};
        QTest::newRow("back to the normal voice while sounds are off")
            << "VSVSE" << QStringList{CLICK, CLICK, CLICK, FINE};
        QTest::newRow("Esci twice") << "EE" << QStringList{CLICK, FINE, CLICK, FINE};
    }
    void suoni()
    {
        QFETCH(QString, passi);
        QFETCH(QStringList, atteso);
        Gioco g;
        g.scegli(passi);
        QCOMPARE(g.udito(), atteso);
        QCOMPARE(g.finta.fine.chiamate, 0);
        QVERIFY(g.form.isVisible());
        QVERIFY(g.finta.dialoghi.messaggi.isEmpty());
    }

    // The captions of the two option items show what a click would do.
    void didascalie_data()
    {
        QTest::addColumn<QString>("passi");
        QTest::addColumn<QString>("suoni");
        QTest::addColumn<QString>("voce");

        const QString disabilita = QStringLiteral("Disabilita i suoni");
        const QString riabilita = QStringLiteral("Riabilita i suoni");
        QTest::newRow("start-up") << "" << disabilita << "Suoni Spiritosi";
        QTest::newRow("sounds off") << "S" << riabilita << "Suoni Spiritosi";
        QTest::newRow("sounds on again") << "SS" << disabilita << "Suoni Spiritosi";
        QTest::newRow("sounds off again") << "SSS" << riabilita << "Suoni Spiritosi";
        QTest::newRow("witty voice") << "V" << disabilita << "Suoni normali";
        QTest::newRow("normal voice again, lower-case s") << "VV" << disabilita << "Suoni spiritosi";
        QTest::newRow("witty voice again") << "VVV" << disabilita << "Suoni normali";
        QTest::newRow("normal voice once more") << "VVVV" << disabilita << "Suoni spiritosi";
        QTest::newRow("voice switched while sounds are off") << "SV" << riabilita << "Suoni normali";
        QTest::newRow("both switched twice, interleaved") << "SVSV" << disabilita << "Suoni spiritosi";
        QTest::newRow("Esci changes neither") << "SVE" << riabilita << "Suoni normali";
    }
    void didascalie()
    {
        QFETCH(QString, passi);
        QFETCH(QString, suoni);
        QFETCH(QString, voce);
        Gioco g;
        g.scegli(passi);
        QCOMPARE(g.form.mnu_cmd_suoni->text(), suoni);
        QCOMPARE(g.form.mnu_cmd_spirito->text(), voce);
    }

    // "Nuova partita" keeps both options and both captions: with sounds off
    // the new game is silent, and the witty voice is still there afterwards.
    void nuova_partita_mantiene_le_opzioni()
    {
        Gioco g;
        g.scegli(QStringLiteral("VS"));
        g.finta.audio.azzera();

        g.scegli(QStringLiteral("N"));
        QCOMPARE(g.udito(), QStringList());
        QCOMPARE(g.form.mnu_cmd_suoni->text(), QStringLiteral("Riabilita i suoni"));
        QCOMPARE(g.form.mnu_cmd_spirito->text(), QStringLiteral("Suoni normali"));

        g.scegli(QStringLiteral("SN"));
        QCOMPARE(g.udito(),
                 (QStringList{CLICK, QStringLiteral("Lotto\\inizio_programma.wav"),
                              QStringLiteral("Aggiunte\\Spiritose\\il lotto quando vuoi da normalizzare.wav"),
                              QStringLiteral("Lotto\\nuova_partita.wav")}));
        g.finta.audio.azzera();
        g.scegli(QStringLiteral("E"));
        QCOMPARE(g.udito(), (QStringList{CLICK, NOOO, NON_USCIRE, FINE}));
        QCOMPARE(g.form.mnu_cmd_suoni->text(), QStringLiteral("Disabilita i suoni"));
        QCOMPARE(g.form.mnu_cmd_spirito->text(), QStringLiteral("Suoni normali"));
    }

    // The exit area and the closing of the window each end the program once.
    // Only the exit area says goodbye, in either voice and with no click,
    // and it does so before the end; with sounds off it ends in silence.
    void fine_del_programma_data()
    {
        QTest::addColumn<QString>("passi");
        QTest::addColumn<bool>("chiudiFinestra");
        QTest::addColumn<QStringList>("atteso");

        QTest::newRow("exit area") << "" << false << QStringList{VISIIII};
        QTest::newRow("exit area, witty voice") << "V" << false << QStringList{VISIIII};
        QTest::newRow("exit area, sounds off") << "S" << false << QStringList();
        QTest::newRow("exit area, sounds off, witty voice") << "VS" << false << QStringList();
        QTest::newRow("window closed") << "" << true << QStringList();
        QTest::newRow("window closed, witty voice") << "V" << true << QStringList();
    }
    void fine_del_programma()
    {
        QFETCH(QString, passi);
        QFETCH(bool, chiudiFinestra);
        QFETCH(QStringList, atteso);
        Gioco g;
        g.scegli(passi);
        g.finta.audio.azzera();
        int fineDuranteIlSaluto = -1;
        g.finta.audio.allaRiproduzione = [&](const QString &) { fineDuranteIlSaluto = g.finta.fine.chiamate; };

        if (chiudiFinestra)
            QVERIFY(g.form.close());
        else
            QTest::mouseClick(g.form.lbl_esci, Qt::LeftButton);

        QCOMPARE(g.finta.fine.chiamate, 1);
        QCOMPARE(g.udito(), atteso);
        if (!atteso.isEmpty())
            QCOMPARE(fineDuranteIlSaluto, 0);
        QVERIFY(g.finta.dialoghi.messaggi.isEmpty());
    }

    // A press that leaves the exit area before the button is released is no
    // click on it.
    void pressione_trascinata_fuori_dall_area()
    {
        Gioco g;
        QTest::mousePress(g.form.lbl_esci, Qt::LeftButton);
        QTest::mouseRelease(g.form.lbl_esci, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(g.finta.fine.chiamate, 0);
        QCOMPARE(g.udito(), QStringList());
    }

    // "?" is chosen in the menu bar, by a click or by the keyboard (Alt,
    // Left round from "File" to "?", Return): it opens nothing, plays
    // nothing and changes nothing, so the player's next click acts at once.
    void punto_interrogativo_data()
    {
        QTest::addColumn<bool>("tastiera");
        QTest::newRow("clicked") << false;
        QTest::newRow("chosen by the keyboard") << true;
    }
    void punto_interrogativo()
    {
        QFETCH(bool, tastiera);
        Gioco g;
        QVERIFY(QTest::qWaitForWindowExposed(&g.form));
        QMenuBar *barra = g.form.menuBar();
        if (tastiera) {
            QTest::keyClick(&g.form, Qt::Key_Alt);
            QCOMPARE(barra->activeAction(), g.form.mnu_file->menuAction());
            QTest::keyClick(barra, Qt::Key_Left);
            QCOMPARE(barra->activeAction(), g.form.mnu_about);
            QTest::keyClick(barra, Qt::Key_Return);
        } else {
            clicNellaFinestra(g.form, barra, barra->actionGeometry(g.form.mnu_about).center());
        }
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(g.udito(), QStringList());
        QCOMPARE(g.finta.fine.chiamate, 0);
        QVERIFY(g.finta.dialoghi.messaggi.isEmpty());
        QCOMPARE(g.form.mnu_cmd_suoni->text(), QStringLiteral("Disabilita i suoni"));
        QCOMPARE(g.form.mnu_cmd_spirito->text(), QStringLiteral("Suoni Spiritosi"));

        QTabBar *schede = g.form.TabStrip1->barra();
        clicNellaFinestra(g.form, schede, schede->tabRect(3).center());
        QCOMPARE(g.form.TabStrip1->SelectedItem(), 4);
        QVERIFY(g.form.frmLotto[3]->isVisible());
        QCOMPARE(g.udito(), QStringList{QStringLiteral("regolamento\\inizio_regolamento.wav")});
    }
};

LOTTO_TEST_MAIN(TestMenu)
#include "test_menu.moc"
