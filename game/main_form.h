#pragma once
// The game's main window: the welcome screen, the menu, the room on screen with the two status
// boxes, and the host of the rules of play. It holds the game's state for the program's life.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "platform/display_mode.h"
#include "platform/media_player.h"
#include "rules/game_host.h"
#include "rules/world.h"

// The game's folders: object pictures and music are read relative to the current folder, level
// files and sounds under the data folder.
inline constexpr const char* ObjectsDir = "Objects/";
inline constexpr const char* FeldsDir = "FELDS/";
inline constexpr const char* SoundsDir = "Sounds/";
inline constexpr const char* MusicDir = "Music/";

class TMainForm : public QWidget, public IGameHost {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The world of the running game: map, current room, players, tick counters.
    World W;

    // ---- IGameHost ----------------------------------------------------------------------------
    void DrawCell(int x, int y, int16_t code) override;
    void RefreshCanvas() override;
    void ProcessMessages() override;
    void PlayEffect(int n) override;
    int Random(int n) override;
    int ReadJoystick(int player, JoystickReading& r) override;
    void SetLevelTitle(const char* caption) override;
    void ShowError(const char* text) override;

    // ---- Start-up and quitting ----------------------------------------------------------------
    // The 800 x 600 screen picture (16-bit colour) that everything is drawn into; the window's
    // paint only copies it. Cells the game does not redraw keep their pixels.
    QImage Canvas;
    // The key handlers, fed with virtual-key codes by the window's key events: FormKeyDown and
    // FormKeyUp route by the window's state (menu, game); FormKeyPress takes character keys.
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    // A character key: on the welcome screen the first one runs the one-time set-up, then the
    // menu is shown (also after a failed set-up, with "Error initializing game."); later ones
    // do nothing here.
    void FormKeyPress(char key);
    // The data folder: the current folder at start with "/" appended (the caption of DirLbl).
    std::string DataDir() const;
    QLabel* DirLbl = nullptr;
    QLabel* WelcomeLbl = nullptr;
    // The one-time set-up: object pictures, sounds, music, level count, the display mode,
    // joysticks, the second reading of the settings, the sound switch and the opening song.
    // False when a display-mode step failed; it also ends early, false, once quitting.
    bool InitGame();
    // Set-up step 10: the joysticks' names after "Keyboard" in both control boxes.
    void ListJoysticks();
    // Set-up step 12: a stored "Off" turns the loaded effects off; effects that failed leave
    // the sound switch "Off", grey and disabled.
    void ApplySoundSwitch();
    // After the settings' second reading: a music failure keeps the music switch "Off" and
    // disabled.
    void ApplyMusicFailure();
    // Leaves the display mode and frees the display object when one was made. Returns 1.
    int FreeDirectDraw();
    // The one way the program ends (acts once): stops any game, saves the settings when the
    // set-up completed, releases music, display and joysticks, minimises and ends the program.
    void QuitProgram();
    // The main window's close event: QuitProgram.
    void FormClose();
    // True from QuitProgram's start on; every long loop of the game ends when it is set.
    bool Quitting() const { return quitting_; }
    uint8_t InitStarted = 0;
    uint8_t InitDone = 0;
    int32_t LevelCount = 0;
    // The window the display mode and the devices are bound to, taken by the set-up.
    QWidget* MainHwnd = nullptr;
    DisplayObject* DirectDrawObject = nullptr;

    // ---- Object pictures ----------------------------------------------------------------------
    // The picture of each code (A00 ... A98); null where a code has none or it did not load.
    std::array<QImage, 99> Pictures;
    // The picture of code c; a null image for a code without one (69-79, negative values).
    const QImage& PictureOf(int c) const;
    // The set-up's first step: loads the 88 pictures from "Objects/" in code order; the first
    // that fails shows its error and the objects message, and the program ends.
    void LoadObjects();

    // ---- Game flow, menu and input ------------------------------------------------------------
    QWidget* MenuBox = nullptr;
    // 1 while no game runs (also at program start).
    uint8_t GameStopped = 1;
    uint8_t Paused = 0;
    int32_t LevelIndex = 0;
    uint8_t RandomLevels = 0;
    uint8_t WarpPending1 = 0;
    uint8_t WarpPending2 = 0;

    // ---- Drawing, status boxes and capture ----------------------------------------------------

    // ---- Audio and joysticks ------------------------------------------------------------------
    // Effects play; music plays during a game; S99 holds the opened opening song.
    uint8_t SoundOn = 0;
    uint8_t MusicOn = 0;
    uint8_t SongLoaded = 0;
    // The number of music files found (Music/MIDIFILE00.MID on, without a gap; at most 64).
    int32_t MidiCount = 0;
    // The music set-up failed: the settings' music switch reads "Off" and stays disabled.
    bool MusicFailed = false;
    // The wave slot of each effect number; -1 plays nothing.
    std::array<int32_t, 50> SoundSlots = [] {
        std::array<int32_t, 50> table;
        table.fill(-1);
        return table;
    }();
    // The tunes that failed to play: they are not started again.
    std::array<bool, 64> TuneFailed{};
    // The media player of the opening song.
    TMediaPlayer S99;

    // Loads the effects and opens the opening song; true on failure (the set-up then switches
    // the sound off). Called once by the set-up.
    bool LoadSounds();
    // Counts and loads the music files; true on failure. Called once by the set-up.
    bool LoadMusic();
    // Starts the opening song from its beginning; an error is shown and play goes on without it.
    // Called at the end of the set-up.
    void PlayOpeningSong();
    // Stops the opening song. Called at the game start.
    void StopOpeningSong();
    // Whether one of the tunes plays. Asked by the game loop.
    bool MusicPlaying();
    // Starts tune k (0 .. MidiCount - 1) when music is on; a tune that cannot play is reported
    // once and another one plays in its place from then on. Called by the game loop.
    void PlayMusic(int k);
    // How many tunes are left that may play; the game loop asks for none when this is 0.
    int PlayableTunes() const;
    // Stops every tune. Called at the game end.
    void StopMusic();

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool quitting_ = false;
    std::string dataDir_;
};

extern TMainForm* MainForm;
