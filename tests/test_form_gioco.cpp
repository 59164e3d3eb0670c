// The main window: start-up, the layout rule, activation, the tabs, the rules
// pages and "Nuova partita", driven through the real widgets.

#include "game/form_gioco.h"
#include "platform/qt/controlli.h"
#include "shared/modulo.h"
#include "supporto/finti.h"
#include "supporto/principale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using piattaforma::Risposta;

namespace {

// File names of the sounds as nomiSuonati reports them, without directory: the start-up test
// compares these names with nomiSuonati and, separately, the full path stored in suonati, so the
// names carry no path.
const QString CLICK = QStringLiteral("click.wav");
const QString INIZIO = QStringLiteral("inizio_programma.wav");
const QString INIZIO_2 = QStringLiteral("il lotto quando vuoi da normalizzare.wav");

// Three voice settings that impostaVoce turns into the two global sound flags the form reads.
enum class Voce { Normale, Spiritosa, Muta };

// Writes the global flags directly. Muta clears suoni_attivi. Only Spiritosa sets suoni_spiritosi.
// So Normale gives 1/0, Spiritosa 1/1 and Muta 0/0. Callers set it after apri, because the load
// step resets both flags (see the start-up values test).
void impostaVoce(Voce voce)
{
    modulo.suoni_attivi = voce == Voce::Muta ? 0 : 1;
    modulo.suoni_spiritosi = voce == Voce::Spiritosa ? 1 : 0;
}

// The frames the player can see, by index.
QList<int> frameVisibili(const Form_gioco &form)
{
    // The indices come out in ascending order, so tests can compare the result with literal lists
    // such as {0, 1, 2, 3} or {2}.
    QList<int> visibili;
    for (int i = 0; i < 4; ++i)
        if (form.frmLotto[i]->isVisible())
            visibili.append(i);
    return visibili;
}

// The frame whose page the player sees: the topmost one under the frames' centre.
int frameInVista(const Form_gioco &form)
{
    // All four frames share one geometry (the layout test checks that each has the same size and
    // position), so frame 0's centre is the centre of every frame.
    const QPoint centro = form.frmLotto[0]->geometry().center();
    // childAt returns the deepest visible widget at that point, often a control inside a frame.
    // That is why the loop also accepts any widget a frame contains. -1 means no frame is under
    // the centre.
    QWidget *sotto = form.superficie->childAt(centro);
    for (int i = 0; i < 4; ++i)
        if (sotto == form.frmLotto[i] || form.frmLotto[i]->isAncestorOf(sotto))
            return i;
    return -1;
}

void clicSullaScheda(Form_gioco &form, int scheda)
{
    // Tabs are numbered from 1, as SelectedItem reports them, while QTabBar indices start at 0,
    // hence scheda - 1. The click goes through the real mouse path at the tab's centre, so the
    // strip's own click handling runs.
    QTabBar *barra = form.TabStrip1->barra();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(scheda - 1).center());
}

int paginaVisibile(const Form_gioco &form)
{
    // isVisibleTo is measured against frame 3, so it ignores whether that frame is shown. The
    // rules page can then be read even while another tab is selected. Results: the page index if
    // exactly one is shown, -1 if none, -2 if several.
    int visibile = -1;
    for (int i = 0; i < 4; ++i)
        if (form.OLE[i]->isVisibleTo(form.frmLotto[3]))
            visibile = visibile == -1 ? i : -2; // -2: more than one page shown
    return visibile;
}

} // namespace

// Each test gets a fresh fake platform in init and, through apri, a fresh form, so no widgets
// outlive a test. The global modulo is the only state the form and the tests share, and init
// resets it.
class TestFormGioco : public QObject {
    Q_OBJECT

    std::unique_ptr<PiattaformaFinta> finta;
    // Built from finta's platform, so it must be destroyed before finta; cleanup resets it first.
    std::unique_ptr<Form_gioco> form;

    // Shows the form and waits until it is exposed, because the visibility, focus and activation
    // checks need a mapped window, not just a constructed one.
    void apri()
    {
        form = std::make_unique<Form_gioco>(finta->piattaforma());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

private slots:
    // Runs once, before any test.
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void init()
    {
        // modulo is global and both the form's handlers and the tests write to it. Restoring the
        // default-constructed value gives every test the same starting values.
        modulo = Modulo{};
        finta = std::make_unique<PiattaformaFinta>();
    }
    void cleanup()
    {
        // Order matters: the form was created with finta's platform and must go first.
        form.reset();
        finta.reset();
    }

    void i_due_suoni_di_avvio_precedono_la_finestra()
    {
        QList<bool> finestraVisibile;
        // The form is being built inside make_unique here, so `form` is still empty while the
        // constructor plays sounds. The `form &&` guard keeps the callback from dereferencing it.
        finta->audio.allaRiproduzione = [&](const QString &) { finestraVisibile.append(form && form->isVisible()); };
        // Constructed but never shown, so the sounds and the title are checked from the
        // constructor alone.
        form = std::make_unique<Form_gioco>(finta->piattaforma());
        QCOMPARE(finta->audio.nomiSuonati(), QStringList({INIZIO, INIZIO_2}));
        // Only the second sound's full path is compared; it lies under a different directory from
        // the first.
        QCOMPARE(finta->audio.suonati.at(1),
                 "C:\\Varenzo\\Suoni\\Aggiunte\\Spiritose\\il lotto quando vuoi da normalizzare.wav");
        QCOMPARE(finestraVisibile, QList<bool>({false, false}));
        // Each sound is opened, played to its end and closed.
        QCOMPARE(finta->audio.comandi, QStringList({"Open C:\\Varenzo\\Suoni\\Lotto\\inizio_programma.wav", "Play",
                                                    "Close", "Open " + finta->audio.suonati.at(1), "Play", "Close"}));
        QCOMPARE(form->windowTitle(), QStringLiteral("IL NUOVO LOTTO"));
    }

    void dopo_l_avvio_valori_etichette_e_caption()
    {
        // What another window could have left behind: the load step sets
        // every start value itself, not only those the fixture leaves at 0.
        modulo.suoni_spiritosi = 1;
        // These would survive into the new form if the load step only filled in zeros; the checks
        // below expect every one of them back at its start value.
        modulo.riempimento_in_corso = 1;
        modulo.scheda_in_modifica = 7;
        modulo.situazione = -250;
        apri();
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Il nuovo videogioco del lotto!! ........  Questo è il tuo credito: 10000"));
        QCOMPARE(form->lbl_punti->text(), "10000");
        QCOMPARE(form->lbl_somma->text(), "0");
        QCOMPARE(form->lbl_situazione->text(), "0");
        QCOMPARE(form->lbl_vincita->text(), "0");
        QCOMPARE(form->lbl_filelottoschede->text(), "Nessun file caricato");
        QCOMPARE(form->lbl_messaggio->text(),
                 "Per iniziare a giocare carica un insieme di schedine oppure creane un insieme nuovo");
        QCOMPARE(modulo.punti, Importo::daIntero(10000));
        QCOMPARE(modulo.situazione, 0.0);
        QCOMPARE(modulo.file_schede, "Nessun file caricato");
        QCOMPARE(modulo.suoni_attivi, 1);
        QCOMPARE(modulo.suoni_spiritosi, 0);
        QCOMPARE(modulo.riempimento_in_corso, 0);
        QCOMPARE(modulo.scheda_in_modifica, 0);
        // The file filter the set-loading dialog starts with.
        QCOMPARE(form->cd_Directory.FileName, "*.slott");
        // Tab 1 selected, all four frames up, "Presentazione" on top.
        QCOMPARE(form->TabStrip1->SelectedItem(), 1);
        QCOMPARE(frameVisibili(*form), QList<int>({0, 1, 2, 3}));
        // With all four frames up, the one on top at the centre is "Presentazione", as the caption
        // comment says.
        QCOMPARE(frameInVista(*form), 0);
        QCOMPARE(paginaVisibile(*form), 0);
        // The rules scroll bar starts on the first page.
        QCOMPARE(form->VScroll->value(), 0);
        for (QLabel *cella : form->lbl_numeri)
            QVERIFY(cella->text().isEmpty());
    }

    void testi_dei_controlli_data()
    {
        // Each row gives an objectName to find and the text the player should see on that control.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("testo");
        QTest::newRow("Label2") << "Label2"
                                << "Punti:";
        QTest::newRow("Label3") << "Label3"
                                << "Posta in gioco:";
        QTest::newRow("lbl4") << "lbl4"
                              << "La tua situazione:";
        QTest::newRow("Label4") << "Label4"
                                << "Hai vinto:             ";
        QTest::newRow("lblcagliari") << "lblcagliari"
                                     << "CAGLIARI";
        QTest::newRow("lblvenezia") << "lblvenezia"
                                    << "VENEZIA";
        QTest::newRow("cmd_scheda") << "cmd_scheda"
                                    << "COMPILA NUOVA SCHEDA";
        QTest::newRow("cmd_carica") << "cmd_carica"
                                    << "CARICA INSIEME DI SCHEDE";
        QTest::newRow("cmd_newinsie") << "cmd_newinsie"
                                      << "NUOVO INSIEME DI SCHEDE";
        QTest::newRow("lbl_Esistenti") << "lbl_Esistenti"
                                       << "Schede Esistenti";
        QTest::newRow("lbl_giocate") << "lbl_giocate"
                                     << "Schede Giocate";
        QTest::newRow(">>") << "cmd_all_destra"
                            << ">>";
        QTest::newRow(">") << "cmd_destra"
                           << ">";
        QTest::newRow("<") << "cmd_sinistra"
                           << "<";
        QTest::newRow("<<") << "cmd_all_sinistra"
                            << "<<";
        QTest::newRow("cmd_gioca has no caption") << "cmd_gioca"
                                                  << "";
        QTest::newRow("lbl_esci has no caption") << "lbl_esci"
                                                 << "";
        QTest::newRow("frame 0") << "frmLotto_0"
                                 << "Presentazione";
        QTest::newRow("frame 1") << "frmLotto_1"
                                 << "Gioca";
        QTest::newRow("frame 2") << "frmLotto_2"
                                 << "Lotto";
        QTest::newRow("frame 3") << "frmLotto_3"
                                 << "Regolamento";
        QTest::newRow("menu File") << "mnu_file"
                                   << "File";
        QTest::newRow("Nuova partita") << "mnu_file_newgame"
                                       << "Nuova partita";
        QTest::newRow("Esci") << "cmd_esci"
                              << "Esci";
        QTest::newRow("Opzioni") << "cmd_option"
                                 << "Opzioni";
        QTest::newRow("sounds item") << "mnu_cmd_suoni"
                                     << "Disabilita i suoni";
        QTest::newRow("voice item") << "mnu_cmd_spirito"
                                    << "Suoni Spiritosi";
        QTest::newRow("?") << "mnu_about"
                           << "?";
    }
    void testi_dei_controlli()
    {
        QFETCH(QString, nome);
        QFETCH(QString, testo);
        apri();
        // findChild searches every descendant object, not only widgets, so the menu actions and
        // menus owned by the form are found too.
        QObject *controllo = form->findChild<QObject *>(nome);
        QVERIFY2(controllo, qPrintable(nome));
        QString mostrato;
        // Picks the property that shows the caption for each kind of control: text for labels,
        // buttons and actions, title for group boxes and menus.
        if (auto *l = qobject_cast<QLabel *>(controllo))
            mostrato = l->text();
        else if (auto *b = qobject_cast<QPushButton *>(controllo))
            mostrato = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(controllo))
            mostrato = g->title();
        else if (auto *a = qobject_cast<QAction *>(controllo))
            mostrato = a->text();
        else if (auto *m = qobject_cast<QMenu *>(controllo))
            mostrato = m->title();
        QCOMPARE(mostrato, testo);
    }

    void schede_con_caption_e_suggerimento()
    {
        apri();
        const QTabBar *barra = form->TabStrip1->barra();
        // One tab per frame, in the same order as frmLotto.
        QCOMPARE(barra->count(), 4);
        const QStringList captions = {"Schermata iniziale e presentazione programma", "Gioca", "Lotto", "Regolamento"};
        const QStringList suggerimenti = {"Schermata iniziale e presentazione programma", "Gioca i tuoi numeri",
                                          "Lotto", "Regolamento"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(barra->tabText(i), captions.at(i));
            QCOMPARE(barra->tabToolTip(i), suggerimenti.at(i));
        }
        // "?" opens no menu.
        QCOMPARE(form->mnu_about->menu(), nullptr);
        // Both ticket lists allow multi-selection, which the move buttons between them work on.
        QCOMPARE(form->lst_esistenti->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(form->lst_dagioca->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    void comic_neue_al_posto_di_comic_sans()
    {
        apri();
        // The requested family stays "Comic Sans MS", while QFontInfo reports the family actually
        // resolved. This checks that Comic Neue is substituted without renaming the font the form
        // asks for.
        QCOMPARE(form->lbl_punti->font().family(), "Comic Sans MS");
        QCOMPARE(QFontInfo(form->lbl_punti->font()).family(), "Comic Neue");
        QCOMPARE(form->lbl_punti->font().pointSizeF(), 29.25);
        // Checked through QFontInfo, so it is the resolved font that must be bold.
        QVERIFY(QFontInfo(form->lblbari->font()).bold());
    }

    void clic_sulle_schede_data()
    {
        QTest::addColumn<Voce>("voce");
        QTest::addColumn<int>("scheda");
        QTest::addColumn<QStringList>("suoni");
        // Clicking the tab that is already selected still plays its sound. The witty voice plays
        // the click instead of each tab's sound, and the silent setting plays nothing.
        QTest::newRow("normal, tab 1 again") << Voce::Normale << 1 << QStringList{INIZIO};
        QTest::newRow("normal, Gioca") << Voce::Normale << 2 << QStringList{"lotto_gioca.wav"};
        QTest::newRow("normal, Lotto") << Voce::Normale << 3 << QStringList{"inizio_lotto.wav"};
        QTest::newRow("normal, Regolamento") << Voce::Normale << 4 << QStringList{"inizio_regolamento.wav"};
        QTest::newRow("witty, Gioca") << Voce::Spiritosa << 2 << QStringList{CLICK};
        QTest::newRow("witty, Regolamento") << Voce::Spiritosa << 4 << QStringList{CLICK};
        QTest::newRow("silent, Lotto") << Voce::Muta << 3 << QStringList{};
    }
    void clic_sulle_schede()
    {
        QFETCH(Voce, voce);
        QFETCH(int, scheda);
        QFETCH(QStringList, suoni);
        apri();
        impostaVoce(voce);
        // Forgets the start-up sounds so only the click's sounds are compared.
        finta->audio.azzera();
        QList<QList<int>> frameMentreSuona;
        // Records which frames are up at each play, to prove the frame switches before its sound.
        finta->audio.allaRiproduzione = [&](const QString &) { frameMentreSuona.append(frameVisibili(*form)); };

        clicSullaScheda(*form, scheda);

        QCOMPARE(form->TabStrip1->SelectedItem(), scheda);
        QCOMPARE(frameVisibili(*form), QList<int>({scheda - 1}));
        QCOMPARE(finta->audio.nomiSuonati(), suoni);
        // The frame is switched before its sound plays.
        for (const QList<int> &visibili : frameMentreSuona)
            QCOMPARE(visibili, QList<int>({scheda - 1}));
        // For the rules tab, the full path is also checked, because its sound lies in its own
        // directory while the witty click lies under the general one.
        if (scheda == 4)
            QCOMPARE(finta->audio.suonati.constFirst(),
                     voce == Voce::Spiritosa ? "C:\\Varenzo\\Suoni\\Lotto\\click.wav"
                                             : "C:\\Varenzo\\Suoni\\regolamento\\inizio_regolamento.wav");
    }

    void la_barra_sfoglia_le_pagine_anche_mentre_si_trascina()
    {
        apri();
        clicSullaScheda(*form, 4);
        QScrollBar *barra = form->VScroll;
        // Four rules pages, 0 to 3, one per scroll value.
        QCOMPARE(barra->minimum(), 0);
        QCOMPARE(barra->maximum(), 3);

        // The arrow keys step one page at a time.
        barra->setFocus();
        // One arrow press moves by the single step, which here is exactly one page.
        QTest::keyClick(barra, Qt::Key_Down);
        QCOMPARE(barra->value(), 1);
        QCOMPARE(paginaVisibile(*form), 1);

        // Dragging the thumb: the page follows before the button is released.
        QStyleOptionSlider opzioni;
        opzioni.initFrom(barra);
        opzioni.orientation = Qt::Vertical;
        opzioni.minimum = barra->minimum();
        opzioni.maximum = barra->maximum();
        opzioni.sliderPosition = barra->sliderPosition();
        opzioni.sliderValue = barra->value();
        opzioni.singleStep = barra->singleStep();
        opzioni.pageStep = barra->pageStep();
        const QRect cursore = barra->style()->subControlRect(QStyle::CC_ScrollBar, &opzioni, QStyle::SC_ScrollBarSlider,
                                                             barra);
        const QRect scanalatura = barra->style()->subControlRect(QStyle::CC_ScrollBar, &opzioni,
                                                                 QStyle::SC_ScrollBarGroove, barra);
        QTest::mousePress(barra, Qt::LeftButton, {}, cursore.center());
        // The move goes to just inside the bottom of the groove with the left button still held.
        // sendEvent delivers it at once, so the checks below see the bar in mid-drag.
        QMouseEvent movimento(QEvent::MouseMove, QPointF(cursore.center().x(), scanalatura.bottom() - 1),
                              barra->mapToGlobal(QPointF(cursore.center().x(), scanalatura.bottom() - 1)), Qt::NoButton,
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(barra, &movimento);
        QVERIFY(barra->isSliderDown());
        // Value 3 while the slider is still down: the page must follow value changes made during
        // tracking, not only on release.
        QCOMPARE(barra->value(), 3);
        QCOMPARE(paginaVisibile(*form), 3);
        // Ends the drag so the bar is not left pressed for the steps below.
        QTest::mouseRelease(barra, Qt::LeftButton, {}, QPoint(cursore.center().x(), scanalatura.bottom() - 1));

        // A value set by code moves the page as well.
        barra->setValue(0);
        QCOMPARE(paginaVisibile(*form), 0);
        // The page survives a tab switch.
        barra->setValue(2);
        // Leaving the rules tab and coming back must not reset the scroll value or the page.
        clicSullaScheda(*form, 1);
        clicSullaScheda(*form, 4);
        QCOMPARE(paginaVisibile(*form), 2);
    }

    void nuova_partita_azzera_e_tiene_data()
    {
        QTest::addColumn<Voce>("voce");
        QTest::addColumn<QStringList>("suoni");
        // The normal and witty voices expect the same four sounds here, unlike the tab clicks.
        const QStringList tutti = {CLICK, INIZIO, INIZIO_2, "nuova_partita.wav"};
        QTest::newRow("normal") << Voce::Normale << tutti;
        QTest::newRow("witty: same sounds") << Voce::Spiritosa << tutti;
        QTest::newRow("silent") << Voce::Muta << QStringList{};
    }
    void nuova_partita_azzera_e_tiene()
    {
        QFETCH(Voce, voce);
        QFETCH(QStringList, suoni);
        apri();
        clicSullaScheda(*form, 3);
        // Page 2 of the rules is set so the test can check it is kept across the new game.
        form->VScroll->setValue(2);
        // A game under way: a set open, tickets in both lists, money moved,
        // a draw on the grid, a ticket being changed.
        modulo.file_schede = QStringLiteral("/tmp/partita.slott");
        form->lbl_filelottoschede->setText(QStringLiteral("File caricato : /tmp/partita.slott"));
        form->lst_esistenti->addItem(QStringLiteral("UNO                 "));
        form->lst_dagioca->addItem(QStringLiteral("DUE                 "));
        modulo.punti = Importo::daIntero(9000);
        modulo.somma = Importo::daIntero(1000);
        modulo.situazione = -1000;
        modulo.scheda_in_modifica = 3;
        form->lbl_somma->setText(QStringLiteral("1000"));
        form->lbl_vincita->setText(QStringLiteral("42"));
        form->lbl_numeri[7]->setText(QStringLiteral("90"));
        // Set after the game state so the chosen voice is in force when the menu item runs.
        impostaVoce(voce);
        finta->audio.azzera();
        QList<QList<int>> frameMentreSuona;
        finta->audio.allaRiproduzione = [&](const QString &) { frameMentreSuona.append(frameVisibili(*form)); };

        // trigger runs the action's handler at once, so every check below sees its finished
        // result.
        form->mnu_file_newgame->trigger();

        QCOMPARE(finta->audio.nomiSuonati(), suoni);
        QCOMPARE(modulo.punti, Importo::daIntero(10000));
        QCOMPARE(modulo.situazione, 0.0);
        QCOMPARE(modulo.file_schede, "Nessun file caricato");
        QCOMPARE(modulo.scheda_in_modifica, 0);
        QCOMPARE(form->lst_esistenti->count(), 0);
        QCOMPARE(form->lst_dagioca->count(), 0);
        QCOMPARE(form->lbl_filelottoschede->text(), "Nessun file caricato");
        QCOMPARE(form->lbl_punti->text(), "10000");
        QCOMPARE(form->lbl_somma->text(), "0");
        QCOMPARE(form->lbl_situazione->text(), "0");
        QCOMPARE(form->lbl_vincita->text(), "0");
        QCOMPARE(form->lbl_messaggio->text(),
                 "Per iniziare a giocare carica un insieme di schedine oppure creane un insieme nuovo");
        QCOMPARE(form->windowTitle(), PREFISSO_CAPTION + "10000");
        // "Presentazione" is shown while the strip still has tab 3 selected,
        // and only after the three sounds.
        QCOMPARE(frameVisibili(*form), QList<int>({0}));
        // The strip still reports tab 3 even though frame 0 is the only one shown.
        QCOMPARE(form->TabStrip1->SelectedItem(), 3);
        // Every snapshot taken during the sounds has only frame 2 up, the one tab 3 left, so the
        // frame switch comes after the last sound.
        for (const QList<int> &visibili : frameMentreSuona)
            QCOMPARE(visibili, QList<int>({2}));
        // Kept: the last batch total, the sound options, the grid, the rules page.
        QCOMPARE(modulo.somma, Importo::daIntero(1000));
        QCOMPARE(modulo.suoni_attivi, voce == Voce::Muta ? 0 : 1);
        QCOMPARE(modulo.suoni_spiritosi, voce == Voce::Spiritosa ? 1 : 0);
        QCOMPARE(form->lbl_numeri[7]->text(), "90");
        QCOMPARE(form->VScroll->value(), 2);

        // A click on another tab brings the frames back in line.
        clicSullaScheda(*form, 2);
        // Selecting tab 2 shows only its own frame again, ending the mismatch left by the new
        // game.
        QCOMPARE(frameVisibili(*form), QList<int>({1}));
    }

    void la_disposizione_segue_ogni_ridimensionamento_data()
    {
        // Outer window size in pixels, then the expected positions in pixels
        // (15 twips to the pixel at 96 DPI): the tab strip centred on the
        // window, the frames 100 twips right of it and centred 100 twips low.
        QTest::addColumn<QSize>("finestra");
        // Worked example for 900x700: the strip is 697x489, so x = (900−697)/2 = 101.5 → 102 and y
        // = (700−489)/2 = 105.5 → 106. The frame adds 100 twips ≈ 6.67 px across and (489−441)/2 +
        // 6.67 = 30.67 px down, giving 108 and 136.
        QTest::addColumn<QPoint>("schede");
        QTest::addColumn<QPoint>("frame");
        QTest::newRow("900x700") << QSize(900, 700) << QPoint(102, 106) << QPoint(108, 136);
        QTest::newRow("800x600") << QSize(800, 600) << QPoint(52, 56) << QPoint(58, 86);
        // Smaller than the strip: (300−697)/2 = −198.5 → −199, so the strip simply runs off the
        // top-left with no clamping at zero.
        QTest::newRow("smaller than the strip") << QSize(300, 200) << QPoint(-199, -145) << QPoint(-192, -114);
    }
    void la_disposizione_segue_ogni_ridimensionamento()
    {
        QFETCH(QSize, finestra);
        QFETCH(QPoint, schede);
        QFETCH(QPoint, frame);
        apri();
        // The expected pixels assume 15 twips per pixel, which holds only at 96 DPI.
        QCOMPARE(form->screen()->logicalDotsPerInch(), 96.0);
        // The size of the window's decoration. Subtracting it makes the outer frame, not the
        // client area, equal the row's size.
        const QSize cornice = form->frameGeometry().size() - form->size();
        form->resize(finestra - cornice);
        // Retried because the window system applies the resize after the call returns.
        QTRY_COMPARE(form->frameGeometry().size(), finestra);
        // The strip and the frames keep a fixed size; only their positions follow the window.
        QCOMPARE(form->TabStrip1->size(), QSize(697, 489));
        QCOMPARE(form->TabStrip1->pos(), schede);
        for (QGroupBox *f : form->frmLotto) {
            QCOMPARE(f->size(), QSize(681, 441));
            QCOMPARE(f->pos(), frame);
        }
    }

    void la_caption_si_rinnova_tornando_da_una_finestra_del_programma()
    {
        apri();
        QWidget editor;
        editor.setWindowTitle(QStringLiteral("editor"));
        // Registering the editor makes it one of the program's windows; its callback does nothing.
        // altroProgramma is never registered.
        form->attivazioni.registra(&editor, [] {});
        QWidget altroProgramma;
        altroProgramma.setWindowTitle(QStringLiteral("altro"));

        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        // The credit changes without the form being told. Only the activation step copies it to
        // the label and caption, so the old "10000" below proves that no step ran.
        modulo.punti = Importo::daDecimillesimi(123456);

        // From a window that is not one of the program's (a box, another
        // program): no activation step.
        altroProgramma.show();
        altroProgramma.activateWindow();
        QTRY_VERIFY(altroProgramma.isActiveWindow());
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->windowTitle(), PREFISSO_CAPTION + "10000");

        // From the editor: the label and the caption show the credit again.
        editor.show();
        editor.activateWindow();
        QTRY_VERIFY(editor.isActiveWindow());
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        // 123456 ten-thousandths gives a credit of 12.3456, shown with its four decimals.
        QCOMPARE(form->windowTitle(), PREFISSO_CAPTION + "12.3456");
        QCOMPARE(form->lbl_punti->text(), "12.3456");
    }

    // The player comes back to the main window from the editor while a
    // handler plays its sounds: the activation waits for the handler's end,
    // after its last sound, as the click that made it does, and shows the
    // credit as the handler left it. Each sound here leaves a credit of its
    // own number, so the caption tells after which sound the activation ran.
    void tornando_durante_un_suono_si_attiva_dopo_il_gestore_data()
    {
        QTest::addColumn<QString>("voce_di_menu");
        QTest::addColumn<bool>("spiritosa");
        QTest::addColumn<QStringList>("suoni");
        QTest::newRow("un suono") << "mnu_cmd_suoni" << false << QStringList({CLICK});
        QTest::newRow("fra due suoni") << "cmd_esci" << true
                                       << QStringList(
                                              {CLICK, "Errore_Nooo_non_puoi.wav", "non_uscire.wav", "fine.wav"});
    }
    void tornando_durante_un_suono_si_attiva_dopo_il_gestore()
    {
        QFETCH(QString, voce_di_menu);
        QFETCH(bool, spiritosa);
        QFETCH(QStringList, suoni);
        apri();
        impostaVoce(spiritosa ? Voce::Spiritosa : Voce::Normale);
        QWidget editor;
        editor.setWindowTitle(QStringLiteral("editor"));
        int attivazioniEditor = 0;
        // Counts the editor's own activation step, to prove returning to the form does not rerun
        // it.
        form->attivazioni.registra(&editor, [&] { ++attivazioniEditor; });
        editor.show();
        editor.activateWindow();
        QTRY_VERIFY(editor.isActiveWindow());
        QCOMPARE(attivazioniEditor, 1);
        // Drops the sounds played so far so only the menu item's sounds are compared.
        finta->audio.azzera();

        QStringList didascalie;
        int suono = 0;
        // On the first sound the test brings the form forward in the middle of the handler. Each
        // sound then records the caption and sets the credit to its own number, e.g. 1 to 4 in the
        // four-sound row.
        finta->audio.allaRiproduzione = [&](const QString &) {
            if (++suono == 1) {
                form->activateWindow();
                QTRY_VERIFY(form->isActiveWindow());
            }
            didascalie << form->windowTitle();
            modulo.punti = Importo::daIntero(suono);
        };
        form->findChild<QAction *>(voce_di_menu)->trigger();
        // Clears the callback before the locals it captures by reference go out of scope.
        finta->audio.allaRiproduzione = nullptr;

        QCOMPARE(finta->audio.nomiSuonati(), suoni);
        // Every caption recorded during the handler still shows the start credit, so the
        // activation did not run between sounds.
        QCOMPARE(didascalie, QStringList(suoni.size(), PREFISSO_CAPTION + "10000"));
        const QString ultimo = QString::number(suoni.size());
        // Retried because the activation runs once the handler has returned. With four sounds the
        // caption ends on "4", the credit left after the last one.
        QTRY_COMPARE(form->windowTitle(), PREFISSO_CAPTION + ultimo);
        QCOMPARE(form->lbl_punti->text(), ultimo);
        QCOMPARE(attivazioniEditor, 1);
    }

    void ordine_della_tastiera()
    {
        apri();
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        // Starts from the strip. The strip's focus lands on its tab bar, which nomeDelFuoco
        // reports as "TabStrip1".
        form->TabStrip1->setFocus();
        const auto nomeDelFuoco = [this] {
            QWidget *fuoco = QApplication::focusWidget();
            if (!fuoco)
                return QStringLiteral("(none)");
            return fuoco == form->TabStrip1->barra() ? QStringLiteral("TabStrip1") : fuoco->objectName();
        };
        QStringList percorso{nomeDelFuoco()};
        // Thirteen presses walk the whole chain and come back to the strip, so the path holds
        // fourteen names.
        for (int i = 0; i < 13; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            percorso << nomeDelFuoco();
        }
        // Before the first tab click every frame is up, so their controls take
        // the focus; the hidden rules pages are skipped.
        QCOMPARE(percorso, QStringList({"TabStrip1", "cmd_scheda", "lst_esistenti", "cmd_carica", "lst_dagioca",
                                        "cmd_all_destra", "cmd_sinistra", "cmd_destra", "cmd_all_sinistra",
                                        "cmd_newinsie", "OLE_0", "VScroll", "cmd_gioca", "TabStrip1"}));
    }

    // The controls without a caption of their own have a name a screen reader
    // says. The scores are read with the value they show, the draw's cells
    // too, or by their caption alone while they are empty.
    void nomi_accessibili()
    {
        apri();
        // Index 5*1+4 = 9 is read as Cagliari's fifth draw and 49 as Venezia's fifth, so the
        // expected names follow five cells per city in order.
        const QList<std::pair<QWidget *, QString>> nomi = {
            {form->cmd_gioca, "Gioca"},
            {form->lbl_esci, "Esci dal gioco"},
            {form->lst_esistenti, "Schede Esistenti"},
            {form->lst_dagioca, "Schede Giocate"},
            {form->VScroll, "Pagine del regolamento"},
            {form->OLE[2], "Regolamento, pagina 3"},
            {form->lbl_punti, "Punti: 10000"},
            {form->lbl_somma, "Posta in gioco: 0"},
            {form->lbl_situazione, "La tua situazione: 0"},
            {form->lbl_vincita, "Hai vinto: 0"},
            {form->lbl_numeri[0], "Bari, estratto 1"},
            {form->lbl_numeri[5 * 1 + 4], "Cagliari, estratto 5"},
            {form->lbl_numeri[49], "Venezia, estratto 5"},
        };
        for (const auto &[controllo, nome] : nomi)
            QCOMPARE(QAccessible::queryAccessibleInterface(controllo)->text(QAccessible::Name), nome);
    }
};

LOTTO_TEST_MAIN(TestFormGioco)
#include "test_form_gioco.moc"
