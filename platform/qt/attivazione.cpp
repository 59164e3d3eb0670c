#include "attivazione.h"

#include "attesa_suono.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

Attivazioni::Attivazioni(QObject *genitore) : QObject(genitore)
{
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Attivazioni::quando_cambia_finestra_attiva);
    // Queued: the handler that played the sound finishes first.
    connect(&AttesaSuono::istanza(), &AttesaSuono::finita, this, &Attivazioni::riprendi_dopo_il_suono,
            Qt::QueuedConnection);
}

void Attivazioni::registra(QWidget *finestra, std::function<void()> attiva)
{
    m_finestre.append({finestra, std::move(attiva)});
}

void Attivazioni::mostra(QWidget *finestra)
{
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
    attiva(finestra);
}

void Attivazioni::attiva(QWidget *finestra)
{
    const Finestra *registrata = cerca(finestra);
    if (registrata == nullptr)
        return;
    m_attiva = finestra;
    registrata->attiva();
}

const Attivazioni::Finestra *Attivazioni::cerca(const QWindow *finestra) const
{
    if (finestra == nullptr)
        return nullptr;
    for (const Finestra &f : m_finestre)
        if (f.widget != nullptr && f.widget->windowHandle() == finestra)
            return &f;
    return nullptr;
}

const Attivazioni::Finestra *Attivazioni::cerca(const QWidget *finestra) const
{
    for (const Finestra &f : m_finestre)
        if (f.widget == finestra)
            return &f;
    return nullptr;
}

void Attivazioni::quando_cambia_finestra_attiva(QWindow *finestra)
{
    if (AttesaSuono::istanza().inCorso() || !m_dopoIlSuono.isEmpty()) {
        m_dopoIlSuono.append(finestra);
        return;
    }
    cambia_finestra_attiva(finestra);
}

void Attivazioni::riprendi_dopo_il_suono()
{
    // Reached again from inside a later sound of the same handler, it
    // waits for that one's end too.
    while (!AttesaSuono::istanza().inCorso() && !m_dopoIlSuono.isEmpty())
        cambia_finestra_attiva(m_dopoIlSuono.takeFirst());
}

void Attivazioni::cambia_finestra_attiva(QWindow *finestra)
{
    const QWindow *precedente = m_ultimaConFuoco;
    m_ultimaConFuoco = finestra;
    const Finestra *nuova = cerca(finestra);
    // Only a move between two windows of the program activates; the window
    // the program has just shown was activated by its showing.
    if (nuova == nullptr || cerca(precedente) == nullptr || nuova->widget == m_attiva)
        return;
    m_attiva = nuova->widget;
    nuova->attiva();
}
