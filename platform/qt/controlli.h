#pragma once
// Small widgets standing in for the toolkit controls the windows are drawn
// with: a tab strip with tabs on top of a panel, a label that takes clicks, a
// text box with the toolkit's key and click events, a label that a screen
// reader reads with its caption, and a window surface with an unscaled
// background picture.

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>

class QKeyEvent;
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

// The old toolkit's Click from Qt's mouse events: the left button pressed
// and released over the control. Qt sends a double click as press, release,
// double click, release; the toolkit raised Click for the first release and
// DblClick for the second press, so the second release is no Click. A
// disabled control gets no mouse event from Qt, and so raises no Click.
class ClicDelMouse {
public:
    // Feeds each mouse event of the control; true for the release that is a Click.
    bool evento(const QWidget &controllo, const QMouseEvent &evento);

private:
    bool m_premuto = false;
};

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClicDelMouse m_clic;
};

// The character code of a key as the old toolkit's KeyPress gave it, or
// nothing for a key that raised no KeyPress: Tab, Delete, the arrows and
// every other key without a character, and any key with Alt or the Super
// key held. Control with a letter gives the control character (Ctrl+V is
// 22), Control with Backspace 127 and Control with Enter 10.
std::optional<int> codice_del_carattere(const QKeyEvent &tasto);

// The old toolkit's text box. KeyPress comes for each character key typed,
// with its character code, which the handler may set to 0 to drop the key;
// KeyUp at every key release; Click when the player clicks the enabled box;
// Change is Qt's textChanged. Text gets in only through the keys KeyPress
// lets pass: a key that raises none types nothing (Delete still deletes and
// the caret keys still move the caret, but with Alt or the Super key held a
// key deletes nothing either), and whatever would put text in any other way
// is dropped: pasting by key or by the middle button, a drop, an input
// method. The box has no context menu. The title box, where anything may be typed or
// pasted, is a plain line edit instead.
class CasellaDiTesto : public QLineEdit {
    Q_OBJECT
public:
    explicit CasellaDiTesto(QWidget *parent = nullptr);

    // The KeyPress handler; without one every key that has a code passes.
    std::function<void(int &KeyAscii)> KeyPress;

    // No input method for this box: where one runs, the keys typed here
    // still come as keys, for KeyPress to see.
    QVariant inputMethodQuery(Qt::InputMethodQuery domanda) const override;

signals:
    void KeyUp();
    void Click();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    void inputMethodEvent(QInputMethodEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;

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
