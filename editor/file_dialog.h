#pragma once
// The editor's open and save dialogs: one filter for every file, the save asking before it
// overwrites. Tests answer them through a responder instead of a window.
#include <functional>
#include <string>

class QWidget;

namespace editor {

class TFileDialog {
public:
    enum Kind { Open, Save };
    TFileDialog(Kind kind, QWidget* owner);

    // The file chosen, or the name put in before the dialog runs (a dropped file's name).
    std::string FileName;
    // Runs the dialog; true when the user chose a file, which is then in FileName.
    bool Execute();

    // Replaces the real dialogs: the responder gets the dialog's kind and the file name to fill
    // in, and answers whether the user chose a file.
    static void SetResponder(std::function<bool(Kind, std::string&)> responder);
    static void ClearResponder();

private:
    Kind kind_;
    QWidget* owner_;
};

} // namespace editor
