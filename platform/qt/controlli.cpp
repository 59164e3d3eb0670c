#include "controlli.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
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

void ClicDelMouse::doppioClic(const QMouseEvent &evento)
{
    if (evento.button() == Qt::LeftButton)
        m_doppio = true;
}

bool ClicDelMouse::rilascio(const QWidget &controllo, const QMouseEvent &evento)
{
    if (evento.button() != Qt::LeftButton)
        return false;
    const bool doppio = std::exchange(m_doppio, false);
    return !doppio && controllo.rect().contains(evento.position().toPoint());
}

void EtichettaCliccabile::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    m_clic.doppioClic(*event);
}

void EtichettaCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (m_clic.rilascio(*this, *event))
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
