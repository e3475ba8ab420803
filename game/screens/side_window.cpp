#include "game/screens/side_window.h"

void MakeSideWindow(QWidget* w, const char* name, const char* caption, int width, int height)
{
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setFixedSize(width, height);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
    w->setFocusPolicy(Qt::StrongFocus);
}
