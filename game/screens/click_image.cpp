/*
 * Gives the side windows' picture buttons a hand cursor, a see-through colour taken from the
 * picture itself, and a Click signal when the left button is released inside the button.
 */
#include "game/screens/click_image.h"

#include <QBitmap>
#include <QImage>
#include <QMouseEvent>

TClickImage::TClickImage(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TClickImage::SetPicture(const QPixmap& picture)
{
    if (picture.isNull()) {
        clear();
        return;
    }
    QPixmap copy = picture.copy();
    QImage image = copy.toImage();
    // The bottom-left pixel sets the see-through colour; every pixel of that colour is masked out.
    QColor key = image.pixelColor(0, image.height() - 1);
    copy.setMask(copy.createMaskFromColor(key, Qt::MaskInColor));
    setPixmap(copy);
    resize(copy.size());
}

void TClickImage::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}
