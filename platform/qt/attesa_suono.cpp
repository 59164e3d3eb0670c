#include "attesa_suono.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

void AttesaSuono::inizio()
{
    ++m_livello;
}

void AttesaSuono::durante()
{
    // Qt's X connection sets the player's input aside here, in a list of its
    // own, and keeps every other event flowing.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AttesaSuono::fine()
{
    if (m_livello == 0 || --m_livello > 0)
        return;
    // The input set aside is taken up again only when the event loop is
    // woken, and nothing else wakes it while the player waits for the game
    // to answer: without this, a click made during a sound would sit there
    // until the next move of the mouse.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}
