#pragma once
// The game's main window: the welcome screen, the menu, the room on screen with the two status
// boxes, and the host of the rules of play. It holds the game's state for the program's life.
#include <QImage>
#include <QTimer>
#include <QLabel>
#include <QWidget>
#include <array>
#include <exception>
#include <functional>
#include <random>
#include <string>

#include "common/feld_codec.h"
#include "game/screens/hscore_form.h"
#include "platform/display_mode.h"
#include "platform/media_player.h"
#include "platform/one_shot_timer.h"
#include "rules/game_host.h"
#include "rules/world.h"

class TMenuImage;

// The game's folders: object pictures and music are read relative to the current folder, level
// files (FeldsDir, with the level file codec) and sounds under the data folder.
inline constexpr const char* ObjectsDir = "Objects/";
inline constexpr const char* SoundsDir = "Sounds/";
inline constexpr const char* MusicDir = "Music/";

class TMainForm : public QWidget, public IGameHost {
    Q_OBJECT
public:
    // ---- Start-up and quitting: main_form.cpp -------------------------------------------------
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The world of the running game: map, current room, players, tick counters.
    World W;

    // IGameHost: the message loop and the error boxes.
    void ProcessMessages() override;
    void ShowError(const char* text) override;
    void ShowException(const std::exception& e) override;

    // The data folder: the current folder at start with "/" appended (the caption of DirLbl).
    std::string DataDir() const;
    QLabel* DirLbl = nullptr;
    QLabel* WelcomeLbl = nullptr;
    // Hidden: its caption, ScoreFileSignature, is the signature the high-score file must start with.
    QLabel* ListVersionLbl = nullptr;
    // Set-up step 12: a stored "Off" turns the loaded effects off; effects that failed leave
    // the sound switch "Off", grey and disabled.
    void ApplySoundSwitch();
    // After the settings' second reading: a music failure keeps the music switch "Off" and
    // disabled.
    void ApplyMusicFailure();
    // The one way the program ends (acts once): stops any game, saves the settings when the
    // set-up completed, releases music, display and joysticks, minimises and ends the program.
    void QuitProgram();
    // True from QuitProgram's start on; every long loop of the game ends when it is set.
    bool Quitting() const { return quitting_; }
    uint8_t InitStarted = 0;
    uint8_t InitDone = 0;
    int32_t LevelCount = 0;
    // The window the display mode and the devices are bound to, taken by the set-up.
    QWidget* MainHwnd = nullptr;
    DisplayObject* DirectDrawObject = nullptr;

    // Object pictures.
    // The picture of each code (A00 ... A98); null where a code has none or it did not load.
    std::array<QImage, 99> Pictures;
    // The picture of code c; a null image for a code without one (69-79, negative values).
    const QImage& PictureOf(int c) const;
    // The set-up's first step: loads the 88 pictures from "Objects/" in code order; the first
    // that fails shows its error and the objects message, and the program ends.
    void LoadObjects();

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // A character key: on the welcome screen the first one runs the one-time set-up, then the
    // menu is shown (also after a failed set-up, with "Error initializing game."); later ones
    // do nothing here.
    void FormKeyPress(char key);
    // The one-time set-up: object pictures, sounds, music, level count, the display mode,
    // joysticks, the second reading of the settings, the sound switch and the opening song.
    // False when a display-mode step failed; it also ends early, false, once quitting.
    bool InitGame();
    // Leaves the display mode and frees the display object when one was made. Returns 1.
    int FreeDirectDraw();
    // The main window's close event: QuitProgram.
    void FormClose();
    bool quitting_ = false;
    std::string dataDir_;

public:
    // ---- The menu panel and its actions: menu.cpp ---------------------------------------------
    QWidget* MenuBox = nullptr;
    TMenuImage* TitleImage = nullptr;
    TMenuImage* RandomImage = nullptr;
    TMenuImage* StartImage = nullptr;
    TMenuImage* LevelImage = nullptr;
    TMenuImage* LevelDownImage = nullptr;
    TMenuImage* LevelUpImage = nullptr;
    TMenuImage* OptionsImage = nullptr;
    TMenuImage* HelpImage = nullptr;
    TMenuImage* ScoresImage = nullptr;
    TMenuImage* QuitImage = nullptr;
    TMenuImage* PlayersImage = nullptr;
    // The chosen level ("0" at start) and the number of players ("1" or "2").
    QLabel* LevelLbl = nullptr;
    QLabel* NumPlayersLbl = nullptr;

    // The menu's actions, behind its pictures and keys.
    void StartRandomGame();
    void StartChosenGame();
    void TogglePlayers();
    void ShowOptions();
    void ShowHelp();
    void ShowHighScores();
    void ConfirmQuit();
    // The menu pictures' mouse handlers.
    void QuitImageClick();

private:
    // Makes the menu panel's pictures and labels, the level title and the two game timers.
    // Called once by the constructor, after MenuBox is made (the side windows copy the pictures
    // of RandomImage and OptionsImage when they are made).
    void CreateMenu();
    void RandomImageClick();
    void StartImageClick();
    void PlayersImageClick();
    void OptionsImageClick();
    void ScoresImageClick();
    void HelpImageClick();
    // Which screen the window shows, read from its panels: the welcome text, the menu or a game.
    enum class TScreenState { Welcome, Menu, Game };
    TScreenState ScreenState() const;
    bool menuBusy_ = false;

public:
    // ---- The menu's level arrows, held down: menu_level_repeat.cpp ----------------------------
    void LevelUpRepeat();
    void LevelDownRepeat();
    void LevelUpImageMouseUp();
    void LevelDownImageMouseDown(Qt::MouseButtons buttons);
    void LevelDownImageMouseUp();

private:
    void LevelUpImageMouseDown(Qt::MouseButtons buttons);
    enum { RepeatDown, RepeatUp };
    struct LevelRepeat {
        bool running = false;
        int hold = 0;
    };
    void RunLevelRepeat(int which);
    bool LevelStep(int which);
    bool RepeatMayGoOn(int which) const;
    void StopLevelRepeats();
    LevelRepeat levelRepeat_[2];

public:
    // ---- The window's keys: menu_keys.cpp -----------------------------------------------------
    // The key handlers, fed with virtual-key codes by the window's key events: FormKeyDown and
    // FormKeyUp route by the window's state (menu, game); FormKeyPress (main_form.cpp) takes
    // character keys.
    void FormKeyDown(int key);
    void FormKeyUp(int key);

private:
    void AbortQuestion();
    void KeyToPlayers(int key, void (*handler)(World&, IGameHost&, int, TPlayer&));

public:
    // ---- Game flow: game_flow.cpp -------------------------------------------------------------
    // IGameHost: the random generator and the level title.
    int Random(int n) override;
    void SetLevelTitle(const char* caption) override;

    // 1 while no game runs (also at program start).
    uint8_t GameStopped = 1;
    // 1 while the abort question is on screen.
    uint8_t Paused = 0;
    // The level being played (FELD.nn), and whether each next level is drawn at random.
    int32_t LevelIndex = 0;
    uint8_t RandomLevels = 0;
    // "WARP" has been announced for player 1 or 2 and the warp delay armed.
    uint8_t WarpPending1 = 0;
    uint8_t WarpPending2 = 0;
    // "Level n" above the room during a game.
    QLabel* LevelTitleLbl = nullptr;
    // The warp delay after a finish (3800 ms) and the game-over delay (3100 ms).
    OneShotTimer* WarpTimer = nullptr;
    OneShotTimer* GameOverTimer = nullptr;

    // Stops the running game and shows the menu; safe when no game runs.
    void EndGame();
    // One pass of the game loop without its pace wait: held delays, status boxes, the message
    // loop, the tick, the warp and game-over checks, the music. False once the game has stopped.
    bool GamePass();
    // Moves both players on to the next level (after the warp delay).
    void NextLevel();

    // Seeds the game's one random generator. A game start seeds it from ClockSeed, which gives
    // the clock's seconds unless a test puts its own seed there.
    void SeedRandom(uint32_t seed);
    std::function<uint32_t()> ClockSeed;
    // Loads level n into W; true when it cannot be loaded. Empty: the level files of the data
    // folder. Tests lay their own levels here.
    std::function<bool(int n)> LevelSource;

private:
    // Runs a whole game at LevelIndex: binds the controls, loads the level, resets the players,
    // lays out the screen and runs the loop; returns when the game has ended.
    void StartGame();
    // The game's loop; returns once the game has stopped or the program quits.
    void GameLoop();
    // The warp delay has passed: the next level once every player has finished or died.
    void WarpTimerTimer();
    // The game-over delay has passed: the game ends.
    void GameOverTimerTimer();
    // The clock to the microsecond as a seed: the window seeds the generator with it when it is
    // made, so that the first random level of a run is already the clock's.
    static uint32_t StartSeed();
    bool LoadLevelNumber(int n);
    void PaceWait(int n);
    bool GameEnding() const;
    void RunHeldTimers();
    bool warpHeld_ = false;
    bool gameOverHeld_ = false;
    std::mt19937 random_{StartSeed()};

public:
    // ---- The status boxes: status_boxes.cpp ---------------------------------------------------
    // Called once per pass of the game loop: on every third call the two status boxes show the
    // players' values and status, after a lone survivor has taken the dead player's keys.
    void UpdateInfoBoxes();
    // The calls of UpdateInfoBoxes, counted modulo 3 from 1: the boxes change when it is 0.
    uint32_t InfoTick = 1;
    // The status boxes' value labels.
    QLabel* P1LifeLbl = nullptr;
    QLabel* P1PointsLbl = nullptr;
    QLabel* P1HKitsLbl = nullptr;
    QLabel* P1BombsLbl = nullptr;
    QLabel* P1KeysLbl = nullptr;
    QLabel* P1LevelsPassedLbl = nullptr;
    QLabel* P1StatusLbl = nullptr;
    QLabel* P2LifeLbl = nullptr;
    QLabel* P2PointsLbl = nullptr;
    QLabel* P2HKitsLbl = nullptr;
    QLabel* P2BombsLbl = nullptr;
    QLabel* P2KeysLbl = nullptr;
    QLabel* P2LevelsPassedLbl = nullptr;
    QLabel* P2StatusLbl = nullptr;
    // The players' points and levels passed as the status boxes show them, handed to the
    // high-score table at a game's end.
    TPlayersScores ShownScores() const;
    // The two status boxes under the room (310 x 105), hidden outside a game; the game start
    // places and shows them. Made after the value labels above, which they fill in.
    QWidget* Player1InfoBox = BuildInfoBox(1);
    QWidget* Player2InfoBox = BuildInfoBox(2);

private:
    QWidget* BuildInfoBox(int player);

public:
    // ---- Drawing the room: room_drawing.cpp ---------------------------------------------------
    // IGameHost: a cell and the whole room painted into the canvas.
    void DrawCell(int x, int y, int16_t code) override;
    void RefreshCanvas() override;
    // Puts the cells painted since the screen last showed them on the screen now; the window
    // does it by itself a few milliseconds after a paint.
    void ShowPainted();
    // The 800 x 600 screen picture (16-bit colour) that everything is drawn into; the window's
    // paint only copies it. Cells the game does not redraw keep their pixels.
    QImage Canvas;
    // Where the current room stands on the screen: cell (x, y) covers the 32 x 32 square at
    // (RoomLeft + 32 x, RoomTop + 32 y), so the room fills pixels 80-719 across, 64-447 down.
    static constexpr int RoomLeft = 80;
    static constexpr int RoomTop = 64;
    // The window's repaint during a game: the whole room is painted again (DrawRoom) when a game
    // runs, nothing otherwise. A repaint reaching beyond the room (the window shown again, a panel
    // over it hidden) queues it for the next run of the message loop; the room's own cell paints
    // do not.
    void FormPaint();
    // Set once a drawing failure has been reported and the game ended; the drawing left of that
    // tick is skipped until a game runs again (GameStopped 0).
    uint8_t DrawingFailed = 0;

private:
    friend class TPaintWatch;
    QObject* WatchPaints();
    void NotePaint(const QRect& area);
    void ReportDrawingFailure(const char* text, const std::exception* cause);
    const QImage& Tile(int code);
    // A whole-room repaint waits for the next run of the message loop.
    bool repaintQueued_ = false;
    // Set while a capture grabs the window (capture.cpp): its paints are no repaint from outside.
    bool grabbing_ = false;
    // Each picture as it is copied into the canvas, and which picture it was made from.
    std::array<QImage, 99> tiles_;
    std::array<qint64, 99> tileKeys_{};
    QObject* paintWatch_ = WatchPaints();
    // The cells painted since the screen last showed the canvas; the screen shows them a few
    // milliseconds later, all at once, so that a whole-room paint reaches it in one go.
    QRect unshown_;
    QTimer* presenter_ = MakePresenter();
    QTimer* MakePresenter();

public:
    // ---- Screen captures: capture.cpp ---------------------------------------------------------
    // Print Screen in any of the game's windows: saves form's image as a 24-bit bitmap under the
    // first free "CaptureNNN.bmp" of the data folder.
    void CaptureScreen(QWidget* form);

    // ---- Sound and music: game_audio.cpp ------------------------------------------------------
    // IGameHost: plays effect n.
    void PlayEffect(int n) override;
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

private:
    // The tunes that failed to play: they are not started again.
    std::array<bool, 64> TuneFailed{};

public:
    // ---- Joysticks: joystick_host.cpp ---------------------------------------------------------
    // IGameHost: player's joystick reading of this tick.
    int ReadJoystick(int player, JoystickReading& r) override;
    // Set-up step 10: the joysticks' names after "Keyboard" in both control boxes.
    void ListJoysticks();

private:
    // At the game start: takes the joystick of control box item itemIndex for player; true when
    // the player plays by keyboard (item 0, or the joystick could not be taken).
    bool BindControl(int itemIndex, int player);
};

extern TMainForm* MainForm;
