/*
 * The sound folder is found from the executable's folder, and a prefixed name keeps its sub-path:
 * "C:\Varenzo\Suoni\Lotto\click.wav" becomes <folder>/Lotto/click.wav, with the prefix matched
 * case-insensitively.
 */
#include "percorsi_suoni.h"

#include <QCoreApplication>
#include <QDir>

QString cartella_suoni()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/lotto/suoni"));
}

QString percorso_locale_suono(const QString &percorsoWindows, const QString &cartella)
{
    if (!percorsoWindows.startsWith(PREFISSO_SUONI, Qt::CaseInsensitive))
        return percorsoWindows;
    QString resto = percorsoWindows.mid(PREFISSO_SUONI.size());
    resto.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return cartella + QLatin1Char('/') + resto;
}
