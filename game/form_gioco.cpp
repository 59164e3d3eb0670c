// Main window: the controls, start-up, the layout rule, activation, the tabs,
// the rules pages and "Nuova partita".

#include "form_gioco.h"

#include "platform/formato.h"
#include "platform/qt/controlli.h"
#include "platform/qt/costruttori.h"
#include "platform/qt/twips.h"
#include "shared/modulo.h"
#include "tickets/form_guarda.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBrowser>

namespace {

// Yellow scores, light yellow names: pure red and green; blue at half.
const QColor GIALLO(255, 255, 0);
const QColor GIALLO_CHIARO(255, 255, 128);

// One entry per tab, in tab order: crea_controlli passes the caption and tooltip to the tab strip,
// and TabStrip1_Click looks up the sound by the selected tab's number minus one. The sound is held
// as a reference to a named constant, so nothing is copied or read while the static array is
// initialised; the string is read only when a tab is clicked.
struct Scheda {
    const char *caption;
    const char *toolTip;
    const QString &suono; // played in the normal voice
};

// Element k is tab k+1 and goes with frame frmLotto[k], so the order here must match the frames
// made in crea_controlli.
const Scheda SCHEDE[4] = {
    {"Schermata iniziale e presentazione programma", "Schermata iniziale e presentazione programma",
     suoni::INIZIO_PROGRAMMA},
    {"Gioca", "Gioca i tuoi numeri", suoni::LOTTO_GIOCA},
    {"Lotto", "Lotto", suoni::INIZIO_LOTTO},
    {"Regolamento", "Regolamento", suoni::INIZIO_REGOLAMENTO},
};

} // namespace

// Collects every item's text in list order; an empty list gives an empty QStringList.
QStringList titoli_della_lista(const QListWidget *lista)
{
    QStringList titoli;
    titoli.reserve(lista->count());
    for (int i = 0; i < lista->count(); ++i)
        titoli.append(lista->item(i)->text());
    return titoli;
}

// mmc is built on m_audio and cd_Directory on m_dialoghi, so the class must declare those two
// before them, because members are initialised in declaration order, not in the order written
// here.
Form_gioco::Form_gioco(piattaforma::Piattaforma piattaforma, QWidget *parent)
    : QMainWindow(parent), m_audio(piattaforma.audio, fila), m_dialoghi(piattaforma.dialoghi, fila), mmc(m_audio),
      cd_Directory(m_dialoghi), m_piattaforma(piattaforma)
{
    setObjectName(QStringLiteral("Form_gioco"));
    setWindowTitle(QStringLiteral("IL NUOVO LOTTO"));
    QIcon icona;
    // The same icon is loaded at 16, 32 and 48 pixels so Qt can choose the nearest size wherever
    // the icon is drawn.
    for (const int lato : {16, 32, 48})
        icona.addFile(QStringLiteral(":/immagini/icona_%1.png").arg(lato), QSize(lato, lato));
    setWindowIcon(icona);

    // Other code reaches this window's player and dialogs through the global modulo; the
    // destructor takes them back out.
    modulo.mmc = &mmc;
    modulo.dialoghi = &m_dialoghi;
    // Form_Activate does not run yet: it runs when attivazioni.attiva(this) is called, which
    // showEvent does on the first show only.
    attivazioni.registra(this, [this] { Form_Activate(); });
    mmc.FileName = suoni::NOME_INIZIALE;
    cd_Directory.FileName = QStringLiteral("*.slott");

    // Controls and menus must exist before collega_eventi connects their signals and before
    // Form_Load writes to their labels.
    crea_controlli();
    crea_menu();
    collega_eventi();

    // Restored size and place of the client area; the window starts maximised.
    const int altezzaMenu = menuBar()->sizeHint().height();
    // The menu bar's height is added because it takes its room from the window, which leaves the
    // client area 7530 twips high.
    resize(twips_in_pixel(10665), twips_in_pixel(7530) + altezzaMenu);
    move(twips_in_pixel(720), twips_in_pixel(780));

    // Form_Load runs last because it sets labels and plays sounds through mmc, both set up above.
    Form_Load();
}

Form_gioco::~Form_gioco()
{
    // A pointer is cleared only while it still points into this window, so clearing never removes
    // a player or dialog set by another instance.
    if (modulo.mmc == &mmc)
        modulo.mmc = nullptr;
    if (modulo.dialoghi == &m_dialoghi)
        modulo.dialoghi = nullptr;
}

// --- Controls ----------------------------------------------------------------

void Form_gioco::crea_controlli()
{
    // The tab strip, the four frames and the exit label are all children of this surface, and
    // Form_Resize moves them on it.
    superficie = new SuperficieConSfondo(this);
    superficie->setObjectName(QStringLiteral("superficie"));
    superficie->impostaSfondo(QPixmap(QStringLiteral(":/immagini/sfondo_gioco.jpg")));
    setCentralWidget(superficie);

    // The exit area is a windowless label: it lies beneath every other control.
    lbl_esci = new EtichettaCliccabile(superficie);
    lbl_esci->setObjectName(QStringLiteral("lbl_esci"));
    lbl_esci->setAccessibleName(QStringLiteral("Esci dal gioco"));
    posiziona(lbl_esci, 1320, 0, 975, 495);

    TabStrip1 = new TabStrip(superficie);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->barra()->setFont(comic(9.75, true));
    // Tabs are added in SCHEDE order, so tab numbers 1 to 4 line up with SCHEDE indexes 0 to 3.
    for (const Scheda &s : SCHEDE)
        TabStrip1->aggiungiScheda(QString::fromUtf8(s.caption), QString::fromUtf8(s.toolTip));
    posiziona(TabStrip1, 0, 0, 10455, 7335);

    const char *captionFrame[4] = {"Presentazione", "Gioca", "Lotto", "Regolamento"};
    // All four frames share one place and size; TabStrip1_Click shows only the one that matches
    // the selected tab.
    for (int i = 0; i < 4; ++i) {
        frmLotto[i] = new QGroupBox(QString::fromUtf8(captionFrame[i]), superficie);
        frmLotto[i]->setObjectName(QStringLiteral("frmLotto_%1").arg(i));
        frmLotto[i]->setFont(comic(i == 0 ? 9 : 8.25));
        posiziona(frmLotto[i], 0, 0, 10215, 6615);
    }
    coloraSfondo(frmLotto[0], palette().color(QPalette::Shadow));
    coloraSfondo(frmLotto[1], palette().color(QPalette::Highlight));
    // Frame 3 keeps the default background.
    coloraSfondo(frmLotto[2], palette().color(QPalette::Inactive, QPalette::Mid));
    // Stacking: frame 0 on top, then 1, 2, 3, then the tab strip.
    for (int i = 3; i >= 0; --i)
        frmLotto[i]->raise();

    crea_frame_presentazione();
    crea_frame_gioca();
    crea_frame_lotto();
    crea_frame_regolamento();

    // The tab strip takes the focus through its row of tabs.
    setTabOrder(TabStrip1->barra(), cmd_scheda);
    setTabOrder(cmd_scheda, lst_esistenti);
    setTabOrder(lst_esistenti, cmd_carica);
    setTabOrder(cmd_carica, lst_dagioca);
    setTabOrder(lst_dagioca, cmd_all_destra);
    setTabOrder(cmd_all_destra, cmd_sinistra);
    setTabOrder(cmd_sinistra, cmd_destra);
    setTabOrder(cmd_destra, cmd_all_sinistra);
    setTabOrder(cmd_all_sinistra, cmd_newinsie);
    setTabOrder(cmd_newinsie, OLE[3]);
    setTabOrder(OLE[3], OLE[2]);
    setTabOrder(OLE[2], OLE[1]);
    setTabOrder(OLE[1], OLE[0]);
    setTabOrder(OLE[0], VScroll);
    setTabOrder(VScroll, cmd_gioca);
}

void Form_gioco::crea_frame_presentazione()
{
    // The picture fills frame 0 inside its border.
    Image2 = immagine(frmLotto[0], QStringLiteral("Image2"), QStringLiteral(":/immagini/presentazione.jpg"), 120, 240,
                      9960, 6240);
}

void Form_gioco::crea_frame_gioca()
{
    QGroupBox *f = frmLotto[1];
    Image1 = immagine(f, QStringLiteral("Image1"), QStringLiteral(":/immagini/pagina_gioca.jpg"), 120, 240, 9960, 6240);

    cmd_gioca = new QPushButton(f);
    cmd_gioca->setObjectName(QStringLiteral("cmd_gioca"));
    cmd_gioca->setAccessibleName(QStringLiteral("Gioca"));
    const QPixmap figura(QStringLiteral(":/immagini/pulsante_gioca.jpg"));
    cmd_gioca->setIcon(QIcon(figura));
    posiziona(cmd_gioca, 840, 960, 1455, 615);
    // The icon size is set after posiziona because only then does the button have its final size;
    // the icon is 6 pixels smaller than the button on each axis.
    cmd_gioca->setIconSize(cmd_gioca->size() - QSize(6, 6));

    // Each caption is a plain etichetta; each value beside it is an etichetta_valore, which also
    // takes a name for screen readers. The underscore placeholders never reach the screen, since
    // Form_Load's azzera_partita replaces them before the first show.
    Label2 = etichetta(f, QStringLiteral("Label2"), QStringLiteral("Punti:"), 6000, 360, 1275, 675, comic(24), GIALLO);
    // A screen reader reads each score after its caption, which stands beside it.
    lbl_punti = etichetta_valore(f, QStringLiteral("lbl_punti"), QStringLiteral("Punti"), QStringLiteral("_____"), 6000,
                                 1080, 1800, 810, comic(29.25), GIALLO);
    Label3 = etichetta(f, QStringLiteral("Label3"), QStringLiteral("Posta in gioco:"), 6000, 2280, 3195, 675, comic(24),
                       GIALLO);
    lbl_somma = etichetta_valore(f, QStringLiteral("lbl_somma"), QStringLiteral("Posta in gioco"),
                                 QStringLiteral("_____"), 6000, 3120, 1800, 810, comic(29.25), GIALLO);
    lbl4 = etichetta(f, QStringLiteral("lbl4"), QStringLiteral("La tua situazione:"), 6000, 4200, 2280, 390,
                     comic(14.25), GIALLO);
    lbl_situazione = etichetta_valore(f, QStringLiteral("lbl_situazione"), QStringLiteral("La tua situazione"),
                                      QStringLiteral("_______") + QString(12, u' '), 7320, 4680, 2340, 390,
                                      comic(14.25), GIALLO);
    Label4 = etichetta(f, QStringLiteral("Label4"), QStringLiteral("Hai vinto:") + QString(13, u' '), 6000, 5400, 2400,
                       390, comic(14.25), GIALLO);
    lbl_vincita = etichetta_valore(f, QStringLiteral("lbl_vincita"), QStringLiteral("Hai vinto"),
                                   QStringLiteral("_______"), 7320, 5880, 1260, 390, comic(14.25), GIALLO);

    // Row order of the grid below and of the righe table: row 0 is Bari and row 9 is Venezia.
    const char *const nomiRuote[10] = {"Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                       "Napoli", "Palermo",  "Roma",    "Torino", "Venezia"};

    for (int ruota = 0; ruota < 10; ++ruota)
        for (int posto = 0; posto < 5; ++posto) {
            // Cell index is wheel times 5 plus draw position. For example, Cagliari (1) at draw 3
            // (position 2) gives cell 7, at left 1740+840*2=3420 and top 1920+360*1=2280.
            const int i = 5 * ruota + posto;
            // Read as "Bari, estratto 1: 31": the wheel's row and the column.
            auto *cella = etichetta_valore(
                f, QStringLiteral("lbl_numeri_%1").arg(i),
                QStringLiteral("%1, estratto %2").arg(QLatin1String(nomiRuote[ruota])).arg(posto + 1), QString(),
                1740 + 840 * posto, 1920 + 360 * ruota, 300, i == 0 ? 315 : 345, comic(12),
                palette().color(QPalette::WindowText));
            // Cells start with empty text and are centred over their column.
            cella->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            lbl_numeri[i] = cella;
        }

    // campo points to the member that receives each label, so one loop fills ten named members.
    struct Riga {
        QLabel **campo;
        const char *nome;
        const char *testo;
        int left;
        int width;
    };
    // Left plus width is 1230 in every row (735+495, 240+990 and so on), so with right alignment
    // every wheel name ends at the same edge. Each row's top of 1920+360*w matches its row of
    // number cells.
    const Riga righe[10] = {
        {&lblbari, "lblbari", "BARI", 735, 495},          {&lblcagliari, "lblcagliari", "CAGLIARI", 240, 990},
        {&lblfirenze, "lblfirenze", "FIRENZE", 345, 885}, {&lblgenova, "lblgenova", "GENOVA", 375, 855},
        {&lblmilano, "lblmilano", "MILANO", 390, 840},    {&lblnapoli, "lblnapoli", "NAPOLI", 450, 780},
        {&lblpalermo, "lblpalermo", "PALERMO", 315, 915}, {&lblroma, "lblroma", "ROMA", 645, 585},
        {&lbltorino, "lbltorino", "TORINO", 405, 825},    {&lblvenezia, "lblvenezia", "VENEZIA", 300, 930},
    };
    for (int w = 0; w < 10; ++w) {
        const Riga &r = righe[w];
        *r.campo = etichetta(f, QString::fromLatin1(r.nome), QString::fromLatin1(r.testo), r.left, 1920 + 360 * w,
                             r.width, 285, comic(9.75, true), GIALLO_CHIARO);
        (*r.campo)->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

void Form_gioco::crea_frame_lotto()
{
    QGroupBox *f = frmLotto[2];
    Image3 = immagine(f, QStringLiteral("Image3"), QStringLiteral(":/immagini/pagina_lotto.jpg"), 120, 240, 9960, 6240);

    // The three buttons share one width and top and sit 1800 apart (4560, 6360, 8160).
    cmd_scheda = pulsante(f, QStringLiteral("cmd_scheda"), QStringLiteral("COMPILA NUOVA SCHEDA"), 4560, 480, 1695,
                          495);
    cmd_carica = pulsante(f, QStringLiteral("cmd_carica"), QStringLiteral("CARICA INSIEME DI SCHEDE"), 6360, 480, 1695,
                          495);
    cmd_newinsie = pulsante(f, QStringLiteral("cmd_newinsie"), QStringLiteral("NUOVO INSIEME DI SCHEDE"), 8160, 480,
                            1695, 495);
    for (QPushButton *cmd : {cmd_scheda, cmd_carica, cmd_newinsie})
        cmd->setFont(comic(8.25, true));

    const QFont fontEtichette = comic(9.75, true);
    lbl_filelottoschede = etichetta(f, QStringLiteral("lbl_filelottoschede"), QStringLiteral("File Caricato:"), 360,
                                    1080, 9465, 525, fontEtichette, GIALLO_CHIARO);
    lbl_Esistenti = etichetta(f, QStringLiteral("lbl_Esistenti"), QStringLiteral("Schede Esistenti"), 5880, 1800, 1590,
                              285, fontEtichette, GIALLO_CHIARO);
    lbl_giocate = etichetta(f, QStringLiteral("lbl_giocate"), QStringLiteral("Schede Giocate"), 8280, 1800, 1485, 285,
                            fontEtichette, GIALLO_CHIARO);

    // Extended selection lets the player select several sets with Shift or Ctrl, both in this list
    // and in lst_dagioca.
    lst_esistenti = new QListWidget(f);
    lst_esistenti->setObjectName(QStringLiteral("lst_esistenti"));
    lst_esistenti->setAccessibleName(QStringLiteral("Schede Esistenti"));
    lst_esistenti->setSelectionMode(QAbstractItemView::ExtendedSelection);
    posiziona(lst_esistenti, 5880, 2160, 1695, 3570);

    // The move buttons sit in the gap between the two lists at 7680: the move-right buttons at the
    // top, the move-left ones at the bottom.
    cmd_all_destra = pulsante(f, QStringLiteral("cmd_all_destra"), QStringLiteral(">>"), 7680, 2160, 495, 375);
    cmd_destra = pulsante(f, QStringLiteral("cmd_destra"), QStringLiteral(">"), 7680, 2520, 495, 375);
    cmd_sinistra = pulsante(f, QStringLiteral("cmd_sinistra"), QStringLiteral("<"), 7680, 5040, 495, 375);
    cmd_all_sinistra = pulsante(f, QStringLiteral("cmd_all_sinistra"), QStringLiteral("<<"), 7680, 5400, 495, 375);

    lst_dagioca = new QListWidget(f);
    lst_dagioca->setObjectName(QStringLiteral("lst_dagioca"));
    lst_dagioca->setAccessibleName(QStringLiteral("Schede Giocate"));
    lst_dagioca->setSelectionMode(QAbstractItemView::ExtendedSelection);
    posiziona(lst_dagioca, 8280, 2160, 1695, 3570);

    // Form_Load and a new game set the same hint again.
    lbl_messaggio = etichetta(f, QStringLiteral("lbl_messaggio"), SUGGERIMENTO_INIZIALE, 360, 6120, 8010, 285,
                              fontEtichette, GIALLO_CHIARO);
}

void Form_gioco::crea_frame_regolamento()
{
    QGroupBox *f = frmLotto[3];
    // Four rules pages are loaded from resources pagina1 to pagina4. If a resource cannot be
    // opened, its page stays empty and no error is raised.
    for (int i = 0; i < 4; ++i) {
        auto *pagina = new QTextBrowser(f);
        pagina->setObjectName(QStringLiteral("OLE_%1").arg(i));
        pagina->setAccessibleName(QStringLiteral("Regolamento, pagina %1").arg(i + 1));
        pagina->setReadOnly(true);
        // With links not followed, a click cannot replace the page's content; setting Tab to
        // change focus lets the pages take part in the tab chain instead of taking the key.
        pagina->setOpenLinks(false);
        pagina->setTabChangesFocus(true);
        QFile documento(QStringLiteral(":/regole/pagina%1.html").arg(i + 1));
        if (documento.open(QIODevice::ReadOnly))
            pagina->setHtml(QString::fromUtf8(documento.readAll()));
        // Page 0 sits 30 twips up and to the left of the other three.
        if (i == 0)
            posiziona(pagina, 570, 690, 8895, 5055);
        else
            posiziona(pagina, 600, 720, 8895, 5055);
        // Only page 0 starts visible, which matches the scroll bar's starting value of 0.
        pagina->setVisible(i == 0);
        OLE[i] = pagina;
    }
    VScroll = new QScrollBar(Qt::Vertical, f);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    VScroll->setAccessibleName(QStringLiteral("Pagine del regolamento"));
    // Each value 0 to 3 is a page index, and one step is one page, so arrows and page clicks both
    // move a single page.
    VScroll->setRange(0, 3);
    VScroll->setSingleStep(1);
    VScroll->setPageStep(1);
    VScroll->setValue(0);
    VScroll->setFocusPolicy(Qt::StrongFocus);
    posiziona(VScroll, 9480, 720, 255, 5055);
}

void Form_gioco::crea_menu()
{
    // The actions are kept in members so collega_eventi can connect them.
    mnu_file = menuBar()->addMenu(QStringLiteral("File"));
    mnu_file->setObjectName(QStringLiteral("mnu_file"));
    mnu_file_newgame = mnu_file->addAction(QStringLiteral("Nuova partita"));
    mnu_file_newgame->setObjectName(QStringLiteral("mnu_file_newgame"));
    cmd_esci = mnu_file->addAction(QStringLiteral("Esci"));
    cmd_esci->setObjectName(QStringLiteral("cmd_esci"));

    cmd_option = menuBar()->addMenu(QStringLiteral("Opzioni"));
    cmd_option->setObjectName(QStringLiteral("cmd_option"));
    mnu_cmd_suoni = cmd_option->addAction(QStringLiteral("Disabilita i suoni"));
    mnu_cmd_suoni->setObjectName(QStringLiteral("mnu_cmd_suoni"));
    mnu_cmd_spirito = cmd_option->addAction(QStringLiteral("Suoni Spiritosi"));
    mnu_cmd_spirito->setObjectName(QStringLiteral("mnu_cmd_spirito"));

    // "?" opens nothing and runs nothing: an entry of the bar itself, not a
    // menu. An empty menu would open with nothing in it and take the
    // player's next click to close it.
    mnu_about = menuBar()->addAction(QStringLiteral("?"));
    mnu_about->setObjectName(QStringLiteral("mnu_about"));
}

void Form_gioco::collega_eventi()
{
    // Every connection is made through collega with fila. A page change comes from both
    // valueChanged and sliderMoved, so pages switch while the thumb is still being dragged.
    collega(fila, TabStrip1, &TabStrip::Click, this, &Form_gioco::TabStrip1_Click);
    collega(fila, VScroll, &QScrollBar::valueChanged, this, &Form_gioco::VScroll_Change);
    collega(fila, VScroll, &QScrollBar::sliderMoved, this, &Form_gioco::VScroll_Scroll);
    collega(fila, mnu_file_newgame, &QAction::triggered, this, &Form_gioco::mnu_file_newgame_Click);

    collega(fila, cmd_carica, &QPushButton::clicked, this, &Form_gioco::cmd_carica_Click);
    collega(fila, cmd_newinsie, &QPushButton::clicked, this, &Form_gioco::cmd_newinsie_Click);

    collega(fila, cmd_all_destra, &QPushButton::clicked, this, &Form_gioco::cmd_all_destra_Click);
    collega(fila, cmd_destra, &QPushButton::clicked, this, &Form_gioco::cmd_destra_Click);
    collega(fila, cmd_sinistra, &QPushButton::clicked, this, &Form_gioco::cmd_sinistra_Click);
    collega(fila, cmd_all_sinistra, &QPushButton::clicked, this, &Form_gioco::cmd_all_sinistra_Click);

    collega(fila, cmd_gioca, &QPushButton::clicked, this, &Form_gioco::cmd_gioca_Click);

    collega(fila, cmd_esci, &QAction::triggered, this, &Form_gioco::cmd_esci_Click);
    collega(fila, mnu_cmd_suoni, &QAction::triggered, this, &Form_gioco::mnu_cmd_suoni_Click);
    collega(fila, mnu_cmd_spirito, &QAction::triggered, this, &Form_gioco::mnu_cmd_spirito_Click);
    collega(fila, lbl_esci, &EtichettaCliccabile::Click, this, &Form_gioco::lbl_esci_Click);

    collega(fila, cmd_scheda, &QPushButton::clicked, this, &Form_gioco::cmd_scheda_Click);
    // A double click anywhere on a list, as the old lists raised it.
    lst_esistenti->viewport()->installEventFilter(this);
    lst_dagioca->viewport()->installEventFilter(this);
}

// --- Start-up, layout and activation -------------------------------------------

void Form_gioco::Form_Load()
{
    // Sounds on, funny sounds off and no fill in progress, then a fresh game and the two opening
    // sounds in order.
    modulo.suoni_attivi = 1;
    modulo.suoni_spiritosi = 0;
    modulo.riempimento_in_corso = 0;
    azzera_partita();
    suona(suoni::INIZIO_PROGRAMMA);
    suona(suoni::INIZIO_PROGRAMMA_2);
    lbl_messaggio->setText(SUGGERIMENTO_INIZIALE);
}

void Form_gioco::azzera_partita()
{
    // A game starts with 10000 points, no result so far, no set file loaded and no card being
    // edited.
    modulo.punti = Importo::daIntero(10000);
    modulo.situazione = 0;
    modulo.file_schede = NESSUN_FILE_CARICATO;
    lbl_filelottoschede->setText(NESSUN_FILE_CARICATO);
    modulo.scheda_in_modifica = 0;
    lbl_vincita->setText(QStringLiteral("0"));
    // This refreshes the stake, points and result labels but not the window title; callers that
    // need the title call mostra_credito.
    mostra_etichette_dei_conti(Importo());
}

void Form_gioco::Form_Resize()
{
    // Sizes are converted to twips and the tab strip is centred on the whole window frame. For
    // example, with H=9000 and a strip 7335 high, its top is 4500-3667.5=832.5. A frame 6615 high
    // lands 100 right of the strip at 4500-3307.5+100=1292.5.
    const double H = pixel_in_twips(frameGeometry().height());
    const double W = pixel_in_twips(frameGeometry().width());
    const double altezzaTab = pixel_in_twips(TabStrip1->height());
    const double larghezzaTab = pixel_in_twips(TabStrip1->width());
    m_topSchede = float(H / 2 - altezzaTab / 2);
    m_leftSchede = float(W / 2 - larghezzaTab / 2);
    sposta(TabStrip1, m_leftSchede, m_topSchede);
    for (QGroupBox *frame : frmLotto) {
        const double altezzaFrame = pixel_in_twips(frame->height());
        sposta(frame, m_leftSchede + 100.0, H / 2 - altezzaFrame / 2 + 100);
    }
    // The viewer follows, shown or hidden; its first placing loads it.
    finestre_schede.guarda().colloca(double(m_leftSchede) + 400, double(m_topSchede) + 2500);
}

void Form_gioco::Form_Activate()
{
    // Activation only refreshes the points display and the title.
    mostra_credito();
}

void Form_gioco::mostra_credito()
{
    lbl_punti->setText(formato_generale(modulo.punti));
    // This replaces the title set in the constructor with the prefix followed by the current
    // points.
    setWindowTitle(PREFISSO_CAPTION + formato_generale(modulo.punti));
}

void Form_gioco::mostra_etichette_dei_conti(Importo posta)
{
    lbl_somma->setText(formato_generale(posta));
    lbl_punti->setText(formato_generale(modulo.punti));
    lbl_situazione->setText(formato_generale(modulo.situazione));
}

void Form_gioco::mostra_conti(Importo posta)
{
    // Refreshes the labels first, then the title.
    mostra_etichette_dei_conti(posta);
    mostra_credito();
}

void Form_gioco::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The base handler runs first, so Form_Resize reads the new geometry when fila runs it.
    fila.esegui(this, [this] { Form_Resize(); });
}

void Form_gioco::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The flag makes activation happen on the first show only; later show events do not call it
    // again.
    if (m_primaAttivazione) {
        m_primaAttivazione = false;
        attivazioni.attiva(this);
    }
}

void Form_gioco::closeEvent(QCloseEvent *event)
{
    // Closing is always accepted; Form_Terminate runs while the window is still in place.
    event->accept();
    Form_Terminate();
}

// --- Tabs and rules pages ------------------------------------------------------

void Form_gioco::TabStrip1_Click()
{
    // SelectedItem counts from 1: for example, tab 2 (Gioca) leaves only frmLotto[1] visible. With
    // funny sounds on, every tab plays the click instead of its own sound.
    for (int i = 0; i < 4; ++i)
        frmLotto[i]->setVisible(i == TabStrip1->SelectedItem() - 1);
    if (modulo.suoni_spiritosi == 1)
        mmc.FileName = suoni::CLICK;
    else
        mmc.FileName = SCHEDE[TabStrip1->SelectedItem() - 1].suono;
    // Plays the file name set just above.
    suona();
}

void Form_gioco::VScroll_Change()
{
    // Exactly one page is visible: value 2 shows OLE[2] and hides the other three.
    for (int i = 0; i < 4; ++i)
        OLE[i]->setVisible(VScroll->value() == i);
}

void Form_gioco::VScroll_Scroll()
{
    // Dragging the thumb uses the same page switch as a change of value.
    VScroll_Change();
}

// --- New game ----------------------------------------------------------------

void Form_gioco::mnu_file_newgame_Click()
{
    // A new game empties both lists before it resets the game state, so no set from the old game
    // is left in them.
    suona(suoni::CLICK);
    lst_dagioca->clear();
    lst_esistenti->clear();
    azzera_partita();
    lbl_messaggio->setText(SUGGERIMENTO_INIZIALE);
    // Needed for the title, since azzera_partita updates only the labels.
    mostra_credito();
    suona(suoni::INIZIO_PROGRAMMA);
    suona(suoni::INIZIO_PROGRAMMA_2);
    suona(suoni::NUOVA_PARTITA);
    // Goes back to the presentation frame.
    for (int i = 0; i < 4; ++i)
        frmLotto[i]->setVisible(i == 0);
}
