#pragma once
// One line, in the player's order. On the desktop the game was made for,
// every handler ran to its end on the one thread that also took the windows'
// input: while a handler waited for its sound to end, or for the player to
// answer a message box, nothing else of the program ran, and whatever came
// meanwhile was read afterwards, in the order it came, as if it came then.
//
// Here the event loop goes on during those waits (the windows repaint, a
// screen reader is answered), so whatever would start another handler waits
// in this line instead, in the order Qt reads it:
//   - the player's clicks, keys, wheel and window closes for a window of the
//     game, held as Qt read them and handed to Qt again in their turn, so
//     that where a click lands, whether it gives the focus, and which control
//     of the window it was typed into a key goes to are decided then, not
//     while the handler waited;
//   - a screen reader's actions (AzioniAccessibiliInFila), with their effect
//     on the control;
//   - the handlers that anything else starts: a window's activation, a
//     resize, a button's delayed click.
// Held input for a window of the game that is hidden by its turn goes
// nowhere, and neither does a held handler of such a window.
//
// A handler raised by the running handler's own statement (a Change raised by
// setting a text, a Click by setting a check box, KeyPress's too) runs at
// once, inside that statement. A message box or file dialog that a handler
// waits on takes its own input as Qt makes it; the keys held when it takes
// the focus, typed ahead of it, go into it (and DialoghiQt leaves those typed
// after its showing with the X server until then).
//
// While nothing waits and nothing is held, nothing here touches the input.

#include "platform/piattaforma.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

class AzioniAccessibiliInFila;
class QWindow;
class InputTrattenuto;

class FilaDeiGestori : public QObject {
public:
    explicit FilaDeiGestori(QObject *genitore = nullptr);
    ~FilaDeiGestori() override;
    FilaDeiGestori(const FilaDeiGestori &) = delete;
    FilaDeiGestori &operator=(const FilaDeiGestori &) = delete;

    // A window of the game: while the line holds, its input waits in it.
    void registra_finestra(const QWidget *finestra);

    // Runs `gestore`, a handler of the window `finestra`, now; or, while the
    // line holds, in its turn. Held, it is dropped if `finestra` is no longer
    // shown by then; with no window it always runs.
    void esegui(const QWidget *finestra, std::function<void()> gestore);

    // Runs `gestore` now, as a running handler, whatever waits: for a handler
    // that has to answer at once (KeyPress keeps or drops its key).
    void esegui_subito(const std::function<void()> &gestore);

    // Whether what comes now has to wait in the line: a handler waits, or
    // what was held has yet to run.
    bool trattiene() const;

    // The window of the game that `oggetto` (a widget, or a window as Qt
    // shows it) stands in; null for anything else: a box, a file dialog, a
    // menu.
    const QWidget *finestra_del_gioco(const QObject *oggetto) const;

    // Puts `azione`, which acts on the window `finestra`, at the end of the
    // line; dropped if `finestra` is no longer shown by its turn.
    void accoda(const QWidget *finestra, std::function<void()> azione);

    // While one lives, a handler waits on the machine: its sound, or a
    // message box or file dialog.
    class Attesa {
    public:
        enum class Tipo { Suono, Dialogo };
        explicit Attesa(FilaDeiGestori &fila, Tipo tipo = Tipo::Suono);
        ~Attesa();
        Attesa(const Attesa &) = delete;
        Attesa &operator=(const Attesa &) = delete;

    private:
        FilaDeiGestori &m_fila;
        Tipo m_tipo;
    };

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Voce {
        QPointer<const QWidget> finestra;
        bool diUnaFinestra = false;
        std::function<void()> azione;
        // The player's input held, if that is what the item hands back (a
        // key of it goes to a box or dialog opened meanwhile instead).
        std::shared_ptr<InputTrattenuto> input;
    };

    void metti_in_fila(Voce voce);
    void avvia(const std::function<void()> &azione);
    // Runs what was held, in order, while nothing runs and nothing waits;
    // always from the event loop, never inside the delivery of an event.
    void riprendi();
    void chiedi_ripresa();
    // The input filter lives exactly while the line holds.
    void aggiorna_filtro();
    // The keys held so far go into `dialogo`, the box or dialog a handler
    // waits on, which has just taken the focus.
    void consegna_tasti(QWindow *dialogo);

    std::deque<Voce> m_linea;
    QList<QPointer<const QWidget>> m_finestre;
    std::unique_ptr<AzioniAccessibiliInFila> m_accessibili;
    int m_attese = 0;
    int m_dialoghi = 0;
    int m_inCorso = 0;
    bool m_ripresaChiesta = false;
    bool m_filtroInstallato = false;
};

// Connects `segnale` of `controllo` to `gestore`, a handler of `finestra`,
// through the line. `gestore` is a member of the window, or a callable that
// takes nothing; what the signal carries is not passed on.
template<typename Controllo, typename Segnale, typename Finestra, typename Gestore>
QMetaObject::Connection collega(FilaDeiGestori &fila, const Controllo *controllo, Segnale segnale, Finestra *finestra,
                                Gestore gestore)
{
    return QObject::connect(controllo, segnale, finestra, [&fila, finestra, gestore = std::move(gestore)] {
        if constexpr (std::is_member_function_pointer_v<Gestore>)
            fila.esegui(finestra, [finestra, gestore] { (finestra->*gestore)(); });
        else
            fila.esegui(finestra, gestore);
    });
}

// The machine's sound device and boxes as the handlers use them: each call a
// wait of the handler that makes it.
class AudioInFila : public piattaforma::DispositivoAudio {
public:
    AudioInFila(piattaforma::DispositivoAudio &audio, FilaDeiGestori &fila) : m_audio(audio), m_fila(fila) {}
    void apri(const QString &nomeFile) override;
    void riproduci() override;
    void chiudi() override;

private:
    piattaforma::DispositivoAudio &m_audio;
    FilaDeiGestori &m_fila;
};

class DialoghiInFila : public piattaforma::Dialoghi {
public:
    DialoghiInFila(piattaforma::Dialoghi &dialoghi, FilaDeiGestori &fila) : m_dialoghi(dialoghi), m_fila(fila) {}
    piattaforma::Risposta messaggio(const QString &testo, piattaforma::Pulsanti pulsanti,
                                    const QString &titolo) override;
    std::optional<QString> scegliFile(piattaforma::TipoDialogoFile tipo, const QString &filtro,
                                      const QString &nomeFile) override;

private:
    piattaforma::Dialoghi &m_dialoghi;
    FilaDeiGestori &m_fila;
};
