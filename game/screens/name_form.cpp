#include "game/screens/name_form.h"

TNameForm* NameForm = nullptr;

TNameForm::TNameForm(QWidget* parent) : QWidget(parent) { setObjectName("NameForm"); }
