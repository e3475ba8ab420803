#pragma once
// The common look of the game's side windows: name, caption, a fixed size and a black ground.
#include <QWidget>

void MakeSideWindow(QWidget* w, const char* name, const char* caption, int width, int height);
