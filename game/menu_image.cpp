/*
 * Shows a menu button picture and turns mouse events into the MouseDown, MouseUp and Click
 * signals. SetPicture makes opaque pictures see-through wherever they match the colour of their
 * bottom-left pixel. Mouse events reach the signals only when the picture takes clicks.
 */
#include "game/menu_image.h"

#include <QMouseEvent>
#include <QPainter>

TMenuImage::TMenuImage(QWidget* parent, const char* name, const QRect& place, bool clickable)
    : QWidget(parent), clickable_(clickable)
{
    setObjectName(name);
    setGeometry(place);
    setFocusPolicy(Qt::NoFocus);
    // Pictures that take no clicks let the mouse through to whatever lies beneath them.
    if (clickable) setCursor(Qt::PointingHandCursor);
    else setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TMenuImage::SetPicture(const QImage& picture)
{
    // A null picture stays null, so paintEvent draws nothing; a picture with its own alpha keeps
    // it unchanged.
    if (picture.isNull() || picture.hasAlphaChannel()) {
        picture_ = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    } else {
        QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
        // Every pixel equal to the bottom-left one becomes fully transparent: with a black corner,
        // every black pixel is cleared.
        const QRgb key = keyed.pixel(0, keyed.height() - 1);
        for (int y = 0; y < keyed.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                if (row[x] == key) row[x] = qRgba(0, 0, 0, 0);
        }
        picture_ = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    update();
}

void TMenuImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void TMenuImage::mousePressEvent(QMouseEvent* e)
{
    if (!clickable_) return;
    // The press is noted in clicks_ so that the matching release can be judged a click or not.
    clicks_.Pressed(*e);
    emit MouseDown(e->buttons());
}

void TMenuImage::mouseReleaseEvent(QMouseEvent* e)
{
    if (!clickable_) return;
    bool click = clicks_.Released(*this, *e);
    // For a single release, MouseUp always goes out before Click.
    emit MouseUp(e->button());
    if (click) emit Click();
}

void TMenuImage::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The second press of a double click goes down once, whether it came as a press too or not.
    if (clickable_ && clicks_.DoubleClicked(*e)) emit MouseDown(e->buttons());
}
