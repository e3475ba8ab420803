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

    // The virtual-key code bound to player 1 or 2's slot (0 Up, 1 Down, 2 Left, 3 Right, 4 Fire,
    // 5 Menu): the key box's Tag, which a game start copies into the player's key fields.
    // 0 for a player or slot out of range.
    int KeyCode(int player, int slot) const;

    // Reads "Options.dat" into the controls.
    void LoadOptions();
    // Writes the controls to "Options.dat".
    void SaveOptions();
};

extern TOptionsForm* OptionsForm;
