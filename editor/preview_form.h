#pragma once
// The map preview window: the whole map as one picture of 1,920 x 1,152 pixels, each cell with
// its object picture, with the room borders on request and a copy to the clipboard.
#include <QImage>
#include <QMainWindow>
#include <QScrollArea>

namespace editor {

// The preview picture on screen.
class PreviewPicture : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPicture(QImage& bitmap, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage& bitmap_;
};

class TPreviewForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TPreviewForm(QWidget* parent = nullptr);

    // The preview bitmap (24 bits per pixel) and the control that shows it.
    QImage Bitmap;
    PreviewPicture* PreviewImage = nullptr;
    QScrollArea* Scroller = nullptr;
    QAction* CloseBtn = nullptr;
    QAction* CopyBtn = nullptr;
    QAction* DrawBordersBtn = nullptr;

    // Renders the main window's map text, cell by cell, with the progress in its status bar's
    // panel 0; called by "Preview map..." before the window is shown.
    void RenderPreview();
    // True while a rendering runs (a further preview command is then ignored).
    bool Rendering() const { return rendering_; }
    // Shows the window beside the main window: maximized the first time, as it was later.
    void ShowPreview();

    void CloseBtnClick();
    void CopyBtnClick();
    void DrawBordersBtnClick();

private:
    bool rendering_ = false;
    bool shownBefore_ = false;
};

} // namespace editor
