/*
 * Stands between the accessibility bus and Qt's own handler, so that a screen reader's actions
 * keep the game's order of handlers. aggancia takes over Qt's registration at the accessible path
 * and keeps Qt's object in m_qt. From then on handleMessage forwards questions to Qt at once.
 * While the line holds input back, an action aimed at a game window is answered at once and
 * queued, and esegui carries it out on its turn; the destructor gives the path back to Qt.
 */
#include "azioni_accessibili_in_fila.h"

#include "fila_dei_gestori.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDBusConnection>
#include <QDBusMessage>

#include <array>

namespace {

// Qt's bridge joins the accessibility bus on a connection of this name, and
// answers for every accessible object of the program below this path: the
// application at ".../root", every other object at ".../<its id>".
const QString CONNESSIONE = QStringLiteral("a11y");
const QString PERCORSO = QStringLiteral("/org/a11y/atspi/accessible");

const QString PROPRIETA = QStringLiteral("org.freedesktop.DBus.Properties");
const QString AZIONE = QStringLiteral("org.a11y.atspi.Action");

// The calls of the accessibility protocol that act on an object; every other
// call asks. Setting any property acts too.
constexpr std::array<const char *, 27> AZIONI = {
    "org.a11y.atspi.Action.DoAction",
    "org.a11y.atspi.Component.GrabFocus",
    "org.a11y.atspi.Component.ScrollTo",
    "org.a11y.atspi.Component.ScrollToPoint",
    "org.a11y.atspi.Component.SetExtents",
    "org.a11y.atspi.Component.SetPosition",
    "org.a11y.atspi.Component.SetSize",
    "org.a11y.atspi.EditableText.CutText",
    "org.a11y.atspi.EditableText.DeleteText",
    "org.a11y.atspi.EditableText.InsertText",
    "org.a11y.atspi.EditableText.PasteText",
    "org.a11y.atspi.EditableText.SetTextContents",
    "org.a11y.atspi.Selection.ClearSelection",
    "org.a11y.atspi.Selection.DeselectChild",
    "org.a11y.atspi.Selection.DeselectSelectedChild",
    "org.a11y.atspi.Selection.SelectAll",
    "org.a11y.atspi.Selection.SelectChild",
    "org.a11y.atspi.Table.AddColumnSelection",
    "org.a11y.atspi.Table.AddRowSelection",
    "org.a11y.atspi.Table.RemoveColumnSelection",
    "org.a11y.atspi.Table.RemoveRowSelection",
    "org.a11y.atspi.Text.AddSelection",
    "org.a11y.atspi.Text.RemoveSelection",
    "org.a11y.atspi.Text.ScrollSubstringTo",
    "org.a11y.atspi.Text.ScrollSubstringToPoint",
    "org.a11y.atspi.Text.SetCaretOffset",
    "org.a11y.atspi.Text.SetSelection",
};

// ".../42" gives the interface with id 42, while ".../root" or any other non-number gives null.
QAccessibleInterface *interfaccia_del_percorso(const QString &percorso)
{
    if (!percorso.startsWith(PERCORSO + QLatin1Char('/')))
        return nullptr;
    bool numero = false;
    const uint id = QStringView(percorso).mid(PERCORSO.size() + 1).toUInt(&numero);
    return numero ? QAccessible::accessibleInterface(id) : nullptr;
}

// The window an accessible object stands in, if any.
const QWidget *finestra_di(QAccessibleInterface *interfaccia)
{
    // Climbs the accessible parents to the first one backed by a QWidget and returns that widget's
    // top-level window; an invalid interface or no widget ancestor gives null.
    for (; interfaccia != nullptr && interfaccia->isValid(); interfaccia = interfaccia->parent())
        if (const auto *widget = qobject_cast<const QWidget *>(interfaccia->object()))
            return widget->window();
    return nullptr;
}

} // namespace

AzioniAccessibiliInFila::AzioniAccessibiliInFila(FilaDeiGestori &fila) : m_fila(fila) {}

AzioniAccessibiliInFila::~AzioniAccessibiliInFila()
{
    if (m_qt == nullptr)
        return;
    QDBusConnection bus(CONNESSIONE);
    // Qt's object is put back only if this one still holds the path, so a registration made since
    // is left alone.
    if (bus.objectRegisteredAt(PERCORSO) != this)
        return;
    bus.unregisterObject(PERCORSO);
    bus.registerVirtualObject(PERCORSO, m_qt, QDBusConnection::SubPath);
}

void AzioniAccessibiliInFila::aggancia()
{
    // Does nothing when already hooked, or when Qt's bridge has not joined the bus or registered
    // its object yet, so it can be called again later.
    if (m_qt != nullptr)
        return;
    QDBusConnection bus(CONNESSIONE);
    if (!bus.isConnected())
        return;
    auto *qt = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(PERCORSO));
    if (qt == nullptr || qt == this)
        return;
    // The path takes one object, so Qt's is removed first; if this one cannot register, Qt's is
    // put back and the bus answers as before.
    bus.unregisterObject(PERCORSO);
    if (!bus.registerVirtualObject(PERCORSO, this, QDBusConnection::SubPath)) {
        bus.registerVirtualObject(PERCORSO, qt, QDBusConnection::SubPath);
        return;
    }
    m_qt = qt;
}

bool AzioniAccessibiliInFila::agisce(const QString &interfaccia, const QString &metodo, const QVariantList &argomenti)
{
    // For properties only a Set with arguments counts; otherwise the full name is looked up, so
    // "org.a11y.atspi.Action" with "DoAction" matches the first entry.
    if (interfaccia == PROPRIETA)
        return metodo == QLatin1String("Set") && !argomenti.isEmpty();
    const QString nome = interfaccia + QLatin1Char('.') + metodo;
    for (const char *azione : AZIONI)
        if (nome == QLatin1String(azione))
            return true;
    return false;
}

QString AzioniAccessibiliInFila::introspect(const QString &percorso) const
{
    return m_qt != nullptr ? m_qt->introspect(percorso) : QString();
}

bool AzioniAccessibiliInFila::handleMessage(const QDBusMessage &messaggio, const QDBusConnection &connessione)
{
    if (m_qt == nullptr)
        return false;
    // A box or dialog that a handler waits on takes its actions as ever.
    const QWidget *finestra = nullptr;
    // finestra stays null unless the line holds input back, the call acts, and finestra_del_gioco
    // finds a game window for its object; in every other case Qt handles the call at once.
    if (m_fila.trattiene() && agisce(messaggio.interface(), messaggio.member(), messaggio.arguments()))
        finestra = m_fila.finestra_del_gioco(finestra_di(interfaccia_del_percorso(messaggio.path())));
    if (finestra == nullptr)
        return m_qt->handleMessage(messaggio, connessione);

    // The reply goes out before the action runs, so the screen reader is not kept waiting while a
    // handler waits on its sound or box.
    if (messaggio.isReplyRequired()) {
        // Setting a property answers nothing; every action answers whether it
        // was taken.
        const bool senzaRisposta = messaggio.interface() == PROPRIETA;
        connessione.send(senzaRisposta ? messaggio.createReply() : messaggio.createReply(true));
    }
    // The message is copied into the queued call and reaches esegui when the line gets to it.
    m_fila.accoda(finestra, [this, messaggio] { esegui(messaggio); });
    return true;
}

void AzioniAccessibiliInFila::esegui(const QDBusMessage &messaggio)
{
    if (m_qt == nullptr)
        return;
    // A press on a button is done through the button's own click, and only when it is enabled; a
    // disabled button swallows the press.
    if (messaggio.interface() == AZIONE && messaggio.member() == QLatin1String("DoAction")
        && !messaggio.arguments().isEmpty()) {
        QAccessibleInterface *interfaccia = interfaccia_del_percorso(messaggio.path());
        auto *pulsante = interfaccia != nullptr ? qobject_cast<QAbstractButton *>(interfaccia->object()) : nullptr;
        if (pulsante != nullptr && interfaccia->actionInterface() != nullptr) {
            const QStringList nomi = interfaccia->actionInterface()->actionNames();
            // The first argument indexes the object's action names; an index out of range or
            // naming another action falls through to Qt.
            const int indice = messaggio.arguments().constFirst().toInt();
            if (indice >= 0 && indice < nomi.size() && nomi.at(indice) == QAccessibleActionInterface::pressAction()) {
                if (pulsante->isEnabled())
                    pulsante->click();
                return;
            }
        }
    }
    // The screen reader has had its answer: Qt's goes nowhere.
    m_qt->handleMessage(messaggio, QDBusConnection(QStringLiteral("lotto-risposta-gia-data")));
}
