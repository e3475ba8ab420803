/*
 * Shows the main window's map as one picture, drawn into the form's Bitmap and painted by a
 * PreviewPicture that holds a reference to that same Bitmap, so any later assignment or drawing on
 * Bitmap appears at the next repaint. RenderPreview fills Bitmap cell by cell from the main form's
 * text. The menu commands then act on that picture: one draws the room borders into it, another
 * copies it to the clipboard, and Close only hides the window.
 */
#include "editor/preview_form.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "common/feld_codec.h"
#include "common/object_codes.h"
#include "editor/editor_faces.h"
#include "editor/main_form.h"
#include "editor/map_layout.h"
#include "editor/preview_layout.h"
#include "platform/picture_file.h"
#include "platform/vcl.h"

namespace editor {

PreviewPicture::PreviewPicture(QImage& bitmap, QWidget* parent)
    : QWidget(parent), bitmap_(bitmap)
{
    // The widget keeps one fixed size whatever Bitmap holds, so the scroll area's page never
    // changes size between renders.
    setFixedSize(1950, 1182);
}

void PreviewPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, bitmap_);
}

TPreviewForm::TPreviewForm(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle("Preview map");
    resize(664, 539);
    setFont(WindowFont());

    CloseBtn = menuBar()->addAction("Clos&e", this, &TPreviewForm::CloseBtnClick);
    CopyBtn = menuBar()->addAction("&Copy to windows clipboard", this, &TPreviewForm::CopyBtnClick);
    CopyBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    DrawBordersBtn = menuBar()->addAction("&Draw Room Borders", this, &TPreviewForm::DrawBordersBtnClick);
    CloseBtn->setObjectName("CloseBtn");
    CopyBtn->setObjectName("CopyBtn");
    DrawBordersBtn->setObjectName("DrawBordersBtn");

    Scroller = new QScrollArea(this);
    QPalette maroon = Scroller->palette();
    maroon.setColor(QPalette::Window, QColor(0x80, 0x00, 0x00));
    auto* page = new QWidget;
    page->setPalette(maroon);
    page->setAutoFillBackground(true);
    // The page is the picture widget's size plus its 24-pixel offset, which leaves a maroon margin
    // on the left and top.
    page->setFixedSize(24 + 1950, 24 + 1182);
    PreviewImage = new PreviewPicture(Bitmap, page);
    PreviewImage->setObjectName("PreviewImage");
    PreviewImage->move(24, 24);
    Scroller->viewport()->setPalette(maroon);
    Scroller->viewport()->setAutoFillBackground(true);
    Scroller->setWidget(page);
    setCentralWidget(Scroller);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void TPreviewForm::RenderPreview()
{
    // ProcessMessages below lets events run mid-render, so a second preview command would
    // otherwise start a nested render of the same Bitmap.
    if (rendering_) return;
    rendering_ = true;
    std::string folder = MainForm->DataFolder() + "Objects/";
    SetScreenCursor(crHourGlass);
    Bitmap = QImage();
    // A fresh white picture every time, so cells with undrawn values and borders from an earlier
    // render do not carry over.
    Bitmap = QImage(PreviewWidth, PreviewHeight, QImage::Format_RGB888);
    Bitmap.fill(Qt::white);
    std::vector<int> values = MapValues(MainForm->RichEdit->text(), FeldCells);
    try {
        for (int r = 0; r < FeldHeight; ++r) {
            MainForm->StatusBar->setText(0, ProgressText(r));
            PreviewImage->update();
            // Lets the status text and the partly drawn picture repaint while the loop runs.
            ProcessMessages();
            for (int c = 0; c < FeldWidth; ++c) {
                int v = values[r * FeldWidth + c];
                if (PreviewDraws(v)) MainForm->DrawSprite(c, r, LoadBitmapFile(folder + PictureFileName(v)), Bitmap);
            }
        }
    } catch (const std::exception& e) {
        // Resets the cursor before the dialogs, so they do not show under the hourglass.
        SetScreenCursor(crDefault);
        ShowException(e);
        MessageDlg("Error rendering preview.", mtError, mbOK);
    }
    SetScreenCursor(crDefault);
    PreviewImage->update();
    rendering_ = false;
}

void TPreviewForm::ShowPreview()
{
    if (!shownBefore_) {
        shownBefore_ = true;
        // Only the first show maximizes; later shows keep the size the user left.
        showMaximized();
    } else {
        show();
    }
    raise();
}

void TPreviewForm::CloseBtnClick() { hide(); }

void TPreviewForm::CopyBtnClick()
{
    QGuiApplication::clipboard()->setImage(Bitmap);
    ShowMessage("Picture copied to clipboard.");
}

void TPreviewForm::DrawBordersBtnClick()
{
    // Before any render there is no picture to draw on.
    if (Bitmap.isNull()) return;
    QPainter p(&Bitmap);
    // Borders are painted into Bitmap itself, so a later copy includes them; a later render clears
    // them.
    for (const PixelRect& r : RoomBorderRects(Bitmap.width(), Bitmap.height()))
        p.fillRect(r.x, r.y, r.width, r.height, QColor(0x00, 0xFF, 0xFF));
    p.end();
    PreviewImage->update();
}

} // namespace editor
