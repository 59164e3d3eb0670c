#pragma once
// Small widgets standing in for the toolkit controls the windows are drawn
// with: a tab strip with tabs on top of a panel, a label that takes clicks, a
// label that a screen reader reads with its caption, and a window surface
// with an unscaled background picture.

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

class QMouseEvent;
class QTabBar;

// Tabs numbered from 1, with captions and tool tips; Click is raised when the
// player picks a tab, also the one already selected.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget *parent = nullptr);

    void aggiungiScheda(const QString &caption, const QString &toolTip);
    int SelectedItem() const;         // 1-based
    void selezionaScheda(int indice); // 1-based; raises Click like a player's pick
    QTabBar *barra() const { return m_barra; }

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QTabBar *m_barra;
};

// A command button whose caption wraps onto more lines when it is wider than
// the button, as the game's narrow buttons need.
class PulsanteACapo : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The old toolkit's Click from Qt's mouse events: the left button released
// over the control. Qt sends a double click as press, release, double
// click, release; the toolkit raised Click for the first release and
// DblClick for the second press, so the second release is no Click.
class ClicDelMouse {
public:
    // Feeds the control's double click.
    void doppioClic(const QMouseEvent &evento);
    // Feeds the control's release; true when it is a Click.
    bool rilascio(const QWidget &controllo, const QMouseEvent &evento);

private:
    bool m_doppio = false;
};

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Click();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClicDelMouse m_clic;
};

// A label that shows a value whose caption stands elsewhere on the page
// ("Punti", "Bari, estratto 1"). A screen reader reads the caption, a colon
// and what the label shows ("Punti: 9990"), or the caption alone while the
// label shows nothing. The name is made from the text whenever it is asked
// for, and QLabel::setText announces every change of it to a listening
// screen reader, so whoever sets the text has nothing else to do.
class EtichettaValore : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaValore(const QString &didascalia, QWidget *parent = nullptr);

    // What a screen reader reads for this label now.
    QString nomeAccessibile() const;

private:
    QString m_didascalia;
};

// Draws its picture unscaled from the top left corner. Where the surface is
// larger, it goes on in the colour of the picture's bottom-right corner, so a
// picture whose right and bottom edges fade into one colour has no seam.
class SuperficieConSfondo : public QWidget {
public:
    explicit SuperficieConSfondo(QWidget *parent = nullptr) : QWidget(parent) {}
    void impostaSfondo(const QPixmap &sfondo);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_sfondo;
    QColor m_oltreLoSfondo;
};
