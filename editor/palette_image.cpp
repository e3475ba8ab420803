/*
 * Shows one palette column: refresh makes a black-backed copy of Bitmap, paintEvent draws that
 * copy, and the mouse events pass the pointer's y position to the handlers.
 */
#include "editor/palette_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace editor {

PaletteImage::PaletteImage(int width, int height, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(width, height);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PaletteImage::refresh()
{
    // Changes to Bitmap show only after this call, since painting uses the converted copy.
    shown_ = Bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown_.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
        for (int x = 0; x < shown_.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF) line[x] = qRgb(0, 0, 0);
    }
    update();
}

QRgb PaletteImage::shownPixel(int x, int y) const
{
    if (!shown_.valid(x, y)) return qRgb(0, 0, 0);
    return shown_.pixel(x, y) | 0xFF000000u;
}

void PaletteImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, shown_);
}

void PaletteImage::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove) OnMouseMove(static_cast<int>(e->position().y()));
}

void PaletteImage::mousePressEvent(QMouseEvent* e)
{
    if (OnMouseDown) OnMouseDown(static_cast<int>(e->position().y()));
}

} // namespace editor
