#pragma once
// An edit box of the side windows that carries a number (the key boxes keep their key's
// virtual-key code in it) and reports clicks and released keys as the game's handlers want them.
#include <QBasicTimer>
#include <QLineEdit>

#include "platform/click_watch.h"

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text, QWidget* parent = nullptr);

    // The number the box carries: a key box's bound virtual-key code.
    int Tag = 0;

signals:
    // The left button went down and up inside the box; a double click is one click.
    void Click();
    // A key was released while the box had the focus (virtual-key code; held keys report once).
    void KeyUp(int vk);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    // A read-only box (the key boxes, the switches) shows a blinking caret as well while it has
    // the focus, as every edit box of the game does.
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    ClickWatch clicks_;
    QBasicTimer caretBlink_;
    bool caretShown_ = false;
};
