#include "controlli.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <utility>

namespace {

// The accessible side of EtichettaValore: a read-only static text, as Qt
// makes of any label, named by the label itself. A name set by hand
// (setAccessibleName) still wins, as it does for any widget.
class AccessibileEtichettaValore : public QAccessibleWidget {
public:
    explicit AccessibileEtichettaValore(EtichettaValore *etichetta)
        : QAccessibleWidget(etichetta, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const EtichettaValore *>(widget())->nomeAccessibile();
        return QAccessibleWidget::text(tipo);
    }

    QAccessible::State state() const override
    {
        QAccessible::State stato = QAccessibleWidget::state();
        stato.readOnly = true;
        return stato;
    }
};

QAccessibleInterface *accessibile_di(const QString &classe, QObject *oggetto)
{
    if (classe == QLatin1String("EtichettaValore"))
        if (auto *etichetta = qobject_cast<EtichettaValore *>(oggetto))
            return new AccessibileEtichettaValore(etichetta);
    return nullptr;
}

} // namespace

TabStrip::TabStrip(QWidget *parent) : QWidget(parent), m_barra(new QTabBar(this))
{
    m_barra->setDrawBase(false);
    m_barra->setExpanding(false);
    m_barra->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_barra);
    // A pick of another tab changes the current index; a click on the tab
    // already selected does not, but it is a Click all the same.
    connect(m_barra, &QTabBar::currentChanged, this, [this] { emit Click(); });
    connect(m_barra, &QTabBar::tabBarClicked, this, [this](int indice) {
        if (indice >= 0 && indice == m_barra->currentIndex())
            emit Click();
    });
}

void TabStrip::aggiungiScheda(const QString &caption, const QString &toolTip)
{
    const QSignalBlocker blocco(m_barra);
    const int indice = m_barra->addTab(caption);
    m_barra->setTabToolTip(indice, toolTip);
    m_barra->setCurrentIndex(0);
}

int TabStrip::SelectedItem() const
{
    return m_barra->currentIndex() + 1;
}

void TabStrip::selezionaScheda(int indice)
{
    if (indice - 1 == m_barra->currentIndex())
        emit Click();
    else
        m_barra->setCurrentIndex(indice - 1);
}

void TabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_barra->setGeometry(0, 0, width(), m_barra->sizeHint().height());
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QStylePainter pittore(this);
    QStyleOptionTabWidgetFrame cornice;
    cornice.initFrom(this);
    cornice.rect = rect().adjusted(0, m_barra->sizeHint().height() - 1, 0, 0);
    cornice.shape = QTabBar::RoundedNorth;
    pittore.drawPrimitive(QStyle::PE_FrameTabWidget, cornice);
}

void PulsanteACapo::paintEvent(QPaintEvent *)
{
    QStylePainter pittore(this);
    QStyleOptionButton opzioni;
    initStyleOption(&opzioni);
    const QString caption = opzioni.text;
    opzioni.text.clear();
    pittore.drawControl(QStyle::CE_PushButton, opzioni);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opzioni, this);
    pittore.drawItemText(area, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

bool ClicDelMouse::evento(const QWidget &controllo, const QMouseEvent &evento)
{
    if (evento.button() != Qt::LeftButton)
        return false;
    switch (evento.type()) {
    case QEvent::MouseButtonPress: m_premuto = true; return false;
    case QEvent::MouseButtonDblClick: m_premuto = false; return false;
    case QEvent::MouseButtonRelease:
        return std::exchange(m_premuto, false) && controllo.rect().contains(evento.position().toPoint());
    default: return false;
    }
}

void EtichettaCliccabile::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    m_clic.evento(*this, *event);
}

void EtichettaCliccabile::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    m_clic.evento(*this, *event);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (m_clic.evento(*this, *event))
        emit Click();
}

namespace {

// With Alt the toolkit took the key for the menus, with the Super key the
// desktop took it: it never reached the box.
bool con_alt_o_super(const QKeyEvent &tasto)
{
    return (tasto.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool sposta_il_cursore(const QKeyEvent &tasto)
{
    switch (tasto.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

} // namespace

std::optional<int> codice_del_carattere(const QKeyEvent &tasto)
{
    constexpr int BACKSPACE = 8;
    constexpr int A_CAPO = 10;
    constexpr int INVIO = 13;
    constexpr int CANCELLA = 127;
    const Qt::KeyboardModifiers modificatori = tasto.modifiers();
    if (con_alt_o_super(tasto))
        return std::nullopt;
    switch (tasto.key()) {
    case Qt::Key_Backspace: return (modificatori & Qt::ControlModifier) ? CANCELLA : BACKSPACE;
    case Qt::Key_Return:
    case Qt::Key_Enter: return (modificatori & Qt::ControlModifier) ? A_CAPO : INVIO;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: return std::nullopt;
    default: break;
    }
    if (modificatori & Qt::ControlModifier) {
        if (tasto.key() >= Qt::Key_A && tasto.key() <= Qt::Key_Z)
            return tasto.key() - Qt::Key_A + 1;
        return std::nullopt;
    }
    const QString testo = tasto.text();
    if (testo.isEmpty() || testo.at(0) == QChar(0x7F))
        return std::nullopt;
    return testo.at(0).unicode();
}

CasellaDiTesto::CasellaDiTesto(QWidget *parent) : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

QVariant CasellaDiTesto::inputMethodQuery(Qt::InputMethodQuery domanda) const
{
    if (domanda == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(domanda);
}

void CasellaDiTesto::keyPressEvent(QKeyEvent *evento)
{
    const std::optional<int> codice = codice_del_carattere(*evento);
    if (!codice) {
        if (con_alt_o_super(*evento)) {
            // The menus' key or the desktop's, not the box's: it deletes
            // nothing either, where Qt's own editing would take
            // Alt+Backspace for Backspace. Only the caret may move.
            if (sposta_il_cursore(*evento))
                QLineEdit::keyPressEvent(evento);
            return;
        }
        // No KeyPress, so nothing may be typed: Delete and the keys that
        // move the caret carry no text to insert, Ctrl+1 does.
        const QString testo = evento->text();
        if (evento->matches(QKeySequence::Paste)
            || (!testo.isEmpty() && testo.at(0).category() != QChar::Other_Control))
            return;
        QLineEdit::keyPressEvent(evento);
        return;
    }
    int KeyAscii = *codice;
    if (KeyPress)
        KeyPress(KeyAscii);
    if (KeyAscii == 0)
        return; // dropped: the box never sees it
    QLineEdit::keyPressEvent(evento);
}

void CasellaDiTesto::keyReleaseEvent(QKeyEvent *evento)
{
    QLineEdit::keyReleaseEvent(evento);
    // A key held down repeats its KeyPress, but is released once: the
    // repeats' releases are not key releases of the player.
    if (!evento->isAutoRepeat())
        emit KeyUp();
}

void CasellaDiTesto::inputMethodEvent(QInputMethodEvent * /*evento*/) {}

void CasellaDiTesto::mousePressEvent(QMouseEvent *evento)
{
    // The middle button would paste the selection, on its release.
    if (evento->button() == Qt::MiddleButton)
        return;
    QLineEdit::mousePressEvent(evento);
    m_clic.evento(*this, *evento);
}

void CasellaDiTesto::mouseDoubleClickEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseDoubleClickEvent(evento);
    m_clic.evento(*this, *evento);
}

void CasellaDiTesto::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(evento);
    if (m_clic.evento(*this, *evento))
        emit Click();
}

EtichettaValore::EtichettaValore(const QString &didascalia, QWidget *parent) : QLabel(parent), m_didascalia(didascalia)
{
    // Qt asks the factories for the most derived class first, so this one
    // answers before the one that makes a plain label's interface.
    [[maybe_unused]] static const bool fabbricaInstallata = [] {
        QAccessible::installFactory(accessibile_di);
        return true;
    }();
    setTextFormat(Qt::PlainText);
}

QString EtichettaValore::nomeAccessibile() const
{
    if (text().isEmpty())
        return m_didascalia;
    return m_didascalia + QStringLiteral(": ") + text();
}

void SuperficieConSfondo::impostaSfondo(const QPixmap &sfondo)
{
    m_sfondo = sfondo;
    const QImage figura = sfondo.toImage();
    m_oltreLoSfondo = figura.isNull() ? QColor() : figura.pixelColor(figura.width() - 1, figura.height() - 1);
    update();
}

void SuperficieConSfondo::paintEvent(QPaintEvent *)
{
    if (m_sfondo.isNull())
        return;
    QPainter pittore(this);
    pittore.drawPixmap(0, 0, m_sfondo);
    const QRect figura(QPoint(0, 0), m_sfondo.deviceIndependentSize().toSize());
    for (const QRect &resto : QRegion(rect()).subtracted(figura))
        pittore.fillRect(resto, m_oltreLoSfondo);
}
