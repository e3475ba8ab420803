#pragma once
// A button picture of the menus: drawn at its own size with its transparent colour (the colour of
// its bottom-left pixel, unless the picture brings its own transparency), the hand cursor when it
// takes clicks, and the mouse events with the buttons involved.
#include <QImage>
#include <QWidget>

#include "platform/click_watch.h"

class TMenuImage : public QWidget {
    Q_OBJECT
public:
    TMenuImage(QWidget* parent, const char* name, const QRect& place, bool clickable);

    // Shows picture; a null picture shows nothing.
    void SetPicture(const QImage& picture);
    // The picture as shown (with its transparent colour applied); other windows copy it.
    const QImage& Picture() const { return picture_; }
    // 1 while the key or mouse button of a level arrow is held.
    int Tag = 0;

signals:
    // A mouse button went down on the picture; buttons are those held now.
    void MouseDown(Qt::MouseButtons buttons);
    // A mouse button went up after it went down on the picture.
    void MouseUp(Qt::MouseButton button);
    // The left button went down and up on the picture; a double click is one click.
    void Click();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool clickable_;
    ClickWatch clicks_;
    QImage picture_;
};
