#include "game/screens/hscore_form.h"

THScoreForm* HScoreForm = nullptr;

THScoreForm::THScoreForm(QWidget* parent) : QWidget(parent) { setObjectName("HScoreForm"); }
