/*
 * Builds the main window's menus and controls and carries the map text between level files and the
 * text box. Opening reads a file, decodes it to values, turns them into map text and shows it
 * highlighted; saving turns the text back into level bytes and writes them. The global UndoText is
 * one copy that keys, pastes and opens replace and that Undo exchanges with the current text.
 * savedText_ holds the text as last opened or saved, so that exiting asks before changes are lost.
 * Dropped files and a command-line name both go through WMDropFiles, which reuses the open command
 * without its dialog.
 */
#include "editor/main_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "editor/editor_faces.h"
#include "editor/editor_keys.h"
#include "common/feld_codec.h"
#include "editor/map_layout.h"
#include "editor/preview_form.h"
#include "platform/vcl.h"

namespace editor {

QString UndoText;
TMainForm* MainForm = nullptr;
TPreviewForm* PreviewForm = nullptr;

namespace {

// Each line fits the box, as a row of the map does.
const char* const WelcomeText =
    "Open a FELD file (File, Decrypt) to see its decoded map\r"
    "in this box. Or drag a FELD file from your file manager\r"
    "onto this box.";
// Hints for the second status bar: one at start, then one for the text box or the palette,
// whichever the mouse last moved over.
const char* const StartHint =
    "Highlight a character in the text box and click on an object in the list to convert it to "
    "text. Press insert to overwrite.";
const char* const TextBoxHint =
    "Highlight a character(s) in the text box and click on an object in the object list to convert "
    "it to text.";
const char* const ScrollBoxHint =
    "Highlight a character in the text box and click on an object in the object list to convert it "
    "to text.";

// The client area's size, and the places of the controls in it.
constexpr int ClientWidth = 772;
// The height includes the two status bars of StatusHeight each at the foot.
constexpr int ClientHeight = 504;
constexpr int StatusHeight = 19;

// The inverse of QFile::decodeName: a Qt path back to the 8-bit name the file functions take.
std::string NameOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Reads a whole level file: only a regular file opens, a short one padded with 0xFF.
std::vector<uint8_t> ReadLevelFile(const std::string& name)
{
    std::vector<uint8_t> bytes;
    // Any false result, whatever its cause, becomes one message naming the file.
    if (!ReadFeldFile(name, bytes, true))
        throw Exception("Cannot open file \"" + name + "\". It does not exist, is no file or cannot be read.");
    return bytes;
}

// True for a level the save must not write over: a folder or other non-file, a level whose
// read-only mark is set (its owner may not write it), whoever runs the editor, root too, as the
// game treats its own files; or a level this user may not write.
bool RefusesSave(const std::string& name)
{
    QFileInfo target(QFile::decodeName(name.c_str()));
    // A name that does not exist yet is never refused, so the save may create a new file.
    if (!target.exists()) return false;
    return !target.isFile() || FileGetAttr(name) == faReadOnly || !target.isWritable();
}

// A drop of files: only the first file's name is used, so the drop is always taken as a copy
// and the source never hears that it may delete the file; a source that offers no copy is
// refused.
bool TakeFileDrop(QDropEvent* e)
{
    const QMimeData* data = e->mimeData();
    // Enter, move and drop all run this same test, so a drag the window shows as refused cannot
    // then be dropped.
    if (!data->hasUrls() || !data->urls().first().isLocalFile() || !(e->possibleActions() & Qt::CopyAction)) {
        e->ignore();
        return false;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    return true;
}

} // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), OpenDlg(TFileDialog::Open, this), SaveDlg(TFileDialog::Save, this)
{
    // The default ending; ExitBtnClick goes through this member so it can be replaced.
    Terminate = [] { ApplicationTerminate(); };
    setWindowTitle("ZARV Decoder   -   Version 1.1");
    setFont(WindowFont());
    buildMenus();
    buildControls();
    // The menu bar's height is added so that the central area gets the full ClientHeight.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // Centred on the usable area of its screen when the window has one.
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());

    DirLbl->setText(QFile::decodeName(DataFolderOf(GetCurrentDir()).c_str()));
    LoadObjectPalette();
    // The welcome text becomes both the undo copy and the saved copy, so exiting before any change
    // asks nothing.
    UndoText = RichEdit->rawText();
    savedText_ = UndoText;
    setAcceptDrops(true);
}

TMainForm::~TMainForm() { setAcceptDrops(false); }

void TMainForm::buildMenus()
{
    MainMenu1 = menuBar();
    File1 = MainMenu1->addMenu("&File");
    OpenFileBtn = File1->addAction("&Decrypt (Open) FELD File...", this, &TMainForm::OpenFileBtnClick);
    SaveFileBtn = File1->addAction("&Encrypt (Save) FELD File...", this, &TMainForm::SaveFileBtnClick);
    File1->addSeparator();
    ExitBtn = File1->addAction("E&xit", this, &TMainForm::ExitBtnClick);

    Edit1 = MainMenu1->addMenu("&Edit");
    UndoBtn = Edit1->addAction("&Undo", this, &TMainForm::UndoBtnClick);
    // Ctrl+Z first updates the Edit menu, as opening it does, then undoes if Undo is enabled:
    // the item itself only shows the shortcut, since a disabled item would swallow it.
    UndoBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    UndoBtn->setShortcutContext(Qt::WidgetShortcut);
    auto* undoKey = new QShortcut(UndoBtn->shortcut(), this);
    connect(undoKey, &QShortcut::activated, this, &TMainForm::runUndoShortcut);
    Edit1->addSeparator();
    CopyBtn = Edit1->addAction("&Copy", this, &TMainForm::CopyBtnClick);
    PasteBtn = Edit1->addAction("&Paste", this, &TMainForm::PasteBtnClick);
    SelectAllBtn = Edit1->addAction("Se&lect All", this, &TMainForm::SelectAllBtnClick);
    connect(Edit1, &QMenu::aboutToShow, this, &TMainForm::Edit1Click);

    Map1 = MainMenu1->addMenu("&Map");
    CreateMapBtn = Map1->addAction("&Create blank map", this, &TMainForm::CreateMapBtnClick);
    Map1->addSeparator();
    CreateboundsBtn = Map1->addAction("Create inner &boundaries", this, &TMainForm::CreateboundsBtnClick);
    HighlightboundsBtn = Map1->addAction("&Highlight boundaries", this, &TMainForm::HighlightboundsBtnClick);
    HighlightboundsBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Map1->addSeparator();
    PreviewBtn = Map1->addAction("Pre&view map...", this, &TMainForm::PreviewBtnClick);
    // These stay disabled until enableMapItems, which a successful open calls.
    for (QAction* a : {CreateboundsBtn, HighlightboundsBtn, PreviewBtn}) a->setEnabled(false);

    const std::pair<QObject*, const char*> names[] = {
        {MainMenu1, "MainMenu1"}, {File1, "File1"}, {Edit1, "Edit1"}, {Map1, "Map1"},
        {OpenFileBtn, "OpenFileBtn"}, {SaveFileBtn, "SaveFileBtn"}, {ExitBtn, "ExitBtn"},
        {UndoBtn, "UndoBtn"}, {CopyBtn, "CopyBtn"}, {PasteBtn, "PasteBtn"},
        {SelectAllBtn, "SelectAllBtn"}, {CreateMapBtn, "CreateMapBtn"},
        {CreateboundsBtn, "CreateboundsBtn"}, {HighlightboundsBtn, "HighlightboundsBtn"},
        {PreviewBtn, "PreviewBtn"},
    };
    // Each object gets its member's name, so it can be found with findChild.
    for (const auto& [object, name] : names) object->setObjectName(name);
}

void TMainForm::buildControls()
{
    client_ = new QWidget(this);
    client_->resize(ClientWidth, ClientHeight);
    setCentralWidget(client_);
    // Filtered for resizes, which re-lay the controls.
    client_->installEventFilter(this);

    DirLbl = new QLabel(client_);
    DirLbl->setObjectName("DirLbl");
    DirLbl->move(40, 32);

    RichEdit = new MapTextBox(client_);
    RichEdit->setObjectName("RichEdit");
    RichEdit->setText(WelcomeText);

    StatusBar = new StatusPanels({175, 130, 160, 50}, client_);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setFont(StatusBarFont());
    StatusBar->setText(0, "Selected valid text length: 0");
    StatusBar->setText(1, "Selected Sprite: 0");
    StatusBar->setText(2, "Total valid text length: 0");
    StatusBar->setText(3, "Selected Char: 0");
    StatusBar2 = new StatusPanels({610}, client_);
    StatusBar2->setObjectName("StatusBar2");
    StatusBar2->setText(0, StartHint);

    ScrollBox1 = new QScrollArea(client_);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    QPalette black = ScrollBox1->palette();
    black.setColor(QPalette::Window, Qt::black);
    ScrollBox1->setPalette(black);
    ScrollBox1->viewport()->setPalette(black);
    ScrollBox1->viewport()->setAutoFillBackground(true);
    QPalette green = ScrollBox1->verticalScrollBar()->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::Dark, QPalette::Mid})
        green.setColor(role, QColor(0x00, 0x80, 0x00));
    ScrollBox1->verticalScrollBar()->setPalette(green);
    ScrollBox1->verticalScrollBar()->setSingleStep(46);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* box = new QWidget;
    box->setPalette(black);
    box->setAutoFillBackground(true);
    box->setMouseTracking(true);
    box->installEventFilter(this);
    // Image1 is 90 by 1044 and Image2 90 by 992. The box holds both side by side: 112 + 90 = 202
    // wide and 8 + 1044 = 1052 tall.
    Image1 = new PaletteImage(90, 1044, box);
    Image1->setObjectName("Image1");
    Image1->move(8, 8);
    Image2 = new PaletteImage(90, 992, box);
    Image2->setObjectName("Image2");
    Image2->move(112, 8);
    box->setFixedSize(112 + 90, 8 + 1044);
    ScrollBox1->setWidget(box);
    ScrollBox1->viewport()->setMouseTracking(true);
    // With mouse tracking on, moves arrive without a pressed button, so hovering anywhere over the
    // palette sets its hint.
    ScrollBox1->viewport()->installEventFilter(this);

    RichEdit->OnChange = [this] { RichEditChange(); };
    RichEdit->OnSelectionChange = [this] { RichEditSelectionChange(); };
    RichEdit->OnKeyDown = [this](int key) { RichEditKeyDown(key); };
    RichEdit->OnMouseMove = [this] { RichEditMouseMove(); };
    RichEdit->OnMiddlePaste = [this](const QMimeData* data) { pasteData(data); };
    Image1->OnMouseMove = [this](int y) { Image1MouseMove(y); };
    Image2->OnMouseMove = [this](int y) { Image2MouseMove(y); };
    Image1->OnMouseDown = [this](int y) { Image1MouseDown(y); };
    Image2->OnMouseDown = [this](int y) { Image2MouseDown(y); };
    // A first layout for the initial size; later ones follow the client's resize events.
    layOutControls();
}

// The text box and the palette grow with the window; the status bars stay at its foot.
void TMainForm::layOutControls()
{
    int w = client_->width(), h = client_->height();
    // With the starting 772 by 504: top = 504 - 38 = 466, the scroll box is 772 - 526 - 5 = 241
    // wide, and the bars sit at y 466 and 485.
    int top = h - 2 * StatusHeight;
    RichEdit->setGeometry(5, 0, 520, top);
    ScrollBox1->setGeometry(526, 0, std::max(w - 526 - 5, 0), top);
    StatusBar->setGeometry(0, top, w, StatusHeight);
    StatusBar2->setGeometry(0, top + StatusHeight, w, StatusHeight);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == client_ && e->type() == QEvent::Resize) layOutControls();
    // Every filtered object except client_ belongs to the palette area. The call defers to the
    // base class filter rather than consuming the event here.
    if (watched != client_ && e->type() == QEvent::MouseMove) ScrollBox1MouseMove();
    return QMainWindow::eventFilter(watched, e);
}

// Converts the label's caption back to the 8-bit form the file functions use.
std::string TMainForm::DataFolder() const { return NameOf(DirLbl->text()); }

void TMainForm::enableMapItems()
{
    for (QAction* a : {CreateboundsBtn, HighlightboundsBtn, PreviewBtn}) a->setEnabled(true);
}

int TMainForm::ValidTextLength(const std::string& text)
{
    try {
        return CountMapChars(text);
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error calculating valid text length.", mtError, mbOK);
        // The status bar then shows -1 as the length.
        return -1;
    }
}

void TMainForm::SaveUndoText() { UndoText = RichEdit->rawText(); }

void TMainForm::showTotalLength()
{
    StatusBar->setText(2, "Total valid text length: " + std::to_string(ValidTextLength(RichEdit->text())));
}

void TMainForm::OpenFileBtnClick()
{
    // Short-circuits: with the tag at 1 the dialog is skipped and the name WMDropFiles put in
    // OpenDlg is used.
    bool chosen = OpenFileBtnTag == 1 || OpenDlg.Execute();
    if (chosen) {
        try {
            SetScreenCursor(crHourGlass);
            // Reading and decoding come before the box is cleared, so a failing file leaves the
            // current text and undo copy untouched.
            std::vector<int> values = DecodeLevelBytes(ReadLevelFile(OpenDlg.FileName));
            // The new text is shown at its top, highlighted as it is put in.
            RichEdit->clearText();
            ShowHighlighted(MapTextBox::RawOf(MapTextOfValues(values)));
            // The new level becomes both copies, so Undo straight after swaps equal texts and
            // exiting asks nothing.
            UndoText = RichEdit->rawText();
            savedText_ = UndoText;
            enableMapItems();
            SetScreenCursor(crDefault);
            // Reports the range of the decoded values once the cursor is back to normal.
            ShowMessage(RangeText(RangeOfValues(values)));
        } catch (const std::exception& e) {
            SetScreenCursor(crDefault);
            ShowException(e);
        }
    }
    // Refreshed whether the dialog was cancelled, the open failed or it succeeded.
    showTotalLength();
}

void TMainForm::SaveFileBtnClick()
{
    if (!SaveDlg.Execute()) return;
    try {
        SetScreenCursor(crHourGlass);
        const std::string& name = SaveDlg.FileName;
        // The check runs before the text is converted and written, so a refused name is never
        // touched.
        if (RefusesSave(name)) throw Exception("Cannot create file \"" + name + "\". Access denied.");
        if (!SafeWriteFile(name, LevelBytesOfText(RichEdit->text())))
            throw Exception("Cannot write file \"" + name + "\".");
        SetScreenCursor(crDefault);
        // A saved text becomes both the undo copy and the text the exit question compares against.
        UndoText = RichEdit->rawText();
        savedText_ = UndoText;
        ShowMessage("File saved.");
    } catch (const std::exception& e) {
        SetScreenCursor(crDefault);
        ShowException(e);
    }
}

void TMainForm::ExitBtnClick()
{
    // Asks only when the text differs from the last opened or saved one. No keeps the editor
    // running.
    if (RichEdit->rawText() != savedText_ && MessageDlg("Exit without saving?", mtConfirmation, mbYes | mbNo) == mrNo)
        return;
    // Set before Terminate, so a close event that arrives afterwards is accepted without asking
    // again.
    terminated_ = true;
    Terminate();
}

void TMainForm::closeEvent(QCloseEvent* e)
{
    // Closing the window runs the exit command, and the window closes only if that command went
    // through.
    if (!terminated_) ExitBtnClick();
    if (terminated_) e->accept();
    else e->ignore();
}

void TMainForm::Edit1Click()
{
    // Undo is enabled when the box can undo on its own or the undo copy differs from the current
    // text.
    UndoBtn->setEnabled(RichEdit->canUndo() || RichEdit->rawText() != UndoText);
}

void TMainForm::runUndoShortcut()
{
    Edit1Click();
    if (UndoBtn->isEnabled()) UndoBtnClick();
}

void TMainForm::UndoBtnClick()
{
    // The view is kept across the text swap and restored at the end, so the scroll position
    // survives.
    const TextView view = RichEdit->view();
    QString kept = RichEdit->rawText();
    RichEdit->clearText();
    RichEdit->setRawText(UndoText);
    // A swap, not a restore: with text A and copy B, Undo shows B and keeps A, so a second Undo
    // brings A back.
    UndoText = kept;
    HighlightBoundaries();
    RichEdit->setView(view);
}

void TMainForm::CopyBtnClick()
{
    QString text = RichEdit->selRawText();
    // The box's paragraph separators become newlines on the clipboard.
    text.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    QGuiApplication::clipboard()->setText(text);
}

void TMainForm::PasteBtnClick() { pasteData(QGuiApplication::clipboard()->mimeData()); }

void TMainForm::pasteData(const QMimeData* data)
{
    // The undo point is taken before the check, so even a paste without text replaces the undo
    // copy with the current text.
    SaveUndoText();
    if (!data || !data->hasText()) return;
    RichEdit->pasteText(data->text());
}

void TMainForm::SelectAllBtnClick() { RichEdit->selectAll(); }

void TMainForm::RichEditChange() { showTotalLength(); }

void TMainForm::RichEditSelectionChange()
{
    std::string sel = RichEdit->selText();
    StatusBar->setText(0, "Selected valid text length: " + std::to_string(ValidTextLength(sel)));
    if (sel.empty()) return;
    // The first selected byte is read as signed: '0' (48) shows sprite 0 and char 48, 'A' (65)
    // sprite 17. A byte above 127 shows negative. With an empty selection panels 1 and 3 keep
    // their last values.
    int code = static_cast<int8_t>(sel[0]);
    StatusBar->setText(1, "Selected Sprite: " + std::to_string(code - 48));
    StatusBar->setText(3, "Selected Char: " + std::to_string(code));
}

void TMainForm::RichEditKeyDown(int keyCode)
{
    // Only codes 32 to 127 take an undo point; other keys leave the copy as it is.
    if (TakesUndoPoint(keyCode)) SaveUndoText();
}

void TMainForm::RichEditMouseMove() { StatusBar2->setText(0, TextBoxHint); }

void TMainForm::ScrollBox1MouseMove() { StatusBar2->setText(0, ScrollBoxHint); }

void TMainForm::HighlightboundsBtnClick() { HighlightBoundaries(); }

void TMainForm::CreateMapBtnClick()
{
    CreateBlankMap();
    HighlightBoundaries();
}

void TMainForm::CreateboundsBtnClick()
{
    CreateInnerBoundaries();
    HighlightBoundaries();
}

void TMainForm::PreviewBtnClick()
{
    // A click while a preview is still rendering is ignored.
    if (PreviewForm->Rendering()) return;
    PreviewForm->RenderPreview();
    PreviewForm->ShowPreview();
}

void TMainForm::WMDropFiles(const std::string& name)
{
    OpenDlg.FileName = name;
    // The tag is set only around the call, so the menu command still shows its dialog.
    OpenFileBtnTag = 1;
    OpenFileBtnClick();
    OpenFileBtnTag = 0;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* e) { TakeFileDrop(e); }

void TMainForm::dragMoveEvent(QDragMoveEvent* e) { TakeFileDrop(e); }

void TMainForm::dropEvent(QDropEvent* e)
{
    if (!TakeFileDrop(e)) return;
    const QMimeData* data = e->mimeData();
    raise();
    activateWindow();
    // Only the first URL is used, converted to the 8-bit name the open expects.
    WMDropFiles(NameOf(data->urls().first().toLocalFile()));
}

} // namespace editor
