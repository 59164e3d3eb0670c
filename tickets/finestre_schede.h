#pragma once
// The two ticket windows, one of each for the whole program: the editor
// `Form_schede` and the viewer `form_guarda`. Each is built and loaded at its
// first use, as the old toolkit loaded a window at the first access to it,
// and is hidden, never destroyed, by the game.

#include <memory>

class Attivazioni;
class FilaDeiGestori;
class FinestraPrincipale;
class Form_schede;
class QWidget;
class form_guarda;

class FinestreSchede {
public:
    // The windows stay above `genitore`, the main window.
    FinestreSchede(FinestraPrincipale &principale, Attivazioni &attivazioni, FilaDeiGestori &fila, QWidget *genitore);
    ~FinestreSchede();
    FinestreSchede(const FinestreSchede &) = delete;
    FinestreSchede &operator=(const FinestreSchede &) = delete;

    // The editor, loaded (its Form_Load run) at the first call.
    Form_schede &editor();
    bool editor_caricato() const { return m_editor != nullptr; }
    // The viewer, loaded at the first call.
    form_guarda &guarda();
    bool guarda_caricato() const { return m_guarda != nullptr; }

private:
    FinestraPrincipale &m_principale;
    Attivazioni &m_attivazioni;
    FilaDeiGestori &m_fila;
    QWidget *m_genitore;
    std::unique_ptr<Form_schede> m_editor;
    std::unique_ptr<form_guarda> m_guarda;
};
