// Fuzz target on the main window's handlers, where a set file's content flows
// through the game: the real window on the offscreen platform, sounds off,
// with scripted message boxes and file dialog and a random source fed from
// the input. The input is a small program of player actions followed by the
// bytes of a set file:
//
//   byte 0        the number of action bytes, modulo 32 (0: a default game)
//   action bytes  each one action: the low 3 bits say which, the high 5 a choice
//   the rest      the set file, written to a temporary folder before the game
//
// The actions: load a set (the fuzzed file, a new name, or a cancel), ">>",
// ">" and "<" with a chosen selection, "<<", a play turn with a draw of the
// input's choosing, a double click on every listed title (with "Modifica"
// pressed after the chosen ones), and a change of the set file behind the
// game's back (cut, a title's byte changed, records rotated, the file
// doubled), after which titles in play may be carried by no record.
//
// After every action the player's view is checked: the balance is the credit
// less 10000, no title is lost or made up, a refused batch changes nothing,
// a turn leaves five distinct numbers from 1 to 90 on every wheel and its
// titles back in the existing list, a double click fills the viewer with the
// clicked title, "Modifica" finds a record in the set, and no file error
// is shown. Each input starts from "Nuova partita".

#include "game/form_gioco.h"
#include "platform/qt/applicazione.h"
#include "shared/modulo.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"
#include "verifica.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>

namespace {

constexpr int DIMENSIONE = tipo_scheda::DIMENSIONE_RECORD;
// Enough titles for every path of the handlers, few enough to keep an input
// fast: each double click shows a window, and "Modifica" shows another.
constexpr int DOPPI_CLIC_PER_LISTA = 40;
constexpr int DOPPI_CLIC_PER_INGRESSO = 64;
// A few hundred records: a selection of thousands of scattered titles costs
// the list widget time that grows with its square, which no player makes.
constexpr qsizetype FILE_MASSIMO = 1 << 16;
const QString PREFISSO_FILE_CARICATO = QStringLiteral("File caricato : ");

enum Azione : std::uint8_t {
    Carica,
    TutteInGioco,
    SelezionateInGioco,
    SelezionateIndietro,
    TutteIndietro,
    Gioca,
    DoppiClic,
    CambiaFile
};

// Sounds are off: nothing should reach the device, and nothing needs to.
class AudioMuto : public piattaforma::DispositivoAudio {
public:
    void apri(const QString &) override {}
    void riproduci() override {}
    void chiudi() override {}
};

class DialoghiScriptati : public piattaforma::Dialoghi {
public:
    // The answer to the next file dialog: a path, or nothing for a cancel.
    std::optional<std::optional<QString>> prossimaScelta;
    // Every box shown, as "title: text".
    QStringList mostrati;
    // Runs as each box appears, before its text is noted.
    std::function<void()> osserva;

    piattaforma::Risposta messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                    const QString &titolo) override
    {
        if (osserva)
            osserva();
        mostrati.append(titolo + QStringLiteral(": ") + testo);
        // No action here asks a question: only creating a set does.
        VERIFICA(pulsanti == piattaforma::Pulsanti::Ok, "unexpected question: %s", qPrintable(testo));
        return piattaforma::Risposta::Ok;
    }

    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile tipo, const QString &, const QString &) override
    {
        VERIFICA(tipo == piattaforma::TipoDialogoFile::Apri, "unexpected save dialog");
        VERIFICA(prossimaScelta.has_value(), "unscripted file dialog");
        std::optional<QString> scelta = *prossimaScelta;
        prossimaScelta.reset();
        return scelta;
    }
};

// The draw's values from a small generator whose seed the input chooses;
// uniform in [0, 1) like the real one, so every wheel ends.
class CasualeDaIngresso : public piattaforma::SorgenteCasuale {
public:
    std::uint32_t stato = 1;
    int semine = 0;
    void semina() override { ++semine; }
    float prossimo() override
    {
        stato ^= stato << 13;
        stato ^= stato >> 17;
        stato ^= stato << 5;
        return float(stato >> 8) * 0x1p-24f;
    }
};

class FineVietata : public piattaforma::FineProgramma {
public:
    void termina() override { VERIFICA(false, "a handler ended the program"); }
};

struct Tavolo {
    AudioMuto audio;
    DialoghiScriptati dialoghi;
    CasualeDaIngresso caso;
    FineVietata fine;
    Form_gioco form{piattaforma::Piattaforma{audio, dialoghi, caso, fine}};
    QString insieme; // the fuzzed set file
    QString nuovo;   // a name with no file yet
};

Tavolo *tavolo = nullptr;

// --- What the checks keep across the actions of one input --------------------------

// The balance is a double and the credit a fixed-point amount: both take every
// charge, refund and win, so the balance shown equals the credit shown less
// 10000, to within the rounding of the double sums. That rounding is bounded
// by the number of additions times the largest amount they handled, both
// noted here: every box shown and every check notes the state, and between
// two additions of one turn there is always a box (a win is announced before
// its amount is added). A credit that reached the end of its range stops
// there while the balance goes on: the relation holds no more in that game.
struct Conti {
    double massimo = 10000;
    int addizioni = 0;
    bool saturato = false;

    void osserva()
    {
        massimo = std::max({massimo, std::fabs(modulo.situazione), std::fabs(modulo.punti.comeDouble())});
        ++addizioni;
        // Within a turn the credit may reach its end and come back before the labels show it.
        if (modulo.punti == Importo::massimo() || modulo.punti == Importo::minimo())
            saturato = true;
    }
};

struct Partita {
    Conti conti;
    qsizetype titoli = 0;      // existing plus in play: what the last load listed
    bool fileCambiato = false; // the open set changed behind the game's back since its load
    QString aperto;            // the open set, empty when none
};

Partita partita;
// The double clicks this input may still make.
int doppiClicRimasti = 0;

// --- Reading what the player sees -------------------------------------------------------

QStringList voci(const QListWidget *lista)
{
    return titoli_della_lista(lista);
}

QStringList selezionate(const QListWidget *lista, bool selezionata)
{
    QStringList testi;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected() == selezionata)
            testi.append(lista->item(i)->text());
    return testi;
}

// An exact amount as the credit label shows it, in ten-thousandths.
std::optional<std::int64_t> decimillesimi(const QString &testo)
{
    const QString separatore = QLocale().decimalPoint();
    QString t = testo;
    bool negativo = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negativo = true;
        t.remove(0, 1);
    }
    const qsizetype punto = t.indexOf(separatore);
    const QString intera = punto < 0 ? t : t.left(punto);
    QString decimali = punto < 0 ? QString() : t.mid(punto + separatore.size());
    if (intera.isEmpty() || decimali.size() > 4 || (punto >= 0 && decimali.isEmpty()))
        return std::nullopt;
    decimali = decimali.leftJustified(4, QLatin1Char('0'));
    // Gathered as a negative number, whose range reaches one further.
    std::int64_t valore = 0;
    for (const QChar c : intera + decimali) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return std::nullopt;
        if (__builtin_mul_overflow(valore, 10, &valore) || __builtin_sub_overflow(valore, c.unicode() - u'0', &valore))
            return std::nullopt;
    }
    if (negativo)
        return valore;
    if (valore == std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return -valore;
}

struct Vista {
    QStringList esistenti;
    QStringList inGioco;
    QString punti;
    QString situazione;
    QString somma;
    QString file;
    int mostrati = 0;

    static Vista ora()
    {
        const Form_gioco &f = tavolo->form;
        return {voci(f.lst_esistenti),
                voci(f.lst_dagioca),
                f.lbl_punti->text(),
                f.lbl_situazione->text(),
                f.lbl_somma->text(),
                f.lbl_filelottoschede->text(),
                int(tavolo->dialoghi.mostrati.size())};
    }
    bool stessiConti(const Vista &o) const
    {
        return esistenti == o.esistenti && inGioco == o.inGioco && punti == o.punti && situazione == o.situazione
               && file == o.file;
    }
};

QStringList mostrati_da(int primo)
{
    return tavolo->dialoghi.mostrati.mid(primo);
}

bool partita_nuova()
{
    return tavolo->form.lbl_filelottoschede->text() == NESSUN_FILE_CARICATO;
}

// --- The checks after every action ----------------------------------------------------------

void verifica_conti(const char *dopo)
{
    Conti &conti = partita.conti;
    conti.osserva();
    const Form_gioco &f = tavolo->form;
    const std::optional<std::int64_t> credito = decimillesimi(f.lbl_punti->text());
    VERIFICA(credito.has_value(), "after %s the credit reads \"%s\"", dopo, qPrintable(f.lbl_punti->text()));
    if (*credito == std::numeric_limits<std::int64_t>::max() || *credito == std::numeric_limits<std::int64_t>::min())
        conti.saturato = true;
    if (conti.saturato)
        return;
    bool ok = false;
    const double saldo = QLocale().toDouble(f.lbl_situazione->text(), &ok);
    VERIFICA(ok && std::isfinite(saldo), "after %s the balance reads \"%s\"", dopo,
             qPrintable(f.lbl_situazione->text()));
    // Exact in a long double's 64-bit mantissa, but for the last rounding.
    const long double atteso = (static_cast<long double>(*credito) - 10000.0L * Importo::SCALA) / Importo::SCALA;
    const long double scarto = std::fabs(static_cast<long double>(saldo) - atteso);
    // The sums' rounding, and the 15 significant digits of the label.
    const long double tolleranza = static_cast<long double>(conti.addizioni) * 3 * conti.massimo * 0x1p-53L
                                   + 1e-14L * std::fabs(saldo);
    VERIFICA(scarto <= tolleranza, "after %s the balance %s is not the credit %s less 10000 (off by %Lg, bound %Lg)",
             dopo, qPrintable(f.lbl_situazione->text()), qPrintable(f.lbl_punti->text()), scarto, tolleranza);
}

void verifica_dopo(const char *azione, int primoMostrato)
{
    const Form_gioco &f = tavolo->form;
    verifica_conti(azione);
    const QStringList esistenti = voci(f.lst_esistenti);
    const QStringList inGioco = voci(f.lst_dagioca);
    for (const QString &t : esistenti + inGioco)
        VERIFICA(t.size() == tipo_scheda::LUNGHEZZA_TITOLO, "after %s a listed title has %lld characters", azione,
                 qlonglong(t.size()));
    VERIFICA(esistenti.size() + inGioco.size() == partita.titoli, "after %s %lld + %lld titles are listed, not %lld",
             azione, qlonglong(esistenti.size()), qlonglong(inGioco.size()), qlonglong(partita.titoli));
    for (const QString &m : mostrati_da(primoMostrato))
        VERIFICA(!m.contains(QStringLiteral("Impossibile")), "after %s a file error: %s", azione, qPrintable(m));
}

// --- The actions ------------------------------------------------------------------------------

void carica(int scelta)
{
    Form_gioco &f = tavolo->form;
    const Vista prima = Vista::ora();
    if (scelta & 2) {
        tavolo->dialoghi.prossimaScelta = std::optional<QString>();
        f.cmd_carica_Click();
        const Vista dopo = Vista::ora();
        VERIFICA(dopo.stessiConti(prima) && dopo.mostrati == prima.mostrati, "a cancelled load changed the game");
        verifica_dopo("a cancelled load", prima.mostrati);
        return;
    }
    const QString percorso = (scelta & 1) ? tavolo->nuovo : tavolo->insieme;
    const qint64 lunghezza = QFile::exists(percorso) ? QFileInfo(percorso).size() : 0;
    tavolo->dialoghi.prossimaScelta = std::optional<QString>(percorso);
    f.cmd_carica_Click();

    const Vista dopo = Vista::ora();
    VERIFICA(QFile::exists(percorso), "the loaded set is not on disk");
    VERIFICA(dopo.file == PREFISSO_FILE_CARICATO + percorso, "the label names \"%s\"", qPrintable(dopo.file));
    VERIFICA(dopo.inGioco.isEmpty(), "titles still in play after a load");
    VERIFICA(dopo.esistenti.size() == lunghezza / DIMENSIONE, "%lld titles listed from %lld bytes",
             qlonglong(dopo.esistenti.size()), qlonglong(lunghezza));
    if (!prima.inGioco.isEmpty())
        VERIFICA(dopo.somma == QStringLiteral("0"), "after the refund \"Posta in gioco:\" shows %s",
                 qPrintable(dopo.somma));
    partita.titoli = dopo.esistenti.size();
    partita.fileCambiato = false;
    partita.aperto = percorso;
    verifica_dopo("a load", prima.mostrati);
}

// ">>", ">", "<" or "<<". The selection of ">" and "<" takes the entries
// whose position, modulo 5, has its bit set in `maschera`.
void sposta(Azione azione, int maschera)
{
    Form_gioco &f = tavolo->form;
    const bool inGioco = azione == TutteInGioco || azione == SelezionateInGioco;
    const bool tutte = azione == TutteInGioco || azione == TutteIndietro;
    QListWidget *da = inGioco ? f.lst_esistenti : f.lst_dagioca;
    if (!tutte) {
        da->clearSelection();
        for (int i = 0; i < da->count(); ++i)
            da->item(i)->setSelected((maschera >> (i % 5)) & 1);
    }
    const QStringList mosse = tutte ? voci(da) : selezionate(da, true);
    const QStringList restano = tutte ? QStringList() : selezionate(da, false);
    const Vista prima = Vista::ora();

    switch (azione) {
    case TutteInGioco: f.cmd_all_destra_Click(); break;
    case SelezionateInGioco: f.cmd_destra_Click(); break;
    case SelezionateIndietro: f.cmd_sinistra_Click(); break;
    default: f.cmd_all_sinistra_Click(); break;
    }

    const Vista dopo = Vista::ora();
    const char *nome = azione == TutteInGioco          ? "\">>\""
                       : azione == SelezionateInGioco  ? "\">\""
                       : azione == SelezionateIndietro ? "\"<\""
                                                       : "\"<<\"";
    const QStringList nuovi = mostrati_da(prima.mostrati);
    const bool rifiutato = !nuovi.isEmpty()
                           && nuovi.back().startsWith(QStringLiteral("Errore: Non hai abbastanza punti"));
    if (rifiutato) {
        VERIFICA(inGioco, "%s refused a refund", nome);
        VERIFICA(dopo.stessiConti(prima), "a refused %s changed the lists or the credit", nome);
    } else if (tutte && mosse.isEmpty()) {
        VERIFICA(dopo.stessiConti(prima), "%s on an empty list changed the game", nome);
    } else {
        const QStringList &daPrima = inGioco ? prima.esistenti : prima.inGioco;
        const QStringList &aPrima = inGioco ? prima.inGioco : prima.esistenti;
        const QStringList &daDopo = inGioco ? dopo.esistenti : dopo.inGioco;
        const QStringList &aDopo = inGioco ? dopo.inGioco : dopo.esistenti;
        VERIFICA(daDopo == restano && aDopo == aPrima + mosse, "%s moved other titles (%lld of %lld moved)", nome,
                 qlonglong(mosse.size()), qlonglong(daPrima.size()));
    }
    verifica_dopo(nome, prima.mostrati);
}

void gioca(std::uint32_t seme)
{
    Form_gioco &f = tavolo->form;
    const Vista prima = Vista::ora();
    tavolo->caso.stato = seme * 2654435761u + 1u;
    const int semine = tavolo->caso.semine;
    f.cmd_gioca_Click();
    const Vista dopo = Vista::ora();

    if (prima.inGioco.isEmpty()) {
        VERIFICA(tavolo->caso.semine == semine, "a refused turn seeded the draw");
        VERIFICA(dopo.stessiConti(prima), "a refused turn changed the game");
        verifica_dopo("a refused turn", prima.mostrati);
        return;
    }
    VERIFICA(tavolo->caso.semine == semine + 1, "the turn seeded the draw %d times", tavolo->caso.semine - semine);
    for (int w = 0; w < 10; ++w) {
        QList<int> riga;
        for (int p = 0; p < 5; ++p) {
            bool ok = false;
            const QString cella = f.lbl_numeri[size_t(5) * size_t(w) + size_t(p)]->text();
            const int n = cella.toInt(&ok);
            VERIFICA(ok && n >= 1 && n <= 90 && !riga.contains(n), "wheel %d shows \"%s\" at %d", w, qPrintable(cella),
                     p);
            riga.append(n);
        }
    }
    if (partita_nuova()) {
        // The game was won: a new one starts, with nothing listed.
        VERIFICA(dopo.punti == QStringLiteral("10000") && dopo.situazione == QStringLiteral("0"),
                 "the new game after a win starts at %s, %s", qPrintable(dopo.punti), qPrintable(dopo.situazione));
        VERIFICA(dopo.esistenti.isEmpty() && dopo.inGioco.isEmpty(), "titles listed after a won game");
        partita = Partita{};
    } else {
        VERIFICA(dopo.inGioco.isEmpty() && dopo.esistenti == prima.esistenti + prima.inGioco,
                 "the turn did not return its titles in order");
        VERIFICA(dopo.somma == QStringLiteral("0"), "after the turn \"Posta in gioco:\" shows %s",
                 qPrintable(dopo.somma));
    }
    verifica_dopo("a turn", prima.mostrati);
}

// A double click on each listed title (the first ones of a long list, and
// no more than the input's budget), in both lists; "Modifica" after those of the existing list whose position,
// modulo 4, has its bit set in `maschera`.
void doppi_clic(int maschera)
{
    Form_gioco &f = tavolo->form;
    const int primoMostrato = int(tavolo->dialoghi.mostrati.size());
    for (QListWidget *lista : {f.lst_esistenti, f.lst_dagioca}) {
        const bool esistenti = lista == f.lst_esistenti;
        for (int i = 0; i < std::min(lista->count(), DOPPI_CLIC_PER_LISTA) && doppiClicRimasti > 0; ++i) {
            --doppiClicRimasti;
            lista->setCurrentRow(i);
            const QString titolo = lista->item(i)->text();
            esistenti ? f.lst_esistenti_DblClick() : f.lst_dagioca_DblClick();

            form_guarda &guarda = f.finestre_schede.guarda();
            VERIFICA(guarda.isVisible(), "the viewer is not shown after a double click");
            VERIFICA(guarda.cmd_modifica->isVisibleTo(&guarda) == esistenti, "\"Modifica\" wrongly %s",
                     esistenti ? "hidden" : "shown");
            const QString mostrato = guarda.txt_titolo1->text();
            // Unchanged since its load, the set carries every listed title.
            VERIFICA(mostrato == titolo || (partita.fileCambiato && mostrato.isEmpty()),
                     "the viewer shows \"%s\" for \"%s\"", qPrintable(mostrato), qPrintable(titolo));
            VERIFICA(modulo.riempimento_in_corso == 0, "the fill flag stays up after a double click");

            if (!esistenti || !((maschera >> (i % 4)) & 1))
                continue;
            guarda.cmd_modifica_Click();
            const qint64 record = QFileInfo(partita.aperto).size() / DIMENSIONE;
            VERIFICA(!guarda.isVisible(), "the viewer stays shown after \"Modifica\"");
            Form_schede &editor = f.finestre_schede.editor();
            VERIFICA(editor.isVisible(), "the editor is not shown after \"Modifica\"");
            VERIFICA(modulo.scheda_in_modifica >= 1 && modulo.scheda_in_modifica <= record + 1,
                     "\"Modifica\" took record %d of %lld", modulo.scheda_in_modifica, qlonglong(record));
            VERIFICA(partita.fileCambiato || modulo.scheda_in_modifica <= record,
                     "\"Modifica\" did not find \"%s\" in the set it was listed from", qPrintable(mostrato));
            VERIFICA(editor.txt_titolo->text() == mostrato, "the editor got the title \"%s\" for \"%s\"",
                     qPrintable(editor.txt_titolo->text()), qPrintable(mostrato));
        }
    }
    verifica_dopo("the double clicks", primoMostrato);
}

// The open set (or the fuzzed file when none is open) changed behind the game's back.
void cambia_file(int scelta)
{
    const QString percorso = partita.aperto.isEmpty() ? tavolo->insieme : partita.aperto;
    QByteArray byte = leggi_file(percorso);
    if (scelta < 16) {
        byte.truncate(byte.size() * scelta / 16);
    } else if (scelta < 24) {
        const qsizetype dove = qsizetype(scelta - 16) * DIMENSIONE;
        if (dove < byte.size())
            byte[dove] = char(byte[dove] ^ 0x01);
    } else if (scelta < 28) {
        if (byte.size() >= qsizetype(2) * DIMENSIONE)
            byte = byte.mid(DIMENSIONE) + byte.left(DIMENSIONE);
    } else if (byte.size() <= FILE_MASSIMO / 2) {
        byte += byte;
    }
    scrivi_file(percorso, byte);
    if (percorso == partita.aperto)
        partita.fileCambiato = true;
    verifica_dopo("a change of the file", int(tavolo->dialoghi.mostrati.size()));
}

// The start of every input: a new game, as "Nuova partita" makes it, with
// the ticket windows cleared and hidden and the dialog's name as at start.
void nuova_partita()
{
    Form_gioco &f = tavolo->form;
    modulo.suoni_attivi = 0;
    modulo.suoni_spiritosi = 0;
    f.mnu_file_newgame_Click();
    if (f.finestre_schede.editor_caricato()) {
        f.finestre_schede.editor().cmd_pulisci_Click();
        f.finestre_schede.editor().hide();
    }
    if (f.finestre_schede.guarda_caricato()) {
        f.finestre_schede.guarda().cmd_pulisci1_Click();
        f.finestre_schede.guarda().hide();
    }
    f.cd_Directory.FileName = QStringLiteral("*.slott");
    modulo.scheda = tipo_scheda{};
    modulo.somma = Importo();
    tavolo->dialoghi.mostrati.clear();
    tavolo->dialoghi.prossimaScelta.reset();
    partita = Partita{};
    doppiClicRimasti = DOPPI_CLIC_PER_INGRESSO;
}

// Loads the file, looks at every title, puts them all in play, looks again,
// plays, moves them back and forth, and loads again: the refund.
const std::uint8_t PARTITA_PREDEFINITA[] = {
    Carica,
    DoppiClic | (0x0F << 4),
    TutteInGioco,
    DoppiClic,
    Gioca,
    TutteInGioco,
    SelezionateIndietro | (0x1F << 3),
    SelezionateInGioco | (0x05 << 3),
    Carica,
};

} // namespace

// The font library keeps a few small blocks of its own setup to the end of
// the process; LeakSanitizer sees them at exit, after the last input. The
// name is the one LeakSanitizer looks for.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Headless, in a locale whose decimal separator the checks expect.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_LOGGING_RULES", "qt.qpa.*=false", 0);
    setenv("LANG", "C.UTF-8", 1);
    // The headless platform's word on every window it cannot raise, say
    // nothing about the game.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext &, const QString &testo) {
        if (tipo == QtWarningMsg
            && (testo.startsWith(QLatin1String("This plugin does not support"))
                || testo.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(testo));
    });
    static int argc = 1;
    static char nome[] = "fuzz_gioco";
    static char *argv[] = {nome, nullptr};
    // Both live to the end of the process and are never destroyed: widgets
    // torn down after Qt's own globals crash on the way out.
    auto *applicazione = new QApplication(argc, argv);
    configura_applicazione(*applicazione);
    tavolo = new Tavolo;
    tavolo->insieme = cartella_di_lavoro() + QStringLiteral("/insieme.slott");
    tavolo->nuovo = cartella_di_lavoro() + QStringLiteral("/nuovo.slott");
    tavolo->form.show();
    tavolo->dialoghi.osserva = [] { partita.conti.osserva(); };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dati, std::size_t dimensione)
{
    std::size_t quante = dimensione > 0 ? dati[0] % 32 : 0;
    quante = std::min(quante, dimensione > 0 ? dimensione - 1 : 0);
    const std::size_t inizioFile = dimensione > 0 ? 1 + quante : 0;
    const std::uint8_t *azioni = dati + 1;
    if (quante == 0) {
        azioni = PARTITA_PREDEFINITA;
        quante = sizeof PARTITA_PREDEFINITA;
    }
    const QByteArray insieme = QByteArray(reinterpret_cast<const char *>(dati) + inizioFile,
                                          qsizetype(dimensione - inizioFile))
                                   .left(FILE_MASSIMO);

    nuova_partita();
    scrivi_file(tavolo->insieme, insieme);
    QFile::remove(tavolo->nuovo);
    verifica_dopo("the new game", 0);

    for (std::size_t a = 0; a < quante; ++a) {
        const int scelta = azioni[a] >> 3;
        switch (Azione(azioni[a] & 7)) {
        case Carica: carica(scelta); break;
        case TutteInGioco:
        case SelezionateInGioco:
        case SelezionateIndietro:
        case TutteIndietro: sposta(Azione(azioni[a] & 7), scelta); break;
        case Gioca: gioca(std::uint32_t(scelta) + std::uint32_t(a) * 32u); break;
        case DoppiClic: doppi_clic(scelta >> 1); break;
        case CambiaFile: cambia_file(scelta); break;
        }
        // Windows shown, hidden and activated leave events for the event
        // loop, which runs between any two clicks of a player: run it too,
        // or they pile up.
        QCoreApplication::processEvents();
    }
    return 0;
}
