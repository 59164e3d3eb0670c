#pragma once
// The windows while a sound plays. On the desktop the game was made for, a
// sound played to its end on the one thread that also ran the windows: what
// the player clicked or typed meanwhile was handled after the sound, in the
// order it came, each handler with its own sounds. Here the windows repaint
// during the sound, and the player's input waits as it did. (Whatever else
// would start a handler meanwhile waits in FilaDeiGestori.)

#include "tempo_del_suono.h"

class AttesaSuono : public TempoDelSuono {
public:
    // The wait ends with the outermost of nested sounds.
    void inizio() override;
    void durante() override;
    void fine() override;

private:
    int m_livello = 0;
};
