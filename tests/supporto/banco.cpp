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
    form.TabStrip1->selezionaScheda(3);
    voce(v);
    azzera();
}

void Banco::voce(Voce v)
{
    modulo.suoni_attivi = v == Voce::Muta ? 0 : 1;
    modulo.suoni_spiritosi = v == Voce::Spiritosa ? 1 : 0;
}

void Banco::azzera()
{
    finta.audio.azzera();
    finta.dialoghi.azzera();
}

QString Banco::percorso(const QString &nome) const
{
    return cartella.filePath(nome);
}

void Banco::carica(const QString &file)
{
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

void Banco::cliccaNellaFinestra(QWidget *w)
{
    QWindow *finestra = w->window()->windowHandle();
    QVERIFY(finestra != nullptr);
    const QPoint punto = w->mapTo(w->window(), w->rect().center());
    QTest::mouseClick(finestra, Qt::LeftButton, Qt::NoModifier, punto);
}

void Banco::digita(QLineEdit *casella, const QString &tasti)
{
    casella->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(casella, tasti);
}

void Banco::doppioClic(QListWidget *lista, int riga)
{
    const QPoint punto = lista->visualItemRect(lista->item(riga)).center();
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
