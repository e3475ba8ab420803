// The menu panel: its pictures, captions and key names, and the menu's actions behind them.
#include <QLabel>

#include "game/colours.h"
#include "game/main_form.h"
#include "game/menu_image.h"
#include "game/scoped_flag.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/options_form.h"
#include "platform/caption_font.h"
#include "platform/picture_file.h"
#include "platform/vcl.h"

namespace {

// Where each picture of the menu panel stands (inside the panel), its file in the data folder
// and whether it takes clicks.
struct PicturePlace {
    TMenuImage* TMainForm::*image;
    const char* name;
    QRect place;
    const char* file;
    bool clickable;
};

constexpr const char* WideButton = "Menu/WideButton.png";
constexpr const char* NarrowButton = "Menu/NarrowButton.png";

const PicturePlace MenuPictures[] = {
    {&TMainForm::TitleImage, "TitleImage", {0, 0, 690, 235}, "Menu/Title.png", false},
    {&TMainForm::RandomImage, "RandomImage", {24, 240, 317, 54}, WideButton, true},
    {&TMainForm::StartImage, "StartImage", {24, 296, 317, 54}, WideButton, true},
    {&TMainForm::LevelImage, "LevelImage", {24, 352, 317, 54}, WideButton, false},
    {&TMainForm::LevelDownImage, "LevelDownImage", {33, 358, 42, 42}, "Menu/LevelDown.png", true},
    {&TMainForm::LevelUpImage, "LevelUpImage", {288, 358, 42, 42}, "Menu/LevelUp.png", true},
    {&TMainForm::OptionsImage, "OptionsImage", {347, 240, 157, 54}, NarrowButton, true},
    {&TMainForm::HelpImage, "HelpImage", {507, 240, 157, 54}, NarrowButton, true},
    {&TMainForm::ScoresImage, "ScoresImage", {347, 296, 157, 54}, NarrowButton, true},
    {&TMainForm::QuitImage, "QuitImage", {507, 296, 157, 54}, NarrowButton, true},
    {&TMainForm::PlayersImage, "PlayersImage", {347, 352, 317, 54}, WideButton, true},
};

// A caption or key name of the panel: its text, where it stands and whether it is a caption
// (big, red) or a key name (small, blue).
struct MenuText {
    const char* text;
    QRect place;
    bool caption;
};

const MenuText MenuTexts[] = {
    {"Random Level", {24, 240, 317, 54}, true},
    {"F1", {297, 273, 34, 16}, false},
    {"Start Game", {24, 296, 317, 54}, true},
    {"F2", {297, 329, 34, 16}, false},
    {"Level", {80, 352, 140, 54}, true},
    {"F5", {78, 386, 24, 16}, false},
    {"F6", {262, 386, 24, 16}, false},
    // The widest caption of the narrow buttons: centred, it would run into its key name, so it
    // is centred on the button less its right 14 pixels.
    {"Options", {347, 240, 143, 54}, true},
    {"F10", {460, 273, 34, 16}, false},
    {"Help", {507, 240, 157, 54}, true},
    {"F12", {620, 273, 34, 16}, false},
    {"Scores", {347, 296, 157, 54}, true},
    {"F11", {460, 329, 34, 16}, false},
    {"Quit", {507, 296, 157, 54}, true},
    {"ESC", {620, 329, 34, 16}, false},
    {"Players", {357, 352, 200, 54}, true},
    {"F7", {620, 385, 34, 16}, false},
};

// Marks the menu busy while a start action runs, so that a menu key served in one of its pumps
// cannot start a second game or open a side window inside it.
using BusyMenu = ScopedFlag;

// A see-through label that lets the mouse through to the picture beneath it.
QLabel* MenuLabel(QWidget* parent, const QString& text, const QRect& place, bool caption)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(CaptionFont(caption ? 29 : 13, true));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, caption ? CaptionRed : KeyAndTitleBlue);
    l->setPalette(pal);
    l->setAlignment(caption ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignTop));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

void TMainForm::CreateMenu()
{
    if (!MenuBox) MenuBox = new QWidget(this);
    MenuBox->setGeometry(51, 31, 690, 500);
    MenuBox->setFocusPolicy(Qt::NoFocus);
    MenuBox->setAutoFillBackground(true);
    QPalette pal = MenuBox->palette();
    pal.setColor(QPalette::Window, Qt::black);
    MenuBox->setPalette(pal);

    for (const PicturePlace& p : MenuPictures) {
        auto* image = new TMenuImage(MenuBox, p.name, p.place, p.clickable);
        image->SetPicture(LoadPngFile(p.file));
        this->*p.image = image;
    }
    // The captions lie over the pictures but let the clicks through to them.
    for (const MenuText& t : MenuTexts) MenuLabel(MenuBox, t.text, t.place, t.caption);
    LevelLbl = MenuLabel(MenuBox, "0", {223, 359, 60, 40}, true);
    LevelLbl->setObjectName("LevelLbl");
    LevelLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    NumPlayersLbl = MenuLabel(MenuBox, "1", {567, 359, 60, 40}, true);
    NumPlayersLbl->setObjectName("NumPlayersLbl");
    NumPlayersLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(RandomImage, &TMenuImage::Click, this, [this] { RandomImageClick(); });
    connect(StartImage, &TMenuImage::Click, this, [this] { StartImageClick(); });
    connect(LevelUpImage, &TMenuImage::MouseDown, this, [this](Qt::MouseButtons b) { LevelUpImageMouseDown(b); });
    connect(LevelUpImage, &TMenuImage::MouseUp, this, [this] { LevelUpImageMouseUp(); });
    connect(LevelDownImage, &TMenuImage::MouseDown, this, [this](Qt::MouseButtons b) { LevelDownImageMouseDown(b); });
    connect(LevelDownImage, &TMenuImage::MouseUp, this, [this] { LevelDownImageMouseUp(); });
    connect(PlayersImage, &TMenuImage::Click, this, [this] { PlayersImageClick(); });
    connect(OptionsImage, &TMenuImage::Click, this, [this] { OptionsImageClick(); });
    connect(ScoresImage, &TMenuImage::Click, this, [this] { ScoresImageClick(); });
    connect(HelpImage, &TMenuImage::Click, this, [this] { HelpImageClick(); });
    connect(QuitImage, &TMenuImage::Click, this, [this] { QuitImageClick(); });

    // The level title stands between the menu panel's top and the room, so that the panel
    // covers it once a game has ended.
    LevelTitleLbl = new QLabel(this);
    LevelTitleLbl->setObjectName("LevelTitleLbl");
    LevelTitleLbl->setGeometry(0, 31, width(), 33);
    LevelTitleLbl->setFont(CaptionFont(29, true));
    QPalette tpal = LevelTitleLbl->palette();
    tpal.setColor(QPalette::WindowText, CaptionRed);
    LevelTitleLbl->setPalette(tpal);
    LevelTitleLbl->setAlignment(Qt::AlignCenter);
    LevelTitleLbl->hide();
    LevelTitleLbl->lower();

    WarpTimer = new OneShotTimer(this);
    WarpTimer->setObjectName("WarpTimer");
    GameOverTimer = new OneShotTimer(this);
    GameOverTimer->setObjectName("GameOverTimer");
    // A delay that ends in the middle of a pass is held, and its action runs at the start of the
    // next pass of the game loop, never in the middle of a tick.
    WarpTimer->OnTimer = [this] { warpHeld_ = !GameStopped; };
    GameOverTimer->OnTimer = [this] { gameOverHeld_ = !GameStopped; };
}

TMainForm::TScreenState TMainForm::ScreenState() const
{
    if (WelcomeLbl && !WelcomeLbl->isHidden()) return TScreenState::Welcome;
    if (MenuBox && !MenuBox->isHidden()) return TScreenState::Menu;
    return TScreenState::Game;
}

void TMainForm::StartRandomGame()
{
    if (menuBusy_) return;
    BusyMenu busy(menuBusy_);
    StopLevelRepeats();
    SetScreenCursor(crHourGlass);
    ::ProcessMessages();
    LevelIndex = Random(LevelCount);
    RandomLevels = 1;
    StartGame();
}

void TMainForm::StartChosenGame()
{
    if (menuBusy_) return;
    BusyMenu busy(menuBusy_);
    StopLevelRepeats();
    SetScreenCursor(crHourGlass);
    ::ProcessMessages();
    int n = 0;
    try {
        n = StrToInt(LevelLbl->text().toStdString());
    } catch (const Exception& e) {
        ShowException(e);
        EndGame();
        return;
    }
    LevelIndex = n;
    RandomLevels = 0;
    StartGame();
}

void TMainForm::TogglePlayers()
{
    if (menuBusy_) return;
    NumPlayersLbl->setText(NumPlayersLbl->text() == "1" ? "2" : "1");
}

namespace {
// A side window takes the screen from the menu.
void ShowSideWindow(QWidget* side, QWidget* main)
{
    if (side) side->show();
    main->hide();
}
} // namespace

void TMainForm::ShowOptions()
{
    if (menuBusy_) return;
    StopLevelRepeats();
    ShowSideWindow(OptionsForm, this);
}

void TMainForm::ShowHelp()
{
    if (menuBusy_) return;
    StopLevelRepeats();
    ShowSideWindow(HelpForm, this);
}

void TMainForm::ShowHighScores()
{
    if (menuBusy_) return;
    StopLevelRepeats();
    {
        // The table is read from its file every time; the menu stays on screen meanwhile, its
        // actions ignored.
        BusyMenu busy(menuBusy_);
        if (HScoreForm && !HScoreForm->LoadHighScores()) HScoreForm->DisplayScores();
    }
    if (Quitting()) return;
    ShowSideWindow(HScoreForm, this);
}

void TMainForm::ConfirmQuit()
{
    if (MessageDlg("Quit to system?", mtConfirmation, mbYes | mbNo) != mrYes) return;
    StopLevelRepeats();
    QuitProgram();
}

void TMainForm::RandomImageClick() { StartRandomGame(); }
void TMainForm::StartImageClick() { StartChosenGame(); }
void TMainForm::PlayersImageClick() { TogglePlayers(); }
void TMainForm::OptionsImageClick() { ShowOptions(); }
void TMainForm::ScoresImageClick() { ShowHighScores(); }
void TMainForm::HelpImageClick() { ShowHelp(); }
void TMainForm::QuitImageClick() { ConfirmQuit(); }
