/*
 * Builds each ticket window on its first request and owns it through a unique_ptr, so later calls
 * return the same window.
 */
#include "finestre_schede.h"

#include "form_guarda.h"
#include "form_schede.h"

FinestreSchede::FinestreSchede(FinestraPrincipale &principale, Attivazioni &attivazioni, FilaDeiGestori &fila,
                               QWidget *genitore)
    : m_principale(principale), m_attivazioni(attivazioni), m_fila(fila), m_genitore(genitore)
{
}

// Defaulted here, where Form_schede and form_guarda are complete types, as unique_ptr's deleter
// needs.
FinestreSchede::~FinestreSchede() = default;

Form_schede &FinestreSchede::editor()
{
    if (!m_editor)
        m_editor = std::make_unique<Form_schede>(*this, m_principale, m_attivazioni, m_fila, m_genitore);
    return *m_editor;
}

form_guarda &FinestreSchede::guarda()
{
    if (!m_guarda)
        m_guarda = std::make_unique<form_guarda>(*this, m_principale, m_attivazioni, m_fila, m_genitore);
    return *m_guarda;
}
