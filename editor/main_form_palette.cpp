// The editor window's object palette: drawing both columns, the hints under the mouse and the
// fill of the selection with the object clicked.
#include <QFontMetrics>
#include <QPainter>

#include "editor/main_form.h"
#include "editor/map_layout.h"
#include "common/object_codes.h"
#include "editor/palette_table.h"
#include "platform/picture_file.h"
#include "platform/vcl.h"

namespace editor {

namespace {

// The labels' font: bold, 12 points on the screen, drawn without smoothing so that no fringe
// of mixed colours survives the white transparency.
QFont LabelFont()
{
    QFont f;
    f.setBold(true);
    f.setPixelSize(16);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

QImage BlankColumn(int rows)
{
    QImage bitmap(90, rows * PaletteRowHeight, QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    return bitmap;
}

} // namespace

void TMainForm::LoadObjectPalette()
{
    std::string folder = DataFolder() + "Objects/";
    Image1->Bitmap = BlankColumn(Column1Rows);
    Image2->Bitmap = BlankColumn(Column2Rows);
    try {
        for (int row = 0; row < Column1Rows; ++row) {
            const PaletteEntry& e = Column1Entry(row);
            DrawSprite(0, row, LoadBitmapFile(folder + PictureFileName(e.pictureCode)), Image1->Bitmap);
            DrawSpriteChar(row, e.code, Image1->Bitmap);
        }
        for (int row = 0; row < Column2Rows; ++row) {
            const PaletteEntry& e = Column2Entry(row);
            DrawSprite(0, row, LoadBitmapFile(folder + PictureFileName(e.pictureCode)), Image2->Bitmap);
            DrawSpriteChar(row, e.code, Image2->Bitmap);
        }
    } catch (const std::exception& e) {
        ShowException(e);
    }
    Image1->refresh();
    Image2->refresh();
}

void TMainForm::DrawSprite(int column, int row, const QImage& picture, QImage& image)
{
    if (image.isNull() || picture.isNull()) {
        MessageDlg("Error drawing to a square on the screen.", mtError, mbOK);
        return;
    }
    QPainter p(&image);
    p.drawImage(column * PaletteRowHeight, row * PaletteRowHeight, picture);
}

void TMainForm::DrawSpriteChar(int row, int code, QImage& image)
{
    if (image.isNull()) {
        MessageDlg("Error drawing text to screen.", mtError, mbOK);
        return;
    }
    QPainter p(&image);
    QFont f = LabelFont();
    p.setFont(f);
    p.setPen(QColor(0x00, 0xFF, 0xFF));
    // The label's place is the top of its text.
    p.drawText(32, row * PaletteRowHeight + 6 + QFontMetrics(f).ascent(), QString::fromLatin1(PaletteLabel(code)));
}

std::string TMainForm::GetColumn1Hint(int row) { return Column1Hint(row); }

std::string TMainForm::GetColumn2Hint(int index) { return Column2Hint(index); }

void TMainForm::ConvertColumn1Sprite(int row) { FillSelectedText(Column1Char(row)); }

void TMainForm::ConvertColumn2Sprite(int index) { FillSelectedText(Column2Char(index)); }

void TMainForm::FillSelectedText(char ch)
{
    try {
        QString selection = RichEdit->selRawText();
        std::string before = MapTextBox::BytesOf(selection);
        std::string after = FillSelection(before, ch);
        // Only the valid map characters change; everything else stays as it was typed.
        for (size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i]) selection[static_cast<qsizetype>(i)] = QChar(ch);
        SaveUndoText();
        RichEdit->replaceSel(selection);
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error filling selected text with sprite value.", mtError, mbOK);
    }
}

void TMainForm::Image1MouseMove(int y) { StatusBar2->setText(0, GetColumn1Hint(PaletteRow(y))); }

void TMainForm::Image2MouseMove(int y) { StatusBar2->setText(0, GetColumn2Hint(PaletteRow(y) + Column2Base)); }

void TMainForm::Image1MouseDown(int y) { fillFromPalette(PaletteRow(y), &TMainForm::GetColumn1Hint, &TMainForm::ConvertColumn1Sprite); }

void TMainForm::Image2MouseDown(int y)
{
    fillFromPalette(PaletteRow(y) + Column2Base, &TMainForm::GetColumn2Hint, &TMainForm::ConvertColumn2Sprite);
}

void TMainForm::fillFromPalette(int index, std::string (TMainForm::*hint)(int), void (TMainForm::*convert)(int))
{
    if (RichEdit->selText().empty()) {
        MessageDlg("Please select text to fill with this object.", mtError, mbOK);
        return;
    }
    // Below the last picture there is no object to fill with.
    if ((this->*hint)(index) == "???") return;
    (this->*convert)(index);
}

} // namespace editor
