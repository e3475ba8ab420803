#pragma once
// An edit box of the side windows that carries a number (the key boxes keep their key's
// virtual-key code in it) and reports clicks and released keys as the game's handlers want them.
#include <QLineEdit>

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(const QString& text, QWidget* parent = nullptr);

    // The number the box carries: a key box's bound virtual-key code.
    int Tag = 0;

signals:
    // The left button was released inside the box.
    void Click();
    // A key was released while the box had the focus (virtual-key code; held keys report once).
    void KeyUp(int vk);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};
