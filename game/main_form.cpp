// The main window's start-up and quitting: the window and its labels, the one-time set-up,
// the object pictures and the program's one way out.
#include "game/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "game/colours.h"
#include "game/screens/options_form.h"
#include "platform/caption_font.h"
#include "platform/joystick.h"
#include "platform/keys.h"
#include "platform/picture_file.h"
#include "platform/screen_window.h"
#include "platform/sound.h"
#include "platform/vcl.h"

// Set once the main window exists; the other windows reach the main window through it.
TMainForm* MainForm = nullptr;

namespace {

// The palette's window colour, together with auto-fill, makes the widget paint its own ground in
// colour c.
void SetGround(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("MainForm");
    setWindowTitle(QApplication::applicationName());
    resize(800, 600);
    setFocusPolicy(Qt::StrongFocus);
    // The paint copies the canvas over the whole window: no ground is filled beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    W.Player1.Status.clear();
    W.Player2.Status.clear();

    // The data folder is fixed once, from the working directory at start-up.
    dataDir_ = DataFolderOf(GetCurrentDir());
    DirLbl = new QLabel(QString::fromLocal8Bit(dataDir_.c_str()), this);
    DirLbl->setObjectName("DirLbl");
    DirLbl->hide();
    // A hidden label holding the score file signature.
    ListVersionLbl = new QLabel(ScoreFileSignature, this);
    ListVersionLbl->setObjectName("ListVersionLbl");
    ListVersionLbl->hide();

    WelcomeLbl = new QLabel("Welcome to ZARV Quelt for Windows.  Press any key to start the game.", this);
    WelcomeLbl->setObjectName("WelcomeLbl");
    WelcomeLbl->setTextFormat(Qt::PlainText);
    WelcomeLbl->setFont(CaptionFont(22, true));
    WelcomeLbl->setStyleSheet("color: rgb(255, 255, 255)");
    WelcomeLbl->setAlignment(Qt::AlignCenter);
    WelcomeLbl->setGeometry(0, 270, 800, 60);

    MenuBox = new QWidget(this);
    MenuBox->setObjectName("MenuBox");
    MenuBox->setGeometry(51, 31, 690, 500);
    SetGround(MenuBox, Qt::black);
    MenuBox->hide();
    CreateMenu();

    // The canvas matches the 800 by 600, 16-bit screen mode set later, and shows the panel colour
    // until the first room is drawn.
    Canvas = QImage(800, 600, QImage::Format_RGB16);
    Canvas.fill(PanelGround);

    // Key preview: the window's handlers see every key, whichever of its controls has focus.
    auto* keys = new KeyPreview(this, true);
    keys->OnKeyDown = [this](int key) { FormKeyDown(key); };
    keys->OnKeyUp = [this](int key) { FormKeyUp(key); };
    keys->OnKeyPress = [this](char ch) { FormKeyPress(ch); };
}

TMainForm::~TMainForm()
{
    // FreeDirectDraw nulls the pointer, so an object it already released is not released again
    // here.
    if (DirectDrawObject) DirectDrawObject->Release();
}

std::string TMainForm::DataDir() const { return dataDir_; }

void TMainForm::ProcessMessages() { ::ProcessMessages(); }
void TMainForm::ShowError(const char* text) { MessageDlg(text, mtError, mbOK); }
void TMainForm::ShowException(const std::exception& e) { ::ShowException(e); }

void TMainForm::FormKeyPress(char)
{
    // InitStarted blocks a second set-up, since the set-up handles messages and so further key
    // presses while it runs.
    if (InitStarted || Quitting()) return;
    InitStarted = 1;
    bool done = InitGame();
    // A fatal step or a close during the set-up: the program is ending, no menu.
    if (Quitting()) return;
    // A set-up that failed without quitting is reported, and the menu is shown anyway.
    if (!done) MessageDlg("Error initializing game.", mtError, mbOK);
    if (Quitting()) return;
    WelcomeLbl->hide();
    MenuBox->show();
}

bool TMainForm::InitGame()
{
    SetScreenCursor(crHourGlass);
    // Every way out of the set-up passes through leave, which puts back the normal cursor.
    auto leave = [](bool result) {
        SetScreenCursor(crDefault);
        return result;
    };
    auto fail = [&](const char* text) {
        MessageDlg(text, mtError, mbOK);
        return leave(false);
    };

    // Each step is followed by handling messages and a check for quitting, so a close during the
    // set-up stops it there.
    LoadObjects();
    ::ProcessMessages();
    if (Quitting()) return leave(false);

    MainHwnd = this;
    // The result is not needed: a failure has already switched the sound off.
    LoadSounds();
    ::ProcessMessages();
    if (Quitting()) return leave(false);

    if (LoadMusic()) MusicFailed = true;
    ::ProcessMessages();
    if (Quitting()) return leave(false);

    int count = 0;
    // Level files are counted from number 0 until the first missing one: files 0, 1 and 2 give a
    // count of 3.
    while (FileExists(FeldPath(dataDir_, count))) {
        ++count;
        ::ProcessMessages();
        if (Quitting()) return leave(false);
    }
    LevelCount = count;
    if (LevelCount == 0) {
        MessageDlg("Error loading levels (no levels found). Please make sure the FELDS directory exists and that "
                   "it is in the same directory as this program.",
                   mtError, mbOK);
        QuitProgram();
        return leave(false);
    }

    if (DirectDrawCreateEx(nullptr, &DirectDrawObject) != DD_OK) return fail("Error creating Direct Draw interface.");
    MainHwnd = this;
    if (DirectDrawObject->SetCooperativeLevel(MainHwnd, DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE |
                                                            DDSCL_ALLOWMODEX) != DD_OK)
        return fail("Error switching to full screen.");
    if (DirectDrawObject->SetDisplayMode(800, 600, 16, 0, 0) != DD_OK) return fail("Error changing screen resolution.");

    // Without DirectInput the failure is only reported and no joystick is listed, so the players
    // stay on the keyboard.
    if (InitDirectInput() < 0) MessageDlg("Error Initializing DirectInput", mtError, mbOK);
    else ListJoysticks();
    if (Quitting()) return leave(false);

    if (OptionsForm) OptionsForm->LoadOptions();
    if (Quitting()) return leave(false);
    // Applied after the settings file is read, so a file saying On cannot switch failed music or
    // sound back on.
    ApplyMusicFailure();
    ApplySoundSwitch();

    if (SongLoaded) {
        // A song that cannot be played is reported; the set-up still completes.
        try {
            PlayOpeningSong();
        } catch (const std::exception& e) {
            ShowException(e);
        }
        if (Quitting()) return leave(false);
    }

    InitDone = 1;
    return leave(true);
}

void TMainForm::ApplySoundSwitch()
{
    if (!OptionsForm) return;
    // With the sound loaded, the setting Off switches it off; sound that failed switches the box
    // off for good.
    if (SoundOn == 1) {
        if (OptionsForm->SoundEdit->text() == "Off") SoundOn = 0;
        return;
    }
    TOptionsForm::SwitchOffForGood(OptionsForm->SoundEdit);
}

void TMainForm::ApplyMusicFailure()
{
    if (!MusicFailed || !OptionsForm) return;
    MusicOn = 0;
    TOptionsForm::SwitchOffForGood(OptionsForm->MusicEdit);
}

int TMainForm::FreeDirectDraw()
{
    if (DirectDrawObject) {
        DirectDrawObject->Release();
        DirectDrawObject = nullptr;
    }
    // Always returns 1; the pointer is nulled so the destructor does not release it twice.
    return 1;
}

void TMainForm::QuitProgram()
{
    // A second call, such as the close event that follows terminating, does nothing.
    if (quitting_) return;
    quitting_ = true;
    GameStopped = 1;
    W.Stopped = true;
    // Settings are saved only after a completed set-up, when the settings boxes hold loaded
    // values.
    if (InitDone && OptionsForm) {
        try {
            // Closing the program is a way out of the settings too: the speed box's rule for
            // leaving it runs first, so the file always gets a number.
            OptionsForm->GameSpeedEditExit();
            OptionsForm->SaveOptions();
        } catch (const std::exception& e) {
            ShowException(e);
        }
    }
    FreeMidis();
    DoneMusic();
    FreeDirectDraw();
    FreeDirectInput();
    // The screen window holding this page is minimized, or this widget's own top window when it
    // has none.
    QWidget* top = TScreenWindow::Of(this);
    if (!top) top = window();
    // The borderless window gets a sizeable border back, then goes down to the task bar.
    if (top->windowFlags() & Qt::FramelessWindowHint) top->setWindowFlag(Qt::FramelessWindowHint, false);
    top->showMinimized();
    ::ProcessMessages();
    ApplicationTerminate();
}

void TMainForm::FormClose() { QuitProgram(); }

void TMainForm::closeEvent(QCloseEvent* e)
{
    FormClose();
    e->accept();
}

void TMainForm::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // Only the damaged rectangle is copied from the canvas.
    p.drawImage(e->rect(), Canvas, e->rect());
}

const QImage& TMainForm::PictureOf(int c) const
{
    static const QImage none;
    // A code outside 0 to MaxObjectCode gets an empty image.
    if (c < 0 || c > MaxObjectCode) return none;
    return Pictures[c];
}

void TMainForm::LoadObjects()
{
    try {
        // PictureCodes maps each index to an object code, so Pictures is filled only at the codes
        // that have a picture.
        for (int i = 0; i < PictureCount; ++i) {
            int c = PictureCodes()[i];
            // Held in the screen's 16-bit colour, as they are drawn.
            Pictures[c] = LoadBitmapFile(ObjectsDir + PictureFileName(c)).convertToFormat(QImage::Format_RGB16);
        }
    } catch (const std::exception& e) {
        ShowException(e);
        MessageDlg("Error loading objects. Please make sure the objects directory exists and that it is in the same "
                   "directory as this program.",
                   mtError, mbOK);
        // Any picture failing ends the program.
        QuitProgram();
    }
}
