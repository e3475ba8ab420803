// The editor window's room tools: the red room borders, the blank map and the inner walls.
#include <QScrollBar>

#include "editor/main_form.h"
#include "editor/map_layout.h"
#include "editor/room_tools.h"
#include "platform/vcl.h"

namespace editor {

void TMainForm::HighlightBoundaries() { ShowHighlighted(RichEdit->rawText()); }

void TMainForm::ShowHighlighted(const QString& raw)
{
    // The view stays where the level maker left it.
    int hScroll = RichEdit->horizontalScrollBar()->value();
    int vScroll = RichEdit->verticalScrollBar()->value();
    try {
        // The text put back all black, the border cells red, in one go.
        RichEdit->setColouredText(raw, BoundaryRuns(), Qt::red);
        const TextRun& last = BoundaryRuns().back();
        RichEdit->setSel(last.start, last.length);
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error highlighting boundaries.", mtError, mbOK);
    }
    RichEdit->setSel(RichEdit->selStart(), 0);
    RichEdit->horizontalScrollBar()->setValue(hScroll);
    RichEdit->verticalScrollBar()->setValue(vScroll);
}

void TMainForm::CreateBlankMap()
{
    try {
        RichEdit->clearText();
        RichEdit->setText(LayOutCells(BlankMapCells()));
        enableMapItems();
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error creating blank map.", mtError, mbOK);
    }
}

void TMainForm::CreateInnerBoundaries()
{
    try {
        std::string text = InnerBoundaryText(RichEdit->text());
        RichEdit->clearText();
        RichEdit->setText(text);
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error creating boundries.", mtError, mbOK);
    }
}

} // namespace editor
