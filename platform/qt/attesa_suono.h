#pragma once
// The windows while a sound plays. On the desktop the game was made for, a
// sound played to its end on the one thread that also ran the windows: what
// the player clicked or typed meanwhile was handled after the sound, in the
// order it came, each handler with its own sounds. Here the windows repaint
// during the sound and a screen reader is answered; what the player does
// meanwhile waits in the game's line (FilaDeiGestori), which hands it back
// once the handler has returned.

#include "tempo_del_suono.h"

class AttesaSuono : public TempoDelSuono {
public:
    void inizio() override {}
    void durante() override;
    void fine() override {}
};
