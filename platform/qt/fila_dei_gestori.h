#pragma once
// One handler at a time. On the desktop the game was made for, every handler
// ran to its end on the one thread that also took the windows' input: while a
// handler waited for its sound to end, or for the player to answer a message
// box, nothing else of the program ran, and what came meanwhile ran after it.
// Here the event loop goes on during those waits (the windows repaint, a
// screen reader is answered, timers fire), so the game's handlers are started
// through this queue: a handler that would start while another waits is held,
// and run, in the order it came, once that one has returned.
//
// Handlers that the running handler raises itself (a Change raised by setting
// a text, a Click by setting a check box) come while nothing waits, and run at
// once, inside the statement that raised them, as they always did.
//
// The player's clicks and keys during a sound are held by the wait itself
// (AttesaSuono) and come back once the handler has returned; a window that is
// no longer shown by then takes none of them, nor any held handler.

#include "platform/piattaforma.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

class FilaDeiGestori : public QObject {
public:
    explicit FilaDeiGestori(QObject *genitore = nullptr);
    ~FilaDeiGestori() override;
    FilaDeiGestori(const FilaDeiGestori &) = delete;
    FilaDeiGestori &operator=(const FilaDeiGestori &) = delete;

    // Runs `gestore`, a handler of the window `finestra`, now; or, while a
    // handler waits, after it. Held, it is dropped if `finestra` is no longer
    // shown when its turn comes; with no window it always runs.
    void esegui(const QWidget *finestra, std::function<void()> gestore);

    // While one lives, a handler waits on the machine: its sound, a box.
    class Attesa {
    public:
        explicit Attesa(FilaDeiGestori &fila);
        ~Attesa();
        Attesa(const Attesa &) = delete;
        Attesa &operator=(const Attesa &) = delete;

    private:
        FilaDeiGestori &m_fila;
    };

protected:
    // The player's input for a window that is not shown goes nowhere.
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Trattenuto {
        QPointer<const QWidget> finestra;
        bool diUnaFinestra;
        std::function<void()> gestore;
    };
    void avvia(const std::function<void()> &gestore);
    // Runs what was held, while nothing runs and nothing waits.
    void riprendi();
    // The same, from the event loop: for a wait that no handler of the
    // queue made (the start-up's sounds), nothing else would run it.
    void chiedi_ripresa();

    std::deque<Trattenuto> m_trattenuti;
    int m_attese = 0;
    int m_inCorso = 0;
    bool m_ripresaChiesta = false;
};

// Connects `segnale` of `controllo` to `gestore`, a handler of `finestra`,
// through the queue. `gestore` is a member of the window, or a callable that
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
