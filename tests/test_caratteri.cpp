// The captions of the three windows show whole: the fonts the windows name
// are drawn in the stand-ins meant for them, and every caption, in its own
// font, fits the part of its control where it is drawn and stays in sight
// (inside its control and every container, and under no control stacked
// above it). Fonts are what a headless platform hides, so this runs on an
// X server of its own (tests/su_schermo_virtuale.sh).

#include "supporto/banco.h"
#include "supporto/insiemi.h"
#include "supporto/principale.h"
#include "tickets/form_guarda.h"
#include "tickets/form_schede.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTest>

namespace {

// The stand-ins, with the package that brings each one.
struct Sostituto {
    const char *nominato;
    const char *famiglia;
    const char *pacchetto;
};
constexpr Sostituto SOSTITUTI[] = {
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation2"},
    {"Comic Sans MS", "Comic Neue", "fonts-comic-neue"},
};

QString descrivi_font(const QFont &font)
{
    const QFontInfo info(font);
    return QStringLiteral("%1 %2 px%3").arg(info.family()).arg(info.pixelSize()).arg(font.bold() ? " bold" : "");
}

// Where a font the windows name is drawn in something else than its
// stand-in, or where a control's font is none the windows name.
QString font_sbagliato(const QFont &font)
{
    for (const Sostituto &s : SOSTITUTI)
        if (font.family() == QLatin1String(s.nominato)) {
            const QString resa = QFontInfo(font).family();
            if (resa == QLatin1String(s.famiglia))
                return {};
            return QStringLiteral("%1 is drawn in %2, not in %3 (is %4 installed?)")
                .arg(QLatin1String(s.nominato), resa, QLatin1String(s.famiglia), QLatin1String(s.pacchetto));
        }
    return QStringLiteral("its font %1 is none of the windows' fonts").arg(font.family());
}

// The style options a control paints itself with (protected in Qt): a
// pointer to the member, taken through a class that makes it public.
struct OpzioniCasella : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct OpzioniPulsante : QPushButton {
    using QPushButton::initStyleOption;
};
struct OpzioniCornice : QGroupBox {
    using QGroupBox::initStyleOption;
};
struct OpzioniSchede : QTabBar {
    using QTabBar::initStyleOption;
};

// One caption as its control draws it: its text, the room it is laid out
// in and how, all in the control's coordinates.
struct Didascalia {
    QString nome;
    QString testo;
    QFont font;
    QRect spazio;
    int disposizione;
};

QString nome_di(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The captions a control shows, as its style lays them out.
QList<Didascalia> didascalie(QWidget *w)
{
    QList<Didascalia> trovate;
    const QString nome = nome_di(w);
    if (auto *etichetta = qobject_cast<QLabel *>(w)) {
        if (etichetta->text().isEmpty())
            return {};
        const int a_capo = etichetta->wordWrap() ? int(Qt::TextWordWrap) : 0;
        trovate.append(
            {nome, etichetta->text(), w->font(), etichetta->contentsRect(), int(etichetta->alignment()) | a_capo});
    } else if (auto *casella = qobject_cast<QCheckBox *>(w)) {
        // The style draws the caption past the indicator and the spacing
        // after it (PM_IndicatorWidth + PM_CheckBoxLabelSpacing).
        QStyleOptionButton opzioni;
        (casella->*&OpzioniCasella::initStyleOption)(&opzioni);
        trovate.append({nome, casella->text(), w->font(),
                        w->style()->subElementRect(QStyle::SE_CheckBoxContents, &opzioni, w),
                        int(Qt::AlignLeft | Qt::AlignVCenter)});
    } else if (auto *pulsante = qobject_cast<QPushButton *>(w)) {
        if (pulsante->text().isEmpty())
            return {};
        // Inside the bevel; the game's narrow buttons wrap their caption
        // onto more lines (PulsanteACapo), and then every line must fit.
        QStyleOptionButton opzioni;
        (pulsante->*&OpzioniPulsante::initStyleOption)(&opzioni);
        const bool a_capo = qobject_cast<PulsanteACapo *>(w) != nullptr;
        trovate.append({nome, pulsante->text(), w->font(),
                        w->style()->subElementRect(QStyle::SE_PushButtonContents, &opzioni, w),
                        int(Qt::AlignCenter) | (a_capo ? int(Qt::TextWordWrap) : 0)});
    } else if (auto *cornice = qobject_cast<QGroupBox *>(w)) {
        if (cornice->title().isEmpty())
            return {};
        QStyleOptionGroupBox opzioni;
        (cornice->*&OpzioniCornice::initStyleOption)(&opzioni);
        trovate.append({nome, cornice->title(), w->font(),
                        w->style()->subControlRect(QStyle::CC_GroupBox, &opzioni, QStyle::SC_GroupBoxLabel, w),
                        int(Qt::AlignLeft | Qt::AlignVCenter)});
    } else if (auto *barra = qobject_cast<QTabBar *>(w)) {
        for (int i = 0; i < barra->count(); ++i) {
            QStyleOptionTab opzioni;
            (barra->*&OpzioniSchede::initStyleOption)(&opzioni, i);
            trovate.append({QStringLiteral("%1 tab %2").arg(nome_di(barra->parentWidget())).arg(i + 1),
                            barra->tabText(i), w->font(),
                            w->style()->subElementRect(QStyle::SE_TabBarTabText, &opzioni, w), int(Qt::AlignCenter)});
        }
    }
    return trovate;
}

// The part of `area` (in w's coordinates) that the player sees, in the
// window's coordinates: inside w and each of its containers, and under no
// control stacked above it at any level. What cut it goes into `ostacoli`.
QRegion parte_visibile(const QWidget *w, const QRect &area, QStringList &ostacoli)
{
    QRegion visibile = QRegion(area) & w->rect();
    if (visibile != QRegion(area))
        ostacoli << QStringLiteral("outside %1").arg(nome_di(w));
    for (const QWidget *c = w; !c->isWindow(); c = c->parentWidget()) {
        const QWidget *contenitore = c->parentWidget();
        visibile.translate(c->pos());
        const QRegion prima = visibile;
        visibile &= contenitore->rect();
        if (visibile != prima)
            ostacoli << QStringLiteral("outside %1").arg(nome_di(contenitore));
        // Children are stacked in the order of the list: those after c lie above it.
        bool sopra = false;
        for (const QObject *o : contenitore->children()) {
            const auto *fratello = qobject_cast<const QWidget *>(o);
            if (fratello == c)
                sopra = true;
            else if (sopra && fratello && !fratello->isWindow() && !fratello->isHidden()
                     && visibile.intersects(fratello->geometry())) {
                visibile -= fratello->geometry();
                ostacoli << QStringLiteral("under %1").arg(nome_di(fratello));
            }
        }
    }
    return visibile;
}

// What the walk found: each caption that does not show whole, in full and
// by name, and each font drawn in something else than its stand-in.
struct Guasti {
    QStringList tagliate;
    QStringList nomi;
    QStringList font;

    void aggiungi(const Guasti &altri)
    {
        tagliate << altri.tagliate;
        nomi << altri.nomi;
        font << altri.font;
    }
};

// Every caption of the window's visible controls, but those left out.
Guasti didascalie_tagliate(QWidget *finestra, const QList<const QWidget *> &esclusi = {})
{
    Guasti guasti;
    QList<QWidget *> controlli = finestra->findChildren<QWidget *>();
    controlli.prepend(finestra);
    for (QWidget *w : controlli) {
        if (!w->isVisible() || esclusi.contains(w))
            continue;
        for (const Didascalia &d : didascalie(w)) {
            const QString font = font_sbagliato(d.font);
            if (!font.isEmpty())
                guasti.font << font;
            QStringList perche;
            const QRect testo = QFontMetrics(d.font).boundingRect(d.spazio, d.disposizione, d.testo);
            if (!d.spazio.contains(testo))
                perche << QStringLiteral("needs %1 x %2 px, has %3 x %4")
                              .arg(testo.width())
                              .arg(testo.height())
                              .arg(d.spazio.width())
                              .arg(d.spazio.height());
            QStringList ostacoli;
            const QRegion visto = parte_visibile(w, testo, ostacoli);
            if (visto != QRegion(testo.translated(w->mapTo(finestra, QPoint(0, 0)))))
                perche << QStringLiteral("only partly seen, ") + ostacoli.join(QStringLiteral(", "));
            if (perche.isEmpty())
                continue;
            const QString nome = QStringLiteral("%1 %2 \"%3\"").arg(nome_di(finestra), d.nome, d.testo);
            guasti.nomi << nome;
            guasti.tagliate
                << QStringLiteral("%1 (%2): %3").arg(nome, descrivi_font(d.font), perche.join(QStringLiteral("; ")));
        }
    }
    return guasti;
}

} // namespace

class TestCaratteri : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    void sostituti_data()
    {
        QTest::addColumn<QString>("nominato");
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<QString>("pacchetto");
        for (const Sostituto &s : SOSTITUTI)
            QTest::newRow(s.nominato) << QString::fromLatin1(s.nominato) << QString::fromLatin1(s.famiglia)
                                      << QString::fromLatin1(s.pacchetto);
    }

    // Each font the windows name resolves to its stand-in, plain and bold.
    void sostituti()
    {
        QFETCH(QString, nominato);
        QFETCH(QString, famiglia);
        QFETCH(QString, pacchetto);
        for (const bool grassetto : {false, true}) {
            QFont font(nominato);
            font.setPointSizeF(8.25);
            font.setBold(grassetto);
            const QFontInfo resa(font);
            QVERIFY2(resa.family() == famiglia,
                     qPrintable(QStringLiteral("%1 is drawn in %2, not in %3: is %4 installed (scripts/dipendenze.sh)?")
                                    .arg(nominato, resa.family(), famiglia, pacchetto)));
            QCOMPARE(resa.bold(), grassetto);
        }
    }

    // Every caption of the main window, page by page, of the editor with
    // both captions of its "Seleziona tutto" button, and of the viewer.
    void didascalie_intere()
    {
        Banco b;
        Guasti guasti;
        // The "Lotto" page before a set is loaded, with the start hint.
        guasti.aggiungi(didascalie_tagliate(&b.form));

        const QString file = b.percorso(QStringLiteral("insieme.slott"));
        scriviInsieme(file, {scheda_di_prova("Uno", {9, 18, 27, 36, 45}, {0, 10}, {{0, 10000}, {4, 20000}})});
        b.carica(file);
        // The set's label now shows the path of the chosen file, however long
        // the test's temporary folder makes it.
        for (int scheda = 1; scheda <= 4; ++scheda) {
            b.form.TabStrip1->selezionaScheda(scheda);
            guasti.aggiungi(didascalie_tagliate(&b.form, {b.form.lbl_filelottoschede}));
        }

        Banco::doppioClic(b.form.lst_esistenti, 0);
        QVERIFY(b.guarda().isVisible());
        guasti.aggiungi(didascalie_tagliate(&b.guarda()));

        b.compila();
        Form_schede &editor = b.editor();
        QVERIFY(editor.isVisible());
        guasti.aggiungi(didascalie_tagliate(&editor));
        Banco::clicca(editor.cmd_selez);
        QCOMPARE(editor.cmd_selez->text(), QStringLiteral("Deseleziona tutto"));
        guasti.aggiungi(didascalie_tagliate(&editor));

        // Each cut caption in full on a line of its own, since a test's
        // message is cut at a fixed length; the failure names them again.
        guasti.tagliate.removeDuplicates();
        guasti.nomi.removeDuplicates();
        guasti.font.removeDuplicates();
        for (const QString &g : std::as_const(guasti.tagliate))
            qWarning().noquote() << g;
        QVERIFY2(guasti.nomi.isEmpty() && guasti.font.isEmpty(),
                 qPrintable(QStringLiteral("cut: %1; fonts: %2")
                                .arg(guasti.nomi.join(QStringLiteral(", ")), guasti.font.join(QStringLiteral("; ")))));
    }
};

LOTTO_TEST_MAIN(TestCaratteri)
#include "test_caratteri.moc"
