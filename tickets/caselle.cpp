#include "caselle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace {

// A text box whose text comes from typed keys only. What would put text into
// it any other way is dropped here, once for every such box: the paste keys
// (Ctrl+V is a character, 22, and the key filters refuse it before it gets
// here; Shift+Insert is none), the middle button's paste of the selection,
// an input method's commit. The context menu and dropped text are kept out
// by the box's policies (see nuova_casella).
class CasellaDaTastiera : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // No input method for this box: where one runs, the keys typed here
    // still come as keys, for the key filters to see.
    QVariant inputMethodQuery(Qt::InputMethodQuery domanda) const override
    {
        if (domanda == Qt::ImEnabled)
            return false;
        return QLineEdit::inputMethodQuery(domanda);
    }

protected:
    void keyPressEvent(QKeyEvent *evento) override
    {
        if (evento->matches(QKeySequence::Paste))
            return; // taken, and nothing happens
        QLineEdit::keyPressEvent(evento);
    }
    void inputMethodEvent(QInputMethodEvent * /*evento*/) override {}
    void mousePressEvent(QMouseEvent *evento) override
    {
        if (evento->button() != Qt::MiddleButton)
            QLineEdit::mousePressEvent(evento);
    }
    void mouseReleaseEvent(QMouseEvent *evento) override
    {
        if (evento->button() != Qt::MiddleButton)
            QLineEdit::mouseReleaseEvent(evento);
    }
    void mouseDoubleClickEvent(QMouseEvent *evento) override
    {
        if (evento->button() != Qt::MiddleButton)
            QLineEdit::mouseDoubleClickEvent(evento);
    }
};

} // namespace

void colora_casella(QLineEdit *casella, const QColor &colore)
{
    QPalette tavolozza = casella->palette();
    for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        tavolozza.setColor(gruppo, QPalette::Base, colore);
    casella->setPalette(tavolozza);
}

QColor colore_casella(const QLineEdit *casella)
{
    return casella->palette().color(QPalette::Active, QPalette::Base);
}

QLineEdit *nuova_casella(QWidget *genitore, const QString &nome, const QString &nomeAccessibile)
{
    auto *casella = new CasellaDaTastiera(genitore);
    casella->setObjectName(nome);
    casella->setAccessibleName(nomeAccessibile);
    casella->setAttribute(Qt::WA_InputMethodEnabled, false);
    casella->setContextMenuPolicy(Qt::NoContextMenu);
    casella->setAcceptDrops(false);
    return casella;
}
