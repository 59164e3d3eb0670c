#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {
double dpi()
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->logicalDotsPerInch() : 96.0;
}
} // namespace

int twips_in_pixel(double twips)
{
    return int(std::lround(twips * dpi() / 1440.0));
}

double pixel_in_twips(int pixel)
{
    return pixel * 1440.0 / dpi();
}

void posiziona(QWidget *w, double left, double top, double width, double height)
{
    w->setGeometry(twips_in_pixel(left), twips_in_pixel(top), twips_in_pixel(width), twips_in_pixel(height));
}

void sposta(QWidget *w, double left, double top)
{
    w->move(twips_in_pixel(left), twips_in_pixel(top));
}

void colloca_finestra(QWidget *finestra, double left, double top)
{
    const QPoint angolo(twips_in_pixel(left), twips_in_pixel(top));
    QWindow *nativa = finestra->windowHandle();
    if (nativa == nullptr) {
        // Not made yet: Qt keeps the place as the frame's, and has the window
        // manager put the frame there when the window is first shown.
        finestra->move(angolo);
        return;
    }
    // QWidget::move would ask for the client area at the place plus the frame
    // Qt knows of; but Qt learns a window's frame only once the window manager
    // has framed it, some time after it was first shown, and in between the
    // frame would land a title bar's height above the place. The window
    // manager knows the frame: it is asked to put the frame itself there.
    nativa->setFramePosition(angolo);
}
