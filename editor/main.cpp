// ZARVdecode, the level editor: creates the main window and the preview window and runs the
// message loop. A level file named on the command line opens as if it had been dropped.
#include <QApplication>
#include <QFile>
#include <exception>

#include "editor/main_form.h"
#include "editor/preview_form.h"
#include "platform/vcl.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("ZARV Decoder");
    try {
        editor::MainForm = new editor::TMainForm;
        editor::PreviewForm = new editor::TPreviewForm;
        editor::MainForm->show();
        if (argc > 1) editor::MainForm->WMDropFiles(argv[1]);
        ApplicationRun();
    } catch (const std::exception& e) {
        ShowException(e);
    }
    return 0;
}
