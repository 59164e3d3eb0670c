/*
 * Keeps the game's handlers in order while the program waits or input is held back. esegui runs a
 * handler at once unless the line holds, and otherwise queues it; while holding, an
 * application-wide event filter turns input on registered game windows into InputTrattenuto
 * entries of the same line. Attesa guards count the waits on audio and dialogs, and riprendi,
 * posted through the event loop, drains the line once no wait and no handler runs. Keys typed
 * ahead move to a modal box when it takes the focus.
 */
#include "fila_dei_gestori.h"

#include "azioni_accessibili_in_fila.h"
#include "input_trattenuto.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Runs while it lives: counts a handler as running.
class InCorso {
public:
    // Counts up on creation and down on destruction, so the count comes back also when the handler
    // leaves by an exception.
    explicit InCorso(int &livello) : m_livello(livello) { ++m_livello; }
    ~InCorso() { --m_livello; }
    InCorso(const InCorso &) = delete;
    InCorso &operator=(const InCorso &) = delete;

private:
    int &m_livello;
};

} // namespace

FilaDeiGestori::FilaDeiGestori(QObject *genitore)
    : QObject(genitore), m_accessibili(std::make_unique<AzioniAccessibiliInFila>(*this))
{
    // Without a GUI application there is no focus to follow, and typed-ahead keys are never moved
    // to a box.
    if (qGuiApp != nullptr)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *finestra) {
            // The box or dialog a handler waits on has the focus: what was
            // typed ahead of it is its own, as it was where such a box took
            // the focus before the next key was read.
            if (m_dialoghi > 0 && finestra != nullptr && finestra->isModal() && finestra_del_gioco(finestra) == nullptr)
                consegna_tasti(finestra);
        });
}

FilaDeiGestori::~FilaDeiGestori()
{
    if (m_filtroInstallato && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

void FilaDeiGestori::registra_finestra(const QWidget *finestra)
{
    m_finestre.append(finestra);
}

bool FilaDeiGestori::trattiene() const
{
    // A running handler does not hold the line: with m_attese 0, m_inCorso 1 and two entries
    // queued this is false, so a handler started inside it runs at once; with m_inCorso 0 and the
    // same two entries it is true, and a new handler goes behind them.
    return m_attese > 0 || (m_inCorso == 0 && !m_linea.empty());
}

void FilaDeiGestori::esegui(const QWidget *finestra, std::function<void()> gestore)
{
    if (trattiene()) {
        accoda(finestra, std::move(gestore));
        return;
    }
    avvia(gestore);
    // The handler may have queued entries, or ended a wait, so a drain is asked for.
    chiedi_ripresa();
}

void FilaDeiGestori::esegui_subito(const std::function<void()> &gestore)
{
    avvia(gestore);
    chiedi_ripresa();
}

void FilaDeiGestori::accoda(const QWidget *finestra, std::function<void()> azione)
{
    // Only an entry with a window can be dropped for a hidden window; an entry without one always
    // runs.
    metti_in_fila({finestra, finestra != nullptr, std::move(azione), nullptr});
}

void FilaDeiGestori::metti_in_fila(Voce voce)
{
    m_linea.push_back(std::move(voce));
    aggiorna_filtro();
    chiedi_ripresa();
}

void FilaDeiGestori::avvia(const std::function<void()> &azione)
{
    const InCorso inCorso(m_inCorso);
    azione();
}

void FilaDeiGestori::riprendi()
{
    m_ripresaChiesta = false;
    // Each entry is taken out before it runs, so what it queues lands behind the rest, and the
    // loop stops as soon as one of them begins a wait.
    while (m_attese == 0 && m_inCorso == 0 && !m_linea.empty()) {
        const Voce voce = std::move(m_linea.front());
        m_linea.pop_front();
        // An entry for a window that is gone or hidden is dropped, not run.
        if (voce.diUnaFinestra && (voce.finestra == nullptr || !voce.finestra->isVisible()))
            continue;
        // What the held input or action starts runs inside it, at once.
        avvia(voce.azione);
    }
    // Once the line is empty and nothing waits, the filter comes off again.
    aggiorna_filtro();
}

void FilaDeiGestori::chiedi_ripresa()
{
    // At most one riprendi is pending; while something waits or runs none is posted, since the end
    // of a wait or of esegui asks again.
    if (m_ripresaChiesta || m_attese > 0 || m_inCorso > 0 || m_linea.empty())
        return;
    m_ripresaChiesta = true;
    // Queued, so the drain runs from the event loop after the current event and handler have
    // returned.
    QMetaObject::invokeMethod(this, &FilaDeiGestori::riprendi, Qt::QueuedConnection);
}

void FilaDeiGestori::aggiorna_filtro()
{
    const bool serve = trattiene();
    if (serve == m_filtroInstallato || QCoreApplication::instance() == nullptr)
        return;
    m_filtroInstallato = serve;
    if (serve) {
        QCoreApplication::instance()->installEventFilter(this);
        m_accessibili->aggancia();
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

// A native window matches by its handle, a widget by its top-level window; a box that was not
// registered gives null, so its input is never held.
const QWidget *FilaDeiGestori::finestra_del_gioco(const QObject *oggetto) const
{
    const auto *nativa = qobject_cast<const QWindow *>(oggetto);
    const auto *widget = qobject_cast<const QWidget *>(oggetto);
    for (const QPointer<const QWidget> &registrata : m_finestre)
        if (registrata != nullptr
            && (nativa != nullptr ? registrata->windowHandle() == nativa
                                  : widget != nullptr && widget->window() == registrata))
            return registrata;
    return nullptr;
}

bool FilaDeiGestori::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (!trattiene())
        return false;
    switch (evento->type()) {
    case QEvent::ShortcutOverride:
        // A key for a window of the game makes no shortcut now: the key waits
        // in the line, and makes its shortcut in its turn.
        if (qobject_cast<const QWidget *>(oggetto) == nullptr || finestra_del_gioco(oggetto) == nullptr)
            return false;
        evento->accept();
        return true;
    case QEvent::MouseButtonDblClick:
        // Qt makes the double click again from the two presses, in their
        // turn; the second press is told so.
        if (qobject_cast<const QWindow *>(oggetto) == nullptr || finestra_del_gioco(oggetto) == nullptr)
            return false;
        // The double click comes after the second press, which is already the last entry; marking
        // it lets that press make the double click again in its turn.
        if (!m_linea.empty() && m_linea.back().input)
            m_linea.back().input->segna_doppio();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Close: {
        // Input is taken where it reaches the native window, so no widget of the game sees it
        // while it is held.
        auto *finestra = qobject_cast<QWindow *>(oggetto);
        const QWidget *delGioco = finestra != nullptr ? finestra_del_gioco(finestra) : nullptr;
        if (delGioco == nullptr)
            return false;
        std::shared_ptr<InputTrattenuto> input = InputTrattenuto::da(finestra, *evento);
        // An event that InputTrattenuto cannot hold passes on at once.
        if (!input)
            return false;
        // Tied to the window, so held input is dropped if that window is hidden before its turn.
        metti_in_fila({delGioco, true, [input] { input->consegna(); }, input});
        return true;
    }
    default: return false;
    }
}

void FilaDeiGestori::consegna_tasti(QWindow *dialogo)
{
    // Key entries leave the line in their order; every other entry keeps its place.
    std::deque<std::shared_ptr<InputTrattenuto>> tasti;
    for (auto voce = m_linea.begin(); voce != m_linea.end();) {
        if (voce->input && voce->input->tasto()) {
            tasti.push_back(voce->input);
            voce = m_linea.erase(voce);
        } else {
            ++voce;
        }
    }
    for (const std::shared_ptr<InputTrattenuto> &tasto : tasti)
        tasto->consegna(dialogo);
    // The line may be empty now, and the filter may come off.
    aggiorna_filtro();
}

FilaDeiGestori::Attesa::Attesa(FilaDeiGestori &fila, Tipo tipo) : m_fila(fila), m_tipo(tipo)
{
    ++m_fila.m_attese;
    // Only dialogs count here: the focus hook moves typed-ahead keys to a box only while one is
    // open.
    if (m_tipo == Tipo::Dialogo)
        ++m_fila.m_dialoghi;
    m_fila.aggiorna_filtro();
}

FilaDeiGestori::Attesa::~Attesa()
{
    if (m_tipo == Tipo::Dialogo)
        --m_fila.m_dialoghi;
    --m_fila.m_attese;
    m_fila.aggiorna_filtro();
    // Ending the last wait starts the drain of what came meanwhile.
    m_fila.chiedi_ripresa();
}

void AudioInFila::apri(const QString &nomeFile)
{
    // An audio wait holds the line but is no dialog, so keys typed meanwhile stay for the game's
    // windows.
    const FilaDeiGestori::Attesa attesa(m_fila);
    m_audio.apri(nomeFile);
}

void AudioInFila::riproduci()
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    m_audio.riproduci();
}

void AudioInFila::chiudi()
{
    const FilaDeiGestori::Attesa attesa(m_fila);
    m_audio.chiudi();
}

piattaforma::Risposta DialoghiInFila::messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                                const QString &titolo)
{
    const FilaDeiGestori::Attesa attesa(m_fila, FilaDeiGestori::Attesa::Tipo::Dialogo);
    return m_dialoghi.messaggio(testo, pulsanti, titolo);
}

std::optional<QString> DialoghiInFila::scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                                  const QString &nomeFile)
{
    const FilaDeiGestori::Attesa attesa(m_fila, FilaDeiGestori::Attesa::Tipo::Dialogo);
    return m_dialoghi.scegliFile(tipo, filtro, nomeFile);
}
