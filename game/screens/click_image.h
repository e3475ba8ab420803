#pragma once
// A picture button of the side windows: shows its picture with the hand cursor and reports a
// left click released inside it.
#include <QLabel>
#include <QPixmap>

class TClickImage : public QLabel {
    Q_OBJECT
public:
    explicit TClickImage(QWidget* parent = nullptr);

    // Shows a copy of picture, sized to it; the colour of its bottom-left pixel is see-through.
    void SetPicture(const QPixmap& picture);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};
