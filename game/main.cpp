// ZARV: the game's entry.
#include <QApplication>

#include "game/main_form.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZARV Quelt For Windows");
    app.setQuitOnLastWindowClosed(false);
    MainForm = new TMainForm;
    MainForm->show();
    int rc = app.exec();
    delete MainForm;
    return rc;
}
