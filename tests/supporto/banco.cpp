/*
 * Drives the real main window for the ticket tests. It queues file-dialog answers and then clicks
 * the matching buttons. It sends clicks, keys and double clicks to the real widgets, and reads
 * back what the scripted platform recorded as sounds or box texts. Members are built in
 * declaration order, so the scripted platform exists before the window that takes it.
 */
#include "banco.h"

#include "shared/modulo.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

Banco::Banco(Voce v)
{
    form.show();
    // The window is shown and on page 3 before any click, since the clicks go to visible controls.
    form.TabStrip1->selezionaScheda(3);
    voce(v);
    // Cleared last, so whatever the window played or showed while opening is not counted by the
    // tests.
    azzera();
}

void Banco::voce(Voce v)
{
    // Normale gives 1 and 0, Spiritosa 1 and 1, Muta 0 and 0.
    modulo.suoni_attivi = v == Voce::Muta ? 0 : 1;
    modulo.suoni_spiritosi = v == Voce::Spiritosa ? 1 : 0;
}

void Banco::azzera()
{
    // Scripted answers still queued, and the open sound file, are kept; only the records are
    // cleared.
    finta.audio.azzera();
    finta.dialoghi.azzera();
}

QString Banco::percorso(const QString &nome) const
{
    return cartella.filePath(nome);
}

void Banco::carica(const QString &file)
{
    // Queued before the click, because the button's handler asks the file dialog, which takes the
    // front answer.
    finta.dialoghi.sceltePercorso.push_back(file);
    clicca(form.cmd_carica);
}

void Banco::crea(const QString &file)
{
    finta.dialoghi.sceltePercorso.push_back(file);
    clicca(form.cmd_newinsie);
}

void Banco::compila()
{
    clicca(form.cmd_scheda);
}

Form_schede &Banco::editor()
{
    return form.finestre_schede.editor();
}

form_guarda &Banco::guarda()
{
    return form.finestre_schede.guarda();
}

void Banco::clicca(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

namespace {

// The window a control lies in, and the control's centre in it.
std::pair<QWindow *, QPoint> nella_finestra(QWidget *w)
{
    // A top-level widget that has never been shown has no native window, hence the failure.
    QWindow *finestra = w->window()->windowHandle();
    if (finestra == nullptr)
        QTest::qFail("the control's window has no native window", __FILE__, __LINE__);
    // The centre is mapped into the top-level widget's coordinates, which are the ones its native
    // window uses.
    return {finestra, w->mapTo(w->window(), w->rect().center())};
}

} // namespace

void Banco::cliccaNellaFinestra(QWidget *w, Qt::MouseButton pulsante)
{
    const auto [finestra, punto] = nella_finestra(w);
    if (finestra != nullptr)
        QTest::mouseClick(finestra, pulsante, Qt::NoModifier, punto);
}

void Banco::doppioClicNellaFinestra(QWidget *w)
{
    const auto [finestra, punto] = nella_finestra(w);
    if (finestra != nullptr)
        QTest::mouseDClick(finestra, Qt::LeftButton, Qt::NoModifier, punto);
}

void Banco::digita(QLineEdit *casella, const QString &tasti)
{
    // Tab as the reason moves the focus without any mouse event that the box could react to.
    casella->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(casella, tasti);
}

void Banco::doppioClic(QListWidget *lista, int riga)
{
    // The row's rectangle is in viewport coordinates, so both clicks go to the viewport; riga must
    // be an existing row.
    const QPoint punto = lista->visualItemRect(lista->item(riga)).center();
    // A plain click comes first, so the row is pressed and released before the double click
    // arrives, as with a real mouse.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier, punto);
}

QStringList Banco::suonati() const
{
    return finta.audio.nomiSuonati();
}

QStringList Banco::mostrati() const
{
    QStringList testi;
    for (const MessaggioMostrato &m : finta.dialoghi.messaggi)
        testi.append(m.titolo + QStringLiteral(": ") + m.testo);
    return testi;
}
