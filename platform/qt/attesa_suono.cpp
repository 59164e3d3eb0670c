/*
 * Lets Qt handle pending events at each step of a sound's wait.
 */
#include "attesa_suono.h"

#include <QCoreApplication>

void AttesaSuono::durante()
{
    QCoreApplication::processEvents();
}
