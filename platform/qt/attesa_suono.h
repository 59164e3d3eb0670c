#pragma once
// The windows while a sound plays. On the desktop the game was made for, a
// sound played to its end on the one thread that also ran the windows: what
// the player clicked or typed meanwhile, and the activation of another
// window of the program, was handled after the sound, in the order it came,
// each handler with its own sounds. Here the windows repaint during the
// sound, and the rest waits as it did.

#include <QObject>

// What the sound device tells of each sound it plays: inizio before, durante
// over and over while it plays, fine once it has ended. A sound requested
// while another plays nests inside it.
class TempoDelSuono {
public:
    virtual ~TempoDelSuono() = default;
    virtual void inizio() = 0;
    virtual void durante() = 0;
    virtual void fine() = 0;
};

class AttesaSuono : public QObject, public TempoDelSuono {
    Q_OBJECT
public:
    // The program's one: the sound device reports to it, and whatever must
    // wait for the end of a sound asks it.
    static AttesaSuono &istanza();

    // The wait ends with the outermost of nested sounds.
    void inizio() override;
    void durante() override;
    void fine() override;

    bool inCorso() const { return m_livello > 0; }

signals:
    // The last sound has ended: the handler that played it goes on, and
    // what waited is handled once control is back in the event loop.
    void finita();

private:
    int m_livello = 0;
};
