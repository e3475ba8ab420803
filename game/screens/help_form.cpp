#include "game/screens/help_form.h"

#include "game/screens/side_window.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : QWidget(parent) { MakeSideWindow(this, "HelpForm", "Help", 800, 600); }
