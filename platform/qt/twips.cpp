#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
