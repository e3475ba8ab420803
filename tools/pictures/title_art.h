#pragma once
// The game's title art, shared by the menu's title picture and the credits picture.
#include "tools/pictures/object_art.h"

#include <QImage>
#include <QPainter>
#include <QPointF>

// Paints "ZARV Quelt" in big comic letters, each letter tipped a little, with a thick dark
// outline, a warm fill and a drop shadow, centred on `centre` (the middle of the letters'
// height) and `pixelSize` pixels high.
void PaintTitleText(QPainter& painter, QPointF centre, int pixelSize);

// Code c's picture without its floor, enlarged `scale` times with hard pixel edges, for the
// figures that stand round the title.
QImage Figure(const ObjectArt& art, int code, int scale);

// The picture's bytes in PNG form (with alpha when it has any).
std::string PngBytes(const QImage& picture);
