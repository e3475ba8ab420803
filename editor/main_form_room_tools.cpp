// The editor window's room tools: the red room borders, the blank map and the inner walls.
#include "editor/main_form.h"
#include "editor/map_layout.h"
#include "editor/room_tools.h"
#include "platform/vcl.h"

namespace editor {

void TMainForm::HighlightBoundaries() { ShowHighlighted(RichEdit->rawText()); }

void TMainForm::ShowHighlighted(const QString& raw)
{
    // The view stays where the level maker left it.
    const TextView view = RichEdit->view();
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
    RichEdit->setView(view);
}

void TMainForm::CreateBlankMap()
{
    const TextView view = RichEdit->view();
    try {
        RichEdit->clearText();
        RichEdit->setText(LayOutCells(BlankMapCells()));
        enableMapItems();
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error creating blank map.", mtError, mbOK);
    }
    RichEdit->setView(view);
}

void TMainForm::CreateInnerBoundaries()
{
    try {
        std::string text = InnerBoundaryText(RichEdit->text());
        const TextView view = RichEdit->view();
        RichEdit->clearText();
        RichEdit->setText(text);
        RichEdit->setView(view);
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error creating boundries.", mtError, mbOK);
    }
}

} // namespace editor
