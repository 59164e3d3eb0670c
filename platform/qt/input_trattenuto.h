#pragma once
// The player's input as Qt read it from the window system, held to be handed
// back to Qt later as if it came then: where a click lands, which control it
// gives the focus to, whether two presses make a double click, which control
// a key goes to and the shortcut it makes are all decided anew when it is
// handed back, by Qt's own rules.

#include <QPointer>
#include <QWindow>

#include <memory>

class QEvent;

class InputTrattenuto {
public:
    virtual ~InputTrattenuto() = default;
    InputTrattenuto(const InputTrattenuto &) = delete;
    InputTrattenuto &operator=(const InputTrattenuto &) = delete;

    // `evento`, which Qt is delivering to the window `finestra`, held; nothing
    // for what is not a click, a move or the wheel of the mouse, a key or a
    // close.
    static std::unique_ptr<InputTrattenuto> da(QWindow *finestra, const QEvent &evento);

    // The window the input came to; null once it is gone.
    QWindow *finestra() const { return m_finestra; }
    virtual bool tasto() const { return false; }
    // For a press: Qt read it as the second of a double click.
    virtual void segna_doppio() {}

    // Hands the input back to Qt, for its own window; a key for `altrove`
    // when given. Returns when Qt has handled it.
    virtual void consegna(QWindow *altrove = nullptr) const = 0;

protected:
    explicit InputTrattenuto(QWindow *finestra) : m_finestra(finestra) {}

private:
    QPointer<QWindow> m_finestra;
};
