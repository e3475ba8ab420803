#pragma once
// Fixtures of the editor's tests and benchmark: a Qt application on the offscreen platform, a
// data folder of small object pictures (one distinct colour per code and one white pixel), level
// files written with the codec, and the editor's two windows with scripted boxes and dialogs.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "common/object_codes.h"
#include "common/feld_codec.h"
#include "editor/file_dialog.h"
#include "editor/main_form.h"
#include "editor/preview_form.h"
#include "platform/vcl.h"
#include "support/qt_app.h"

namespace fixtures {

// The test program's application, on the offscreen platform unless another one is asked for.
inline QApplication& App()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return TestApp();
}

// A member that makes sure the application exists before the widgets declared after it.
struct AppReady {
    AppReady() { App(); }
};

// The colours the editor draws with.
inline constexpr QRgb Black = 0xFF000000u, White = 0xFFFFFFFFu, Aqua = 0xFF00FFFFu;

// The colour of code c's fixture picture: unique red, never white.
inline QRgb PictureColour(int code) { return qRgb(10 + code, 100 + (code % 7), 50); }
// Where each fixture picture has its one white pixel.
inline constexpr int WhiteX = 31, WhiteY = 0;

// Writes the 88 object pictures into folder/Objects/, leaving out the codes in missing.
inline void WriteObjectPictures(const QString& folder, const std::set<int>& missing = {})
{
    QDir(folder).mkpath("Objects");
    for (int i = 0; i < PictureCount; ++i) {
        int code = PictureCodes()[i];
        if (missing.count(code)) continue;
        QImage picture(32, 32, QImage::Format_RGB888);
        picture.fill(PictureColour(code));
        picture.setPixel(WhiteX, WhiteY, qRgb(255, 255, 255));
        picture.save(folder + "/Objects/" + QString::fromStdString(PictureFileName(code)), "BMP");
    }
}

// Writes the stored bytes of a level of 2,200 values (value i of cell i).
inline void WriteLevel(const std::string& path, const std::vector<int>& values)
{
    std::string bytes;
    for (size_t i = 0; i < values.size(); ++i) bytes += static_cast<char>(EncodeFeldValue(static_cast<int>(i), values[i]));
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Reads a file's bytes.
inline std::vector<uint8_t> ReadBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// A level of floor walled on its outer edge, with a finish cell (24) at cell 1000.
inline std::vector<int> StandardLevel()
{
    std::vector<int> v(FeldSize, 0);
    for (int i = 0; i < FeldCells; ++i) {
        int r = i / 60, c = i % 60;
        if (r == 0 || r == 35 || c == 0 || c == 59) v[i] = 1;
    }
    v[1000] = 24;
    return v;
}

// The editor's two windows over a data folder of fixture pictures, with every box recorded and
// answered from a script, the file dialogs answered from a script, and the end of the program
// counted instead of done.
class EditorWindows {
public:
    explicit EditorWindows(const std::set<int>& missingPictures = {})
    {
        App();
        WriteObjectPictures(dir.path(), missingPictures);
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        SetMessageBoxResponder([this](const ShownBox& box) {
            boxes.push_back(box);
            if (OnBox) OnBox(box);
            if (box.buttons & mbYes) {
                int answer = answers.empty() ? mrYes : answers.front();
                if (!answers.empty()) answers.pop_front();
                return answer;
            }
            return static_cast<int>(mrOk);
        });
        editor::TFileDialog::SetResponder([this](editor::TFileDialog::Kind kind, std::string& name) {
            dialogs.push_back(kind);
            if (files.empty()) return false;
            std::string next = files.front();
            files.pop_front();
            if (next.empty()) return false;
            name = next;
            return true;
        });
        editor::MainForm = form = new editor::TMainForm;
        editor::PreviewForm = preview = new editor::TPreviewForm;
        form->Terminate = [this] { ++terminations; };
    }
    ~EditorWindows()
    {
        delete preview;
        delete form;
        editor::MainForm = nullptr;
        editor::PreviewForm = nullptr;
        editor::TFileDialog::ClearResponder();
        ClearMessageBoxResponder();
        SetScreenCursor(crDefault);
        QDir::setCurrent(oldDir);
    }

    // A path in the fixture folder.
    std::string Path(const std::string& name) const { return (dir.path() + "/").toStdString() + name; }
    // Opens a file through the open command's dialog.
    void Open(const std::string& path)
    {
        files.push_back(path);
        form->OpenFileBtnClick();
    }
    // Texts of the recorded boxes of one kind.
    std::vector<std::string> Texts(const std::string& kind) const
    {
        std::vector<std::string> t;
        for (const ShownBox& b : boxes)
            if (b.kind == kind) t.push_back(b.text);
        return t;
    }

    QTemporaryDir dir;
    QString oldDir;
    editor::TMainForm* form = nullptr;
    editor::TPreviewForm* preview = nullptr;
    std::vector<ShownBox> boxes;
    std::function<void(const ShownBox&)> OnBox;
    std::deque<int> answers;
    std::deque<std::string> files; // "" cancels the dialog
    std::vector<editor::TFileDialog::Kind> dialogs;
    int terminations = 0;
};

} // namespace fixtures
