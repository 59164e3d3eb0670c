// Every handler that touches the set file, under every way the file can fail
// between two actions of the player: its folder gone, a path that cannot be
// opened, a device that is always full, a file size limit, the file deleted,
// the file cut short, a folder in its place. Each row builds a game in which
// the handler has work to do, provokes the fault just before the action, acts
// through the real widget and then compares everything the player sees, and
// the file on disk, with what the row expects.
//
// A fault that stops the handler gives one "Errore" box naming the file and
// what failed, and leaves the windows, the credit and the file as they were.
// Where the game rightly goes on (a deleted file is a new empty set, a file
// cut short just holds fewer tickets, a limit that a handler never reaches),
// the row says what the player sees instead.

#include "shared/modulo.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "supporto/record126.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using vista_editor::agisci;

namespace {

const QString CARTELLA = QStringLiteral("sotto");
const QString SET = QStringLiteral("sotto/insieme.slott");
const QString DOMANDA = QStringLiteral("Avviso: Il file è già esistente,sovrascriverlo?");
// The lists once every ticket is back among the existing ones, by "<<" or by a turn.
const QString NESSUNA_IN_GIOCO = QStringLiteral("giocate=|esistenti=Beta,Delta,Zeta,Alfa,Gamma,Epsilon");

// Six tickets, each an Ambo on two numbers and one wheel; the stakes are
// powers of two, so every total tells which tickets it counted.
tipo_scheda ambo(const QString &titolo, int n1, int n2, int ruota, int posta)
{
    tipo_scheda s;
    s.titolo = titolo20(titolo);
    s.numeri[0] = std::int16_t(n1);
    s.numeri[1] = std::int16_t(n2);
    s.ruote[size_t(ruota)] = 1;
    s.giocata[1] = 1;
    s.puntata[1] = Importo::daIntero(posta);
    return s;
}

const QList<tipo_scheda> SCHEDE = {
    ambo("Alfa", 1, 2, 0, 1),   ambo("Beta", 7, 8, 3, 2),     ambo("Gamma", 3, 4, 1, 4),
    ambo("Delta", 9, 10, 4, 8), ambo("Epsilon", 1, 5, 2, 16), ambo("Zeta", 11, 12, 5, 32),
};
// What is left of the set after it is cut: Alfa and Beta whole, 40 bytes of Gamma.
constexpr qint64 TRONCATO = 2 * 126 + 40;
// The limit that falls inside the file: inside record 4, Delta, after its
// stakes, so that a rewrite cut there has changed bytes on disk.
constexpr rlim_t LIMITE_DENTRO = 3 * 126 + 100;

// Every wheel draws 1 to 5: Alfa (Bari), Gamma (Cagliari) and Epsilon
// (Firenze) each win their Ambo, 250 times the stake.
QList<int> estrazione()
{
    QList<int> n;
    for (int w = 0; w < 10; ++w)
        n << 1 << 2 << 3 << 4 << 5;
    return n;
}

QString griglia_estratta()
{
    QStringList n;
    for (const int x : estrazione())
        n << QString::number(x);
    return n.join(QLatin1Char(' '));
}

// What lies at a path: its bytes, or what stands there instead of a file.
QByteArray stato(const QString &percorso)
{
    struct stat info {};
    const QByteArray nome = QFile::encodeName(percorso);
    if (::lstat(nome.constData(), &info) != 0)
        return "<assente>";
    if (S_ISLNK(info.st_mode)) {
        char destinazione[256] = {};
        const ssize_t n = ::readlink(nome.constData(), destinazione, sizeof destinazione - 1);
        return "<collegamento a " + QByteArray(destinazione, int(std::max<ssize_t>(n, 0))) + ">";
    }
    if (S_ISDIR(info.st_mode))
        return "<cartella>";
    return contenutoFile(percorso);
}

QString trimmed_list(const QListWidget *lista)
{
    QStringList t;
    for (const QString &s : titoli_della_lista(lista))
        t << s.trimmed();
    return t.join(QLatin1Char(','));
}

QString selezionate(const QListWidget *lista)
{
    QStringList s;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected())
            s << QString::number(i);
    return s.join(QLatin1Char(','));
}

void clic_riga(QListWidget *lista, int riga, Qt::KeyboardModifiers tasti = Qt::NoModifier)
{
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, tasti, lista->visualItemRect(lista->item(riga)).center());
}

// Everything the player sees that a handler may change, by name. The set's
// path reads "{P}".
QMap<QString, QString> vista(Banco &b, const QString &percorso)
{
    Form_gioco &f = b.form;
    const auto senza_percorso = [&](QString s) { return s.replace(percorso, QStringLiteral("{P}")); };
    QStringList griglia;
    for (const QLabel *cella : f.lbl_numeri)
        griglia << cella->text();
    QMap<QString, QString> v;
    v[QStringLiteral("punti")] = f.lbl_punti->text();
    v[QStringLiteral("caption")] = f.windowTitle();
    v[QStringLiteral("situazione")] = f.lbl_situazione->text();
    v[QStringLiteral("somma")] = f.lbl_somma->text();
    v[QStringLiteral("vincita")] = f.lbl_vincita->text();
    v[QStringLiteral("griglia")] = griglia.join(QLatin1Char(' '));
    v[QStringLiteral("esistenti")] = trimmed_list(f.lst_esistenti);
    v[QStringLiteral("giocate")] = trimmed_list(f.lst_dagioca);
    v[QStringLiteral("sel_esistenti")] = selezionate(f.lst_esistenti);
    v[QStringLiteral("sel_giocate")] = selezionate(f.lst_dagioca);
    v[QStringLiteral("file")] = senza_percorso(f.lbl_filelottoschede->text());
    v[QStringLiteral("messaggio")] = f.lbl_messaggio->text();
    v[QStringLiteral("aperto")] = senza_percorso(modulo.file_schede);
    v[QStringLiteral("modifica")] = QString::number(modulo.scheda_in_modifica);
    if (f.finestre_schede.editor_caricato()) {
        const Form_schede &e = b.editor();
        v[QStringLiteral("editor")] = QLatin1String(e.isVisible() ? "visibile:" : "nascosto:")
                                      + e.txt_titolo->text().trimmed();
    } else {
        v[QStringLiteral("editor")] = QStringLiteral("-");
    }
    const form_guarda &g = b.guarda();
    v[QStringLiteral("visore")] = QLatin1String(g.isVisible() ? "visibile:" : "nascosto:")
                                  + g.txt_titolo1->text().trimmed()
                                  + QLatin1String(g.cmd_modifica->isVisibleTo(&g) ? ":Modifica" : ":senza");
    return v;
}

// The record of the new ticket that the save rows write, read byte by byte.
void verifica_nuova(const Record126 &r)
{
    QCOMPARE(r.titolo, QByteArray("Nuova               "));
    QCOMPARE(r.numeri, (QList<std::int16_t>{7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(r.ruote, (QList<std::int16_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(r.giocata, (QList<std::int16_t>{0, 1, 0, 0, 0, 0}));
    QCOMPARE(r.puntata, (QList<std::int64_t>{0, 30000, 0, 0, 0, 0}));
}

// The game in which the handler has work to do: in every row but "crea" the
// six tickets loaded and Alfa, Gamma and Epsilon in play, then what the
// handler acts on (a selection, the draw, the viewer, the editor filled).
void prepara_il_gioco(Banco &b, const QString &gestore, const QString &percorso)
{
    Form_gioco &f = b.form;
    if (gestore != QLatin1String("crea")) {
        b.carica(percorso);
        clic_riga(f.lst_esistenti, 0);
        clic_riga(f.lst_esistenti, 2, Qt::ControlModifier);
        clic_riga(f.lst_esistenti, 4, Qt::ControlModifier);
        Banco::clicca(f.cmd_destra);
        QCOMPARE(f.lbl_punti->text(), QStringLiteral("9979"));
    }
    if (gestore == QLatin1String(">")) {
        clic_riga(f.lst_esistenti, 0);
        clic_riga(f.lst_esistenti, 1, Qt::ControlModifier);
    } else if (gestore == QLatin1String("<")) {
        clic_riga(f.lst_dagioca, 0);
        clic_riga(f.lst_dagioca, 1, Qt::ControlModifier);
    } else if (gestore == QLatin1String("gioca")) {
        f.TabStrip1->selezionaScheda(2);
        b.finta.caso.fornisciNumeri(estrazione());
    } else if (gestore == QLatin1String("Modifica") || gestore == QLatin1String("salva modifica")) {
        Banco::doppioClic(f.lst_esistenti, 1);
        QCOMPARE(b.guarda().txt_titolo1->text(), titolo20(QStringLiteral("Delta")));
    } else if (gestore == QLatin1String("salva nuova")) {
        b.compila();
        for (const char *a : {"T:Nuova", "N0:7", "N1:8", "R0", "B1", "P1:3"})
            agisci(b.editor(), QLatin1String(a));
    }
    if (gestore == QLatin1String("salva modifica")) {
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
        QCOMPARE(modulo.scheda_in_modifica, 4);
        agisci(b.editor(), QStringLiteral("P1:<END><BS>9"));
        QCOMPARE(b.editor().txt_puntata[1]->text(), QStringLiteral("9"));
    }
}

// The fault, just before the action: done to the set at `percorso`, or, for
// the two limits, written into `limite` for the action to run under.
void provoca_il_guasto(Banco &b, const QString &guasto, const QString &percorso, qsizetype dimensione, rlimit &limite)
{
    const QByteArray nome = QFile::encodeName(percorso);
    if (guasto == QLatin1String("cartella sparita")) {
        QVERIFY(QDir(b.percorso(CARTELLA)).removeRecursively());
    } else if (guasto == QLatin1String("non apribile")) {
        // A link to itself: no one can open it, root included.
        QVERIFY(QFile::remove(percorso));
        QCOMPARE(::symlink("insieme.slott", nome.constData()), 0);
    } else if (guasto == QLatin1String("dispositivo pieno")) {
        QVERIFY(QFile::remove(percorso));
        QCOMPARE(::symlink("/dev/full", nome.constData()), 0);
    } else if (guasto == QLatin1String("limite oltre la fine")) {
        limite.rlim_cur = rlim_t(dimensione + 63);
    } else if (guasto == QLatin1String("limite dentro il file")) {
        limite.rlim_cur = LIMITE_DENTRO;
    } else if (guasto == QLatin1String("cancellato")) {
        QVERIFY(QFile::remove(percorso));
    } else if (guasto == QLatin1String("troncato")) {
        QCOMPARE(::truncate(nome.constData(), TRONCATO), 0);
    } else if (guasto == QLatin1String("cartella al posto del file")) {
        QVERIFY(QFile::remove(percorso));
        QVERIFY(QDir(b.cartella.path()).mkdir(SET));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown fault ") + guasto));
    }
}

// The action, through the real widget; "crea" answers Yes to each of its
// `domande` questions.
void esegui_il_gestore(Banco &b, const QString &gestore, const QString &percorso, qsizetype domande)
{
    Form_gioco &f = b.form;
    if (gestore == QLatin1String("carica")) {
        b.carica(percorso);
    } else if (gestore == QLatin1String("crea")) {
        for (qsizetype i = 0; i < domande; ++i)
            b.finta.dialoghi.risposte.push_back(piattaforma::Risposta::Si);
        b.crea(percorso);
    } else if (gestore == QLatin1String(">>")) {
        Banco::clicca(f.cmd_all_destra);
    } else if (gestore == QLatin1String(">")) {
        Banco::clicca(f.cmd_destra);
    } else if (gestore == QLatin1String("<")) {
        Banco::clicca(f.cmd_sinistra);
    } else if (gestore == QLatin1String("<<")) {
        Banco::clicca(f.cmd_all_sinistra);
    } else if (gestore == QLatin1String("gioca")) {
        Banco::clicca(f.cmd_gioca);
    } else if (gestore == QLatin1String("doppio clic esistenti")) {
        Banco::doppioClic(f.lst_esistenti, 1);
    } else if (gestore == QLatin1String("doppio clic giocate")) {
        Banco::doppioClic(f.lst_dagioca, 1);
    } else if (gestore == QLatin1String("Modifica")) {
        Banco::cliccaNellaFinestra(b.guarda().cmd_modifica);
    } else if (gestore.startsWith(QLatin1String("salva"))) {
        agisci(b.editor(), QStringLiteral("V"));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown handler ") + gestore));
    }
}

// The boxes shown: the row's, then the "Errore" one when the row expects it.
void verifica_i_riquadri(const Banco &b, const QString &esito, const QStringList &riquadri, const QString &percorso)
{
    QStringList attesi = riquadri;
    if (!esito.isEmpty()) {
        const QString operazione = esito.section(QLatin1Char(':'), 0, 0);
        const QString motivo = esito.section(QLatin1Char(':'), 1);
        attesi.append(QStringLiteral("Errore: Impossibile %1 il file \"%2\": %3").arg(operazione, percorso, motivo));
        // An error is never reported as a success: no sound but the click.
        for (const QString &suono : b.suonati())
            QCOMPARE(suono, QStringLiteral("click.wav"));
    }
    QCOMPARE(b.mostrati(), attesi);
}

// The view after the action: as it was before, but for what `cambia` names.
void verifica_la_vista(Banco &b, const QMap<QString, QString> &prima, const QString &cambia, const QString &percorso)
{
    QMap<QString, QString> atteso = prima;
    for (const QString &coppia : cambia.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const QString chiave = coppia.section(QLatin1Char('='), 0, 0);
        QVERIFY2(atteso.contains(chiave), qPrintable(chiave));
        QString valore = coppia.section(QLatin1Char('='), 1);
        valore.replace(QStringLiteral("{SUGG}"), SUGGERIMENTO_DOPPIO_CLIC);
        valore.replace(QStringLiteral("{GRIGLIA}"), griglia_estratta());
        atteso[chiave] = valore;
        if (chiave == QLatin1String("punti"))
            atteso[QStringLiteral("caption")] = PREFISSO_CAPTION + valore;
    }
    const QMap<QString, QString> dopo = vista(b, percorso);
    for (auto it = atteso.cbegin(); it != atteso.cend(); ++it)
        QVERIFY2(
            dopo.value(it.key()) == it.value(),
            qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(it.key(), dopo.value(it.key()), it.value())));
    // The balance stays the credit less the start credit.
    QCOMPARE(modulo.situazione, (modulo.punti - Importo::daIntero(10000)).comeDouble());
}

// Record `n` of the file on disk against the ticket `titolo` of the
// original set: the same bytes, or, starred, Delta with its changed stake.
void verifica_il_record(const QByteArray &ora, int n, const QString &titolo, const QByteArray &originale)
{
    const QByteArray record = ora.mid(qsizetype(n - 1) * 126, 126);
    const bool scritto = titolo.endsWith(QLatin1Char('*'));
    const QString nudo = scritto ? titolo.chopped(1) : titolo;
    int indice = -1;
    for (int i = 0; i < SCHEDE.size(); ++i)
        if (SCHEDE[i].titolo.trimmed() == nudo)
            indice = i;
    QVERIFY2(indice >= 0, qPrintable(titolo));
    QByteArray voluto = originale.mid(qsizetype(indice) * 126, 126);
    if (scritto) {
        // Delta changed: only its Ambo stake, 9 points.
        QCOMPARE(record126(ora, n).puntata[1], std::int64_t(90000));
        QByteArray posta(8, '\0');
        qToLittleEndian<std::int64_t>(90000, posta.data());
        voluto.replace(78 + 8, 8, posta);
    }
    QVERIFY2(record == voluto, qPrintable(QStringLiteral("record %1").arg(n)));
}

// The file on disk after the action, as the row's "file" column says.
void verifica_il_file(const QString &percorso, const QString &file, const QByteArray &dopoIlGuasto,
                      const QByteArray &originale)
{
    const QByteArray ora = stato(percorso);
    if (file == QLatin1String("=")) {
        QCOMPARE(ora, dopoIlGuasto);
    } else if (file == QLatin1String("vuoto")) {
        QCOMPARE(ora, QByteArray());
    } else if (file == QLatin1String("assente")) {
        QCOMPARE(ora, QByteArray("<assente>"));
    } else {
        QVERIFY(file.startsWith(QLatin1String("record:")));
        const QStringList titoli = file.mid(7).split(QLatin1Char(','));
        QCOMPARE(ora.size(), qsizetype(titoli.size()) * 126);
        for (int n = 1; n <= titoli.size(); ++n) {
            const QString &titolo = titoli[n - 1];
            if (titolo == QLatin1String("Nuova*"))
                verifica_nuova(record126(ora, n));
            else
                verifica_il_record(ora, n, titolo, originale);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

} // namespace

class TestGuasti : public QObject {
    Q_OBJECT

    static void riga(const QString &gestore, const QString &guasto, const QString &esito, const QString &cambia,
                     const QString &file, const QStringList &riquadri = {})
    {
        QTest::addRow("%s / %s", qPrintable(gestore), qPrintable(guasto))
            << gestore << guasto << esito << cambia << file << riquadri;
    }

    // The rows of a handler for the three faults that stop every handler at
    // the opening of the file.
    static void non_si_apre(const QString &gestore, const QString &cambia = {})
    {
        riga(gestore, QStringLiteral("cartella sparita"), QStringLiteral("aprire:File o directory non esistente"),
             cambia, QStringLiteral("="));
        riga(gestore, QStringLiteral("non apribile"), QStringLiteral("aprire:Troppi livelli di collegamenti simbolici"),
             cambia, QStringLiteral("="));
        riga(gestore, QStringLiteral("cartella al posto del file"), QStringLiteral("aprire:È una directory"), cambia,
             QStringLiteral("="));
    }

    // The rows of a handler that only reads, for the four faults that take
    // nothing from a reader: the limits, which it never reaches, and the
    // device, the deletion and the cut, after which the set simply holds
    // fewer tickets (none, none, Alfa and Beta) and the handler goes on with
    // those. A deleted file is created again, empty, by the opening.
    static void legge(const QString &gestore, const QString &intero, const QString &vuoto, const QString &troncato)
    {
        riga(gestore, QStringLiteral("limite oltre la fine"), QString(), intero, QStringLiteral("="));
        riga(gestore, QStringLiteral("limite dentro il file"), QString(), intero, QStringLiteral("="));
        riga(gestore, QStringLiteral("dispositivo pieno"), QString(), vuoto, QStringLiteral("="));
        riga(gestore, QStringLiteral("cancellato"), QString(), vuoto, QStringLiteral("vuoto"));
        riga(gestore, QStringLiteral("troncato"), QString(), troncato, QStringLiteral("="));
    }

    // Loading the open set again: the refund of the tickets in play, then
    // the titles the set holds now.
    static void righe_carica()
    {
        non_si_apre(QStringLiteral("carica"));
        legge(QStringLiteral("carica"),
              QStringLiteral("punti=10000|situazione=0|somma=0|giocate=|esistenti=Alfa,Beta,Gamma,Delta,Epsilon,Zeta"),
              QStringLiteral("somma=0|giocate=|esistenti="),
              QStringLiteral("punti=9980|situazione=-20|somma=0|giocate=|esistenti=Alfa,Beta"));
    }

    // A new set named like an existing file, no set open. A file that
    // holds a byte asks the question (answered Yes) and is deleted; a
    // limit does not stop the deletion; a deleted file or the device
    // hold no byte, so the set is opened without a question.
    static void righe_crea()
    {
        const QString gestore = QStringLiteral("crea");
        const QString aperto = QStringLiteral("file=File caricato : {P}|aperto={P}|messaggio={SUGG}");
        non_si_apre(gestore);
        riga(gestore, QStringLiteral("limite oltre la fine"), QString(), aperto, QStringLiteral("assente"), {DOMANDA});
        riga(gestore, QStringLiteral("limite dentro il file"), QString(), aperto, QStringLiteral("assente"), {DOMANDA});
        riga(gestore, QStringLiteral("dispositivo pieno"), QString(), aperto, QStringLiteral("="));
        riga(gestore, QStringLiteral("cancellato"), QString(), aperto, QStringLiteral("vuoto"));
        riga(gestore, QStringLiteral("troncato"), QString(), aperto, QStringLiteral("assente"), {DOMANDA});
    }

    // The moves. A ticket whose record is gone costs or pays nothing and
    // still moves.
    static void righe_spostamenti()
    {
        const QString tutteInGioco = QStringLiteral("esistenti=|giocate=Alfa,Gamma,Epsilon,Beta,Delta,Zeta");
        const QString duaInGioco = QStringLiteral(
            "esistenti=Zeta|giocate=Alfa,Gamma,Epsilon,Beta,Delta|sel_esistenti=");
        const QString unaInGioco = QStringLiteral("giocate=Epsilon|esistenti=Beta,Delta,Zeta,Alfa,Gamma|sel_giocate=");
        non_si_apre(QStringLiteral(">>"));
        legge(QStringLiteral(">>"), QStringLiteral("punti=9937|situazione=-63|somma=42|") + tutteInGioco,
              QStringLiteral("somma=0|") + tutteInGioco,
              QStringLiteral("punti=9977|situazione=-23|somma=2|") + tutteInGioco);
        non_si_apre(QStringLiteral(">"));
        legge(QStringLiteral(">"), QStringLiteral("punti=9969|situazione=-31|somma=10|") + duaInGioco,
              QStringLiteral("somma=0|") + duaInGioco,
              QStringLiteral("punti=9977|situazione=-23|somma=2|") + duaInGioco);
        non_si_apre(QStringLiteral("<"));
        legge(QStringLiteral("<"), QStringLiteral("punti=9984|situazione=-16|somma=5|") + unaInGioco,
              QStringLiteral("somma=0|") + unaInGioco,
              QStringLiteral("punti=9980|situazione=-20|somma=1|") + unaInGioco);
        non_si_apre(QStringLiteral("<<"));
        legge(QStringLiteral("<<"), QStringLiteral("punti=10000|situazione=0|somma=21|") + NESSUNA_IN_GIOCO,
              QStringLiteral("somma=0|") + NESSUNA_IN_GIOCO,
              QStringLiteral("punti=9980|situazione=-20|somma=1|") + NESSUNA_IN_GIOCO);
    }

    // The turn: a ticket whose record is gone wins nothing and comes back.
    static void righe_gioca()
    {
        const QString dopo = QStringLiteral("somma=0|griglia={GRIGLIA}|") + NESSUNA_IN_GIOCO;
        non_si_apre(QStringLiteral("gioca"));
        legge(QStringLiteral("gioca"), QStringLiteral("punti=15229|situazione=5229|vincita=5250|") + dopo,
              QStringLiteral("vincita=0|") + dopo, QStringLiteral("punti=10229|situazione=229|vincita=250|") + dopo);
    }

    // The double clicks show the viewer cleared before they open the set,
    // so a fault leaves it cleared beside the "Errore" box, as a title
    // that no record carries does.
    static void righe_doppio_clic()
    {
        {
            const QString vuoto = QStringLiteral("visore=visibile::Modifica|sel_esistenti=1");
            non_si_apre(QStringLiteral("doppio clic esistenti"), vuoto);
            legge(QStringLiteral("doppio clic esistenti"),
                  QStringLiteral("visore=visibile:Delta:Modifica|sel_esistenti=1"), vuoto, vuoto);
        }
        {
            const QString vuoto = QStringLiteral("visore=visibile::senza|sel_giocate=1");
            non_si_apre(QStringLiteral("doppio clic giocate"), vuoto);
            legge(QStringLiteral("doppio clic giocate"), QStringLiteral("visore=visibile:Gamma:senza|sel_giocate=1"),
                  vuoto, vuoto);
        }
    }

    // "Modifica" on Delta (record 4). A title no whole record carries
    // leaves the number just past the last whole record, and the change
    // goes on: its save adds the ticket there.
    static void righe_modifica()
    {
        const QString aperto = QStringLiteral("visore=nascosto:Delta:Modifica|editor=visibile:Delta|modifica=");
        non_si_apre(QStringLiteral("Modifica"));
        legge(QStringLiteral("Modifica"), aperto + QStringLiteral("4"), aperto + QStringLiteral("1"),
              aperto + QStringLiteral("3"));
    }

    // The save of a new ticket. A deleted set is created again holding
    // the ticket; a cut set gets it in place of its partial record.
    static void righe_salva_nuova()
    {
        const QString gestore = QStringLiteral("salva nuova");
        const QString salvata = QStringLiteral("editor=nascosto:Nuova|esistenti=Beta,Delta,Zeta,Nuova");
        non_si_apre(gestore);
        riga(gestore, QStringLiteral("limite oltre la fine"), QStringLiteral("scrivere:File troppo grande"), {},
             QStringLiteral("="));
        riga(gestore, QStringLiteral("limite dentro il file"), QStringLiteral("scrivere:File troppo grande"), {},
             QStringLiteral("="));
        riga(gestore, QStringLiteral("dispositivo pieno"), QStringLiteral("scrivere:Spazio esaurito sul dispositivo"),
             {}, QStringLiteral("="));
        riga(gestore, QStringLiteral("cancellato"), QString(), salvata, QStringLiteral("record:Nuova*"));
        riga(gestore, QStringLiteral("troncato"), QString(), salvata, QStringLiteral("record:Alfa,Beta,Nuova*"));
    }

    // The save of Delta changed (stake 8 to 9), rewritten in place as
    // record 4. A rewrite does not grow the file, so a limit beyond its
    // end is never reached; one inside the record stops it half way and
    // the old bytes come back. When the set no longer reaches record 4
    // the number no longer designates the ticket, and the ticket is added
    // as a new record: never a gap of records the player did not write.
    static void righe_salva_modifica()
    {
        const QString gestore = QStringLiteral("salva modifica");
        const QString salvata = QStringLiteral(
            "editor=nascosto:Delta|modifica=0|esistenti=Beta,Zeta,Delta|sel_esistenti=");
        non_si_apre(gestore);
        riga(gestore, QStringLiteral("limite oltre la fine"), QString(), salvata,
             QStringLiteral("record:Alfa,Beta,Gamma,Delta*,Epsilon,Zeta"));
        riga(gestore, QStringLiteral("limite dentro il file"), QStringLiteral("scrivere:File troppo grande"), {},
             QStringLiteral("="));
        riga(gestore, QStringLiteral("dispositivo pieno"), QStringLiteral("scrivere:Spazio esaurito sul dispositivo"),
             {}, QStringLiteral("="));
        riga(gestore, QStringLiteral("cancellato"), QString(), salvata, QStringLiteral("record:Delta*"));
        riga(gestore, QStringLiteral("troncato"), QString(), salvata, QStringLiteral("record:Alfa,Beta,Delta*"));
    }

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void guasti_data()
    {
        QTest::addColumn<QString>("gestore");
        QTest::addColumn<QString>("guasto");
        // "operation:reason" of the "Errore" box, or empty when the handler goes on.
        QTest::addColumn<QString>("esito");
        // What changes in the view, "name=value|...": nothing else may.
        QTest::addColumn<QString>("cambia");
        // The path afterwards: "=" as the fault left it, "vuoto" an empty
        // file, "assente" nothing, "record:A,B,C*" exactly these whole
        // records, the unstarred ones as they were, the starred one written.
        QTest::addColumn<QString>("file");
        // The boxes shown besides an "Errore" one.
        QTest::addColumn<QStringList>("riquadri");

        // The game in every row but "crea": the six tickets loaded, Alfa,
        // Gamma and Epsilon (21 points) in play, credit 9979.
        righe_carica();
        righe_crea();
        righe_spostamenti();
        righe_gioca();
        righe_doppio_clic();
        righe_modifica();
        righe_salva_nuova();
        righe_salva_modifica();
    }

    void guasti()
    {
        QFETCH(QString, gestore);
        QFETCH(QString, guasto);
        QFETCH(QString, esito);
        QFETCH(QString, cambia);
        QFETCH(QString, file);
        QFETCH(QStringList, riquadri);

        Banco b;
        QVERIFY(b.cartella.isValid());
        QVERIFY(QDir(b.cartella.path()).mkpath(CARTELLA));
        const QString percorso = b.percorso(SET);
        scriviInsieme(percorso, SCHEDE);
        const QByteArray originale = contenutoFile(percorso);

        prepara_il_gioco(b, gestore, percorso);
        if (QTest::currentTestFailed())
            return;
        b.azzera();
        const QMap<QString, QString> prima = vista(b, percorso);

        rlimit vecchio{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vecchio), 0);
        rlimit limite = vecchio;
        provoca_il_guasto(b, guasto, percorso, originale.size(), limite);
        if (QTest::currentTestFailed())
            return;
        const QByteArray dopoIlGuasto = stato(percorso);

        // The action runs under the row's file size limit, and a write past
        // it fails instead of raising the signal.
        const auto vecchioSegnale = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
        esegui_il_gestore(b, gestore, percorso, riquadri.count(DOMANDA));
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &vecchio), 0);
        std::signal(SIGXFSZ, vecchioSegnale);
        if (QTest::currentTestFailed())
            return;

        verifica_i_riquadri(b, esito, riquadri, percorso);
        if (QTest::currentTestFailed())
            return;
        verifica_la_vista(b, prima, cambia, percorso);
        if (QTest::currentTestFailed())
            return;
        verifica_il_file(percorso, file, dopoIlGuasto, originale);
    }
};

LOTTO_TEST_MAIN(TestGuasti)
#include "test_guasti.moc"
