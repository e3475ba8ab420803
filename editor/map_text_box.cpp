/*
 * Wraps a plain text widget so the editor can treat the map as bytes. BytesOf and RawOf convert
 * between the widget's text, whose breaks are paragraph separators, and one byte per position, so
 * byte positions and cursor positions match. The text, selection, colouring and view calls all
 * work on that view. Key, mouse and drop events are filtered so that undo, line breaks and dropped
 * files are left to the editor, and callbacks report keys, changes, selection moves and
 * middle-click pastes to it.
 */
#include "editor/map_text_box.h"

#include <QKeyEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "editor/editor_faces.h"
#include "editor/editor_keys.h"

namespace editor {

namespace {
// The byte a character beyond Latin-1 reads as: no valid map character.
constexpr char WideCharByte = 0x7F;
} // namespace

MapTextBox::MapTextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFont(TextBoxFont());
    QPalette p = palette();
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Tracking on the viewport makes mouse moves reach mouseMoveEvent even with no button held.
    viewport()->setMouseTracking(true);
    PrimarySelection = []() -> const QMimeData* {
        QClipboard* c = QGuiApplication::clipboard();
        return c->supportsSelection() ? c->mimeData(QClipboard::Selection) : nullptr;
    };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange) OnChange();
    });
    connect(this, &QPlainTextEdit::selectionChanged, this, [this] {
        if (OnSelectionChange) OnSelectionChange();
    });
    // A caret move without a selection change still notifies, so one change may call the handler
    // twice.
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (OnSelectionChange) OnSelectionChange();
    });
}

std::string MapTextBox::BytesOf(const QString& raw)
{
    // One byte per UTF-16 unit keeps byte positions equal to widget positions; a character outside
    // the basic plane gives two 0x7F bytes.
    std::string bytes(static_cast<size_t>(raw.size()), '\0');
    for (qsizetype i = 0; i < raw.size(); ++i) {
        char16_t u = raw[i].unicode();
        if (u == QChar::ParagraphSeparator) bytes[i] = '\r';
        else if (u <= 0xFF) bytes[i] = static_cast<char>(u);
        else bytes[i] = WideCharByte;
    }
    return bytes;
}

QString MapTextBox::RawOf(const std::string& bytes)
{
    QString raw;
    raw.reserve(static_cast<qsizetype>(bytes.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b == 0) break;
        if (b == '\r' || b == '\n') {
            // A CR directly followed by LF skips the LF, so CR LF makes one break, as a lone CR or
            // LF does.
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            raw += QChar(QChar::ParagraphSeparator);
        } else {
            raw += QChar(b);
        }
    }
    return raw;
}

std::string MapTextBox::text() const { return BytesOf(rawText()); }

QString MapTextBox::rawText() const { return document()->toRawText(); }

void MapTextBox::setText(const std::string& bytes) { setRawText(RawOf(bytes)); }

void MapTextBox::setRawText(const QString& raw)
{
    // Emptied first, so that no colour of the old text carries over to the new one.
    setPlainText(QString());
    // Resets the typing format, so new keystrokes are not coloured by a format left from the old
    // text.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(raw);
}

void MapTextBox::clearText() { setPlainText(QString()); }

void MapTextBox::setColouredText(const QString& raw, const std::vector<TextRun>& runs, const QColor& colour)
{
    std::vector<bool> coloured(static_cast<size_t>(raw.size()), false);
    for (const TextRun& run : runs) {
        const qsizetype from = std::max(run.start, 0);
        // The end comes from the unclamped start: a run at -3 of length 5 colours positions 0 and
        // 1 only.
        const qsizetype to = std::min<qsizetype>(qsizetype{run.start} + std::max(run.length, 0), raw.size());
        for (qsizetype p = from; p < to; ++p) coloured[static_cast<size_t>(p)] = true;
    }
    QTextCharFormat plain, marked;
    marked.setForeground(colour);
    // Within one edit block the box lays the text out once, at its end.
    QTextCursor c(document());
    c.beginEditBlock();
    c.select(QTextCursor::Document);
    c.removeSelectedText();
    c.setBlockCharFormat(plain);
    for (qsizetype from = 0; from < raw.size();) {
        qsizetype to = from + 1;
        while (to < raw.size() && coloured[static_cast<size_t>(to)] == coloured[static_cast<size_t>(from)]) ++to;
        c.insertText(raw.mid(from, to - from), coloured[static_cast<size_t>(from)] ? marked : plain);
        from = to;
    }
    c.endEditBlock();
    // Typing after the call is black, whatever format the last insert left on the cursor.
    setCurrentCharFormat(plain);
}

// The document counts a final paragraph separator that is not part of the text.
int MapTextBox::textLength() const { return document()->characterCount() - 1; }

int MapTextBox::selStart() const { return textCursor().selectionStart(); }

int MapTextBox::selLength() const
{
    QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QTextCursor MapTextBox::clampedCursor(int start, int length) const
{
    int n = textLength();
    int from = std::clamp(start, 0, n);
    // Clamps both ends into the text: in a text of 10 positions, start 8 and length 5 select 8 to
    // 10, and a negative length selects nothing.
    int to = std::clamp(from + std::max(length, 0), from, n);
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

void MapTextBox::setSel(int start, int length) { setTextCursor(clampedCursor(start, length)); }

QString MapTextBox::selRawText() const { return textCursor().selectedText(); }

std::string MapTextBox::selText() const { return BytesOf(selRawText()); }

void MapTextBox::replaceSel(const QString& text)
{
    QTextCursor c = textCursor();
    c.insertText(text);
    // Setting the cursor back puts the caret after the inserted text.
    setTextCursor(c);
}

void MapTextBox::pasteText(const QString& text)
{
    const qsizetype end = text.indexOf(QChar(0));
    replaceSel(end < 0 ? text : text.left(end));
}

QColor MapTextBox::colourAt(int position) const
{
    QTextBlock block = document()->findBlock(position);
    int inBlock = position - block.position();
    // Walks the block's fragments to find the one holding the position; a fragment without its own
    // brush shows the default black.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        QTextFragment f = it.fragment();
        if (inBlock >= f.position() - block.position() &&
            inBlock < f.position() - block.position() + f.length()) {
            QBrush b = f.charFormat().foreground();
            return b.style() == Qt::NoBrush ? QColor(Qt::black) : b.color();
        }
    }
    // A position in no fragment, such as the end of a block, also reads as black.
    return QColor(Qt::black);
}

TextView MapTextBox::view() const { return {verticalScrollBar()->value(), horizontalScrollBar()->value()}; }

void MapTextBox::setView(const TextView& view)
{
    verticalScrollBar()->setValue(view.firstRow);
    horizontalScrollBar()->setValue(view.left);
}

bool MapTextBox::canUndo() const { return document()->isUndoAvailable(); }

bool MapTextBox::event(QEvent* e)
{
    // Ctrl+Z belongs to the editor's own Undo of the Edit menu: leave the shortcut to the menu.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Undo)) {
        // Ignoring the override tells the widget not to claim the shortcut, and returning true
        // keeps the widget from handling the event further.
        e->ignore();
        return true;
    }
    return QPlainTextEdit::event(e);
}

void MapTextBox::keyPressEvent(QKeyEvent* e)
{
    // The widget's own undo and redo never run: the editor keeps its own undo copy.
    if (e->matches(QKeySequence::Undo)) {
        e->accept();
        return;
    }
    // The handler sees every key but undo, Return and Enter included, before they are swallowed
    // below.
    if (OnKeyDown) OnKeyDown(EditorKeyCode(e->key(), e->modifiers(), e->nativeScanCode()));
    if (e->matches(QKeySequence::Redo) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    // The keypad flag is masked off, so Insert on the keypad toggles overwrite too.
    if (e->key() == Qt::Key_Insert && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MapTextBox::mouseMoveEvent(QMouseEvent* e)
{
    if (OnMouseMove) OnMouseMove();
    QPlainTextEdit::mouseMoveEvent(e);
}

void MapTextBox::mouseReleaseEvent(QMouseEvent* e)
{
    // A middle click pastes the primary selection at the click, through the editor's paste.
    const QMimeData* selection = e->button() == Qt::MiddleButton && !isReadOnly() ? PrimarySelection() : nullptr;
    if (!selection || !canInsertFromMimeData(selection)) {
        QPlainTextEdit::mouseReleaseEvent(e);
        return;
    }
    // The caret moves to the click before the paste, so the text lands where the click was.
    setTextCursor(cursorForPosition(e->position().toPoint()));
    if (OnMiddlePaste) OnMiddlePaste(selection);
    else insertFromMimeData(selection);
    e->accept();
}

bool MapTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // Refusing URLs keeps files away from the box; only plain text is taken.
    return !source->hasUrls() && source->hasText();
}

void MapTextBox::insertFromMimeData(const QMimeData* source)
{
    if (!canInsertFromMimeData(source)) return;
    // Goes through pasteText, so a paste or drop is cut at its first character 0 too.
    pasteText(source->text());
}

// Dropped files are the window's: the box lets them pass to it.
void MapTextBox::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        // Ignoring the event leaves it for the parent window.
        e->ignore();
        return;
    }
    QPlainTextEdit::dragEnterEvent(e);
}

void MapTextBox::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    QPlainTextEdit::dragMoveEvent(e);
}

void MapTextBox::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    QPlainTextEdit::dropEvent(e);
}

} // namespace editor
