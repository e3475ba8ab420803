/*
 * Runs Qt's open or save dialog, or the test responder when one is set. The chosen name travels
 * through FileName as local 8-bit bytes: the name there before Execute is where the dialog starts,
 * and a cancelled dialog leaves it unchanged.
 */
#include "editor/file_dialog.h"

#include <QFile>
#include <QFileDialog>

namespace editor {

namespace {
// One responder for the whole program, shared by every dialog of either kind.
std::function<bool(TFileDialog::Kind, std::string&)> dialogResponder;
const char* const AllFiles = "All Files (*)";
} // namespace

TFileDialog::TFileDialog(Kind kind, QWidget* owner)
    : kind_(kind), owner_(owner)
{
}

bool TFileDialog::Execute()
{
    if (dialogResponder) return dialogResponder(kind_, FileName);
    // decodeName turns the stored bytes into a QString for Qt; encodeName below turns the answer
    // back.
    QString start = QFile::decodeName(FileName.c_str());
    QString chosen = kind_ == Open ? QFileDialog::getOpenFileName(owner_, QString(), start, AllFiles)
                                   : QFileDialog::getSaveFileName(owner_, QString(), start, AllFiles);
    if (chosen.isEmpty()) return false;
    FileName = QFile::encodeName(chosen).toStdString();
    return true;
}

void TFileDialog::SetResponder(std::function<bool(Kind, std::string&)> responder)
{
    dialogResponder = std::move(responder);
}

void TFileDialog::ClearResponder() { dialogResponder = nullptr; }

} // namespace editor
