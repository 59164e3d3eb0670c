// The layer standing in for the toolkit: the play routine and the
// spoken-or-shown rule, the message boxes and file dialogs (in the player's
// language), the common dialog's file name, twips.

#include "platform/controllo_multimediale.h"
#include "platform/dialogo_comune.h"
#include "platform/qt/controlli.h"
#include "platform/qt/dialoghi_qt.h"
#include "platform/qt/fila_dei_gestori.h"
#include "platform/qt/twips.h"
#include "shared/modulo.h"
#include "supporto/finti.h"
#include "supporto/principale.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

using piattaforma::Pulsanti;
using piattaforma::Risposta;

namespace {

const QString NORMALE = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\lotto_cifre.wav");
const QString SPIRITOSO = QStringLiteral("C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\solo_cifre.wav");

// Runs `azione` on the first modal dialog of type T as soon as it shows.
template<typename T>
void allaComparsa(std::function<void(T *)> azione)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, azione] {
        if (auto *dialogo = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            azione(dialogo);
        }
    });
    timer->start();
}

} // namespace

class TestPiattaforma : public QObject {
    Q_OBJECT

    AudioRegistratore audio;
    DialoghiScriptati dialoghi;
    ControlloMultimediale mmc{audio};

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void init()
    {
        modulo = Modulo{};
        modulo.mmc = &mmc;
        modulo.dialoghi = &dialoghi;
        audio.azzera();
        dialoghi.azzera();
    }

    void suona_apre_suona_e_chiude_solo_a_suoni_attivi()
    {
        modulo.suoni_attivi = 1;
        suona(NORMALE);
        QCOMPARE(audio.comandi, QStringList({"Open " + NORMALE, "Play", "Close"}));

        audio.azzera();
        modulo.suoni_attivi = 0;
        suona(SPIRITOSO);
        QVERIFY(audio.comandi.isEmpty());
        // The sound site still names its file on the control.
        QCOMPARE(mmc.FileName, SPIRITOSO);
    }

    void avvisa_parla_oppure_mostra_data()
    {
        QTest::addColumn<int>("attivi");
        QTest::addColumn<int>("spiritosi");
        QTest::addColumn<QStringList>("suoni");
        QTest::addColumn<bool>("box");
        QTest::newRow("normal voice") << 1 << 0 << QStringList{NORMALE} << false;
        QTest::newRow("witty voice") << 1 << 1 << QStringList{SPIRITOSO} << false;
        QTest::newRow("sounds off") << 0 << 0 << QStringList{} << true;
        QTest::newRow("sounds off, witty chosen") << 0 << 1 << QStringList{} << true;
    }
    void avvisa_parla_oppure_mostra()
    {
        QFETCH(int, attivi);
        QFETCH(int, spiritosi);
        QFETCH(QStringList, suoni);
        QFETCH(bool, box);
        modulo.suoni_attivi = attivi;
        modulo.suoni_spiritosi = spiritosi;
        avvisa(NORMALE, SPIRITOSO, QStringLiteral("Puoi solo introdurre cifre"), QStringLiteral("Errore"));
        QCOMPARE(audio.suonati, suoni);
        QCOMPARE(dialoghi.messaggi.size(), box ? 1 : 0);
        if (box) {
            QCOMPARE(dialoghi.messaggi[0].testo, "Puoi solo introdurre cifre");
            QCOMPARE(dialoghi.messaggi[0].titolo, "Errore");
            QCOMPARE(dialoghi.messaggi[0].pulsanti, Pulsanti::Ok);
        }
    }

    void un_box_senza_titolo_porta_il_titolo_dell_applicazione()
    {
        msgbox(QStringLiteral("Game Over"));
        QCOMPARE(dialoghi.messaggi.size(), 1);
        QCOMPARE(dialoghi.messaggi[0].titolo, QCoreApplication::applicationName());
        QCOMPARE(dialoghi.messaggi[0].titolo, "Lotto");
    }

    void il_dialogo_comune_tiene_il_nome_tra_una_volta_e_l_altra()
    {
        DialogoComune cd(dialoghi);
        cd.Filter = QStringLiteral("Lotto files (*.slott)|*.slott|");
        cd.FileName = QStringLiteral("*.slott");
        dialoghi.sceltePercorso = {std::nullopt, QStringLiteral("/tmp/a.slott"), std::nullopt};

        QVERIFY(!cd.ShowOpen());
        QCOMPARE(cd.FileName, "*.slott");
        QVERIFY(cd.ShowSave());
        QCOMPARE(cd.FileName, "/tmp/a.slott");
        QVERIFY(!cd.ShowOpen());
        QCOMPARE(cd.FileName, "/tmp/a.slott");

        QCOMPARE(dialoghi.dialoghiFile.size(), 3);
        QCOMPARE(dialoghi.dialoghiFile[0].filtro, "Lotto files (*.slott)");
        QCOMPARE(dialoghi.dialoghiFile[0].nomeFile, "*.slott");
        QCOMPARE(dialoghi.dialoghiFile[1].tipo, piattaforma::TipoDialogoFile::Salva);
        QCOMPARE(dialoghi.dialoghiFile[2].nomeFile, "/tmp/a.slott");
    }

    void filtri_nel_modo_di_qt_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("one pair, trailing bar") << "Lotto files (*.slott)|*.slott|"
                                                << "Lotto files (*.slott)";
        QTest::newRow("pattern not named") << "Schede|*.slott;*.bak"
                                           << "Schede (*.slott *.bak)";
        QTest::newRow("two pairs") << "Lotto files (*.slott)|*.slott|Tutti (*.*)|*.*"
                                   << "Lotto files (*.slott);;Tutti (*.*)";
    }
    void filtri_nel_modo_di_qt()
    {
        QFETCH(QString, filtro);
        QFETCH(QString, atteso);
        QCOMPARE(DialogoComune::filtroQt(filtro), atteso);
    }

    void il_box_vero_non_ha_icona_e_parla_la_lingua_del_giocatore()
    {
        DialoghiQt veri;
        QStringList pulsanti;
        QString titolo;
        QString testo;
        QMessageBox::Icon icona = QMessageBox::Warning;
        allaComparsa<QMessageBox>([&](QMessageBox *box) {
            titolo = box->windowTitle();
            testo = box->text();
            icona = box->icon();
            for (QAbstractButton *b : box->buttons())
                pulsanti << b->text().remove(QLatin1Char('&'));
            box->button(QMessageBox::No)->click();
        });
        const Risposta r = veri.messaggio(QStringLiteral("Il file è già esistente,sovrascriverlo?"), Pulsanti::SiNo,
                                          QStringLiteral("Avviso"));
        QCOMPARE(r, Risposta::No);
        QCOMPARE(titolo, "Avviso");
        QCOMPARE(testo, "Il file è già esistente,sovrascriverlo?");
        QCOMPARE(icona, QMessageBox::NoIcon);
        pulsanti.sort();
        QCOMPARE(pulsanti, QStringList({"No", "Sì"}));
    }

    void il_dialogo_vero_distingue_annulla_da_una_scelta()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("nuovo.slott"));
        DialoghiQt veri;

        allaComparsa<QFileDialog>([](QFileDialog *d) { d->reject(); });
        QVERIFY(!veri.scegliFile(piattaforma::TipoDialogoFile::Apri, QStringLiteral("Lotto files (*.slott)"),
                                 QStringLiteral("*.slott")));

        // A name that does not exist is a valid choice in the save dialog, with
        // no overwrite question of the dialog's own.
        QString filtroMostrato;
        allaComparsa<QFileDialog>([&](QFileDialog *d) {
            filtroMostrato = d->nameFilters().join(QStringLiteral(";;"));
            // The player types the full name and confirms.
            auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nome);
            nome->setText(percorso);
            QTest::keyClick(nome, Qt::Key_Return);
        });
        const auto scelta = veri.scegliFile(piattaforma::TipoDialogoFile::Salva,
                                            QStringLiteral("Lotto files (*.slott)"), QString());
        QVERIFY(scelta);
        QCOMPARE(*scelta, percorso);
        QCOMPARE(filtroMostrato, "Lotto files (*.slott)");
    }

    void twips_in_pixel_al_dpi_logico()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
        QCOMPARE(twips_in_pixel(1440), 96);
        QCOMPARE(twips_in_pixel(10665), 711);
        QCOMPARE(twips_in_pixel(-2977.5), -199);
        QCOMPARE(pixel_in_twips(711), 10665.0);
    }

    // A clickable label raises Click when the left button is released over
    // it. Qt delivers a double click as press, release, double click,
    // release: one Click, the second release being the double click's.
    void etichetta_clic_e_doppio_clic_data()
    {
        QTest::addColumn<QList<int>>("eventi"); // QEvent types, in the order delivered
        QTest::addColumn<int>("clic");
        const int P = QEvent::MouseButtonPress, R = QEvent::MouseButtonRelease, D = QEvent::MouseButtonDblClick;
        QTest::newRow("click") << QList<int>{P, R} << 1;
        QTest::newRow("double click") << QList<int>{P, R, D, R} << 1;
        QTest::newRow("double click, then a click") << QList<int>{P, R, D, R, P, R} << 2;
        QTest::newRow("two double clicks") << QList<int>{P, R, D, R, P, R, D, R} << 2;
    }
    void etichetta_clic_e_doppio_clic()
    {
        QFETCH(QList<int>, eventi);
        QFETCH(int, clic);
        EtichettaCliccabile etichetta(QStringLiteral("ESCI"));
        etichetta.resize(60, 20);
        int contati = 0;
        connect(&etichetta, &EtichettaCliccabile::Click, this, [&] { ++contati; });
        const QPointF punto(30, 10);
        for (const int tipo : std::as_const(eventi)) {
            const Qt::MouseButtons premuti = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent evento(QEvent::Type(tipo), punto, etichetta.mapToGlobal(punto), Qt::LeftButton, premuti,
                               Qt::NoModifier);
            QCoreApplication::sendEvent(&etichetta, &evento);
        }
        QCOMPARE(contati, clic);
    }

    // One handler at a time. A handler that the running one raises itself,
    // with nothing waiting, runs at once, inside it; one that comes while a
    // handler waits runs after that handler has returned, in the order it
    // came, and waits for every later wait of the same handler too.
    void un_gestore_alla_volta()
    {
        FilaDeiGestori fila;
        QStringList ordine;
        const auto nota = [&ordine](const char *passo) { return [&ordine, passo] { ordine << passo; }; };
        fila.esegui(nullptr, [&] {
            ordine << "A";
            fila.esegui(nullptr, nota("B, raised by A"));
            {
                const FilaDeiGestori::Attesa suono(fila);
                fila.esegui(nullptr, nota("C, during A's first sound"));
            }
            ordine << "A, between its sounds";
            {
                const FilaDeiGestori::Attesa suono(fila);
                fila.esegui(nullptr, nota("D, during A's second sound"));
            }
            ordine << "A ends";
        });
        // What waited runs once control is back in the event loop.
        QCOMPARE(ordine, QStringList({"A", "B, raised by A", "A, between its sounds", "A ends"}));
        QTRY_COMPARE(ordine, QStringList({"A", "B, raised by A", "A, between its sounds", "A ends",
                                          "C, during A's first sound", "D, during A's second sound"}));
    }

    // Two waits one after the other, with no handler running between them,
    // as the start-up's two sounds: what came during the first does not run
    // in the middle of the second, though the event loop runs there (the
    // windows repaint during a sound), but after it.
    void niente_corre_dentro_l_attesa_seguente()
    {
        FilaDeiGestori fila;
        QStringList ordine;
        {
            const FilaDeiGestori::Attesa primo(fila);
            fila.esegui(nullptr, [&ordine] { ordine << "a click during the first sound"; });
        }
        {
            const FilaDeiGestori::Attesa secondo(fila);
            QCoreApplication::processEvents();
            ordine << "the second sound ends";
        }
        QTRY_COMPARE(ordine, QStringList({"the second sound ends", "a click during the first sound"}));
    }

    // A wait that no handler of the queue made (the start-up's sounds): what
    // came meanwhile runs once control is back in the event loop, and what
    // comes before that runs after it.
    void attesa_fuori_da_un_gestore()
    {
        FilaDeiGestori fila;
        QStringList ordine;
        const auto nota = [&ordine](const char *passo) { return [&ordine, passo] { ordine << passo; }; };
        {
            const FilaDeiGestori::Attesa suono(fila);
            fila.esegui(nullptr, nota("during the first sound"));
        }
        QCOMPARE(ordine, QStringList());
        QTRY_COMPARE(ordine, QStringList({"during the first sound"}));

        {
            const FilaDeiGestori::Attesa suono(fila);
            fila.esegui(nullptr, nota("during the second sound"));
        }
        fila.esegui(nullptr, nota("after the second sound"));
        QCOMPARE(ordine, QStringList({"during the first sound"}));
        QTRY_COMPARE(ordine,
                     QStringList({"during the first sound", "during the second sound", "after the second sound"}));
    }
};

// The player's desktop speaks Italian here: Qt's own buttons must follow it.
int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QApplication app(argc, argv);
    configura_applicazione(app);
    TestPiattaforma test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_piattaforma.moc"
