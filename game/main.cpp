// ZARV: the game's entry. It makes the screen window and the game's five windows in their order
// (main window, settings, high scores, name entry, help) and runs the message loop until the
// main window ends the program.
#include <QApplication>

#include "game/main_form.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "game/screens/options_form.h"
#include "platform/screen_window.h"
#include "platform/vcl.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZARV Quelt For Windows");
    // The main window hides while a side window shows; only QuitProgram ends the program.
    app.setQuitOnLastWindowClosed(false);
    TScreenWindow* screen = nullptr;
    try {
        screen = new TScreenWindow;
        MainForm = new TMainForm(screen->Pages());
        screen->AddPage(MainForm);
        OptionsForm = new TOptionsForm(screen->Pages());
        screen->AddPage(OptionsForm);
        HScoreForm = new THScoreForm(screen->Pages());
        screen->AddPage(HScoreForm);
        NameForm = new TNameForm(screen);
        HelpForm = new THelpForm(screen->Pages());
        screen->AddPage(HelpForm);
        screen->show();
        ApplicationRun();
    } catch (const std::exception& e) {
        ShowException(e);
    }
    delete screen;
    MainForm = nullptr;
    OptionsForm = nullptr;
    HScoreForm = nullptr;
    NameForm = nullptr;
    HelpForm = nullptr;
    return 0;
}
