#include "input_trattenuto.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

// Qt's window-system entry, where the platform hands it what the X server
// sent: the input goes through every step it went through when it came. And
// Qt's memory of the last press, from which it tells a double click.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

using Sincrono = QWindowSystemInterface::SynchronousDelivery;

class Clic : public InputTrattenuto {
public:
    Clic(QWindow *finestra, const QMouseEvent &e)
        : InputTrattenuto(finestra), m_tempo(ulong(e.timestamp())), m_dispositivo(e.pointingDevice()),
          m_locale(e.position()), m_globale(e.globalPosition()), m_premuti(e.buttons()), m_pulsante(e.button()),
          m_tipo(e.type()), m_modificatori(e.modifiers())
    {
    }

    void segna_doppio() override { m_doppio = true; }

    void consegna(QWindow *) const override
    {
        if (finestra() == nullptr)
            return;
        // Qt tells a double click from the last press it read, and it read
        // this one already, as it came, and told then whether it made one.
        // So Qt reads it again as a press that makes none, and the double
        // click it made then follows it, as Qt sends one.
        if (m_tipo == QEvent::MouseButtonPress)
            QGuiApplicationPrivate::mousePressButton = Qt::NoButton;
        QWindowSystemInterface::handleMouseEvent<Sincrono>(finestra(), m_tempo, m_dispositivo, m_locale, m_globale,
                                                           m_premuti, m_pulsante, m_tipo, m_modificatori);
        if (m_doppio && finestra() != nullptr) {
            QMouseEvent doppio(QEvent::MouseButtonDblClick, m_locale, m_locale, m_globale, m_pulsante, m_premuti,
                               m_modificatori, m_dispositivo);
            doppio.setTimestamp(m_tempo);
            QCoreApplication::sendEvent(finestra(), &doppio);
        }
    }

private:
    bool m_doppio = false;
    ulong m_tempo;
    const QPointingDevice *m_dispositivo;
    QPointF m_locale;
    QPointF m_globale;
    Qt::MouseButtons m_premuti;
    Qt::MouseButton m_pulsante;
    QEvent::Type m_tipo;
    Qt::KeyboardModifiers m_modificatori;
};

class Rotella : public InputTrattenuto {
public:
    Rotella(QWindow *finestra, const QWheelEvent &e)
        : InputTrattenuto(finestra), m_tempo(ulong(e.timestamp())), m_dispositivo(e.pointingDevice()),
          m_locale(e.position()), m_globale(e.globalPosition()), m_pixel(e.pixelDelta()), m_angolo(e.angleDelta()),
          m_modificatori(e.modifiers()), m_fase(e.phase()), m_invertita(e.inverted())
    {
    }

    void consegna(QWindow *) const override
    {
        if (finestra() == nullptr)
            return;
        QWindowSystemInterface::handleWheelEvent(finestra(), m_tempo, m_dispositivo, m_locale, m_globale, m_pixel,
                                                 m_angolo, m_modificatori, m_fase, Qt::MouseEventNotSynthesized,
                                                 m_invertita);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

private:
    ulong m_tempo;
    const QPointingDevice *m_dispositivo;
    QPointF m_locale;
    QPointF m_globale;
    QPoint m_pixel;
    QPoint m_angolo;
    Qt::KeyboardModifiers m_modificatori;
    Qt::ScrollPhase m_fase;
    bool m_invertita;
};

class Tasto : public InputTrattenuto {
public:
    Tasto(QWindow *finestra, const QKeyEvent &e)
        : InputTrattenuto(finestra), m_tempo(ulong(e.timestamp())), m_tipo(e.type()), m_tasto(e.key()),
          m_modificatori(e.modifiers()), m_scansione(e.nativeScanCode()), m_virtuale(e.nativeVirtualKey()),
          m_modificatoriNativi(e.nativeModifiers()), m_testo(e.text()), m_ripetuto(e.isAutoRepeat()),
          m_volte(ushort(e.count()))
    {
    }

    bool tasto() const override { return true; }

    void consegna(QWindow *altrove) const override
    {
        QWindow *dove = altrove != nullptr ? altrove : finestra();
        if (dove == nullptr)
            return;
        // Qt has no synchronous form of this one: the key is queued, and
        // handled here and now.
        QWindowSystemInterface::handleExtendedKeyEvent(dove, m_tempo, m_tipo, m_tasto, m_modificatori, m_scansione,
                                                       m_virtuale, m_modificatoriNativi, m_testo, m_ripetuto, m_volte);
        QWindowSystemInterface::flushWindowSystemEvents();
    }

private:
    ulong m_tempo;
    QEvent::Type m_tipo;
    int m_tasto;
    Qt::KeyboardModifiers m_modificatori;
    quint32 m_scansione;
    quint32 m_virtuale;
    quint32 m_modificatoriNativi;
    QString m_testo;
    bool m_ripetuto;
    ushort m_volte;
};

class Chiusura : public InputTrattenuto {
public:
    explicit Chiusura(QWindow *finestra) : InputTrattenuto(finestra) {}

    void consegna(QWindow *) const override
    {
        if (finestra() != nullptr)
            QWindowSystemInterface::handleCloseEvent<Sincrono>(finestra());
    }
};

} // namespace

std::unique_ptr<InputTrattenuto> InputTrattenuto::da(QWindow *finestra, const QEvent &evento)
{
    switch (evento.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return std::make_unique<Clic>(finestra, static_cast<const QMouseEvent &>(evento));
    case QEvent::Wheel: return std::make_unique<Rotella>(finestra, static_cast<const QWheelEvent &>(evento));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return std::make_unique<Tasto>(finestra, static_cast<const QKeyEvent &>(evento));
    case QEvent::Close: return std::make_unique<Chiusura>(finestra);
    default: return nullptr;
    }
}
