#pragma once
// The old toolkit's Activate event for the program's own windows. A window
// is activated each time the program shows it, and each time the player
// returns to it from another window of the program; coming back from a
// message box, a file dialog or another program is no activation. Like any
// handler, an activation that comes while another handler waits (for its
// sound, for a box) runs after that handler has returned.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class FilaDeiGestori;
class QWidget;
class QWindow;

class Attivazioni : public QObject {
public:
    explicit Attivazioni(FilaDeiGestori &fila, QObject *genitore = nullptr);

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
    void cambia_finestra_attiva(QWindow *finestra);

    FilaDeiGestori &m_fila;
    QList<Finestra> m_finestre;
    QPointer<QWidget> m_attiva;         // the program's window activated last
    QPointer<QWindow> m_ultimaConFuoco; // the last window of any kind with the focus
};
