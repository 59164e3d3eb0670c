// The play turn: the draw on the grid, the tickets in play matched wheel by
// wheel, the wins announced and credited, the titles returned, and the end of
// the game. Sets are real files, loaded through "CARICA INSIEME DI SCHEDE";
// tickets enter play through ">" and ">>"; the draw is fed to the random source.

#include "game/form_gioco.h"
#include "platform/qt/controlli.h"
#include "shared/modulo.h"
#include "supporto/finti.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "tickets/form_schede.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

namespace {

const QString CLICK = QStringLiteral("C:\\Varenzo\\Suoni\\Lotto\\click.wav");

struct Giocata {
    int scommessa; // 1 Estratto .. 5 Cinquina
    double posta;
};

// A ticket: its numbers by slot (0 for an empty slot), its wheels (0..9, 10
// for "TUTTE") and its played bets with their stakes.
tipo_scheda biglietto(const QString &t, const QList<int> &numeri, const QList<int> &ruote,
                      const QList<Giocata> &giocate)
{
    tipo_scheda s;
    s.titolo = titolo20(t);
    for (int k = 0; k < numeri.size(); ++k)
        s.numeri[size_t(k)] = std::int16_t(numeri[k]);
    for (const int w : ruote)
        s.ruote[size_t(w)] = 1;
    for (const Giocata &g : giocate) {
        s.giocata[size_t(g.scommessa - 1)] = 1;
        s.puntata[size_t(g.scommessa - 1)] = Importo::daDecimillesimi(qRound64(g.posta * Importo::SCALA));
    }
    return s;
}

// The fifty numbers of a draw, wheel by wheel: the given ones first, then
// numbers from 90 downwards that no ticket of these tests plays.
QList<int> estrazione(const QList<QList<int>> &righe)
{
    QList<int> numeri;
    for (int w = 0; w < 10; ++w) {
        QList<int> riga = w < righe.size() ? righe[w] : QList<int>();
        for (int riempitivo = 90; riga.size() < 5; --riempitivo)
            if (!riga.contains(riempitivo))
                riga.append(riempitivo);
        numeri += riga;
    }
    return numeri;
}

// What the player sees of the turn at one moment.
struct Istantanea {
    QString vincita;
    QString punti;
    bool operator==(const Istantanea &) const = default;
};

// A sound device and message boxes that note the labels each time a sound
// plays or a box appears, so the order of announcements and amounts shows.
class AudioOsservato : public AudioRegistratore {
public:
    std::function<void()> osserva;
    void riproduci() override
    {
        if (osserva)
            osserva();
        AudioRegistratore::riproduci();
    }
};

class DialoghiOsservati : public DialoghiScriptati {
public:
    std::function<void()> osserva;
    piattaforma::Risposta messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                    const QString &titolo) override
    {
        if (osserva)
            osserva();
        return DialoghiScriptati::messaggio(testo, pulsanti, titolo);
    }
};

struct Tavolo {
    AudioOsservato audio;
    DialoghiOsservati dialoghi;
    CasualeFinto caso;
    FineRegistrata fine;
    Form_gioco form{piattaforma::Piattaforma{audio, dialoghi, caso, fine}};
    QList<Istantanea> istantanee; // noted at every sound and box of a turn
    bool inTurno = false;

    explicit Tavolo(int voce = 1)
    {
        form.show();
        if (voce == 0)
            form.mnu_cmd_suoni->trigger();
        if (voce == 2)
            form.mnu_cmd_spirito->trigger();
        const auto nota = [this] { istantanee.append({form.lbl_vincita->text(), form.lbl_punti->text()}); };
        audio.osserva = [this, nota] {
            if (inTurno)
                nota();
        };
        dialoghi.osserva = [this, nota] {
            if (inTurno)
                nota();
        };
    }

    void carica(const QString &percorso)
    {
        form.TabStrip1->selezionaScheda(3);
        dialoghi.sceltePercorso.push_back(percorso);
        QTest::mouseClick(form.cmd_carica, Qt::LeftButton);
    }

    // Puts the existing tickets at these positions into play, one click of ">" each.
    void mettiInGioco(const QList<int> &posizioni)
    {
        form.TabStrip1->selezionaScheda(3);
        for (const int p : posizioni) {
            form.lst_esistenti->item(p)->setSelected(true);
            QTest::mouseClick(form.cmd_destra, Qt::LeftButton);
        }
    }

    void mettiTuttiInGioco()
    {
        form.TabStrip1->selezionaScheda(3);
        QTest::mouseClick(form.cmd_all_destra, Qt::LeftButton);
    }

    // One click on the play button, with the draw fed to the random source.
    void gioca(const QList<int> &estratti)
    {
        form.TabStrip1->selezionaScheda(2);
        caso.fornisciNumeri(estratti);
        audio.azzera();
        dialoghi.azzera();
        istantanee.clear();
        inTurno = true;
        QTest::mouseClick(form.cmd_gioca, Qt::LeftButton);
        inTurno = false;
    }

    QStringList griglia() const
    {
        QStringList g;
        for (QLabel *cella : form.lbl_numeri)
            g.append(cella->text());
        return g;
    }

    static QStringList comeTesto(const QList<int> &numeri)
    {
        QStringList t;
        for (const int n : numeri)
            t.append(QString::number(n));
        return t;
    }

    QStringList testiMostrati() const
    {
        QStringList t;
        for (const MessaggioMostrato &m : dialoghi.messaggi)
            t.append(m.titolo + QStringLiteral(": ") + m.testo);
        return t;
    }

    void verificaCredito(const QString &punti)
    {
        QCOMPARE(form.lbl_punti->text(), punti);
        QCOMPARE(form.windowTitle(), PREFISSO_CAPTION + punti);
        // The balance is always the credit less the 10000 the game starts with.
        QCOMPARE(form.lbl_situazione->text().toDouble(), punti.toDouble() - 10000);
    }
};

const QString VINCITE = QStringLiteral("C:\\Varenzo\\Suoni\\Ruote e Vincite\\");

// What a screen reader reads for a control.
QString nomeLetto(QObject *controllo)
{
    return QAccessible::queryAccessibleInterface(controllo)->text(QAccessible::Name);
}

// The labels of the play page that show a value, each with the caption a
// screen reader reads before it: the four scores, then the grid by wheel
// and position.
QList<std::pair<QLabel *, QString>> valoriConDidascalia(const Form_gioco &form)
{
    QList<std::pair<QLabel *, QString>> valori = {{form.lbl_punti, QStringLiteral("Punti")},
                                                  {form.lbl_somma, QStringLiteral("Posta in gioco")},
                                                  {form.lbl_situazione, QStringLiteral("La tua situazione")},
                                                  {form.lbl_vincita, QStringLiteral("Hai vinto")}};
    const QStringList ruote = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                               "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};
    for (size_t i = 0; i < form.lbl_numeri.size(); ++i)
        valori.append(
            {form.lbl_numeri[i], QStringLiteral("%1, estratto %2").arg(ruote[qsizetype(i / 5)]).arg(i % 5 + 1)});
    return valori;
}

} // namespace

Q_DECLARE_METATYPE(tipo_scheda)

class TestTurno : public QObject {
    Q_OBJECT
    QTemporaryDir m_cartella;
    int m_file = 0;

    QString nuovoFile() { return m_cartella.filePath(QStringLiteral("insieme%1.slott").arg(++m_file)); }

private slots:
    void initTestCase()
    {
        lotto_filtra_messaggi_della_piattaforma();
        QVERIFY(m_cartella.isValid());
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lotto"));
    }

    void annunci_in_ordine_data()
    {
        QTest::addColumn<int>("voce"); // 0 sounds off, 1 normal, 2 witty
        QTest::newRow("suoni spenti") << 0;
        QTest::newRow("voce normale") << 1;
        QTest::newRow("voce spiritosa") << 2;
    }

    // Records A, B, C with C and A in play, in that order: C is evaluated
    // first, then A; within a ticket wheel by wheel, within a wheel bet by
    // bet. Each announcement comes before its wheel's amount reaches the
    // labels; the credit label follows after each record read.
    void annunci_in_ordine()
    {
        QFETCH(int, voce);
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("A", {40}, {10}, {{1, 2}}), biglietto("B", {10}, {0}, {{1, 1}}),
                             biglietto("C", {10, 20, 30}, {0, 7}, {{1, 1}, {2, 1}})});
        Tavolo t(voce);
        t.carica(file);
        t.mettiInGioco({2, 0});
        QCOMPARE(titoli_della_lista(t.form.lst_dagioca), titoli20({"C", "A"}));
        t.verificaCredito("9996");

        // Cagliari draws C's 20, which C does not play there.
        const QList<int> estratti = estrazione({{10}, {20, 40}, {}, {}, {}, {}, {}, {20, 30}, {}, {40}});
        t.gioca(estratti);

        QCOMPARE(t.griglia(), Tavolo::comeTesto(estratti));
        QCOMPARE(t.caso.semine, 1);
        QVERIFY(t.caso.valori.empty());

        const QStringList vinte = {"Estratto su Bari", "Estratto su Roma", "Ambo su Roma", "Estratto su Cogliari",
                                   "Estratto su Venezia"};
        if (voce == 0) {
            QStringList attesi;
            for (const QString &v : vinte)
                attesi.append(QStringLiteral("Hai vinto!!: Complimenti!") + v + QLatin1Char('!'));
            QCOMPARE(t.testiMostrati(), attesi);
            QVERIFY(t.audio.suonati.isEmpty());
        } else {
            QCOMPARE(t.audio.suonati, QStringList({CLICK, VINCITE + "estratto_bari.wav", VINCITE + "estratto_roma.wav",
                                                   VINCITE + "ambo_roma.wav", VINCITE + "estratto_cagliari.wav",
                                                   VINCITE + "estratto_venezia.wav"}));
            QVERIFY(t.dialoghi.messaggi.isEmpty());
            // Each win sound: the control stopped first, then the file opened, played and closed.
            const QStringList comandi = t.audio.comandi.mid(3);
            QCOMPARE(comandi.mid(0, 4),
                     QStringList({"Close", "Open " + VINCITE + "estratto_bari.wav", "Play", "Close"}));
            QCOMPARE(comandi.size(), 5 * 4);
        }

        // C on Bari: 3.7 / 2 * 3 = 5.55 -> 5; on Roma 5.55 + 124.95 -> 130.
        // A on "TUTTE": 2 * 11.2 / 10 = 2.24 -> 2 on Cagliari and on Venezia.
        QList<Istantanea> attese = {{"0", "9996"}, {"5", "9996"}, {"5", "9996"}, {"135", "10131"}, {"137", "10131"}};
        if (voce != 0)
            attese.prepend({"0", "9996"}); // the click, before anything is drawn
        QCOMPARE(t.istantanee, attese);

        QCOMPARE(t.form.lbl_vincita->text(), QStringLiteral("139"));
        t.verificaCredito("10135");
        QCOMPARE(t.form.lbl_somma->text(), QStringLiteral("0"));
        QCOMPARE(titoli_della_lista(t.form.lst_esistenti), titoli20({"B", "C", "A"}));
        QVERIFY(titoli_della_lista(t.form.lst_dagioca).isEmpty());
    }

    void vincite_arrotondate_data()
    {
        QTest::addColumn<QList<tipo_scheda>>("schede");
        QTest::addColumn<QList<QList<int>>>("righe");
        QTest::addColumn<QString>("vincita");
        QTest::addColumn<QString>("punti");

        QTest::newRow("11.2 e 5.6 fanno 16")
            << QList<tipo_scheda>{biglietto("X", {7}, {0}, {{1, 1}}), biglietto("Y", {8}, {7}, {{1, 0.5}})}
            << QList<QList<int>>{{7}, {}, {}, {}, {}, {}, {}, {8}} << "16"
            << "10014.5";
        QTest::newRow("45 per 11.2 fa 503")
            << QList<tipo_scheda>{biglietto("X", {7}, {0}, {{1, 45}})} << QList<QList<int>>{{7}} << "503"
            << "10458";
        QTest::newRow("cinquina su dieci numeri")
            << QList<tipo_scheda>{biglietto("X", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0}, {{5, 1}})}
            << QList<QList<int>>{{1, 2, 3, 4, 5}} << "999986"
            << "1009985";
        QTest::newRow("ambo su otto numeri")
            << QList<tipo_scheda>{biglietto("X", {1, 2, 3, 4, 5, 6, 7, 8}, {0}, {{2, 1}})} << QList<QList<int>>{{1, 2}}
            << "249"
            << "10248";
        QTest::newRow("nessun punto") << QList<tipo_scheda>{biglietto("X", {7}, {0}, {{1, 1}})}
                                      << QList<QList<int>>{{}, {7}} << "0"
                                      << "9999";
        QTest::newRow("dieci ruote una per una")
            << QList<tipo_scheda>{biglietto("X", {7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {{1, 10}})}
            << QList<QList<int>>{{7}} << "11"
            << "10001";
        QTest::newRow("TUTTE") << QList<tipo_scheda>{biglietto("X", {7}, {10}, {{1, 10}})} << QList<QList<int>>{{7}}
                               << "11"
                               << "10001";
        // Slots 1 and 2 empty: three numbers all the same. 3.7 / 10 * 3 on Bari
        // and Cagliari, 1.11 + 24.99 on Roma.
        QTest::newRow("numeri in posti sparsi")
            << QList<tipo_scheda>{biglietto("X", {10, 0, 0, 20, 30}, {10}, {{1, 1}, {2, 1}})}
            << QList<QList<int>>{{10}, {20}, {}, {}, {}, {}, {}, {20, 30}} << "28"
            << "10026";
        // A set written by another program: the Estratto flagged 2 and the
        // Terno -1, each with a stake. Only the Ambo, flagged 1, is charged
        // (1 point) and paid: 83.3 x 3 on three hits.
        tipo_scheda altrui = biglietto("X", {10, 20, 30}, {0}, {{1, 100}, {2, 1}, {3, 100}});
        altrui.giocata[0] = 2;
        altrui.giocata[2] = -1;
        QTest::newRow("solo la bandiera 1 gioca")
            << QList<tipo_scheda>{altrui} << QList<QList<int>>{{10, 20, 30}} << "249"
            << "10248";
        QTest::newRow("solo le ruote giocate")
            << QList<tipo_scheda>{biglietto("X", {10, 20, 30}, {0, 7}, {{1, 1}})}
            << QList<QList<int>>{{}, {10, 20, 30}, {10}, {20}, {30}, {10, 20}, {30}, {}, {10}, {20, 30}} << "0"
            << "9999";
    }

    // Each wheel's win is rounded down before it is added to the turn's total,
    // the credit and the balance.
    void vincite_arrotondate()
    {
        QFETCH(QList<tipo_scheda>, schede);
        QFETCH(QList<QList<int>>, righe);
        QFETCH(QString, vincita);
        QFETCH(QString, punti);
        const QString file = nuovoFile();
        scriviInsieme(file, schede);
        Tavolo t(0);
        t.carica(file);
        t.mettiTuttiInGioco();
        t.gioca(estrazione(righe));
        QCOMPARE(t.form.lbl_vincita->text(), vincita);
        t.verificaCredito(punti);
    }

    void game_over_data()
    {
        QTest::addColumn<int>("voce");        // 0 sounds off, 1 normal, 2 witty
        QTest::addColumn<QString>("credito"); // what the turn leaves
        const QStringList voci{QStringLiteral("suoni spenti"), QStringLiteral("voce normale"),
                               QStringLiteral("voce spiritosa")};
        for (const QString &credito : {QStringLiteral("0"), QStringLiteral("0.5")})
            for (int voce = 0; voce < int(voci.size()); ++voce)
                QTest::newRow(qPrintable(voci.at(voce) + QStringLiteral(", credito ") + credito)) << voce << credito;
    }

    // A credit of exactly 0 after the turn is announced once, in a box with
    // the application's title when shown; nothing is reset. Half a point
    // left is no end of the game: nothing is announced.
    void game_over()
    {
        QFETCH(int, voce);
        QFETCH(QString, credito);
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("Tutto", {7}, {0}, {{1, 9999.5 - credito.toDouble()}}),
                             biglietto("Resto", {8}, {1}, {{1, 0.5}})});
        Tavolo t(voce);
        t.carica(file);
        t.mettiTuttiInGioco();
        t.verificaCredito(credito);
        t.gioca(estrazione({}));

        if (credito != QStringLiteral("0")) {
            QCOMPARE(t.audio.suonati, voce == 0 ? QStringList() : QStringList{CLICK});
            QVERIFY(t.dialoghi.messaggi.isEmpty());
        } else if (voce == 0) {
            QCOMPARE(t.testiMostrati(), QStringList{QStringLiteral("Lotto: Game Over")});
            QVERIFY(t.audio.suonati.isEmpty());
        } else {
            QCOMPARE(t.audio.suonati,
                     QStringList({CLICK, voce == 1 ? "C:\\Varenzo\\Suoni\\Lotto\\lotto_game_over.wav"
                                                   : "C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\game_over_fatal.wav"}));
            QVERIFY(t.dialoghi.messaggi.isEmpty());
        }
        t.verificaCredito(credito);
        QCOMPARE(titoli_della_lista(t.form.lst_esistenti), titoli20({"Tutto", "Resto"}));
        QCOMPARE(t.form.lbl_filelottoschede->text(), QStringLiteral("File caricato : ") + file);
    }

    // A credit of exactly 10000000 ends nothing.
    void dieci_milioni_esatti()
    {
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("Cinquina", {1, 2, 3, 4, 5}, {0}, {{5, 10}}),
                             biglietto("Perdente", {80}, {0}, {{1, 9990}})});
        Tavolo t(0);
        t.carica(file);
        t.mettiTuttiInGioco();
        t.gioca(estrazione({{1, 2, 3, 4, 5}}));
        QCOMPARE(t.testiMostrati(), QStringList{QStringLiteral("Hai vinto!!: Complimenti!Cinquina su Bari!")});
        t.verificaCredito("10000000");
        QCOMPARE(titoli_della_lista(t.form.lst_esistenti), titoli20({"Cinquina", "Perdente"}));
    }

    void partita_vinta_data() { annunci_in_ordine_data(); }

    // Above 10000000 the game is won, then a new game starts at once, with
    // its click and its three sounds: credit 10000, lists empty, no set open.
    void partita_vinta()
    {
        QFETCH(int, voce);
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("Cinquina", {1, 2, 3, 4, 5}, {0}, {{5, 10}}),
                             biglietto("Perdente", {80}, {0}, {{1, 9989}})});
        Tavolo t(voce);
        t.carica(file);
        t.mettiTuttiInGioco();
        t.gioca(estrazione({{1, 2, 3, 4, 5}}));

        if (voce == 0) {
            QCOMPARE(t.testiMostrati(), QStringList({"Hai vinto!!: Complimenti!Cinquina su Bari!",
                                                     "Complimentiiiiii: Complimenti!!!Hai finito il giocooooo"}));
            QVERIFY(t.audio.suonati.isEmpty());
        } else {
            QCOMPARE(t.audio.nomiSuonati(),
                     QStringList({"click.wav", "cinquina_bari.wav", voce == 1 ? "lotto_hai_vinto.wav" : "hai_vindo.wav",
                                  "click.wav", "inizio_programma.wav", "il lotto quando vuoi da normalizzare.wav",
                                  "nuova_partita.wav"}));
            QVERIFY(t.dialoghi.messaggi.isEmpty());
        }
        t.verificaCredito("10000");
        QCOMPARE(t.form.lbl_vincita->text(), QStringLiteral("0"));
        QVERIFY(titoli_della_lista(t.form.lst_esistenti).isEmpty());
        QVERIFY(titoli_della_lista(t.form.lst_dagioca).isEmpty());
        QCOMPARE(t.form.lbl_filelottoschede->text(), NESSUN_FILE_CARICATO);
        QCOMPARE(modulo.file_schede, NESSUN_FILE_CARICATO);
        QVERIFY(!t.form.frmLotto[1]->isVisible());
        QVERIFY(t.form.frmLotto[0]->isVisible());
    }

    // A button pressed through the accessibility bus while a win is
    // announced (a screen reader's Press, which Qt turns into a click a
    // moment later, while the announcement still plays or its box is up)
    // waits for the turn to end whole, and then runs with its own sounds.
    // A second "GIOCA" then finds no ticket in play; "Seleziona tutto"
    // checks the wheels only after the last announcement.
    void un_comando_durante_un_annuncio_aspetta_il_turno_data()
    {
        QTest::addColumn<int>("voce");
        QTest::addColumn<bool>("editor");
        QTest::newRow("GIOCA, voce normale") << 1 << false;
        QTest::newRow("GIOCA, suoni spenti") << 0 << false;
        QTest::newRow("Seleziona tutto dell'editor, voce normale") << 1 << true;
    }
    void un_comando_durante_un_annuncio_aspetta_il_turno()
    {
        QFETCH(int, voce);
        QFETCH(bool, editor);
        const QString file = nuovoFile();
        const QList<Giocata> estratto = {{1, 10}};
        scriviInsieme(file, {biglietto("A", {7}, {10}, estratto), biglietto("B", {7}, {10}, estratto),
                             biglietto("C", {7}, {10}, estratto)});
        Tavolo t(voce);
        t.carica(file);
        t.mettiTuttiInGioco();
        t.verificaCredito("9970");
        QPushButton *premuto = t.form.cmd_gioca;
        if (editor) {
            QTest::mouseClick(t.form.cmd_scheda, Qt::LeftButton);
            premuto = t.form.finestre_schede.editor().cmd_selez;
        }
        const auto ruoteSpuntate = [&t] {
            int n = 0;
            for (QCheckBox *ruota : t.form.finestre_schede.editor().chk_ruote)
                n += ruota->isChecked() ? 1 : 0;
            return n;
        };

        // At the first announcement, the Press; then every announcement
        // notes how many wheels the editor shows checked. A win sound is the
        // file opened last; with sounds off every box of the turn is a win's.
        bool premuto_gia = false;
        QList<int> ruoteDuranteIlTurno;
        const auto premi = [&] {
            const bool annuncio = voce == 0 ? t.dialoghi.messaggi.size() < 3
                                            : t.audio.comandi.last().contains(QLatin1String("Ruote e Vincite"));
            if (!t.inTurno || !annuncio)
                return;
            if (!std::exchange(premuto_gia, true)) {
                // Qt clicks the button a moment after the Press, from a timer.
                bool cliccato = false;
                const QMetaObject::Connection clic = connect(premuto, &QPushButton::clicked, premuto,
                                                             [&cliccato] { cliccato = true; });
                QAccessibleInterface *accessibile = QAccessible::queryAccessibleInterface(premuto);
                accessibile->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QTRY_VERIFY(cliccato);
                disconnect(clic);
            }
            if (editor)
                ruoteDuranteIlTurno.append(ruoteSpuntate());
        };
        t.audio.osserva = premi;
        t.dialoghi.osserva = premi;
        t.gioca(estrazione({{7}}));

        const QStringList turno(3, VINCITE + "estratto_bari.wav");
        if (voce == 0) {
            QStringList attesi(3, QStringLiteral("Hai vinto!!: Complimenti!Estratto su Bari!"));
            attesi.append(QStringLiteral("Errore: Devi selezionare almeno una schedina da giocare"));
            QTRY_COMPARE(t.testiMostrati(), attesi);
            QCOMPARE(t.audio.suonati, QStringList());
        } else if (!editor) {
            QTRY_COMPARE(t.audio.suonati,
                         QStringList({CLICK}) + turno
                             + QStringList({CLICK, "C:\\Varenzo\\Suoni\\Lotto\\lotto_carica_schedine.wav"}));
        } else {
            QTRY_COMPARE(t.audio.suonati, QStringList({CLICK}) + turno + QStringList({CLICK}));
            QCOMPARE(ruoteDuranteIlTurno, QList<int>({0, 0, 0}));
            QCOMPARE(ruoteSpuntate(), 10);
        }
        // The turn whole: each title back once, three wins of 11 (10 * 11.2 / 10).
        QCOMPARE(titoli_della_lista(t.form.lst_esistenti), titoli20({"A", "B", "C"}));
        QVERIFY(titoli_della_lista(t.form.lst_dagioca).isEmpty());
        QCOMPARE(t.caso.semine, 1);
        t.verificaCredito("10003");
    }

    void nessuna_schedina_data() { annunci_in_ordine_data(); }

    // With no ticket in play the turn is refused: no seeding, no draw, the
    // grid keeps the last draw.
    void nessuna_schedina()
    {
        QFETCH(int, voce);
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("X", {7}, {0}, {{1, 1}})});
        Tavolo t(voce);
        t.carica(file);
        t.mettiTuttiInGioco();
        const QList<int> estratti = estrazione({{7}});
        t.gioca(estratti);
        const QString punti = t.form.lbl_punti->text();

        t.gioca({});
        QCOMPARE(t.caso.semine, 1);
        QCOMPARE(t.griglia(), Tavolo::comeTesto(estratti));
        if (voce == 0) {
            QCOMPARE(t.testiMostrati(),
                     QStringList{QStringLiteral("Errore: Devi selezionare almeno una schedina da giocare")});
            QVERIFY(t.audio.suonati.isEmpty());
        } else {
            QCOMPARE(t.audio.suonati,
                     QStringList({CLICK, voce == 1 ? "C:\\Varenzo\\Suoni\\Lotto\\lotto_carica_schedine.wav"
                                                   : "C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\seleziona_sched.wav"}));
            QVERIFY(t.dialoghi.messaggi.isEmpty());
        }
        t.verificaCredito(punti);
    }

    // A title in play that the set no longer carries pays nothing; the turn
    // still ends and returns it with the others.
    void titolo_senza_record()
    {
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("A", {7}, {0}, {{1, 1}}), biglietto("B", {7}, {0}, {{1, 100}})});
        Tavolo t(0);
        t.carica(file);
        t.mettiTuttiInGioco();
        scriviInsieme(file, {biglietto("A", {7}, {0}, {{1, 1}})});
        t.gioca(estrazione({{7}}));
        QCOMPARE(t.testiMostrati(), QStringList{QStringLiteral("Hai vinto!!: Complimenti!Estratto su Bari!")});
        QCOMPARE(t.form.lbl_vincita->text(), QStringLiteral("11"));
        t.verificaCredito("9910");
        QCOMPARE(titoli_della_lista(t.form.lst_esistenti), titoli20({"A", "B"}));
        QVERIFY(titoli_della_lista(t.form.lst_dagioca).isEmpty());
    }

    void nessun_titolo_nel_file_data()
    {
        QTest::addColumn<QByteArray>("dopo"); // the set as it stands on disk at the turn
        QTest::newRow("insieme svuotato") << QByteArray();
        QTest::newRow("solo altri titoli") << codificaTutti({biglietto("B", {7}, {0}, {{1, 1}})});
        QTest::newRow("solo una coda parziale") << codificaTutti({biglietto("A", {7}, {0}, {{1, 1}})}).left(100);
    }

    // The set changed on disk after its only title went into play: no record
    // is paid, and "Hai vinto:" shows this turn's 0, not the last turn's win.
    void nessun_titolo_nel_file()
    {
        QFETCH(QByteArray, dopo);
        const QString file = nuovoFile();
        scriviInsieme(file, {biglietto("A", {7}, {0}, {{1, 1}})});
        Tavolo t(0);
        t.carica(file);
        t.mettiTuttiInGioco();
        t.gioca(estrazione({{7}}));
        QCOMPARE(t.form.lbl_vincita->text(), QStringLiteral("11"));
        t.verificaCredito("10010");

        t.mettiTuttiInGioco();
        t.verificaCredito("10009");
        scriviFile(file, dopo);
        t.gioca(estrazione({{7}}));

        QVERIFY(t.dialoghi.messaggi.isEmpty());
        QCOMPARE(t.form.lbl_vincita->text(), QStringLiteral("0"));
        t.verificaCredito("10009");
        QCOMPARE(titoli_della_lista(t.form.lst_esistenti), titoli20({"A"}));
        QVERIFY(titoli_della_lista(t.form.lst_dagioca).isEmpty());
        QCOMPARE(t.form.lbl_somma->text(), QStringLiteral("0"));
    }

    // A set that can no longer be read: an "Errore" box naming it, and the
    // turn changes nothing, not even the seed of the draw.
    void file_illeggibile()
    {
        QVERIFY(QDir(m_cartella.path()).mkpath(QStringLiteral("sparita")));
        const QString file = m_cartella.filePath(QStringLiteral("sparita/uno.slott"));
        scriviInsieme(file, {biglietto("A", {7}, {0}, {{1, 1}})});
        Tavolo t(1);
        t.carica(file);
        t.mettiTuttiInGioco();
        QVERIFY(QDir(m_cartella.filePath(QStringLiteral("sparita"))).removeRecursively());

        t.gioca(estrazione({{7}}));
        QCOMPARE(t.dialoghi.messaggi.size(), 1);
        QCOMPARE(t.dialoghi.messaggi[0].titolo, QStringLiteral("Errore"));
        QVERIFY2(t.dialoghi.messaggi[0].testo.contains(file), qPrintable(t.dialoghi.messaggi[0].testo));
        QCOMPARE(t.audio.nomiSuonati(), QStringList{"click.wav"});
        QCOMPARE(t.caso.semine, 0);
        QCOMPARE(int(t.caso.valori.size()), 50);
        QCOMPARE(t.griglia(), QStringList(50, QString()));
        QCOMPARE(titoli_della_lista(t.form.lst_dagioca), titoli20({"A"}));
        QCOMPARE(t.form.lbl_somma->text(), QStringLiteral("1"));
        t.verificaCredito("9999");
        QVERIFY(!QFile::exists(file));
    }

    void annunciatori_data()
    {
        QTest::addColumn<int>("scommessa"); // 0 Estratto .. 4 Cinquina
        QTest::addColumn<int>("ruota");
        QTest::addColumn<QString>("file");  // empty: no file is named
        QTest::addColumn<QString>("testo"); // empty: no box
        QTest::newRow("estratto Bari") << 0 << 0 << "estratto_bari.wav"
                                       << "Complimenti!Estratto su Bari!";
        QTest::newRow("terno Cagliari") << 2 << 1 << "terno_cagliari.wav"
                                        << "Complimenti!Terno su Cogliari!";
        QTest::newRow("ambo Roma") << 1 << 7 << "ambo_roma.wav"
                                   << "Complimenti!Ambo su Roma!";
        QTest::newRow("quaterna Milano") << 3 << 4 << "quaterna_milano.wav"
                                         << "Complimenti!Quaterna su Milano!";
        QTest::newRow("cinquina Venezia") << 4 << 9 << "cinquina_venezia.wav"
                                          << "Complimenti!Cinquina su Venezia!";
        QTest::newRow("ruota TUTTE") << 1 << 10 << QString() << QString();
        QTest::newRow("ruota negativa") << 4 << -1 << QString() << QString();
    }

    // An announcer only prepares the sound: it stops the control and names
    // the file, in either voice; with a wheel out of range it only stops.
    // With sounds off it shows the box and leaves the control alone.
    void annunciatori()
    {
        QFETCH(int, scommessa);
        QFETCH(int, ruota);
        QFETCH(QString, file);
        QFETCH(QString, testo);
        Tavolo t(1);
        const std::array<void (Form_gioco::*)(std::int16_t), 5> annunciatore = {
            &Form_gioco::annuncia_estratto, &Form_gioco::annuncia_ambo, &Form_gioco::annuncia_terno,
            &Form_gioco::annuncia_quaterna, &Form_gioco::annuncia_cinquina};
        const auto annuncia = [&] { (t.form.*annunciatore[size_t(scommessa)])(static_cast<std::int16_t>(ruota)); };

        for (const int spiritosi : {0, 1}) {
            modulo.suoni_spiritosi = spiritosi;
            t.form.mmc.FileName = CLICK;
            t.audio.azzera();
            t.dialoghi.azzera();
            annuncia();
            QCOMPARE(t.audio.comandi, QStringList{QStringLiteral("Close")});
            QCOMPARE(t.form.mmc.FileName, file.isEmpty() ? CLICK : VINCITE + file);
            QVERIFY(t.dialoghi.messaggi.isEmpty());
        }

        modulo.suoni_attivi = 0;
        t.form.mmc.FileName = CLICK;
        t.audio.azzera();
        annuncia();
        QVERIFY(t.audio.comandi.isEmpty());
        QCOMPARE(t.form.mmc.FileName, CLICK);
        if (testo.isEmpty()) {
            QVERIFY(t.dialoghi.messaggi.isEmpty());
        } else {
            QCOMPARE(t.dialoghi.messaggi.size(), 1);
            QCOMPARE(t.dialoghi.messaggi[0].testo, testo);
            QCOMPARE(t.dialoghi.messaggi[0].titolo, QStringLiteral("Hai vinto!!"));
            QCOMPARE(t.dialoghi.messaggi[0].pulsanti, piattaforma::Pulsanti::Ok);
        }
    }

    // A screen reader reads each cell of the grid and each score as its
    // caption and what it shows, "Bari, estratto 1: 1", "Punti: 10012". The
    // second draw differs from the first in every cell, and every score
    // moves in both turns, so a name made before its text changed shows.
    void i_valori_per_un_lettore_di_schermo()
    {
        const QString file = nuovoFile();
        // X wins 11 on Bari; Y 22 on Venezia, then on Bari.
        scriviInsieme(file, {biglietto("X", {3}, {0}, {{1, 1}}), biglietto("Y", {47}, {10}, {{1, 20}})});
        Tavolo t(1);
        t.carica(file);
        QList<int> primo;
        QList<int> secondo;
        for (int i = 0; i < 50; ++i) {
            primo.append(i + 1);
            secondo.append((i + 45) % 90 + 1);
        }

        const auto verificaNomi = [&t](const QList<int> &estratti, const QStringList &punteggi) {
            QCOMPARE(t.griglia(), Tavolo::comeTesto(estratti));
            QCOMPARE(QStringList({t.form.lbl_punti->text(), t.form.lbl_somma->text(), t.form.lbl_situazione->text(),
                                  t.form.lbl_vincita->text()}),
                     punteggi);
            for (const auto &[etichetta, didascalia] : valoriConDidascalia(t.form))
                QCOMPARE(nomeLetto(etichetta), didascalia + QStringLiteral(": ") + etichetta->text());
        };

        t.mettiTuttiInGioco();
        QCOMPARE(nomeLetto(t.form.lbl_somma), QStringLiteral("Posta in gioco: 21"));
        t.gioca(primo);
        verificaNomi(primo, {"10012", "0", "12", "33"});
        QCOMPARE(nomeLetto(t.form.lbl_numeri[0]), QStringLiteral("Bari, estratto 1: 1"));
        QCOMPARE(nomeLetto(t.form.lbl_punti), QStringLiteral("Punti: 10012"));

        t.mettiTuttiInGioco();
        t.gioca(secondo);
        verificaNomi(secondo, {"10013", "0", "13", "22"});
        QCOMPARE(nomeLetto(t.form.lbl_numeri[49]), QStringLiteral("Venezia, estratto 5: 5"));
        QCOMPARE(nomeLetto(t.form.lbl_vincita), QStringLiteral("Hai vinto: 22"));
    }
};

LOTTO_TEST_MAIN(TestTurno)
#include "test_turno.moc"
