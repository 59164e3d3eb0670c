#include "attivazione.h"

#include "fila_dei_gestori.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

Attivazioni::Attivazioni(FilaDeiGestori &fila, QObject *genitore) : QObject(genitore), m_fila(fila)
{
    // Every move of the focus, in order: whether it activates a window is
    // decided when its turn comes, from the moves before it.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *finestra) {
        m_fila.esegui(nullptr, [this, finestra = QPointer<QWindow>(finestra)] { cambia_finestra_attiva(finestra); });
    });
}

void Attivazioni::registra(QWidget *finestra, std::function<void()> attiva)
{
    m_fila.registra_finestra(finestra);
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
