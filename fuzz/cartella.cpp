#include "verifica.h"

#include <QTemporaryDir>

QString cartella_di_lavoro()
{
    static QTemporaryDir cartella;
    VERIFICA(cartella.isValid(), "no temporary folder: %s", qPrintable(cartella.errorString()));
    return cartella.path();
}
