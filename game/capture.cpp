// Screen captures: Print Screen in any of the game's windows saves its image in the data folder.
#include <cstdio>

#include "game/bmp_file.h"
#include "game/main_form.h"
#include "platform/vcl.h"

namespace {

// "<data folder>CaptureNNN.bmp", with at least three digits.
std::string CaptureName(const std::string& dataDir, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "Capture%03d.bmp", n);
    return dataDir + name;
}

} // namespace

void TMainForm::CaptureScreen(QWidget* form)
{
    if (!form) return;
    grabbing_ = true;
    QImage image = form->grab().toImage();
    grabbing_ = false;
    if (image.size() != form->size()) image = image.scaled(form->size());
    try {
        for (int n = 0;; ++n) {
            ProcessMessages();
            const std::string name = CaptureName(DataDir(), n);
            if (FileExists(name)) continue;
            if (!SafeWriteFile(name, EncodeBmp24(image))) throw Exception("Cannot create file \"" + name + "\".");
            break;
        }
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error capturing screen. Please make sure the directory of ZARV is writable.", mtError, mbOK);
    }
}
