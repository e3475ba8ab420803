#include "game/screens/hscore_form.h"

#include "game/screens/side_window.h"

THScoreForm* HScoreForm = nullptr;

THScoreForm::THScoreForm(QWidget* parent) : QWidget(parent)
{
    MakeSideWindow(this, "HScoreForm", "High Score", 800, 600);
}
