// Joins the game's windows to the real machine: SDL2 sound, Qt dialogs, the
// random source and the process end.

#include "game/form_gioco.h"
#include "platform/percorsi_suoni.h"
#include "platform/qt/applicazione.h"
#include "platform/qt/attesa_suono.h"
#include "platform/qt/audio_sdl.h"
#include "platform/qt/casuale.h"
#include "platform/qt/dialoghi_qt.h"
#include "platform/qt/fine_programma.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    configura_applicazione(app);
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTO_ID_DESKTOP));

    // While a sound plays the windows repaint; the player's input waits in
    // the game's line for the handler to return.
    AttesaSuono attesa;
    AudioSdl audio(cartella_suoni(), &attesa);
    DialoghiQt dialoghi;
    CasualeVero caso;
    FineProgrammaQt fine;

    Form_gioco form_gioco({audio, dialoghi, caso, fine});
    form_gioco.showMaximized();
    return app.exec();
}
