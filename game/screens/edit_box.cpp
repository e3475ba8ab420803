/*
 * Extends a line edit: press, release and double-click reach the line edit first, then clicks_,
 * whose answer on release raises Click; released keys become virtual-key codes for KeyUp; a
 * read-only box with the focus draws its own caret, a 1-pixel line at the centre of the cursor
 * rectangle, flipped by a timer that runs only while it has the focus.
 */
#include "game/screens/edit_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/keys.h"

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TEdit::mousePressEvent(QMouseEvent* e)
{
    QLineEdit::mousePressEvent(e);
    clicks_.Pressed(*e);
}

void TEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (clicks_.Released(*this, *e)) emit Click();
}

void TEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    clicks_.DoubleClicked(*e);
}

void TEdit::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    // A held key's repeated releases are swallowed, so KeyUp fires once.
    if (e->isAutoRepeat()) return;
    emit KeyUp(VirtualKeyOf(e->key(), e->modifiers(), e->nativeScanCode()));
}

void TEdit::paintEvent(QPaintEvent* e)
{
    QLineEdit::paintEvent(e);
    if (!isReadOnly() || !hasFocus() || !caretShown_) return;
    QPainter p(this);
    const QRect at = cursorRect();
    p.fillRect(QRect(at.center().x(), at.top(), 1, at.height()), palette().color(QPalette::Text));
}

void TEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    caretShown_ = true;
    // The desktop's blink: on and off once per flash time; no blinking when it is 0.
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0) caretBlink_.start(flash / 2, this);
    update();
}

void TEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    caretBlink_.stop();
    caretShown_ = false;
    update();
}

void TEdit::timerEvent(QTimerEvent* e)
{
    // Other timers belong to the line edit and go on to it.
    if (e->timerId() != caretBlink_.timerId()) {
        QLineEdit::timerEvent(e);
        return;
    }
    caretShown_ = !caretShown_;
    update();
}
