#pragma once
// A screen reader's actions in the line of FilaDeiGestori. A screen reader
// reaches the program over the accessibility bus; Qt answers there through
// one object, which both answers questions (a name, a state, a text) and
// acts (presses a button, toggles a check box, picks a tab or a list item,
// sets a value or a text, moves the focus). This object stands in front of
// Qt's: it passes every question on at once, so a screen reader is answered
// while a handler waits, and puts every action that comes while the line
// holds at the end of the line, to be done, with all its effect on the
// control, in its turn. The screen reader is told at once that the action
// is taken.
//
// A press on a button is done in its turn as a click, at once: Qt's own press
// clicks a tenth of a second later, when what was held after it would have
// run already.

#include <QDBusVirtualObject>
#include <QPointer>

class FilaDeiGestori;

class AzioniAccessibiliInFila : public QDBusVirtualObject {
public:
    explicit AzioniAccessibiliInFila(FilaDeiGestori &fila);
    ~AzioniAccessibiliInFila() override;
    AzioniAccessibiliInFila(const AzioniAccessibiliInFila &) = delete;
    AzioniAccessibiliInFila &operator=(const AzioniAccessibiliInFila &) = delete;

    // Stands in front of Qt's object, once Qt has joined the accessibility
    // bus; until then, and when there is no bus, does nothing.
    void aggancia();

    // Whether a call of the accessibility protocol changes something, rather
    // than asks.
    static bool agisce(const QString &interfaccia, const QString &metodo, const QVariantList &argomenti);

    QString introspect(const QString &percorso) const override;
    bool handleMessage(const QDBusMessage &messaggio, const QDBusConnection &connessione) override;

private:
    void esegui(const QDBusMessage &messaggio);

    FilaDeiGestori &m_fila;
    QPointer<QDBusVirtualObject> m_qt;
};
