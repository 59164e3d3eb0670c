// Draws the game's pictures and icons at build time and writes them into the
// folder given as the only argument. Nothing here is downloaded art: every
// picture is painted below, with the Comic Neue font the windows use too.
//
// Several pictures are stretched by the windows into boxes of another shape
// (a 640 x 480 picture shown in a box of 9960 x 6240 twips, for instance).
// Those are painted in the box's own proportions and squeezed into the file's
// pixel size, so that balls come out round and letters upright on screen.

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

const QString FAMIGLIA = QStringLiteral("Comic Neue");

const QColor ORO(0xf2, 0xc1, 0x4e);
const QColor CREMA(0xff, 0xf6, 0xdc);
const QColor ROSSO(0xd7, 0x26, 0x3d);
const QColor BLU(0x1f, 0x5f, 0xc4);
const QColor VERDE(0x1f, 0x9e, 0x5a);
const QColor ARANCIO(0xf0, 0x8a, 0x24);
const QColor VIOLA(0x7b, 0x3f, 0xb5);
const QColor INCHIOSTRO(0x1d, 0x1d, 0x2b);

const QColor COLORI_PALLINE[] = {ROSSO, BLU, VERDE, ARANCIO, VIOLA};

// The main window's background fades into this colour at its right and bottom
// edges; the window reads it back from the picture's bottom-right corner, as
// the compressed file holds it, and fills the rest of a screen larger than the
// picture with it.
const QColor PANNO_OLTRE(0x06, 0x22, 0x19);

QFont fumetto(qreal pixel, bool grassetto = true)
{
    QFont font(FAMIGLIA);
    font.setPixelSize(qMax(1, qRound(pixel)));
    font.setBold(grassetto);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// --- Pieces shared by several pictures ---------------------------------------

// Text as a path, so that it can carry an outline and a gradient fill; it is
// centred on `centro`.
void testoContornato(QPainter &p, QPointF centro, const QFont &font, const QString &testo, const QBrush &riempimento,
                     const QColor &contorno, qreal spessore)
{
    QPainterPath percorso;
    percorso.addText(0, 0, font, testo);
    const QRectF ingombro = percorso.boundingRect();
    percorso.translate(centro - ingombro.center());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (spessore > 0)
        p.strokePath(percorso, QPen(contorno, spessore, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(percorso, riempimento);
    p.restore();
}

// A lotto ball: a glossy sphere with a white disc and its number.
void pallina(QPainter &p, QPointF c, qreal r, const QColor &colore, int numero)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QRadialGradient ombra(c + QPointF(r * 0.15, r * 0.95), r);
    ombra.setColorAt(0, QColor(0, 0, 0, 90));
    ombra.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(ombra);
    p.drawEllipse(c + QPointF(r * 0.15, r * 0.95), r * 1.0, r * 0.3);

    QRadialGradient corpo(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    corpo.setColorAt(0, colore.lighter(175));
    corpo.setColorAt(0.45, colore);
    corpo.setColorAt(1, colore.darker(260));
    p.setBrush(corpo);
    p.drawEllipse(c, r, r);

    if (numero > 0) {
        QRadialGradient disco(c - QPointF(r * 0.12, r * 0.15), r * 0.7);
        disco.setColorAt(0, Qt::white);
        disco.setColorAt(1, QColor(0xe4, 0xe0, 0xd4));
        p.setBrush(disco);
        p.drawEllipse(c, r * 0.6, r * 0.6);
        p.setPen(INCHIOSTRO);
        p.setFont(fumetto(numero < 10 ? r * 0.78 : r * 0.62));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QString::number(numero));
        p.setPen(Qt::NoPen);
    }

    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-r * 0.42, -r * 0.5), r * 0.22, r * 0.13);
    p.restore();
}

// The numbers 1 to 90 written faintly all over an area, like the print on a
// lottery counter's paper.
void tramaDiNumeri(QPainter &p, const QRectF &area, qreal passo, const QColor &colore, qreal pixel)
{
    p.save();
    p.setPen(colore);
    p.setFont(fumetto(pixel));
    int n = 0;
    int riga = 0;
    for (qreal y = area.top(); y < area.bottom() + passo; y += passo * 0.8, ++riga) {
        const qreal scarto = (riga % 2) ? passo / 2 : 0;
        for (qreal x = area.left() - scarto; x < area.right() + passo; x += passo) {
            p.drawText(QRectF(x - passo / 2, y - passo / 2, passo, passo), Qt::AlignCenter,
                       QString::number(n % 90 + 1));
            n += 7;
        }
    }
    p.restore();
}

void sfumaturaVerticale(QPainter &p, const QRectF &area, const QColor &alto, const QColor &basso)
{
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, alto);
    g.setColorAt(1, basso);
    p.fillRect(area, g);
}

void vignettatura(QPainter &p, const QRectF &area, int opacita)
{
    QRadialGradient g(area.center(), std::hypot(area.width(), area.height()) / 2);
    g.setColorAt(0.55, QColor(0, 0, 0, 0));
    g.setColorAt(1, QColor(0, 0, 0, opacita));
    p.fillRect(area, g);
}

// Fades the right and bottom edges of `area` into `colore`: over a band of
// `fascia` pixels, then a last stretch of `pieno` pixels of the plain colour,
// wide enough that the picture's compression keeps it plain.
void sfumaNelColore(QPainter &p, const QRectF &area, const QColor &colore, qreal fascia, qreal pieno)
{
    auto banda = [&](QPointF da, QPointF a, const QRectF &dove) {
        QLinearGradient g(da, a);
        QColor trasparente = colore;
        // Eased in and out, so that no line shows where the band begins.
        for (const qreal t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            trasparente.setAlphaF(float(t * t * (3 - 2 * t)));
            g.setColorAt(t, trasparente);
        }
        p.fillRect(dove, g);
    };
    const qreal destra = area.right() - pieno;
    const qreal basso = area.bottom() - pieno;
    banda({destra - fascia, 0}, {destra, 0}, QRectF(destra - fascia, area.top(), fascia, area.height()));
    banda({0, basso - fascia}, {0, basso}, QRectF(area.left(), basso - fascia, area.width(), fascia));
    p.fillRect(QRectF(destra, area.top(), area.right() - destra, area.height()), colore);
    p.fillRect(QRectF(area.left(), basso, area.width(), area.bottom() - basso), colore);
}

// Small gold and cream sparks; the seed keeps every build's picture the same.
void scintille(QPainter &p, const QRectF &area, int quante, quint32 seme)
{
    QRandomGenerator caso(seme);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < quante; ++i) {
        const QPointF c(area.left() + caso.bounded(area.width()), area.top() + caso.bounded(area.height()));
        const qreal r = 0.8 + caso.bounded(2.2);
        QColor colore = (i % 3) ? ORO : CREMA;
        colore.setAlpha(90 + caso.bounded(120));
        p.setBrush(colore);
        QPainterPath stella;
        stella.moveTo(c + QPointF(0, -3 * r));
        stella.quadTo(c, c + QPointF(3 * r, 0));
        stella.quadTo(c, c + QPointF(0, 3 * r));
        stella.quadTo(c, c + QPointF(-3 * r, 0));
        stella.quadTo(c, c + QPointF(0, -3 * r));
        p.drawPath(stella);
    }
    p.restore();
}

// Paints in the proportions of the box the window shows the picture in, then
// squeezes the result into the file's size.
QImage disegnaStirata(QSize file, QSizeF vista, const std::function<void(QPainter &)> &disegno)
{
    QImage immagine(file, QImage::Format_RGB32);
    immagine.fill(Qt::black);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(file.width() / vista.width(), file.height() / vista.height());
    disegno(p);
    return immagine;
}

// The pages of the main window stretch their 600 x 400 pictures over a box of
// 9960 x 6240 twips placed at 120, 240 in the frame; at 15 twips a pixel that
// is 664 x 416. This turns a place of the frame, in twips, into the painting.
QPointF daTwipsPagina(qreal left, qreal top)
{
    return {(left - 120) / 15.0, (top - 240) / 15.0};
}

const QSizeF VISTA_PAGINA(664, 416);

// --- The pictures --------------------------------------------------------------

// The main window's background, drawn unscaled behind the tab strip: only its
// margins show, so the balls stay near the edges. On a screen larger than the
// picture the window goes on beyond its right and bottom edges, which fade
// into the plain colour the window fills the rest with; the balls and the
// sign lie on top, clear of the plain stretch.
QImage sfondoGioco()
{
    QImage immagine(1024, 768, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto(0, 0, 1024, 768);

    QRadialGradient panno(tutto.center(), 640);
    panno.setColorAt(0, QColor(0x1f, 0x7a, 0x5a));
    panno.setColorAt(1, QColor(0x07, 0x2e, 0x22));
    p.fillRect(tutto, panno);
    tramaDiNumeri(p, tutto, 64, QColor(255, 255, 255, 18), 22);
    scintille(p, tutto, 70, 1024);
    vignettatura(p, tutto, 150);
    sfumaNelColore(p, tutto, PANNO_OLTRE, 192, 24);

    const int sinistra[] = {7, 23, 45, 61, 88};
    const int destra[] = {12, 34, 56, 78, 90};
    for (int i = 0; i < 5; ++i) {
        pallina(p, QPointF(70 + (i % 2) * 26, 150 + i * 120), 34, COLORI_PALLINE[i], sinistra[i]);
        pallina(p, QPointF(954 - (i % 2) * 26, 150 + i * 120), 34, COLORI_PALLINE[(i + 2) % 5], destra[i]);
    }

    // A small sign where the window's exit area lies, top left.
    const QRectF insegna(92, 3, 58, 26);
    p.setPen(QPen(ORO, 2));
    p.setBrush(ROSSO.darker(130));
    p.drawRoundedRect(insegna, 7, 7);
    p.setPen(CREMA);
    p.setFont(fumetto(16));
    p.drawText(insegna, Qt::AlignCenter, QStringLiteral("ESCI"));
    return immagine;
}

// The wheel of the presentation: ten slices, one per wheel of the draw.
void ruotaDelleCitta(QPainter &p, QPointF c, qreal r)
{
    static const char *citta[10] = {"BARI",   "CAGLIARI", "FIRENZE", "GENOVA", "MILANO",
                                    "NAPOLI", "PALERMO",  "ROMA",    "TORINO", "VENEZIA"};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QRadialGradient alone(c, r * 1.35);
    alone.setColorAt(0.7, QColor(0xff, 0xe0, 0x8a, 120));
    alone.setColorAt(1, QColor(0xff, 0xe0, 0x8a, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(alone);
    p.drawEllipse(c, r * 1.35, r * 1.35);

    p.setBrush(ORO.darker(140));
    p.drawEllipse(c, r + 8, r + 8);
    const QRectF cerchio(c.x() - r, c.y() - r, 2 * r, 2 * r);
    for (int i = 0; i < 10; ++i) {
        const QColor colore = COLORI_PALLINE[i % 5];
        QRadialGradient spicchio(c, r);
        spicchio.setColorAt(0, colore.lighter(140));
        spicchio.setColorAt(1, colore.darker(130));
        p.setBrush(spicchio);
        p.setPen(QPen(CREMA, 2));
        p.drawPie(cerchio, (90 - 36 * i) * 16, -36 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setFont(fumetto(r * 0.105));
    for (int i = 0; i < 10; ++i) {
        const qreal angolo = -90 + 36 * i + 18; // degrees, clockwise from the top
        p.save();
        p.translate(c);
        p.rotate(angolo);
        p.setPen(QColor(0, 0, 0, 120));
        p.drawText(QRectF(r * 0.3 + 1, -r * 0.1 + 1, r * 0.66, r * 0.2), Qt::AlignCenter,
                   QString::fromLatin1(citta[i]));
        p.setPen(Qt::white);
        p.drawText(QRectF(r * 0.3, -r * 0.1, r * 0.66, r * 0.2), Qt::AlignCenter, QString::fromLatin1(citta[i]));
        p.restore();
    }
    // The rim's studs and the hub.
    p.setBrush(ORO);
    for (int i = 0; i < 10; ++i) {
        const qreal a = (-90 + 36 * i) * std::numbers::pi / 180;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (r + 4), 3.5, 3.5);
    }
    pallina(p, c, r * 0.26, ORO.darker(115), 90);
    p.restore();
}

QImage presentazione()
{
    return disegnaStirata(QSize(640, 480), VISTA_PAGINA, [](QPainter &p) {
        const QRectF tutto(QPointF(0, 0), VISTA_PAGINA);
        sfumaturaVerticale(p, tutto, QColor(0x0d, 0x1b, 0x4c), QColor(0x23, 0x4b, 0xa0));

        // Rays of light from behind the title.
        p.save();
        p.translate(332, -40);
        for (int i = 0; i < 18; ++i) {
            QPainterPath raggio;
            raggio.moveTo(0, 0);
            raggio.lineTo(-40, 560);
            raggio.lineTo(40, 560);
            raggio.closeSubpath();
            p.fillPath(raggio, QColor(255, 255, 255, i % 2 ? 10 : 20));
            p.rotate(20);
        }
        p.restore();
        scintille(p, tutto, 90, 640);

        QLinearGradient oro(0, 12, 0, 78);
        oro.setColorAt(0, QColor(0xff, 0xf3, 0xb0));
        oro.setColorAt(0.5, ORO);
        oro.setColorAt(1, QColor(0xd9, 0x7b, 0x1a));
        testoContornato(p, QPointF(332, 48), fumetto(60), QStringLiteral("IL NUOVO LOTTO"), oro,
                        QColor(0x5a, 0x1a, 0x10), 7);
        testoContornato(p, QPointF(332, 98), fumetto(20), QStringLiteral("Gioca i tuoi numeri sulle dieci ruote!"),
                        CREMA, QColor(0x0d, 0x1b, 0x4c), 4);

        ruotaDelleCitta(p, QPointF(200, 248), 118);

        // Five balls tumbling out of the wheel.
        const int numeri[] = {3, 17, 29, 48, 90};
        const QPointF posti[] = {{380, 168}, {452, 218}, {532, 186}, {486, 292}, {576, 270}};
        const qreal raggi[] = {30, 34, 28, 36, 32};
        for (int i = 0; i < 5; ++i)
            pallina(p, posti[i], raggi[i], COLORI_PALLINE[i], numeri[i]);

        // The ribbon of the bets.
        const QRectF nastro(330, 344, 320, 44);
        p.setPen(QPen(ORO, 2));
        p.setBrush(QColor(0x8a, 0x12, 0x24));
        p.drawRoundedRect(nastro, 22, 22);
        p.setPen(CREMA);
        p.setFont(fumetto(15));
        p.drawText(nastro, Qt::AlignCenter, QStringLiteral("Estratto · Ambo · Terno · Quaterna · Cinquina"));

        vignettatura(p, tutto, 140);
    });
}

// The play page: dark, for the yellow scores on the right, with a light board
// under the draw grid, where the drawn numbers are written in dark ink.
QImage paginaGioca()
{
    return disegnaStirata(QSize(600, 400), VISTA_PAGINA, [](QPainter &p) {
        const QRectF tutto(QPointF(0, 0), VISTA_PAGINA);
        sfumaturaVerticale(p, tutto, QColor(0x10, 0x22, 0x4d), QColor(0x06, 0x10, 0x2a));
        tramaDiNumeri(p, tutto, 52, QColor(255, 255, 255, 14), 18);
        scintille(p, tutto, 40, 600);

        // The board: one row of five slots per wheel.
        const QPointF angolo = daTwipsPagina(1740 - 150, 1920 - 120);
        const QPointF fine = daTwipsPagina(1740 + 840 * 4 + 300 + 150, 1920 + 360 * 9 + 345 + 120);
        const QRectF tavola(angolo, fine);
        p.setPen(QPen(ORO, 3));
        p.setBrush(QColor(0xf7, 0xee, 0xd2));
        p.drawRoundedRect(tavola, 12, 12);
        for (int ruota = 0; ruota < 10; ++ruota) {
            const QPointF riga = daTwipsPagina(1740 - 100, 1920 + 360 * ruota);
            if (ruota % 2) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0xec, 0xdf, 0xb8));
                p.drawRoundedRect(QRectF(riga.x(), riga.y(), tavola.width() - 2 * (riga.x() - tavola.left()), 24), 6,
                                  6);
            }
            for (int posto = 0; posto < 5; ++posto) {
                const QPointF c = daTwipsPagina(1740 + 840 * posto + 150, 1920 + 360 * ruota + 172);
                QRadialGradient incavo(c - QPointF(3, 3), 14);
                incavo.setColorAt(0, Qt::white);
                incavo.setColorAt(1, QColor(0xde, 0xd3, 0xb5));
                p.setBrush(incavo);
                p.setPen(QPen(QColor(0xc9, 0xa9, 0x5c), 1));
                p.drawEllipse(c, 15, 11.5);
            }
        }
        testoContornato(p, QPointF(tavola.center().x(), tavola.top() - 18), fumetto(20), QStringLiteral("ESTRAZIONE"),
                        CREMA, QColor(0x06, 0x10, 0x2a), 3);

        // The score board, behind "Punti:" and the other figures.
        const QPointF sa = daTwipsPagina(5880, 300);
        const QRectF tabellone(sa.x(), sa.y(), VISTA_PAGINA.width() - sa.x() - 10, VISTA_PAGINA.height() - sa.y() - 6);
        p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e, 150), 2));
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRoundedRect(tabellone, 14, 14);

        vignettatura(p, tutto, 110);
    });
}

// A ticket drawn on the sets page, left of the two lists.
void schedina(QPainter &p, const QRectF &carta)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(carta.center());
    p.rotate(-4);
    p.translate(-carta.center());

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRoundedRect(carta.translated(6, 7), 10, 10);
    p.setBrush(QColor(0xfb, 0xf3, 0xdc));
    p.drawRoundedRect(carta, 10, 10);

    const QRectF testata(carta.left(), carta.top(), carta.width(), 34);
    QPainterPath bordo;
    bordo.addRoundedRect(carta, 10, 10);
    p.setClipPath(bordo);
    p.fillRect(testata, QColor(0xb3, 0x1b, 0x32));
    p.setClipping(false);
    p.setPen(CREMA);
    p.setFont(fumetto(20));
    p.drawText(testata, Qt::AlignCenter, QStringLiteral("SCHEDINA"));

    // The 90 numbers, nine rows of ten; a few are marked as played.
    const QRectF griglia = carta.adjusted(12, 44, -12, -12);
    const qreal w = griglia.width() / 10;
    const qreal h = griglia.height() / 9;
    const QList<int> giocati = {5, 18, 27, 44, 63, 90};
    p.setFont(fumetto(h * 0.42, false));
    for (int n = 1; n <= 90; ++n) {
        const int colonna = (n - 1) % 10;
        const int riga = (n - 1) / 10;
        const QRectF casella(griglia.left() + colonna * w, griglia.top() + riga * h, w, h);
        p.setPen(QPen(QColor(0xd9, 0xa0, 0xa8), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(casella.adjusted(2, 2, -2, -2));
        p.setPen(QColor(0x8a, 0x12, 0x24));
        p.drawText(casella, Qt::AlignCenter, QString::number(n));
        if (giocati.contains(n)) {
            p.setPen(QPen(QColor(0x1f, 0x3f, 0xa8, 220), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(casella.topLeft() + QPointF(4, 4), casella.bottomRight() - QPointF(4, 4));
            p.drawLine(casella.topRight() + QPointF(-4, 4), casella.bottomLeft() + QPointF(4, -4));
        }
    }
    p.restore();
}

QImage paginaLotto()
{
    return disegnaStirata(QSize(600, 400), VISTA_PAGINA, [](QPainter &p) {
        const QRectF tutto(QPointF(0, 0), VISTA_PAGINA);
        sfumaturaVerticale(p, tutto, QColor(0x0c, 0x45, 0x34), QColor(0x04, 0x1f, 0x17));
        tramaDiNumeri(p, tutto, 52, QColor(255, 255, 255, 14), 18);
        scintille(p, tutto, 40, 601);

        schedina(p, QRectF(daTwipsPagina(900, 1850), daTwipsPagina(4700, 5750)));
        pallina(p, daTwipsPagina(4900, 5350), 22, BLU, 27);
        pallina(p, daTwipsPagina(5250, 4850), 17, ARANCIO, 63);

        // A soft panel behind the two lists and their captions.
        const QRectF pannello(daTwipsPagina(5760, 1720), daTwipsPagina(10060, 5860));
        p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e, 140), 2));
        p.setBrush(QColor(0, 0, 0, 80));
        p.drawRoundedRect(pannello, 12, 12);
        vignettatura(p, tutto, 110);
    });
}

// The play button's face: a ball and the word, on a glossy red plate.
QImage pulsanteGioca()
{
    QImage immagine(96, 37, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto(0, 0, 96, 37);
    QLinearGradient lastra(0, 0, 0, 37);
    lastra.setColorAt(0, QColor(0xff, 0x7a, 0x4a));
    lastra.setColorAt(0.5, QColor(0xe0, 0x2a, 0x2a));
    lastra.setColorAt(1, QColor(0x8e, 0x10, 0x1c));
    p.fillRect(tutto, lastra);
    p.fillRect(QRectF(0, 0, 96, 15), QColor(255, 255, 255, 45));
    p.setPen(QPen(ORO, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tutto.adjusted(1, 1, -1, -1), 6, 6);

    pallina(p, QPointF(18, 18), 13, BLU, 7);
    QLinearGradient oro(0, 8, 0, 30);
    oro.setColorAt(0, Qt::white);
    oro.setColorAt(1, QColor(0xff, 0xe3, 0x8a));
    testoContornato(p, QPointF(61, 18.5), fumetto(19), QStringLiteral("GIOCA!"), oro, QColor(0x5a, 0x0a, 0x12), 3);
    return immagine;
}

// The ticket windows' background, drawn unscaled: their labels (light green
// and white) stand on its top left corner, so it stays dark there.
QImage sfondoSchede()
{
    QImage immagine(600, 400, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tutto(0, 0, 600, 400);
    QLinearGradient fondo(0, 0, 600, 400);
    fondo.setColorAt(0, QColor(0x0b, 0x3a, 0x44));
    fondo.setColorAt(1, QColor(0x05, 0x1c, 0x24));
    p.fillRect(tutto, fondo);
    tramaDiNumeri(p, tutto, 40, QColor(255, 255, 255, 16), 14);
    scintille(p, tutto, 35, 400);
    p.setPen(QPen(QColor(0xf2, 0xc1, 0x4e, 120), 1.5));
    p.drawLine(QPointF(112, 52), QPointF(352, 52));
    pallina(p, QPointF(470, 300), 40, ROSSO, 7);
    pallina(p, QPointF(540, 250), 28, VERDE, 21);
    pallina(p, QPointF(400, 350), 24, ARANCIO, 84);
    return immagine;
}

// --- The icon ------------------------------------------------------------------

// Sixteen colours, the first one transparent: what a red lotto ball needs.
QList<QRgb> tavolozzaIcona()
{
    return {qRgba(0, 0, 0, 0),      qRgb(0, 0, 0),          qRgb(255, 255, 255),    qRgb(0x5a, 0x0a, 0x12),
            qRgb(0x9a, 0x12, 0x22), qRgb(0xd7, 0x26, 0x3d), qRgb(0xf0, 0x6a, 0x6a), qRgb(0xff, 0xb4, 0xb4),
            qRgb(0xf2, 0xc1, 0x4e), qRgb(0xa8, 0x7a, 0x1a), qRgb(0x1d, 0x1d, 0x2b), qRgb(0x1f, 0x5f, 0xc4),
            qRgb(0xe4, 0xe0, 0xd4), qRgb(0xa0, 0xa0, 0xa0), qRgb(0x60, 0x60, 0x60), qRgb(0xff, 0xf6, 0xdc)};
}

// A red ball with a gold rim; from 32 pixels up it shows the number 90.
QImage icona(int lato)
{
    QImage immagine(lato, lato, QImage::Format_ARGB32);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal r = lato / 2.0 - 0.5;
    const QPointF c(lato / 2.0, lato / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xa8, 0x7a, 0x1a));
    p.drawEllipse(c, r, r);
    QRadialGradient corpo(c - QPointF(r * 0.35, r * 0.4), r * 1.5);
    corpo.setColorAt(0, QColor(0xff, 0xb4, 0xb4));
    corpo.setColorAt(0.4, ROSSO);
    corpo.setColorAt(1, QColor(0x5a, 0x0a, 0x12));
    p.setBrush(corpo);
    p.drawEllipse(c, r - qMax(1.0, lato / 24.0), r - qMax(1.0, lato / 24.0));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.58, r * 0.58);
    if (lato >= 32) {
        p.setPen(INCHIOSTRO);
        p.setFont(fumetto(r * 0.72));
        p.drawText(QRectF(0, 0, lato, lato).adjusted(0, 0, 0, -lato / 32.0), Qt::AlignCenter, QStringLiteral("90"));
    }
    p.end();
    return immagine.convertToFormat(QImage::Format_Indexed8, tavolozzaIcona(),
                                    Qt::ThresholdDither | Qt::ThresholdAlphaDither | Qt::AvoidDither);
}

bool salva(const QImage &immagine, const QDir &cartella, const QString &nome)
{
    const QString percorso = cartella.filePath(nome);
    const bool jpeg = nome.endsWith(QLatin1String(".jpg"));
    if (immagine.save(percorso, jpeg ? "JPEG" : "PNG", jpeg ? 92 : -1))
        return true;
    std::fprintf(stderr, "disegna_immagini: cannot write %s\n", qPrintable(percorso));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: disegna_immagini <output folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "disegna_immagini: cannot create %s\n", argv[1]);
        return 1;
    }
    if (QFontInfo(fumetto(12)).family() != FAMIGLIA)
        std::fprintf(stderr, "disegna_immagini: warning: font %s not found, the pictures use %s\n",
                     qPrintable(FAMIGLIA), qPrintable(QFontInfo(fumetto(12)).family()));

    bool fatto = true;
    fatto &= salva(sfondoGioco(), cartella, QStringLiteral("sfondo_gioco.jpg"));
    fatto &= salva(presentazione(), cartella, QStringLiteral("presentazione.jpg"));
    fatto &= salva(paginaGioca(), cartella, QStringLiteral("pagina_gioca.jpg"));
    fatto &= salva(paginaLotto(), cartella, QStringLiteral("pagina_lotto.jpg"));
    fatto &= salva(pulsanteGioca(), cartella, QStringLiteral("pulsante_gioca.jpg"));
    fatto &= salva(sfondoSchede(), cartella, QStringLiteral("sfondo_schede.jpg"));
    for (const int lato : {16, 32, 48})
        fatto &= salva(icona(lato), cartella, QStringLiteral("icona_%1.png").arg(lato));
    return fatto ? 0 : 1;
}
