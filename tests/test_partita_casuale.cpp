// A long game played at random on the real windows: clicks on every button
// of the three windows, keys into the editor's boxes, clicks into number and
// check boxes, list selections and double clicks, tabs, menus and the exit
// area, with every box and file dialog answered at random and the draw fed
// from the same seeded generator. After each action the game must still
// hold together:
//
//   - the balance is the credit less the start credit of 10000;
//   - every list entry is a title that the open set stores, read from disk
//     by a reader of our own (see below for the one case where it is not);
//   - every record of every set file is whole and decodes to values the
//     editor can write;
//   - the program neither crashed nor hung.
//
// The one way the game lets a list keep a title that the set no longer
// stores: the save of a changed ticket rewrites its record in place, and
// removes from "Schede Esistenti" only the entry of the title the viewer
// shows at that moment. When the ticket also stands in play, when the viewer
// was refilled with another ticket (or cleared) after "Modifica", or when the
// title stood twice in the list, entries of the old title stay behind. Such
// a title is allowed in the lists, and only such a title.
//
// LOTTO_PARTITA_SEME and LOTTO_PARTITA_AZIONI set the seed and the length
// (by default a short run); a failure names both and the action it stopped at.

#include "shared/modulo.h"
#include "supporto/banco.h"
#include "supporto/editor.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "supporto/record126.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

constexpr quint64 SEME_PREDEFINITO = 20240611;
constexpr long AZIONI_PREDEFINITE = 3000;
// Without progress for this long, the game is taken as hung.
constexpr auto ATTESA_MASSIMA = std::chrono::seconds(120);

quint64 dall_ambiente(const char *nome, quint64 predefinito)
{
    bool ok = false;
    const quint64 v = qEnvironmentVariable(nome).toULongLong(&ok);
    return ok ? v : predefinito;
}

// --- Where the run stands, for a crash or a hang ------------------------------------

// Written before each action, read by the crash handler (same thread) and the
// watchdog (under the lock): the seed, the action and what it does.
char g_dove[512] = "before the first action\n";
std::mutex g_dove_mutex;
std::atomic<long> g_progresso{0};

void segna_dove(quint64 seme, long indice, const QString &azione)
{
    const std::lock_guard<std::mutex> lock(g_dove_mutex);
    std::snprintf(g_dove, sizeof g_dove, "seed %llu, action %ld: %s\n", static_cast<unsigned long long>(seme), indice,
                  qPrintable(azione));
    g_progresso.fetch_add(1);
}

extern "C" void al_crollo(int segnale)
{
    static const char prefisso[] = "\nThe game crashed at ";
    (void)!::write(STDERR_FILENO, prefisso, sizeof prefisso - 1);
    (void)!::write(STDERR_FILENO, g_dove, std::strlen(g_dove));
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
}

// Aborts the run when no action completes for too long.
class CaneDaGuardia {
public:
    CaneDaGuardia()
        : m_filo([this] {
              std::unique_lock<std::mutex> attesa(m_mutex);
              long visto = g_progresso.load();
              while (!m_basta) {
                  if (m_cv.wait_for(attesa, ATTESA_MASSIMA, [this] { return m_basta; }))
                      return;
                  const long ora = g_progresso.load();
                  if (ora == visto) {
                      const std::lock_guard<std::mutex> lock(g_dove_mutex);
                      std::fprintf(stderr, "\nThe game hung at %s", g_dove);
                      std::signal(SIGABRT, SIG_DFL);
                      std::abort();
                  }
                  visto = ora;
              }
          })
    {
    }
    ~CaneDaGuardia()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_basta = true;
        }
        m_cv.notify_all();
        m_filo.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_basta = false;
    std::thread m_filo;
};

// --- The machine's seams, answered at random ------------------------------------------

class Generatore {
public:
    explicit Generatore(quint64 seme) : m_gen(seme) {}
    int fino_a(int n) { return int(m_gen() % quint64(n)); } // 0..n-1
    bool probabile(int percento) { return fino_a(100) < percento; }
    // Uniform in [0, 1), 24 bits as a float holds them.
    float unitario() { return float(m_gen() >> 40) / float(1 << 24); }

private:
    std::mt19937_64 m_gen;
};

class AudioMuto : public piattaforma::DispositivoAudio {
public:
    void apri(const QString &) override {}
    void riproduci() override {}
    void chiudi() override {}
};

class DialoghiCasuali : public piattaforma::Dialoghi {
public:
    DialoghiCasuali(Generatore &g, QStringList percorsi) : m_g(g), m_percorsi(std::move(percorsi)) {}

    piattaforma::Risposta messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                    const QString &titolo) override
    {
        ultimi.append(titolo + QStringLiteral(": ") + testo);
        ++perTesto[testo.left(30)];
        if (pulsanti == piattaforma::Pulsanti::Ok)
            return piattaforma::Risposta::Ok;
        // The one question is whether to overwrite a set: mostly not, so that
        // the game keeps tickets to play.
        return m_g.probabile(15) ? piattaforma::Risposta::Si : piattaforma::Risposta::No;
    }

    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile, const QString &, const QString &) override
    {
        // Mostly the two sets that hold tickets from the start.
        const int r = m_g.fino_a(100);
        if (r < 15)
            return std::nullopt;
        if (r < 50)
            return m_percorsi.at(0);
        if (r < 70)
            return m_percorsi.at(1);
        return m_percorsi.at(2 + m_g.fino_a(int(m_percorsi.size()) - 2));
    }

    QStringList ultimi;          // the boxes of the current action
    QMap<QString, int> perTesto; // every box shown, by the start of its text

private:
    Generatore &m_g;
    QStringList m_percorsi;
};

class CasualeDalSeme : public piattaforma::SorgenteCasuale {
public:
    explicit CasualeDalSeme(Generatore &g) : m_g(g) {}
    void semina() override { ++semine; }
    float prossimo() override { return m_g.unitario(); }

    int semine = 0;

private:
    Generatore &m_g;
};

class FineIgnorata : public piattaforma::FineProgramma {
public:
    void termina() override { ++chiamate; }
    int chiamate = 0;
};

// --- An independent look at the set files -------------------------------------------------

// The records of a file: 126-byte blocks, or nothing when it is missing.
struct Insieme {
    bool esiste = false;
    QByteArray byte;
    int quanti() const { return int(byte.size() / 126); }
    QByteArray titolo(int n) const { return byte.mid(qsizetype(n - 1) * 126, 20); }
    QList<QByteArray> titoli() const
    {
        QList<QByteArray> t;
        for (int n = 1; n <= quanti(); ++n)
            t.append(titolo(n));
        return t;
    }
};

Insieme leggi_insieme(const QString &percorso)
{
    Insieme i;
    const QFileInfo info(percorso);
    if (!info.isFile())
        return i;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return i;
    i.esiste = true;
    i.byte = f.readAll();
    return i;
}

// What is wrong with a record the editor wrote, or an empty text.
QString difetto_del_record(const Record126 &r)
{
    if (r.ruote[11] != 0 || r.numeri[10] != 0 || r.giocata[5] != 0 || r.puntata[5] != 0)
        return QStringLiteral("a spare element is not 0");
    for (int i = 0; i <= 10; ++i)
        if (r.ruote[i] != 0 && r.ruote[i] != 1)
            return QStringLiteral("wheel %1 holds %2").arg(i).arg(r.ruote[i]);
    for (int i = 0; i <= 9; ++i)
        if (r.numeri[i] < 0 || r.numeri[i] > 90)
            return QStringLiteral("number %1 holds %2").arg(i).arg(r.numeri[i]);
    for (int k = 0; k <= 4; ++k) {
        if (r.giocata[k] != 0 && r.giocata[k] != 1)
            return QStringLiteral("bet %1 holds %2").arg(k).arg(r.giocata[k]);
        if (r.puntata[k] < 0 || (r.giocata[k] == 0 && r.puntata[k] != 0))
            return QStringLiteral("stake %1 holds %2").arg(k).arg(r.puntata[k]);
    }
    return {};
}

int conta(const QStringList &lista, const QString &voce)
{
    return int(lista.count(voce));
}

// A list entry as the set file stores it: the titles typed here are Latin-1,
// where Windows-1252 agrees with it.
QByteArray come_su_disco(const QString &voce)
{
    return voce.toLatin1();
}

// The game's invariants, checked after every action against the set files
// as our own reader finds them.
class Invarianti {
public:
    Invarianti(QStringList insiemi, QString cartellaMancante)
        : m_insiemi(std::move(insiemi)), m_cartellaMancante(std::move(cartellaMancante))
    {
    }

    // Before an action: what the rewrite rule needs of the game as it stands.
    void prima(Form_gioco &f)
    {
        m_aperto = modulo.file_schede;
        m_insieme = leggi_insieme(m_aperto);
        m_esistenti = titoli_della_lista(f.lst_esistenti);
        m_giocate = titoli_della_lista(f.lst_dagioca);
        m_visore = f.finestre_schede.guarda().txt_titolo1->text().trimmed();
    }

    // After the action: what is wrong, or an empty text.
    QString dopo(const Form_gioco &f)
    {
        // The balance is the credit less the start credit.
        const double atteso = (modulo.punti - Importo::daIntero(10000)).comeDouble();
        if (modulo.situazione != atteso)
            return QStringLiteral("balance %1, credit %2")
                .arg(modulo.situazione, 0, 'f', 4)
                .arg(modulo.punti.comeDouble(), 0, 'f', 4);

        // Every record of every set file is whole and decodes.
        for (const QString &percorso : m_insiemi) {
            const Insieme i = leggi_insieme(percorso);
            if (i.byte.size() % 126 != 0)
                return QStringLiteral("%1 is %2 bytes long").arg(percorso).arg(i.byte.size());
            for (int n = 1; n <= i.quanti(); ++n) {
                const QString difetto = difetto_del_record(record126(i.byte, n));
                if (!difetto.isEmpty())
                    return QStringLiteral("record %1 of %2: %3").arg(n).arg(percorso, difetto);
            }
        }
        if (QFileInfo::exists(m_cartellaMancante))
            return QStringLiteral("a missing folder was created");

        // Every list entry is a title of the open set, or the old title of a
        // record rewritten in place that the save left listed.
        const QString aperto = modulo.file_schede;
        const Insieme insieme = leggi_insieme(aperto);
        const QStringList esistenti = titoli_della_lista(f.lst_esistenti);
        const QStringList giocate = titoli_della_lista(f.lst_dagioca);
        if (aperto == NESSUN_FILE_CARICATO && (!esistenti.isEmpty() || !giocate.isEmpty()))
            return QStringLiteral("no set is open, yet the lists hold titles");
        const QList<QByteArray> titoli = insieme.titoli();
        const QSet<QByteArray> memorizzati(titoli.begin(), titoli.end());
        recordMassimi = std::max(recordMassimi, insieme.quanti());
        if (aperto != m_aperto)
            m_riscritti.clear();
        else if (m_insieme.esiste && insieme.esiste)
            for (int n = 1; n <= std::min(m_insieme.quanti(), insieme.quanti()); ++n) {
                if (m_insieme.byte.mid(qsizetype(n - 1) * 126, 126) == insieme.byte.mid(qsizetype(n - 1) * 126, 126))
                    continue;
                ++riscritture;
                const QByteArray vecchio = m_insieme.titolo(n);
                const QString voce = QString::fromLatin1(vecchio);
                if (memorizzati.contains(vecchio) || conta(esistenti, voce) + conta(giocate, voce) == 0)
                    continue;
                // The save removes the one entry the viewer names: the old
                // title stays when it stood in play, when the viewer named
                // another ticket, or when it stood twice in the list.
                if (conta(m_giocate, voce) == 0 && m_visore == voce.trimmed() && conta(m_esistenti, voce) < 2)
                    return QStringLiteral("record %1 was rewritten, and its old title \"%2\" stays listed although "
                                          "the viewer named it and it was not in play")
                        .arg(n)
                        .arg(voce);
                m_riscritti.insert(vecchio);
                ++lasciatiInLista;
            }
        QSet<QByteArray> ancoraElencati;
        for (const QStringList *lista : {&esistenti, &giocate})
            for (const QString &voce : *lista) {
                const QByteArray suDisco = come_su_disco(voce);
                if (memorizzati.contains(suDisco))
                    continue;
                if (!m_riscritti.contains(suDisco))
                    return QStringLiteral("\"%1\" is listed, but the open set %2 does not store it").arg(voce, aperto);
                ancoraElencati.insert(suDisco);
            }
        m_riscritti = ancoraElencati;
        return {};
    }

    int riscritture = 0;     // records rewritten in place
    int lasciatiInLista = 0; // old titles that a rewrite left listed
    int recordMassimi = 0;   // the most records the open set held

private:
    QStringList m_insiemi;
    QString m_cartellaMancante;
    // The game before the action.
    QString m_aperto;
    Insieme m_insieme;
    QStringList m_esistenti;
    QStringList m_giocate;
    QString m_visore;
    // Old titles of records rewritten in place that are still listed.
    QSet<QByteArray> m_riscritti;
};

// --- The sets at the start -------------------------------------------------------------

// Eight tickets of one to three numbers, each on one wheel: the first six in
// the first set, the last four in the second, so that two stand in both.
void scrivi_gli_insiemi(const QStringList &insiemi)
{
    QList<tipo_scheda> schede;
    const int numeri[8][3] = {{5, 17, 44}, {1, 2, 0},   {90, 0, 0}, {3, 33, 63},
                              {8, 9, 10},  {70, 71, 0}, {12, 0, 0}, {45, 46, 0}};
    for (int t = 0; t < 8; ++t) {
        tipo_scheda s;
        s.titolo = titolo20(QStringLiteral("Schedina%1").arg(t));
        for (int i = 0; i < 3; ++i)
            s.numeri[size_t(i)] = std::int16_t(numeri[t][i]);
        s.ruote[size_t(t == 5 ? 10 : t)] = 1;
        s.giocata[0] = 1;
        s.puntata[0] = Importo::daIntero(t + 1);
        if (numeri[t][1] != 0) {
            s.giocata[1] = 1;
            s.puntata[1] = Importo::daIntero(2 * t + 1);
        }
        schede.append(s);
    }
    scriviInsieme(insiemi[0], schede.mid(0, 6));
    scriviInsieme(insiemi[1], schede.mid(4, 4));
}

// --- The player --------------------------------------------------------------------------

// Draws each action from those the windows allow at that moment, by weight,
// and carries it out on the real widgets. What the action does is said
// before it runs, so that a crash, a hang or a failure names it.
class Giocatore {
public:
    Giocatore(quint64 seme, Generatore &g, Form_gioco &f, DialoghiCasuali &dialoghi)
        : m_seme(seme), m_g(g), m_f(f), m_dialoghi(dialoghi)
    {
        // The actions keep this order: the draw walks them in it.
        const auto aggiungi = [this](std::vector<Azione> parte) {
            m_catalogo.insert(m_catalogo.end(), std::make_move_iterator(parte.begin()),
                              std::make_move_iterator(parte.end()));
        };
        aggiungi(azioni_della_finestra());
        aggiungi(azioni_dell_editor());
        aggiungi(azioni_del_visore());
    }
    // The actions hold the player by address.
    Giocatore(const Giocatore &) = delete;
    Giocatore &operator=(const Giocatore &) = delete;
    ~Giocatore() = default;

    // Action number `indice`: drawn, then carried out.
    void gioca(long indice)
    {
        m_indice = indice;
        const Azione &a = scegli();
        m_dialoghi.ultimi.clear();
        descrivi(QStringLiteral("?"));
        a.esegui();
        m_traccia.push_back(QString::number(indice) + QStringLiteral(": ") + m_azione);
        if (m_traccia.size() > 25)
            m_traccia.pop_front();
    }

    // Why the run stops, with the seed, the action, the last actions and the
    // boxes of the action.
    QString rapporto(const QString &perche) const
    {
        const QStringList ultime(m_traccia.begin(), m_traccia.end());
        return QStringLiteral("seed %1, action %2 (%3): %4\nlast actions:\n  %5\nits boxes: %6")
            .arg(m_seme)
            .arg(m_indice)
            .arg(m_azione, perche, ultime.join(QStringLiteral("\n  ")), m_dialoghi.ultimi.join(QStringLiteral(" / ")));
    }

private:
    struct Azione {
        int peso;
        std::function<bool()> possibile;
        std::function<void()> esegui;
    };

    // One of the actions possible now, drawn by weight.
    const Azione &scegli()
    {
        int pesoTotale = 0;
        std::vector<const Azione *> possibili;
        for (const Azione &a : m_catalogo)
            if (a.possibile()) {
                possibili.push_back(&a);
                pesoTotale += a.peso;
            }
        int scelta = m_g.fino_a(pesoTotale);
        const Azione *a = possibili.front();
        for (const Azione *p : possibili) {
            if (scelta < p->peso) {
                a = p;
                break;
            }
            scelta -= p->peso;
        }
        return *a;
    }

    void descrivi(const QString &testo)
    {
        m_azione = testo;
        segna_dove(m_seme, m_indice, testo);
    }

    // The player's click reaches a window of the program and activates it first.
    static void attiva(QWidget *w)
    {
        QWidget *finestra = w->window();
        if (QApplication::activeWindow() != finestra) {
            finestra->activateWindow();
            QCoreApplication::processEvents();
        }
    }

    void clic(QWidget *w, const QString &nome)
    {
        descrivi(QStringLiteral("click on ") + nome);
        attiva(w);
        Banco::cliccaNellaFinestra(w);
    }

    Azione pulsante(int peso, QWidget *w, const QString &nome)
    {
        return Azione{peso, [w] { return w->isVisible(); }, [this, w, nome] { clic(w, nome); }};
    }

    // Keys the player types: digits, letters, Backspace, Enter, Delete.
    QString tasti(int percentoCifre)
    {
        static const QString lettere = QStringLiteral("abcxyzABCèà");
        QString t;
        const int quanti = 1 + m_g.fino_a(3);
        for (int i = 0; i < quanti; ++i) {
            const int r = m_g.fino_a(100);
            if (r < percentoCifre)
                t += QChar(u'0' + m_g.fino_a(10));
            else if (r < percentoCifre + 8)
                t += QStringLiteral("<BS>");
            else if (r < percentoCifre + 12)
                t += QStringLiteral("<DEL>");
            else if (r < percentoCifre + 15)
                t += QStringLiteral("<ENTER>");
            else
                t += lettere.at(m_g.fino_a(int(lettere.size())));
        }
        return t;
    }

    void digita(QLineEdit *casella, const QString &nome, int percentoCifre)
    {
        const QString t = tasti(percentoCifre);
        descrivi(QStringLiteral("keys %1 into %2").arg(t, nome));
        attiva(casella);
        casella->setFocus(Qt::TabFocusReason);
        vista_editor::premi(casella, t);
    }

    void riga_a_caso(QListWidget *lista, const QString &nome)
    {
        const int riga = m_g.fino_a(lista->count());
        const Qt::KeyboardModifiers tasto = m_g.probabile(60)
                                                ? Qt::NoModifier
                                                : (m_g.probabile(50) ? Qt::ControlModifier : Qt::ShiftModifier);
        descrivi(QStringLiteral("click on row %1 of %2 (modifiers %3)").arg(riga).arg(nome).arg(int(tasto)));
        attiva(lista);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, tasto, lista->visualItemRect(lista->item(riga)).center());
    }

    void doppio_clic(QListWidget *lista, const QString &nome)
    {
        attiva(lista);
        if (lista->count() == 0 || m_g.probabile(5)) {
            descrivi(QStringLiteral("double click below the rows of ") + nome);
            const QPoint sotto(5, lista->viewport()->height() - 3);
            QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, sotto);
            return;
        }
        const int riga = m_g.fino_a(lista->count());
        descrivi(QStringLiteral("double click on row %1 of %2").arg(riga).arg(nome));
        Banco::doppioClic(lista, riga);
    }

    Form_schede &editor() { return m_f.finestre_schede.editor(); }
    form_guarda &visore() { return m_f.finestre_schede.guarda(); }
    bool editor_visibile() { return m_f.finestre_schede.editor_caricato() && m_f.finestre_schede.editor().isVisible(); }
    bool visore_visibile() { return m_f.finestre_schede.guarda().isVisible(); }

    // Weights in tenths, here and below: the player mostly plays, and now
    // and then does something rare.
    std::vector<Azione> azioni_della_finestra()
    {
        return {
            pulsante(15, m_f.cmd_carica, QStringLiteral("CARICA INSIEME DI SCHEDE")),
            pulsante(5, m_f.cmd_newinsie, QStringLiteral("NUOVO INSIEME DI SCHEDE")),
            pulsante(15, m_f.cmd_scheda, QStringLiteral("COMPILA NUOVA SCHEDA")),
            pulsante(30, m_f.cmd_all_destra, QStringLiteral(">>")),
            pulsante(40, m_f.cmd_destra, QStringLiteral(">")),
            pulsante(20, m_f.cmd_sinistra, QStringLiteral("<")),
            pulsante(10, m_f.cmd_all_sinistra, QStringLiteral("<<")),
            pulsante(40, m_f.cmd_gioca, QStringLiteral("the play button")),
            pulsante(1, m_f.lbl_esci, QStringLiteral("the exit area (the program end is a stand-in)")),
            {60, [this] { return m_f.lst_esistenti->isVisible() && m_f.lst_esistenti->count() > 0; },
             [this] { riga_a_caso(m_f.lst_esistenti, QStringLiteral("Schede Esistenti")); }},
            {30, [this] { return m_f.lst_dagioca->isVisible() && m_f.lst_dagioca->count() > 0; },
             [this] { riga_a_caso(m_f.lst_dagioca, QStringLiteral("Schede Giocate")); }},
            {25, [this] { return m_f.lst_esistenti->isVisible(); },
             [this] { doppio_clic(m_f.lst_esistenti, QStringLiteral("Schede Esistenti")); }},
            {10, [this] { return m_f.lst_dagioca->isVisible(); },
             [this] { doppio_clic(m_f.lst_dagioca, QStringLiteral("Schede Giocate")); }},
            {5, [this] { return m_f.lst_esistenti->isVisible(); },
             [this] {
                 const bool su = m_g.probabile(50);
                 descrivi(QStringLiteral("arrow %1 in Schede Esistenti")
                              .arg(su ? QStringLiteral("up") : QStringLiteral("down")));
                 attiva(m_f.lst_esistenti);
                 m_f.lst_esistenti->setFocus(Qt::TabFocusReason);
                 QTest::keyClick(m_f.lst_esistenti, su ? Qt::Key_Up : Qt::Key_Down);
             }},
            {40, [] { return true; },
             [this] {
                 // Mostly the "Lotto" and "Gioca" tabs, where the game is played.
                 QTabBar *barra = m_f.TabStrip1->barra();
                 const int r = m_g.fino_a(100);
                 const int scheda = r < 45 ? 2 : r < 80 ? 1 : r < 90 ? 0 : 3;
                 descrivi(QStringLiteral("tab %1").arg(scheda + 1));
                 attiva(barra);
                 QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(scheda).center());
             }},
            {3, [this] { return m_f.VScroll->isVisible(); },
             [this] {
                 descrivi(QStringLiteral("page key on the rules' scroll bar"));
                 attiva(m_f.VScroll);
                 QTest::keyClick(m_f.VScroll, m_g.probabile(50) ? Qt::Key_PageDown : Qt::Key_PageUp);
             }},
            {1, [] { return true; },
             [this] {
                 descrivi(QStringLiteral("menu Nuova partita"));
                 m_f.mnu_file_newgame->trigger();
             }},
            {1, [] { return true; },
             [this] {
                 descrivi(QStringLiteral("menu sounds"));
                 m_f.mnu_cmd_suoni->trigger();
             }},
            {1, [] { return true; },
             [this] {
                 descrivi(QStringLiteral("menu witty sounds"));
                 m_f.mnu_cmd_spirito->trigger();
             }},
            {1, [] { return true; },
             [this] {
                 descrivi(QStringLiteral("menu File > Esci"));
                 m_f.cmd_esci->trigger();
             }},
        };
    }

    std::vector<Azione> azioni_dell_editor()
    {
        const auto aperto = [this] { return editor_visibile(); };
        return {
            {50, aperto, [this] { digita(editor().txt_titolo, QStringLiteral("the title"), 30); }},
            {120, aperto,
             [this] {
                 // Mostly the first open box that is still empty, as a player fills them.
                 const Form_schede &e = editor();
                 int k = m_g.fino_a(10);
                 if (m_g.probabile(70))
                     for (int i = 0; i < 10; ++i)
                         if (e.txt_num[size_t(i)]->isEnabled() && e.txt_num[size_t(i)]->text().isEmpty()) {
                             k = i;
                             break;
                         }
                 QLineEdit *casella = e.txt_num[size_t(k)];
                 if (casella->isEnabled())
                     digita(casella, QStringLiteral("number box %1").arg(k), 85);
                 else
                     clic(casella, QStringLiteral("the closed number box %1").arg(k));
             }},
            {60, aperto,
             [this] {
                 const int k = m_g.fino_a(5);
                 QLineEdit *casella = editor().txt_puntata[size_t(k)];
                 if (casella->isEnabled())
                     digita(casella, QStringLiteral("stake box %1").arg(k), 85);
                 else
                     clic(casella, QStringLiteral("the closed stake box %1").arg(k));
             }},
            {20, aperto,
             [this] {
                 const int k = m_g.fino_a(10);
                 clic(editor().txt_num[size_t(k)], QStringLiteral("number box %1").arg(k));
             }},
            {50, aperto,
             [this] {
                 const int k = m_g.fino_a(5);
                 clic(editor().chk_giocata[size_t(k)], QStringLiteral("bet %1").arg(k));
             }},
            {50, aperto,
             [this] {
                 const int k = m_g.fino_a(11);
                 clic(editor().chk_ruote[size_t(k)], QStringLiteral("wheel %1").arg(k));
             }},
            {5, aperto, [this] { clic(editor().cmd_selez, QStringLiteral("Seleziona tutto")); }},
            {5, aperto, [this] { clic(editor().cmd_pulisci, QStringLiteral("Pulisci scheda")); }},
            {30, aperto, [this] { clic(editor().cmd_salvasche, QStringLiteral("Salva schedina")); }},
            {5, aperto, [this] { clic(editor().cmd_esci, QStringLiteral("the editor's Esci")); }},
            {3, aperto,
             [this] {
                 descrivi(QStringLiteral("the editor's close button"));
                 editor().close();
             }},
        };
    }

    std::vector<Azione> azioni_del_visore()
    {
        const auto aperto = [this] { return visore_visibile(); };
        return {
            {40, [this] { return visore_visibile() && visore().cmd_modifica->isVisible(); },
             [this] { clic(visore().cmd_modifica, QStringLiteral("Modifica")); }},
            {10, aperto, [this] { clic(visore().cmd_esci1, QStringLiteral("the viewer's Esci")); }},
            {10, aperto,
             [this] { clic(visore().txt_num1[size_t(m_g.fino_a(10))], QStringLiteral("a number of the viewer")); }},
            {3, aperto,
             [this] {
                 descrivi(QStringLiteral("the viewer's close button"));
                 visore().close();
             }},
        };
    }

    const quint64 m_seme;
    Generatore &m_g;
    Form_gioco &m_f;
    DialoghiCasuali &m_dialoghi;
    std::vector<Azione> m_catalogo;
    long m_indice = 0;
    QString m_azione;              // what the current action does
    std::deque<QString> m_traccia; // the last actions, numbered
};

} // namespace

class TestPartitaCasuale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        lotto_filtra_messaggi_della_piattaforma();
        for (const int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
            std::signal(s, al_crollo);
        std::set_terminate([] {
            std::fputs("\nAn exception left a handler.\n", stderr);
            std::abort();
        });
    }

    void partita();
};

// One game, action after action; see the top of the file.
void TestPartitaCasuale::partita()
{
    const quint64 seme = dall_ambiente("LOTTO_PARTITA_SEME", SEME_PREDEFINITO);
    const long azioni = long(dall_ambiente("LOTTO_PARTITA_AZIONI", AZIONI_PREDEFINITE));
    qInfo("seed %llu, %ld actions (LOTTO_PARTITA_SEME, LOTTO_PARTITA_AZIONI)", static_cast<unsigned long long>(seme),
          azioni);

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("cartella.slott")));
    // The sets the file dialogs offer: two with tickets, one not there yet,
    // one in a missing folder and a folder in place of a file.
    const QStringList insiemi = {cartella.filePath(QStringLiteral("uno.slott")),
                                 cartella.filePath(QStringLiteral("due.slott")),
                                 cartella.filePath(QStringLiteral("tre.slott"))};
    const QStringList offerti = insiemi
                                + QStringList{cartella.filePath(QStringLiteral("manca/quattro.slott")),
                                              cartella.filePath(QStringLiteral("cartella.slott"))};
    scrivi_gli_insiemi(insiemi);

    Generatore g(seme);
    AudioMuto audio;
    DialoghiCasuali dialoghi(g, offerti);
    CasualeDalSeme caso(g);
    FineIgnorata fine;
    Form_gioco f({audio, dialoghi, caso, fine});
    f.show();
    // Sounds off: every notice is a box.
    f.mnu_cmd_suoni->trigger();
    QCOMPARE(modulo.suoni_attivi, 0);
    Giocatore giocatore(seme, g, f, dialoghi);

    // --- The game, action after action ------------------------------------------------------
    Invarianti invarianti(insiemi, cartella.filePath(QStringLiteral("manca")));
    invarianti.prima(f);
    CaneDaGuardia cane;
    QElapsedTimer tempo;
    tempo.start();
    for (long indice = 0; indice < azioni; ++indice) {
        giocatore.gioca(indice);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(giocatore.rapporto(QStringLiteral("the action itself failed"))));

        const QString difetto = invarianti.dopo(f);
        if (!difetto.isEmpty())
            QFAIL(qPrintable(giocatore.rapporto(difetto)));
        invarianti.prima(f);
    }
    qInfo("%ld actions in %lld ms: %d turns, %d records rewritten in place, %d old titles left listed by a "
          "rewrite, at most %d records in the open set, %d program ends asked for and ignored",
          azioni, static_cast<long long>(tempo.elapsed()), caso.semine, invarianti.riscritture,
          invarianti.lasciatiInLista, invarianti.recordMassimi, fine.chiamate);
    for (auto it = dialoghi.perTesto.cbegin(); it != dialoghi.perTesto.cend(); ++it)
        qInfo("  %6d x %s", it.value(), qPrintable(it.key()));
}

LOTTO_TEST_MAIN(TestPartitaCasuale)
#include "test_partita_casuale.moc"
