#include "game/screens/name_form.h"

#include "game/screens/side_window.h"

TNameForm* NameForm = nullptr;

TNameForm::TNameForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    MakeSideWindow(this, "NameForm", "You have a high score", 482, 413);
    setModal(true);
}
