// A game from start to end: the game start, the loop, level changes and the game's end.
#include "game/main_form.h"

int TMainForm::Random(int n) { return n > 0 ? 0 : 0; }
void TMainForm::SetLevelTitle(const char*) {}
void TMainForm::FormKeyDown(int) {}
void TMainForm::FormKeyUp(int) {}
