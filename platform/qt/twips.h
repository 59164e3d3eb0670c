#pragma once
// Positions and sizes of the windows are given in twips: 1440 to the inch,
// converted at the screen's logical DPI.

#include <QRect>

class QWidget;

int twips_in_pixel(double twips);
double pixel_in_twips(int pixel);
// Places a widget at left, top with width x height, all in twips.
void posiziona(QWidget *w, double left, double top, double width, double height);
// Moves a widget's top-left corner, in twips.
void sposta(QWidget *w, double left, double top);
// Places a window's frame (title bar and borders included) with its
// top-left corner at left, top on the screen, in twips.
void colloca_finestra(QWidget *finestra, double left, double top);
