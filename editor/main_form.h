#pragma once
// The editor's main window: the map text box, the two status bars, the object palette and the
// File, Edit and Map menus. The level being edited lives only as the text of the map text box,
// with one global undo copy.
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <functional>
#include <string>

#include "editor/file_dialog.h"
#include "editor/map_text_box.h"
#include "editor/palette_image.h"
#include "editor/status_panels.h"

namespace editor {

class TPreviewForm;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window with every control, takes the current folder as the data folder, draws
    // the palette and takes the welcome text as the first undo copy.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // ---- Controls -----------------------------------------------------------------------------
    MapTextBox* RichEdit = nullptr;
    StatusPanels* StatusBar = nullptr;  // panels 175, 130, 160, and at least 50 to the bar's end
    StatusPanels* StatusBar2 = nullptr; // one panel, at least 610, to the bar's end
    QScrollArea* ScrollBox1 = nullptr;
    PaletteImage* Image1 = nullptr;
    PaletteImage* Image2 = nullptr;
    QLabel* DirLbl = nullptr; // the data folder, under the text box
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Map1 = nullptr;
    QAction* OpenFileBtn = nullptr;
    QAction* SaveFileBtn = nullptr;
    QAction* ExitBtn = nullptr;
    QAction* UndoBtn = nullptr;
    QAction* CopyBtn = nullptr;
    QAction* PasteBtn = nullptr;
    QAction* SelectAllBtn = nullptr;
    QAction* CreateMapBtn = nullptr;
    QAction* CreateboundsBtn = nullptr;
    QAction* HighlightboundsBtn = nullptr;
    QAction* PreviewBtn = nullptr;
    // 1 while a dropped file is opened (the open then runs without its dialog), 0 otherwise.
    int OpenFileBtnTag = 0;
    TFileDialog OpenDlg;
    TFileDialog SaveDlg;

    // The data folder (the caption of DirLbl), ending in "/".
    std::string DataFolder() const;
    // Ends the application; tests replace it to see that the editor would end.
    std::function<void()> Terminate;

    // ---- Map text -----------------------------------------------------------------------------
    // The number of valid map characters of a text (up to its first NUL), or -1 after the
    // error boxes when the count fails.
    int ValidTextLength(const std::string& text);
    // Makes the current text the undo copy; called before a key, a paste or a fill changes it.
    void SaveUndoText();
    // Opens a dropped file, as the open command does but without its dialog.
    void WMDropFiles(const std::string& name);

    // ---- Commands and events ------------------------------------------------------------------
    void OpenFileBtnClick();
    void SaveFileBtnClick();
    void ExitBtnClick();
    void Edit1Click();
    void UndoBtnClick();
    void CopyBtnClick();
    void PasteBtnClick();
    void SelectAllBtnClick();
    void RichEditChange();
    void RichEditSelectionChange();
    void RichEditKeyDown(int keyCode);
    void RichEditMouseMove();
    void ScrollBox1MouseMove();
    void HighlightboundsBtnClick();
    void CreateMapBtnClick();
    void CreateboundsBtnClick();
    void PreviewBtnClick();

    // ---- Object palette (main_form_palette.cpp) -------------------------------------------------
    // Draws the 63 entries of both columns, once, when the window is built.
    void LoadObjectPalette();
    // Draws a picture at its own size on image with its top left corner at (32 column, 32 row).
    void DrawSprite(int column, int row, const QImage& picture, QImage& image);
    // Writes the label of an object code beside its picture in row of image.
    void DrawSpriteChar(int row, int code, QImage& image);
    std::string GetColumn1Hint(int row);
    std::string GetColumn2Hint(int index);
    void ConvertColumn1Sprite(int row);
    void ConvertColumn2Sprite(int index);
    // Puts an object's character on every valid map character of the selection.
    void FillSelectedText(char ch);
    void Image1MouseMove(int y);
    void Image2MouseMove(int y);
    void Image1MouseDown(int y);
    void Image2MouseDown(int y);

    // ---- Room tools (main_form_room_tools.cpp) ------------------------------------------------
    // Colours the room-border cells of the text red and leaves the selection empty.
    void HighlightBoundaries();
    // Replaces the text by a blank map walled on its outer edge; enables the Map items.
    void CreateBlankMap();
    // Re-lays the text and walls every room border.
    void CreateInnerBoundaries();

protected:
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildMenus();
    void buildControls();
    void layOutControls();
    void enableMapItems();
    void runUndoShortcut();
    // Puts a text into the box with its room-border cells red, as the highlight leaves it.
    void ShowHighlighted(const QString& raw);
    // A click on a palette entry: the selection filled with the entry's object.
    void fillFromPalette(int index, std::string (TMainForm::*hint)(int), void (TMainForm::*convert)(int));
    void showTotalLength();
    // A paste of mime data into the selection, after the undo point; data without text (a
    // picture, or nothing) leaves the selection as it is.
    void pasteData(const QMimeData* data);
    QWidget* client_ = nullptr;
    // The text as it was last opened or saved: the exit question compares against it.
    QString savedText_;
    bool terminated_ = false;
};

// The one undo copy of the map text.
extern QString UndoText;
// The program's two windows.
extern TMainForm* MainForm;
extern TPreviewForm* PreviewForm;

} // namespace editor
