/*
 * Turns short scripts into player input on the ticket editor and reads the editor back as compact
 * strings. premi splits a key script into plain characters and named keys. agisci decodes one
 * action code, either moving the focus and typing, or clicking through Banco. The reading
 * functions walk the editor's control lists in their order and give one character or one text per
 * control. A test can then compare a whole row of boxes with a single literal.
 */
#include "editor.h"

#include "supporto/banco.h"
#include "tickets/caselle.h"
#include "tickets/form_schede.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace vista_editor {

void premi(QWidget *w, const QString &tasti)
{
    // An unknown name between angle brackets fails the test (see the check below).
    static const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> speciali = {
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"DEL", {Qt::Key_Delete, Qt::NoModifier}},
        {"HOME", {Qt::Key_Home, Qt::NoModifier}},
        {"END", {Qt::Key_End, Qt::NoModifier}},
        {"SHOME", {Qt::Key_Home, Qt::ShiftModifier}},
        {"ENTER", {Qt::Key_Return, Qt::NoModifier}},
        {"TAB", {Qt::Key_Tab, Qt::NoModifier}},
        {"CTRLV", {Qt::Key_V, Qt::ControlModifier}},
        {"CTRLBS", {Qt::Key_Backspace, Qt::ControlModifier}},
        {"CTRLENTER", {Qt::Key_Return, Qt::ControlModifier}},
        {"SINS", {Qt::Key_Insert, Qt::ShiftModifier}},
        {"ALTUNO", {Qt::Key_1, Qt::AltModifier}},
        {"ALTA", {Qt::Key_A, Qt::AltModifier}},
        {"SUPERB", {Qt::Key_B, Qt::MetaModifier}},
        {"CTRLALTUNO", {Qt::Key_1, Qt::ControlModifier | Qt::AltModifier}},
        {"ALTBS", {Qt::Key_Backspace, Qt::AltModifier}},
        {"CTRLALTBS", {Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier}},
        {"ALTMAIUSCBS", {Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier}},
        {"SUPERBS", {Qt::Key_Backspace, Qt::MetaModifier}},
        {"ALTDEL", {Qt::Key_Delete, Qt::AltModifier}},
        {"SUPERDEL", {Qt::Key_Delete, Qt::MetaModifier}},
    };
    // Each match is either a bracketed name of capital letters or one single character. So "<BS>"
    // is one key, while "<bs>" types '<', 'b', 's' and '>'. A newline matches neither alternative
    // and is skipped.
    static const QRegularExpression pezzi(QStringLiteral("<([A-Z]+)>|(.)"));
    auto it = pezzi.globalMatch(tasti);
    while (it.hasNext()) {
        const auto m = it.next();
        // An empty first capture means the second alternative matched, that is, one plain
        // character.
        if (m.captured(1).isEmpty()) {
            const QChar c = m.captured(2).at(0);
            // A letter beyond ASCII comes as its text, as a keyboard layout gives it.
            if (c.unicode() < 128)
                QTest::keyClicks(w, m.captured(2));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
            continue;
        }
        // QVERIFY2 returns from premi, so the keys after an unknown name are never pressed.
        QVERIFY2(speciali.contains(m.captured(1)), qPrintable(m.captured(0)));
        const auto tasto = speciali.value(m.captured(1));
        // E.g. "<CTRLV>" sends V with Control held, and "<SHOME>" sends Home with Shift held.
        QTest::keyClick(w, tasto.first, tasto.second);
    }
}

void agisci(Form_schede &e, const QString &azione)
{
    // Everything after the letter, up to the first colon, is the box index; everything after that
    // colon is the key text, colons included. "N3:12" gives k 3 and keys "12". "T:ab" and "S" give
    // k 0, since an empty index reads as 0. "C4:destro" gives k 4 and the text "destro".
    const int k = azione.mid(1).section(QLatin1Char(':'), 0, 0).toInt();
    const QString tasti = azione.section(QLatin1Char(':'), 1);
    // The focus is moved before typing, because key clicks sent to a box without focus would not
    // reach it as the player's keys do.
    const auto scrivi = [&tasti](QLineEdit *casella) {
        casella->setFocus(Qt::TabFocusReason);
        premi(casella, tasti);
    };
    switch (azione.at(0).unicode()) {
    case 'N': scrivi(e.txt_num.at(size_t(k))); break;
    case 'P': scrivi(e.txt_puntata.at(size_t(k))); break;
    case 'T': scrivi(e.txt_titolo); break;
    case 'C': {
        // Any other text, none included, is the left button.
        const Qt::MouseButton pulsante = tasti == QLatin1String("destro")     ? Qt::RightButton
                                         : tasti == QLatin1String("centrale") ? Qt::MiddleButton
                                                                              : Qt::LeftButton;
        Banco::cliccaNellaFinestra(e.txt_num.at(size_t(k)), pulsante);
        break;
    }
    case 'D': Banco::doppioClicNellaFinestra(e.txt_num.at(size_t(k))); break;
    case 'B': Banco::clicca(e.chk_giocata.at(size_t(k))); break;
    case 'R': Banco::clicca(e.chk_ruote.at(size_t(k))); break;
    case 'S': Banco::clicca(e.cmd_selez); break;
    case 'X': Banco::clicca(e.cmd_pulisci); break;
    case 'V': Banco::clicca(e.cmd_salvasche); break;
    // QFAIL returns from agisci, ending this action with the test marked failed.
    default: QFAIL(qPrintable(QStringLiteral("unknown action ") + azione));
    }
}

namespace {
// Appends what carattere returns for each control, in the container's order, so the result has one
// character per control.
template<typename Controlli, typename Carattere>
QString per_ogni(const Controlli &controlli, Carattere carattere)
{
    QString s;
    for (const auto *c : controlli)
        s += carattere(c);
    return s;
}
} // namespace

// Empty boxes leave adjacent separators: boxes holding 5 and 17 and eight empty ones give
// "5|17||||||||".
QString numeri(const Form_schede &e)
{
    QStringList t;
    for (const QLineEdit *c : e.txt_num)
        t.append(c->text());
    return t.join(QLatin1Char('|'));
}

QString aperte(const Form_schede &e)
{
    return per_ogni(e.txt_num, [](const QLineEdit *c) { return QLatin1Char(c->isEnabled() ? '1' : '0'); });
}

// Any colour other than the two named ones shows as '?', so an unexpected colour breaks the
// comparison instead of passing as one of them.
QString colori(const Form_schede &e)
{
    return per_ogni(e.txt_num, [](const QLineEdit *c) {
        const QColor colore = colore_casella(c);
        return QLatin1Char(colore == BIANCO_CASELLA ? 'b' : colore == GRIGIO_CASELLA ? 'g' : '?');
    });
}

// The stored values are doubles; QString::number prints 5.0 as "5" and -1.0 as "-1", so whole
// values read without a fraction.
QString memorizzati(const Form_schede &e)
{
    QStringList t;
    for (const double n : e.numeri_inseriti)
        t.append(QString::number(n));
    return t.join(QLatin1Char(','));
}

QString offerte(const Form_schede &e)
{
    // Enabled is what the player may tick; whether a box is ticked is read separately by giocate.
    return per_ogni(e.chk_giocata, [](const QCheckBox *c) { return QLatin1Char(c->isEnabled() ? '1' : '0'); });
}

QString giocate(const Form_schede &e)
{
    return per_ogni(e.chk_giocata, [](const QCheckBox *c) { return QLatin1Char(c->isChecked() ? '1' : '0'); });
}

QString puntate(const Form_schede &e)
{
    QStringList t;
    for (const QLineEdit *c : e.txt_puntata)
        t.append(c->text());
    return t.join(QLatin1Char('|'));
}

QString ruote(const Form_schede &e)
{
    return per_ogni(e.chk_ruote, [](const QCheckBox *c) { return QLatin1Char(c->isChecked() ? '1' : '0'); });
}

// This reads the enabled state of each wheel box; which wheels are ticked is read by ruote.
QString ruote_abilitate(const Form_schede &e)
{
    return per_ogni(e.chk_ruote, [](const QCheckBox *c) { return QLatin1Char(c->isEnabled() ? '1' : '0'); });
}

} // namespace vista_editor
