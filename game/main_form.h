#pragma once
// The game's main window: the welcome screen, the menu, the room on screen with the two status
// boxes, and the host of the rules of play. It holds the game's state for the program's life.
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "rules/game_host.h"
#include "rules/world.h"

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
    void FormKeyPress(char key);
    // The data folder: the current folder at start with "/" appended.
    std::string DataDir() const;
    QLabel* DirLbl = nullptr;
    QLabel* WelcomeLbl = nullptr;
    bool InitGame();
    void QuitProgram();
    bool Quitting() const { return quitting_; }
    uint8_t InitStarted = 0;
    uint8_t InitDone = 0;
    int32_t LevelCount = 0;

    // ---- Object pictures ----------------------------------------------------------------------
    // The picture of each code (A00 ... A98); null where a code has none or it did not load.
    std::array<QImage, 99> Pictures;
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
    uint8_t SoundOn = 0;
    uint8_t MusicOn = 0;
    uint8_t SongLoaded = 0;
    int32_t MidiCount = 0;
    // Loads the effects; true on failure (the set-up then switches the sound off).
    bool LoadSounds();
    // Counts and loads the music files; true on failure.
    bool LoadMusic();
    void PlayOpeningSong();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool quitting_ = false;
    std::string dataDir_;
};

extern TMainForm* MainForm;
