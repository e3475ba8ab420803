#include "game/screens/edit_box.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/keys.h"

TEdit::TEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit Click();
}

void TEdit::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    if (e->isAutoRepeat()) return;
    emit KeyUp(VirtualKeyOf(e->key(), e->modifiers(), e->nativeScanCode()));
}
