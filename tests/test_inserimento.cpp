// Typing numbers and stakes into the ticket editor, key by key with real key
// events on the real boxes: the key filter, the digit appended at the end
// whatever the caret or the selection, the range from the second digit on,
// the repeat test at the key release or at the click into the next box, and
// the boxes that open and close. Every case runs in the three voices.

#include "shared/modulo.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/principale.h"
#include "tickets/form_schede.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

struct Avviso {
    const char *normale;
    const char *spiritoso;
    const char *testo;
};

// The notices of number entry, by a short name.
const QMap<QString, Avviso> AVVISI = {
    {"cifre", {"lotto_cifre.wav", "solo_cifre.wav", "Puoi solo introdurre cifre"}},
    {"1-90", {"lotto_num_tra_1_e_90.wav", "1_90.wav", "Introduci un valore compreso tra 1 e 90"}},
    {"ripete", {"lotto_num_esiste.wav", "numero_esist.wav", "Numero già introdotto"}},
    {"nessun numero", {"lotto_nessun_numero.wav", "aoo_il numero.wav", "Prima di giocare introduci un numero"}},
};

const QString VUOTE = QStringLiteral("|||||||||");
QString meno_uno(int da)
{
    QStringList t;
    for (int i = da; i <= 10; ++i)
        t.append(QStringLiteral("-1"));
    return t.join(QLatin1Char(','));
}

// One case of entry: the player's actions (see vista_editor::agisci), then
// the number boxes' texts, which are open, the stored numbers, and the
// notices heard or read, by their short names.
struct Caso {
    const char *nome;
    QStringList azioni;
    QString numeri, aperte, memorizzati;
    QStringList avvisi;
};

// Keys typed into the number boxes.
QList<Caso> casi_dei_tasti()
{
    return {
        {"9 poi 1: 91 rifiutato, torna 9", {"N0:91"}, "9" + VUOTE, "1100000000", "9," + meno_uno(1), {"1-90"}},
        {"9 poi 0: 90 accettato", {"N0:90"}, "90" + VUOTE, "1100000000", "90," + meno_uno(1), {}},
        {"0 1: 01 vale 1, accettato", {"N0:01"}, "01" + VUOTE, "1100000000", "1," + meno_uno(1), {}},
        {"0 5: 05 vale 5", {"N0:05"}, "05" + VUOTE, "1100000000", "5," + meno_uno(1), {}},
        {"0 5 7: 057 vale 57", {"N0:057"}, "057" + VUOTE, "1100000000", "57," + meno_uno(1), {}},
        {"0 0: rifiutato", {"N0:00"}, "0" + VUOTE, "1100000000", "0," + meno_uno(1), {"1-90"}},
        {"il cursore prima di 1, poi 2: 12", {"N0:1<HOME>2"}, "12" + VUOTE, "1100000000", "12," + meno_uno(1), {}},
        {"1 selezionato, poi 2: 12, la selezione resta",
         {"N0:1<SHOME>2"},
         "12" + VUOTE,
         "1100000000",
         "12," + meno_uno(1),
         {}},
        {"12 selezionato, poi 3: 123 rifiutato",
         {"N0:12<SHOME>3"},
         "12" + VUOTE,
         "1100000000",
         "12," + meno_uno(1),
         {"1-90"}},
        {"caselle 0..6, poi la 3 svuotata",
         {"N0:11", "N1:22", "N2:33", "N3:44", "N4:55", "N5:66", "N6:77", "N3:<END><BS><BS>"},
         "11|22|33|||||||",
         "1111000000",
         "11,22,33," + meno_uno(3),
         {}},
        {"55 ripetuto: al rilascio della seconda cifra",
         {"N0:55", "N1:55"},
         "55" + VUOTE,
         "1100000000",
         "55," + meno_uno(1),
         {"ripete"}},
        {"0 solo: accettato, Tab non controlla", {"N0:0<TAB>"}, "0" + VUOTE, "1100000000", "0," + meno_uno(1), {}},
        {"lettere e segni rifiutati",
         {"N0:a", "N0:,", "N0:.", "N0:-", "N0: ", "N0:<CTRLV>"},
         VUOTE,
         "1000000000",
         meno_uno(0),
         {"cifre", "cifre", "cifre", "cifre", "cifre", "cifre"}},
        {"dopo una cifra, una lettera", {"N0:5x"}, "5" + VUOTE, "1100000000", "5," + meno_uno(1), {"cifre"}},
        // With Alt or the Super key held a key raises no KeyPress and types
        // nothing, Ctrl+Alt too; Tab then finds the box as it was.
        {"9 poi Alt+1: resta 9, nessun avviso", {"N0:9<ALTUNO>"}, "9" + VUOTE, "1100000000", "9," + meno_uno(1), {}},
        {"Alt, Super e Ctrl+Alt non scrivono",
         {"N0:<ALTA><SUPERB><CTRLALTUNO><TAB>"},
         VUOTE,
         "1000000000",
         meno_uno(0),
         {}},
        // Nor do they delete: Backspace with them would take back the
        // digit, or with Control the word, in a plain line edit; Delete
        // with the caret before the digit.
        {"Alt+Backspace non cancella", {"N0:5", "N0:<END><ALTBS>"}, "5" + VUOTE, "1100000000", "5," + meno_uno(1), {}},
        {"Ctrl+Alt+Backspace non cancella la parola",
         {"N0:12", "N0:<END><CTRLALTBS>"},
         "12" + VUOTE,
         "1100000000",
         "12," + meno_uno(1),
         {}},
        {"Super+Backspace, Alt+Maiusc+Backspace, Alt+Canc e Super+Canc non cancellano",
         {"N0:5", "N0:<END><SUPERBS><ALTMAIUSCBS><HOME><ALTDEL><SUPERDEL>"},
         "5" + VUOTE,
         "1100000000",
         "5," + meno_uno(1),
         {}},
        // AltGr gives a character of the keyboard's layout: a KeyPress, refused.
        {"AltGr+e, un carattere: rifiutato", {"N0:\u20AC"}, VUOTE, "1000000000", meno_uno(0), {"cifre"}},
        // Ctrl+Backspace is character 127, not Backspace: no word is deleted.
        {"Ctrl+Backspace rifiutato",
         {"N0:12", "N0:<END><CTRLBS>"},
         "12" + VUOTE,
         "1100000000",
         "12," + meno_uno(1),
         {"cifre"}},
        {"Backspace su 12 lascia 1",
         {"N0:12", "N1:3", "N0:<END><BS>"},
         "1|3||||||||",
         "1110000000",
         "1,3," + meno_uno(2),
         {}},
        {"Backspace fino a svuotare chiude le caselle dopo",
         {"N0:12", "N1:3", "N0:<END><BS><BS>"},
         VUOTE,
         "1000000000",
         meno_uno(0),
         {}},
        {"Canc svuota senza KeyPress", {"N0:7", "N0:<HOME><DEL>"}, VUOTE, "1000000000", meno_uno(0), {}},
        {"Invio arriva alla casella senza cambiarla",
         {"N0:5<ENTER>"},
         "5" + VUOTE,
         "1100000000",
         "5," + meno_uno(1),
         {}},
        {"casella 9 riempita e svuotata: il suo numero torna libero",
         {"N0:10", "N1:11", "N2:12", "N3:13", "N4:14", "N5:15", "N6:16", "N7:17", "N8:18", "N9:19", "N9:<END><BS><BS>",
          "N8:<END><BS><BS>19"},
         "10|11|12|13|14|15|16|17|19|",
         "1111111111",
         "10,11,12,13,14,15,16,17,19,-1,-1",
         {}},
    };
}

// Clicks on the number boxes and on a bet, after keys.
QList<Caso> casi_dei_clic()
{
    return {
        {"5 ripetuto: al clic sulla casella dopo",
         {"N0:5", "N1:5", "C2"},
         "5" + VUOTE,
         "1100000000",
         "5," + meno_uno(1),
         {"ripete"}},
        {"5 ripetuto: la casella 0 non si controlla",
         {"N0:5", "N1:5", "C1"},
         "5|5||||||||",
         "1110000000",
         "5,5," + meno_uno(2),
         {}},
        {"0 solo, poi clic sulla casella dopo", {"N0:0", "C1"}, VUOTE, "1000000000", meno_uno(0), {"1-90"}},
        // Only the left button clicks: the "0" before the box is not checked.
        {"0, poi i tasti destro e centrale sulla casella dopo",
         {"N0:5", "N1:0", "C2:destro", "C2:centrale"},
         "5|0||||||||",
         "1110000000",
         "5,0," + meno_uno(2),
         {}},
        // A closed box raises no Click: nothing is stored for the box before it.
        {"5, poi due clic sulla casella chiusa 3",
         {"N0:5", "C3", "C3"},
         "5" + VUOTE,
         "1100000000",
         "5," + meno_uno(1),
         {}},
        // The first Click gives the notice and closes the box clicked: the
        // rest of the double click meets a closed box. (Where the box stays
        // open, in change mode, the double click alone decides.)
        {"0, poi un doppio clic sulla casella dopo, che il primo clic chiude",
         {"N0:5", "N1:0", "D2"},
         "5" + VUOTE,
         "1100000000",
         "5," + meno_uno(1),
         {"1-90"}},
        {"una giocata senza numeri: due avvisi",
         {"B0"},
         VUOTE,
         "1000000000",
         meno_uno(0),
         {"nessun numero", "nessun numero"}},
    };
}

} // namespace

class TestInserimento : public QObject {
    Q_OBJECT

    // The editor as "COMPILA NUOVA SCHEDA" leaves it, on a new set.
    static void apri(Banco &b)
    {
        b.crea(b.percorso(QStringLiteral("insieme.slott")));
        b.compila();
        QVERIFY(b.editor().isVisible());
        QTRY_VERIFY(b.editor().isActiveWindow());
        b.azzera();
    }

    // What the player heard or read, compared with the notices' short names.
    static void verificaAvvisi(const Banco &b, Voce voce, const QStringList &avvisi)
    {
        QStringList attesi;
        for (const QString &nome : avvisi) {
            QVERIFY2(AVVISI.contains(nome), qPrintable(nome));
            const Avviso &a = AVVISI[nome];
            attesi.append(voce == Voce::Muta ? QStringLiteral("Errore: ") + QString::fromUtf8(a.testo)
                                             : QString::fromUtf8(voce == Voce::Normale ? a.normale : a.spiritoso));
        }
        QCOMPARE(voce == Voce::Muta ? b.mostrati() : b.suonati(), attesi);
        // Spoken or shown, never both.
        QVERIFY(voce == Voce::Muta ? b.suonati().isEmpty() : b.mostrati().isEmpty());
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void tasti_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<QStringList>("azioni");
        QTest::addColumn<QString>("numeri");
        QTest::addColumn<QString>("aperte");
        QTest::addColumn<QString>("memorizzati");
        QTest::addColumn<QStringList>("avvisi");

        const QList<Caso> casi = casi_dei_tasti() + casi_dei_clic();
        for (const Voce voce : {Voce::Normale, Voce::Spiritosa, Voce::Muta}) {
            const char *nomeVoce = voce == Voce::Normale ? "normale" : voce == Voce::Spiritosa ? "spiritosa" : "muta";
            for (const Caso &c : casi)
                QTest::addRow("%s, %s", c.nome, nomeVoce)
                    << int(voce) << c.azioni << c.numeri << c.aperte << c.memorizzati << c.avvisi;
        }
    }

    void tasti()
    {
        QFETCH(int, voce);
        QFETCH(QStringList, azioni);
        QFETCH(QString, numeri);
        QFETCH(QString, aperte);
        QFETCH(QString, memorizzati);
        QFETCH(QStringList, avvisi);

        Banco b;
        apri(b);
        b.voce(Voce(voce));
        Form_schede &e = b.editor();
        for (const QString &azione : azioni)
            vista_editor::agisci(e, azione);

        QCOMPARE(vista_editor::numeri(e), numeri);
        QCOMPARE(vista_editor::aperte(e), aperte);
        // A closed box is grey, an open one white.
        QString colori;
        for (const QChar c : aperte)
            colori += c == QLatin1Char('1') ? QLatin1Char('b') : QLatin1Char('g');
        QCOMPARE(vista_editor::colori(e), colori);
        QCOMPARE(vista_editor::memorizzati(e), memorizzati);
        verificaAvvisi(b, Voce(voce), avvisi);
    }

    // A click into the box after a lone "0" empties it and gives it the focus back.
    void il_fuoco_torna_sulla_casella_dello_zero()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        vista_editor::agisci(e, QStringLiteral("N0:7"));
        vista_editor::agisci(e, QStringLiteral("N1:0"));
        vista_editor::agisci(e, QStringLiteral("C2"));
        QCOMPARE(vista_editor::numeri(e), QStringLiteral("7|||||||||"));
        QCOMPARE(QApplication::focusWidget(), e.txt_num[1]);
        // ... and the player types on there.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
        QCOMPARE(e.txt_num[1]->text(), QStringLiteral("8"));
    }

    // Held down, a key repeats its KeyPress but is released once: the
    // repeat test runs at the one release, after the repeats.
    void tasto_tenuto_premuto()
    {
        Banco b;
        apri(b);
        b.voce(Voce::Muta);
        Form_schede &e = b.editor();
        vista_editor::agisci(e, QStringLiteral("N0:55"));
        QLineEdit *casella = e.txt_num[1];
        casella->setFocus(Qt::TabFocusReason);
        const auto invia = [casella](QEvent::Type tipo, bool ripetuto) {
            QKeyEvent evento(tipo, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), ripetuto);
            QApplication::sendEvent(casella, &evento);
        };
        invia(QEvent::KeyPress, false);
        for (int i = 0; i < 2; ++i) {
            invia(QEvent::KeyRelease, true);
            invia(QEvent::KeyPress, true);
        }
        // "5", "55", then "555" refused; no release has run yet.
        QCOMPARE(casella->text(), QStringLiteral("55"));
        QCOMPARE(b.mostrati(), QStringList{QStringLiteral("Errore: Introduci un valore compreso tra 1 e 90")});
        invia(QEvent::KeyRelease, false);
        QCOMPARE(casella->text(), QString());
        QCOMPARE(b.mostrati(), QStringList({QStringLiteral("Errore: Introduci un valore compreso tra 1 e 90"),
                                            QStringLiteral("Errore: Numero già introdotto")}));
    }

    // Text gets into a number or a stake box only by typed keys: every other
    // way in is refused, with the clipboard and the dragged text holding
    // "ab". Ctrl+V is a character (22), refused with the notice; the other
    // ways give none.
    void incolla_data()
    {
        QTest::addColumn<QString>("casella"); // "N" number box 0, "P" stake box 0
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QStringList>("avvisi");
        const QList<std::pair<const char *, const char *>> modi = {
            {"Ctrl+V", "cifre"},
            {"Maiusc+Ins", nullptr},
            {"menu contestuale col mouse", nullptr},
            {"menu contestuale dalla tastiera", nullptr},
            {"trascinamento", nullptr},
            {"metodo di immissione, lettere", nullptr},
            {"metodo di immissione, cifre", nullptr},
        };
        for (const char *casella : {"N", "P"})
            for (const auto &[modo, avviso] : modi)
                QTest::addRow("%s, %s", modo, *casella == 'N' ? "numero" : "puntata")
                    << QString::fromLatin1(casella) << QString::fromLatin1(modo)
                    << (avviso != nullptr ? QStringList{QString::fromLatin1(avviso)} : QStringList{});
    }
    void incolla()
    {
        QFETCH(QString, casella);
        QFETCH(QString, modo);
        QFETCH(QStringList, avvisi);
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        QLineEdit *box = casella == QLatin1String("N") ? e.txt_num[0] : e.txt_puntata[0];
        vista_editor::agisci(e, casella + QStringLiteral("0:5"));
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QGuiApplication::clipboard()->setText(QStringLiteral("ab"));
        b.azzera();

        QWindow *finestra = e.windowHandle();
        const QPoint punto = box->mapTo(&e, box->rect().center());
        // A menu that opens is used as the player would: its Paste, and
        // whatever else it offers, then it closes.
        bool menu = false;
        QTimer sulMenu;
        sulMenu.setInterval(0);
        connect(&sulMenu, &QTimer::timeout, this, [&menu] {
            if (auto *aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                menu = true;
                const QList<QAction *> voci = aperto->actions();
                for (QAction *voce : voci)
                    if (voce->isEnabled() && !voce->isSeparator())
                        voce->trigger();
                aperto->close();
            }
        });
        sulMenu.start();
        QMimeData trascinato;
        trascinato.setText(QStringLiteral("ab"));
        if (modo == QLatin1String("Ctrl+V")) {
            vista_editor::premi(box, QStringLiteral("<CTRLV>"));
        } else if (modo == QLatin1String("Maiusc+Ins")) {
            vista_editor::premi(box, QStringLiteral("<SINS>"));
        } else if (modo == QLatin1String("menu contestuale col mouse")) {
            QTest::mouseClick(finestra, Qt::RightButton, Qt::NoModifier, punto);
        } else if (modo == QLatin1String("menu contestuale dalla tastiera")) {
            // The menu key, as the window passes it to the box with the focus.
            QContextMenuEvent tasto(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QCoreApplication::sendEvent(finestra, &tasto);
        } else if (modo == QLatin1String("trascinamento")) {
            // Dropped only where the window found a box that takes the drag.
            QDragEnterEvent entra(punto, Qt::CopyAction | Qt::MoveAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(finestra, &entra);
            if (entra.isAccepted()) {
                QDropEvent lascia(punto, Qt::CopyAction | Qt::MoveAction, &trascinato, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(finestra, &lascia);
            }
        } else {
            // Sent to the box with the focus, as the platform's input method sends its text.
            QInputMethodEvent testo;
            testo.setCommitString(modo.endsWith(QLatin1String("lettere")) ? QStringLiteral("ab") : QStringLiteral("7"));
            QCoreApplication::sendEvent(box, &testo);
        }
        QCoreApplication::processEvents();
        sulMenu.stop();

        QCOMPARE(box->text(), QStringLiteral("5"));
        QVERIFY(!menu);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ab"));
        verificaAvvisi(b, Voce::Normale, avvisi);
        // The digits typed on still go in.
        QTest::keyClicks(box, QStringLiteral("1"));
        QCOMPARE(box->text(), QStringLiteral("51"));
    }

    // Where an input method runs, the boxes take none: the keys typed there
    // reach them as keys, which the key filter sees.
    void nessun_metodo_di_immissione()
    {
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        for (QLineEdit *box : {e.txt_num[0], e.txt_puntata[0]}) {
            QInputMethodQueryEvent domanda(Qt::ImEnabled);
            QCoreApplication::sendEvent(box, &domanda);
            QCOMPARE(domanda.value(Qt::ImEnabled), QVariant(false));
        }
        // The title box is a plain text box: an input method may write there.
        QInputMethodQueryEvent domanda(Qt::ImEnabled);
        QCoreApplication::sendEvent(e.txt_titolo, &domanda);
        QCOMPARE(domanda.value(Qt::ImEnabled), QVariant(true));
    }

    // The stake boxes take digits, Backspace and Enter, and nothing else:
    // no separator, no sign; the range is no business of theirs.
    void puntate_data()
    {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("puntata");
        QTest::addColumn<int>("rifiutati");
        QTest::newRow("cifre") << "1500"
                               << "1500" << 0;
        QTest::newRow("molte cifre") << "99999999999999999999"
                                     << "99999999999999999999" << 0;
        QTest::newRow("virgola e punto") << "12,5.5"
                                         << "1255" << 2;
        QTest::newRow("lettere e segni") << "-3a+ "
                                         << "3" << 4;
        QTest::newRow("Backspace e Invio") << "12<BS>4<ENTER>"
                                           << "14" << 0;
        QTest::newRow("Ctrl+Backspace") << "12<CTRLBS>"
                                        << "12" << 1;
        // Control with Enter is character 10, which no box takes.
        QTest::newRow("Ctrl+Invio") << "12<CTRLENTER>3"
                                    << "123" << 1;
        // No KeyPress with Alt or the Super key held, and nothing typed.
        QTest::newRow("Alt, Super e Ctrl+Alt") << "1<ALTUNO><ALTA><SUPERB><CTRLALTUNO>2"
                                               << "12" << 0;
        // Nor does such a key delete anything.
        QTest::newRow("Alt+Backspace e Ctrl+Alt+Backspace") << "12<ALTBS><CTRLALTBS>3"
                                                            << "123" << 0;
        QTest::newRow("Super+Backspace, Alt+Maiusc+Backspace, Alt+Canc e Super+Canc")
            << "12<SUPERBS><ALTMAIUSCBS><HOME><ALTDEL><SUPERDEL><END>3"
            << "123" << 0;
        QTest::newRow("AltGr+e") << "1\u20AC2"
                                 << "12" << 1;
    }
    void puntate()
    {
        QFETCH(QString, tasti);
        QFETCH(QString, puntata);
        QFETCH(int, rifiutati);
        Banco b;
        apri(b);
        Form_schede &e = b.editor();
        vista_editor::agisci(e, QStringLiteral("P0:") + tasti);
        QCOMPARE(e.txt_puntata[0]->text(), puntata);
        QCOMPARE(b.suonati(), QStringList(rifiutati, QStringLiteral("lotto_cifre.wav")));
        // A stake changes nothing of the numbers or the bets offered.
        QCOMPARE(vista_editor::offerte(e), QStringLiteral("10000"));
    }
};

LOTTO_TEST_MAIN(TestInserimento)
#include "test_inserimento.moc"
