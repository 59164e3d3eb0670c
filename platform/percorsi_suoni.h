#pragma once
// The game names its sounds by their Windows paths below "C:\Varenzo\Suoni\".
// Here that prefix stands for the sound folder shipped beside the program:
// <bin>/../share/lotto/suoni, in the build tree and in an installed tree alike.

#include <QString>
#include <QStringView>

// The folder every sound path begins with, as the game names it.
inline constexpr QStringView PREFISSO_SUONI = u"C:\\Varenzo\\Suoni\\";

// The folder that "C:\Varenzo\Suoni\" stands for.
QString cartella_suoni();
// The local file of a sound path; a name outside the prefix is returned as it is.
QString percorso_locale_suono(const QString &percorsoWindows, const QString &cartella = cartella_suoni());
