#include "game/screens/help_form.h"

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* parent) : QWidget(parent) { setObjectName("HelpForm"); }
