#pragma once
// What the two ticket windows share: a window of their own above the main
// window, the ticket picture drawn unscaled as their background, the old
// platform's default font, a fixed client area, their place beside the main
// window's tab strip at every activation, and a close button that only hides
// them (the game never destroys them).

#include "platform/qt/controlli.h"

#include <array>

class Attivazioni;
class FilaDeiGestori;
class FinestraPrincipale;

// The captions of the wheel and bet check boxes, in index order.
inline constexpr std::array<const char *, 11> NOMI_RUOTE = {
    "BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO", "NAPOLI", "PALERMO", "ROMA", "TORINO", "VENEZIA", "TUTTE"};
inline constexpr std::array<const char *, 5> NOMI_GIOCATE = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina"};

class FinestraScheda : public SuperficieConSfondo {
    Q_OBJECT
public:
    // Shows the window modeless; its activation follows.
    void Show();
    // Places the window's frame on the screen, its top-left corner at left,
    // top in twips.
    void colloca(double left, double top);

    // Run at every activation: each Show, and each return to the window
    // from another window of the program.
    virtual void Form_Activate() = 0;

protected:
    // A window with a client area of `larghezza` x `altezza` twips.
    FinestraScheda(const QString &nome, double larghezza, double altezza, FinestraPrincipale &principale,
                   Attivazioni &attivazioni, FilaDeiGestori &fila, QWidget *genitore);

    // 400 twips right of and 2500 twips below the main window's tab strip,
    // whose place inside the main window is used as a place on the screen;
    // the sums in single precision.
    void colloca_presso_le_schede();

    void closeEvent(QCloseEvent *evento) override;

    FinestraPrincipale &m_principale;
    Attivazioni &m_attivazioni;
    // The handlers of the window run through it (see collega).
    FilaDeiGestori &m_fila;
};
