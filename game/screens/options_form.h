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

    // Reads "Options.dat" into the controls.
    void LoadOptions();
    // Writes the controls to "Options.dat".
    void SaveOptions();
};

extern TOptionsForm* OptionsForm;
