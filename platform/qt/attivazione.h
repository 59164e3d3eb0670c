#pragma once
// The old toolkit's Activate event for the program's own windows. A window
// is activated each time the program shows it, and each time the player
// returns to it from another window of the program; coming back from a
// message box, a file dialog or another program is no activation. A window
// the player activates while a sound plays is activated after the sound, as
// the player's click that did it is handled after it.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

class Attivazioni : public QObject {
    Q_OBJECT
public:
    explicit Attivazioni(QObject *genitore = nullptr);

    // `finestra` is one of the program's windows; `attiva` is its Activate handler.
    void registra(QWidget *finestra, std::function<void()> attiva);
    // Shows the window modeless and activates it, as the toolkit's Show does.
    void mostra(QWidget *finestra);
    // Activates the window without showing it: its first appearance.
    void attiva(QWidget *finestra);

private:
    struct Finestra {
        QPointer<QWidget> widget;
        std::function<void()> attiva;
    };
    const Finestra *cerca(const QWindow *finestra) const;
    const Finestra *cerca(const QWidget *finestra) const;
    void quando_cambia_finestra_attiva(QWindow *finestra);
    void cambia_finestra_attiva(QWindow *finestra);
    void riprendi_dopo_il_suono();

    QList<Finestra> m_finestre;
    QList<QPointer<QWindow>> m_dopoIlSuono; // focus changes made during a sound, in order
    QPointer<QWidget> m_attiva;             // the program's window activated last
    QPointer<QWindow> m_ultimaConFuoco;     // the last window of any kind with the focus
};
