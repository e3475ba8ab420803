#include "game/screens/edit_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    if (e->isAutoRepeat()) return;
    emit KeyUp(VirtualKeyOf(e->key(), e->modifiers(), e->nativeScanCode()));
}
