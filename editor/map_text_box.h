#pragma once
// The map text box: a plain text widget that shows the map text and gives the editor the byte
// view it works on: one byte per character (a character above 0xFF reads as 0x7F, an invalid
// map character), a line break as CR, and positions that count a break as one character.
#include <QColor>
#include <QPlainTextEdit>
#include <functional>
#include <string>
#include <vector>

#include "editor/room_tools.h"

namespace editor {

// Where a box's view stands: its first visible row and how far it is scrolled to the right.
struct TextView {
    int firstRow = 0;
    int left = 0;
};

class MapTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MapTextBox(QWidget* parent = nullptr);

    // The whole text as bytes.
    std::string text() const;
    // The whole text, lossless (for the undo copy and the unsaved-changes test).
    QString rawText() const;
    // Replaces the text by bytes up to the first NUL; CR, LF and CR LF each become one break.
    // All colours are black again.
    void setText(const std::string& bytes);
    // Replaces the text by a lossless text from rawText.
    void setRawText(const QString& raw);
    // Empties the box.
    void clearText();

    // The selection: its start, its length, and selecting (clamped to the text's length).
    int selStart() const;
    int selLength() const;
    void setSel(int start, int length);
    // The selected text as bytes, and lossless.
    std::string selText() const;
    QString selRawText() const;
    // Replaces the selection (or inserts at the caret); CR, LF and CR LF become breaks.
    void replaceSel(const QString& text);
    // Replaces the selection with pasted text up to its first character 0, as an open cuts a
    // level's text there, so that what the box counts is what a save writes.
    void pasteText(const QString& text);
    // Replaces the text by a lossless text, black but for the runs of positions given, which
    // take colour (each clamped to the text): one edit, laid out once.
    void setColouredText(const QString& raw, const std::vector<TextRun>& runs, const QColor& colour);
    // The colour of the character at a position (for the highlight's checks).
    QColor colourAt(int position) const;
    // The text's length in positions (a break counts as one).
    int textLength() const;
    // The box's view, and scrolling back to a view taken before the text was replaced (as far
    // as the new text reaches).
    TextView view() const;
    void setView(const TextView& view);
    // True when the widget's own undo record is not empty ("the text box can undo").
    bool canUndo() const;

    // Called before the box handles a key, with the key's virtual-key code.
    std::function<void(int)> OnKeyDown;
    // Called after every change of the text.
    std::function<void()> OnChange;
    // Called on every change of the selection, a mere caret move included.
    std::function<void()> OnSelectionChange;
    // Called on every mouse move over the text.
    std::function<void()> OnMouseMove;
    // Called for a middle click that pastes the primary selection, with the caret already at
    // the click; the handler pastes it. Without a handler the box pastes it itself.
    std::function<void(const QMimeData*)> OnMiddlePaste;
    // The primary selection a middle click pastes (X11), or none where the platform has none.
    // Tests replace it.
    std::function<const QMimeData*()> PrimarySelection;

    // Byte view of one lossless text.
    static std::string BytesOf(const QString& raw);
    // A lossless text of bytes (CR, LF and CR LF as breaks, cut at the first NUL).
    static QString RawOf(const std::string& bytes);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QTextCursor clampedCursor(int start, int length) const;
};

} // namespace editor
