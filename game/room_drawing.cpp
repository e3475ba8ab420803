// The room on screen: whole-room and single-cell paints into the persistent screen canvas.
#include "game/main_form.h"

void TMainForm::DrawCell(int, int, int16_t) {}
void TMainForm::RefreshCanvas() {}
