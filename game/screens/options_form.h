#pragma once
// The settings window: game speed, each player's control and keys, sound and music.
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

class TOptionsForm : public QWidget {
    Q_OBJECT
public:
    explicit TOptionsForm(QWidget* parent = nullptr);

    QComboBox* P1ControlBox = nullptr;
    QComboBox* P2ControlBox = nullptr;
    QLineEdit* SoundEdit = nullptr;
    QLineEdit* MusicEdit = nullptr;
    QLineEdit* GameSpeedEdit = nullptr;

    // The virtual-key code held by a player's key box (player 1 or 2; slot in the order of the
    // player's key fields: 0 Left, 1 Right, 2 Up, 3 Down, 4 Fire, 5 Menu). Read at each game start.
    int KeyCode(int player, int slot) const;

    // Reads "Options.dat" into the controls.
    void LoadOptions();
    // Writes the controls to "Options.dat".
    void SaveOptions();
};

extern TOptionsForm* OptionsForm;
