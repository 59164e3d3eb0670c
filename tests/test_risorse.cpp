// The pictures, the icon and the rules pages that travel inside the program:
// each one is there, has the size the windows are laid out for, stays readable
// under the text drawn over it, and the rules say what the game really does.

#include "game/form_gioco.h"
#include "platform/qt/controlli.h"
#include "platform/qt/twips.h"
#include "supporto/finti.h"
#include "supporto/principale.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Bet names in order of size: a bet of k numbers is entry k - 1. They must match the prize table's
// column headings exactly, and they also name the generated data rows.
const char *const GIOCATE[5] = {"Estratto", "Ambo", "Terno", "Quaterna", "Cinquina"};

// --- Reading a rules page as the player sees it -------------------------------

QString testoCella(const QTextTableCell &cella)
{
    // The selection runs from the cell's first cursor position to its last, so it takes every
    // paragraph in the cell; trimming drops the padding around the figure.
    QTextCursor cursore = cella.firstCursorPosition();
    cursore.setPosition(cella.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursore.selectedText().trimmed();
}

// Only direct children of the root frame are searched, so a table nested inside another frame or
// table is not found. Null means no table, and the caller's check then fails.
QTextTable *primaTabella(QTextDocument *documento)
{
    for (QTextFrame *frame : documento->rootFrame()->childFrames())
        if (auto *tabella = qobject_cast<QTextTable *>(frame))
            return tabella;
    return nullptr;
}

// "1.062,5" -> 1062.5: the pages write figures the Italian way.
double cifraItaliana(QString testo, bool *ok)
{
    // The dots are removed before the comma becomes a dot; in the other order "1.062,5" would hold
    // two dots and fail to parse. A figure with no comma, such as "1.062", reads as 1062.
    testo.remove(u'.');
    testo.replace(u',', u'.');
    return testo.toDouble(ok);
}

// True when one block holds every phrase. Phrases split across two paragraphs do not count. An
// empty phrase list matches the first block.
bool unParagrafoContiene(QTextDocument *documento, const QStringList &frasi)
{
    for (QTextBlock blocco = documento->begin(); blocco.isValid(); blocco = blocco.next()) {
        // Simplifying collapses line breaks and runs of spaces, so a phrase wrapped across lines
        // of the HTML source still matches.
        const QString testo = blocco.text().simplified();
        if (std::all_of(frasi.begin(), frasi.end(), [&](const QString &f) { return testo.contains(f); }))
            return true;
    }
    return false;
}

// --- Contrast, as the web's accessibility rules measure it --------------------

double luminanza(QRgb colore)
{
    // Turns a 0–255 channel into linear light, which the luminance weights need; raw channel
    // values would give the wrong brightness.
    auto lineare = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The green weight dominates, so pure green (0,255,0) has luminance 0.7152, while pure blue
    // has only 0.0722.
    return 0.2126 * lineare(qRed(colore)) + 0.7152 * lineare(qGreen(colore)) + 0.0722 * lineare(qBlue(colore));
}

// The ratio is symmetric, and it runs from 1 for two identical colours to 21 for white on black:
// (1 + 0.05) / (0 + 0.05) = 21.
double contrasto(QRgb a, QRgb b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // The 0.05 added to both sides keeps the ratio finite when one colour is pure black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast that nine pixels out of ten of `area` reach against `testo`:
// a few bright sparks under a label do not spoil it, a light patch does.
double contrastoSottoIlTesto(const QImage &immagine, const QRect &area, QColor testo)
{
    std::vector<double> valori;
    // Clipping to the picture means an area partly off the picture only measures the pixels that
    // exist.
    const QRect dentro = area.intersected(immagine.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            valori.push_back(contrasto(immagine.pixel(x, y), testo.rgb()));
    // An area wholly off the picture yields 0, so any later threshold check fails rather than
    // passing on no data.
    if (valori.empty())
        return 0;
    // Index size/10 of the ascending order. With 200 pixels it is index 20: twenty pixels may fall
    // lower, and the other 180 reach or beat the returned value.
    const auto decimo = valori.begin() + std::ptrdiff_t(valori.size() / 10);
    // nth_element only places the tenth-worst value at that index. This is enough for one quantile
    // and cheaper than a full sort.
    std::nth_element(valori.begin(), decimo, valori.end());
    return *decimo;
}

// Where a label lies on the picture that a picture control stretches under it.
QRect sottoEtichetta(const QLabel *immagine, const QLabel *etichetta, QSize dimensioneFigura)
{
    // Both geometries are relative to the parent widget, so the subtraction gives the label's
    // place inside the picture control only when the two share a parent.
    const QRectF r = QRectF(etichetta->geometry()).translated(-QPointF(immagine->geometry().topLeft()));
    // The ratio of the image's size to the control's size maps control pixels onto image pixels.
    // An image 600 wide under a control 300 wide gives sx = 2, so a label 50 pixels in lands at
    // image x 100.
    const double sx = double(dimensioneFigura.width()) / immagine->width();
    const double sy = double(dimensioneFigura.height()) / immagine->height();
    return QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy).toRect();
}

} // namespace

// Each test builds its own main window on a fresh fake platform and inspects the packed pictures,
// the icon or the rules pages through it.
class TestRisorse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { lotto_filtra_messaggi_della_piattaforma(); }

    // Each test function gets a new fake platform, and cleanup destroys it, so no window state
    // carries over between tests or data rows.
    void init() { finta = std::make_unique<PiattaformaFinta>(); }
    void cleanup() { finta.reset(); }

    void figure_presenti_e_delle_dimensioni_giuste_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("formato");
        QTest::addColumn<QSize>("dimensione");
        QTest::newRow("main window background") << "sfondo_gioco.jpg" << QByteArray("jpeg") << QSize(1024, 768);
        QTest::newRow("presentation") << "presentazione.jpg" << QByteArray("jpeg") << QSize(640, 480);
        QTest::newRow("play page") << "pagina_gioca.jpg" << QByteArray("jpeg") << QSize(600, 400);
        QTest::newRow("sets page") << "pagina_lotto.jpg" << QByteArray("jpeg") << QSize(600, 400);
        QTest::newRow("ticket windows") << "sfondo_schede.jpg" << QByteArray("jpeg") << QSize(600, 400);
        QTest::newRow("play button") << "pulsante_gioca.jpg" << QByteArray("jpeg") << QSize(96, 37);
        QTest::newRow("icon 16") << "icona_16.png" << QByteArray("png") << QSize(16, 16);
        QTest::newRow("icon 32") << "icona_32.png" << QByteArray("png") << QSize(32, 32);
        QTest::newRow("icon 48") << "icona_48.png" << QByteArray("png") << QSize(48, 48);
    }
    void figure_presenti_e_delle_dimensioni_giuste()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, formato);
        QFETCH(QSize, dimensione);
        // The ":/" prefix reads from the resources compiled into the program, not from the disk.
        QImageReader lettore(QStringLiteral(":/immagini/") + nome);
        // canRead only checks that a decoder recognises the header, so the error string tells
        // which picture failed before decoding starts.
        QVERIFY2(lettore.canRead(), qPrintable(lettore.errorString()));
        // The detected format must match the expected one, so a PNG stored under a .jpg name fails
        // here.
        QCOMPARE(lettore.format(), formato);
        const QImage figura = lettore.read();
        QVERIFY2(!figura.isNull(), qPrintable(lettore.errorString()));
        // Windows are laid out for these exact pixel sizes, so any resampled picture fails.
        QCOMPARE(figura.size(), dimensione);
    }

    // Sixteen colours at most, and a ball on a clear ground, not a square.
    void icone_a_sedici_colori_con_lo_sfondo_trasparente_data()
    {
        QTest::addColumn<int>("lato");
        QTest::newRow("16") << 16;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }
    void icone_a_sedici_colori_con_lo_sfondo_trasparente()
    {
        QFETCH(int, lato);
        const QImage icona(QStringLiteral(":/immagini/icona_%1.png").arg(lato));
        // An indexed image keeps a colour table, so the table's size is the number of colours the
        // file may use.
        QCOMPARE(icona.format(), QImage::Format_Indexed8);
        QVERIFY2(icona.colorCount() <= 16, qPrintable(QString::number(icona.colorCount())));
        // All four corners must be fully transparent and the centre fully opaque. A square icon on
        // an opaque ground fails at the corners.
        for (const QPoint angolo : {QPoint(0, 0), QPoint(lato - 1, 0), QPoint(0, lato - 1), QPoint(lato - 1, lato - 1)})
            QCOMPARE(qAlpha(icona.pixel(angolo)), 0);
        QCOMPARE(qAlpha(icona.pixel(lato / 2, lato / 2)), 255);
    }

    // The names the main window asks for are the ones packed in.
    void la_finestra_mostra_le_figure_e_l_icona()
    {
        Form_gioco form(finta->piattaforma());
        // The pixmap sizes equal the packed pictures' own sizes, so the controls hold the files
        // unscaled.
        QCOMPARE(form.Image2->pixmap().size(), QSize(640, 480));
        QCOMPARE(form.Image1->pixmap().size(), QSize(600, 400));
        QCOMPARE(form.Image3->pixmap().size(), QSize(600, 400));
        QVERIFY(!form.cmd_gioca->icon().isNull());
        // The window icon must offer all three sizes, not just one that the toolkit scales.
        const QList<QSize> lati = form.windowIcon().availableSizes();
        for (const int lato : {16, 32, 48})
            QVERIFY2(lati.contains(QSize(lato, lato)), qPrintable(QString::number(lato)));
    }

    // On a screen larger than its picture the main window goes on in one
    // colour, the one the picture's right and bottom edges fade into: no seam
    // shows where the picture ends, and the toolkit's grey shows nowhere.
    void oltre_lo_sfondo_la_finestra_continua_il_suo_bordo()
    {
        const QImage sfondo(QStringLiteral(":/immagini/sfondo_gioco.jpg"));
        // The bottom-right pixel defines the one colour the window must continue with.
        const QRgb bordo = sfondo.pixel(sfondo.width() - 1, sfondo.height() - 1);
        // Every pixel in the last 8 columns and the last 8 rows must equal that corner exactly. A
        // JPEG artefact of a single shade in the strip fails the test.
        const int striscia = 8;
        for (int y = 0; y < sfondo.height(); ++y)
            for (int x = 0; x < sfondo.width(); ++x)
                if (x >= sfondo.width() - striscia || y >= sfondo.height() - striscia)
                    QVERIFY2(sfondo.pixel(x, y) == bordo,
                             qPrintable(QStringLiteral("picture pixel %1, %2 is %3, its edge colour %4")
                                            .arg(x)
                                            .arg(y)
                                            .arg(QColor(sfondo.pixel(x, y)).name(), QColor(bordo).name())));

        Form_gioco form(finta->piattaforma());
        // The window is made far larger than the 1024 × 768 picture, so that there is space beyond
        // it on the right and below.
        form.resize(1920, 1080);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage vista = form.superficie->grab().toImage();
        // If the window manager kept the window smaller, the points below could fall inside the
        // picture, so the grab must be at least 1600 × 1000.
        QVERIFY2(vista.width() >= 1600 && vista.height() >= 1000,
                 qPrintable(QStringLiteral("%1 x %2").arg(vista.width()).arg(vista.height())));

        // The picture itself, unscaled from the top left corner.
        for (const QPoint punto :
             {QPoint(2, 2), QPoint(70, 150), QPoint(954, 150), QPoint(512, 40), QPoint(1023, 0), QPoint(0, 767)})
            QCOMPARE(QColor(vista.pixel(punto)).name(), QColor(sfondo.pixel(punto)).name());
        // Beyond it, right, below and across the corner, where no control lies.
        const int w = vista.width();
        const int h = vista.height();
        for (const QPoint punto : {QPoint(1024, 0), QPoint(w - 1, 0), QPoint(w - 1, h / 2), QPoint(w - 1, h - 1),
                                   QPoint(1024, h - 1), QPoint(0, 768), QPoint(0, h - 1), QPoint(w - 1, 768)}) {
            // A control under a sampled point would hide the background, so each point must lie
            // under no child.
            const QWidget *sopra = form.superficie->childAt(punto);
            QVERIFY2(!sopra, qPrintable(QStringLiteral("%1, %2 lies under %3")
                                            .arg(punto.x())
                                            .arg(punto.y())
                                            .arg(sopra ? sopra->objectName() : QString())));
            // An exact equality of colours: the fill beyond the picture must be the edge colour,
            // not the toolkit's default grey.
            QVERIFY2(vista.pixel(punto) == bordo,
                     qPrintable(QStringLiteral("window pixel %1, %2 is %3, the picture's edge %4")
                                    .arg(punto.x())
                                    .arg(punto.y())
                                    .arg(QColor(vista.pixel(punto)).name(), QColor(bordo).name())));
        }
    }

    // Yellow and light yellow scores and captions are drawn straight onto
    // the page pictures, the drawn numbers in the window's dark ink.
    void le_scritte_si_leggono_sulle_pagine()
    {
        Form_gioco form(finta->piattaforma());
        // Each label is paired with the picture control it is drawn over: the play page for the
        // score, wheel and number labels, and the sets page for the file and message labels.
        QList<QPair<QLabel *, QLabel *>> scritte; // picture control, label over it
        for (QLabel *l :
             {form.Label2, form.lbl_punti, form.Label3, form.lbl_somma, form.lbl4, form.lbl_situazione, form.Label4,
              form.lbl_vincita, form.lblbari, form.lblcagliari, form.lblfirenze, form.lblgenova, form.lblmilano,
              form.lblnapoli, form.lblpalermo, form.lblroma, form.lbltorino, form.lblvenezia})
            scritte.append(qMakePair(form.Image1, l));
        for (QLabel *l : form.lbl_numeri)
            scritte.append(qMakePair(form.Image1, l));
        for (QLabel *l : {form.lbl_filelottoschede, form.lbl_Esistenti, form.lbl_giocate, form.lbl_messaggio})
            scritte.append(qMakePair(form.Image3, l));

        // Each label is tested against the unscaled picture. The label's rectangle is mapped into
        // the picture's pixels, so the pixels measured are the ones the player sees behind the
        // text.
        for (const auto &[immagine, etichetta] : scritte) {
            const QImage figura = immagine->pixmap().toImage();
            // The text colour is the one in the label's own palette, so a label recoloured in the
            // form is measured with its new colour.
            const QColor testo = etichetta->palette().color(QPalette::WindowText);
            const double c = contrastoSottoIlTesto(figura, sottoEtichetta(immagine, etichetta, figura.size()), testo);
            // Nine pixels out of ten under the label must reach a ratio of at least 4.5 against
            // the text colour.
            QVERIFY2(c >= 4.5, qPrintable(QStringLiteral("%1 on %2: contrast %3")
                                              .arg(etichetta->objectName(), immagine->objectName())
                                              .arg(c, 0, 'f', 2)));
        }
    }

    // The ticket editor draws its background unscaled and writes its title
    // caption in light green and its numbers caption in white over it.
    void le_scritte_si_leggono_sullo_sfondo_delle_schede_data()
    {
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QColor>("testo");
        QTest::newRow("Titolo scheda:") << QRect(1680, 0, 1530, 345) << QColor(128, 255, 128);
        QTest::newRow("Scrivi i numeri da giocare:") << QRect(1680, 960, 2565, 285) << QColor(Qt::white);
    }
    void le_scritte_si_leggono_sullo_sfondo_delle_schede()
    {
        QFETCH(QRect, twips);
        QFETCH(QColor, testo);
        const QImage sfondo(QStringLiteral(":/immagini/sfondo_schede.jpg"));
        // Each edge of the rectangle is converted separately from twips. The editor draws its
        // background unscaled, so the same pixel rectangle applies to the picture.
        const QRect area(twips_in_pixel(twips.x()), twips_in_pixel(twips.y()), twips_in_pixel(twips.width()),
                         twips_in_pixel(twips.height()));
        const double c = contrastoSottoIlTesto(sfondo, area, testo);
        QVERIFY2(c >= 4.5, qPrintable(QString::number(c, 'f', 2)));
    }

    void pagine_delle_regole_data()
    {
        QTest::addColumn<int>("pagina");
        for (int i = 1; i <= 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("page %1").arg(i))) << i;
    }
    void pagine_delle_regole()
    {
        QFETCH(int, pagina);
        // The page number picks both the file name and, below, the rules tab.
        QFile file(QStringLiteral(":/regole/pagina%1.html").arg(pagina));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // mightBeRichText is a quick check that the file opens with markup, so a plain-text file
        // fails here.
        QVERIFY(Qt::mightBeRichText(html));
        // fromUtf8 puts the replacement character wherever bytes are not valid UTF-8, so its
        // presence shows the file is in another encoding.
        QVERIFY2(!html.contains(QChar::ReplacementCharacter), "not UTF-8");

        // What the rules tab shows: a heading and some reading.
        Form_gioco form(finta->piattaforma());
        // The page is read from the window's own browser, so the test sees the text as the window
        // loaded it, not just the file's contents.
        QTextDocument *documento = form.OLE[pagina - 1]->document();
        // The text is counted after collapsing whitespace, so indentation and blank lines cannot
        // pad a near-empty page past 300 characters.
        QVERIFY(documento->toPlainText().simplified().size() > 300);
        QVERIFY(documento->begin().blockFormat().headingLevel() > 0);
    }

    // Each figure of the prize table stands in its row and column: the base
    // multiple of the bet over the bet's combinations among N numbers, cut to
    // one decimal (the Terno with nine numbers keeps two: 50,59).
    void tabella_delle_vincite_completa_data()
    {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<int>("giocata");
        QTest::addColumn<double>("atteso"); // < 0: no figure, the bet needs more numbers
        // Prizes for one number are kept in tenths so that the whole table stays in integer
        // arithmetic; the base 112 gives 11.2 for one Estratto.
        const int baseInDecimi[5] = {112, 2500, 42500, 800000, 10000000};
        for (int n = 1; n <= 10; ++n)
            for (int k = 1; k <= 5; ++k) {
                double atteso = -1;
                if (k <= n) {
                    int combinazioni = 1;
                    // The binomial coefficient is built one factor at a time. Each partial product
                    // is divisible by i + 1, so every step is exact. For n = 9, k = 3: 9, then 36,
                    // then 84.
                    for (int i = 0; i < k; ++i)
                        combinazioni = combinazioni * (n - i) / (i + 1);
                    // Integer division cuts, not rounds. For n = 10, Ambo: 2500 / 45 = 55, which
                    // is 5.5. For n = 9, Terno: 42500 / 84 = 505, which is 50.5.
                    const int decimi = baseInDecimi[k - 1] / combinazioni; // cut to one decimal
                    atteso = decimi / 10.0;
                    // The one figure the page prints with two decimals, so it replaces the cut
                    // value.
                    if (n == 9 && k == 3)
                        atteso = 50.59;
                }
                // Rows exist for k greater than n too, with atteso -1, so the empty cells are
                // checked as well as the filled ones.
                QTest::addRow("N=%d %s", n, GIOCATE[k - 1]) << n << k << atteso;
            }
    }
    void tabella_delle_vincite_completa()
    {
        QFETCH(int, numeri);
        QFETCH(int, giocata);
        QFETCH(double, atteso);
        Form_gioco form(finta->piattaforma());
        QTextTable *tabella = primaTabella(form.OLE[2]->document());
        QVERIFY(tabella);

        // The column is found by matching the heading text in row 0; a later equal heading would
        // win. Position 0 is the row labels, so a match there counts as missing.
        int colonna = -1;
        for (int c = 0; c < tabella->columns(); ++c)
            if (testoCella(tabella->cellAt(0, c)) == QLatin1String(GIOCATE[giocata - 1]))
                colonna = c;
        QVERIFY2(colonna > 0, "no column for the bet");
        int riga = -1;
        // Rows start at 1, skipping the heading row. The first cell of each row must read the
        // count of numbers as a plain integer.
        for (int r = 1; r < tabella->rows(); ++r)
            if (testoCella(tabella->cellAt(r, 0)) == QString::number(numeri))
                riga = r;
        QVERIFY2(riga > 0, "no row for the count of numbers");

        const QString cella = testoCella(tabella->cellAt(riga, colonna));
        if (atteso < 0) {
            // A bet that needs more numbers must show no digit at all: the cell may be empty or
            // hold a dash, but must hold no number.
            QVERIFY2(!cella.contains(QRegularExpression(QStringLiteral("\\d"))), qPrintable(cella));
        } else {
            bool ok = false;
            // The cell is read in Italian notation, so "1.062,5" is parsed as 1062.5.
            const double valore = cifraItaliana(cella, &ok);
            QVERIFY2(ok, qPrintable(cella));
            // Both sides are rounded to hundredths before comparing, which avoids floating-point
            // differences such as 50.59 against 50.589999.
            QCOMPARE(std::lround(valore * 100), std::lround(atteso * 100));
        }
    }

    // Rules that must stand in the pages, each within one paragraph.
    void le_regole_dicono_data()
    {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("frasi");
        // Every wheel name must appear in the same paragraph as the range and the count of wheels.
        QTest::newRow("five numbers of 1 to 90 on ten wheels") << 1
                                                               << QStringList{"cinque numeri da 1 a 90",
                                                                              "dieci ruote",
                                                                              "Bari",
                                                                              "Cagliari",
                                                                              "Firenze",
                                                                              "Genova",
                                                                              "Milano",
                                                                              "Napoli",
                                                                              "Palermo",
                                                                              "Roma",
                                                                              "Torino",
                                                                              "Venezia"};
        QTest::newRow("starting credit") << 1 << QStringList{"10.000 punti"};
        QTest::newRow("one to ten numbers") << 2 << QStringList{"da 1 a 10 numeri"};
        // The three phrases must sit in one paragraph, so a rule that puts the stake and the
        // credit in separate places does not pass.
        QTest::newRow("stake paid on entering play") << 2 << QStringList{"numero intero", "entra in gioco", "credito"};
        QTest::newRow("game over and game won") << 2 << QStringList{"0 punti", "Game Over", "10.000.000"};
        QTest::newRow("wins rounded down") << 3 << QStringList{"arrotondata per difetto"};
        QTest::newRow("Ambo needs two numbers") << 4 << QStringList{"Ambo", "almeno 2"};
        QTest::newRow("Cinquina needs five numbers") << 4 << QStringList{"Cinquina", "almeno 5"};
        QTest::newRow("TUTTE divides by 10") << 4 << QStringList{"TUTTE", "diviso per 10"};
    }
    void le_regole_dicono()
    {
        QFETCH(int, pagina);
        QFETCH(QStringList, frasi);
        Form_gioco form(finta->piattaforma());
        // The page numbers in the data rows are 1 to 4; the tabs are counted from 0.
        QVERIFY(unParagrafoContiene(form.OLE[pagina - 1]->document(), frasi));
    }

private:
    // Created in init and destroyed in cleanup; it is null outside a running test function.
    std::unique_ptr<PiattaformaFinta> finta;
};

LOTTO_TEST_MAIN(TestRisorse)
#include "test_risorse.moc"
