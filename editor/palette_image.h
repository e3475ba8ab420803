#pragma once
// One column of the object palette: a picture bitmap shown over black, where every pure white
// pixel is transparent, and the mouse's row reported on every move and press.
#include <QImage>
#include <QWidget>
#include <functional>

namespace editor {

class PaletteImage : public QWidget {
    Q_OBJECT
public:
    // A column of the given size on screen; its bitmap starts empty.
    PaletteImage(int width, int height, QWidget* parent = nullptr);

    // The column's picture bitmap (24 bits per pixel), drawn by the palette.
    QImage Bitmap;
    // Shows the bitmap as drawn so far.
    void refresh();
    // The colour shown at a point of the column: the bitmap's pixel, or black where it is white
    // or where the bitmap does not reach.
    QRgb shownPixel(int x, int y) const;

    // The mouse's y position in the column, in pixels, on a move and on a press of any button.
    std::function<void(int)> OnMouseMove;
    std::function<void(int)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage shown_;
};

} // namespace editor
