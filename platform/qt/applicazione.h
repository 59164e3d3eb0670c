#pragma once
// What the whole application needs before its first window: its title, the
// fonts standing in for the ones the windows name, and Qt's own translations
// so standard buttons and the file dialog speak the player's language.

class QApplication;

void configura_applicazione(QApplication &app);
