#include "game/screens/options_form.h"

TOptionsForm* OptionsForm = nullptr;

TOptionsForm::TOptionsForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("OptionsForm");
    P1ControlBox = new QComboBox(this);
    P1ControlBox->setObjectName("P1ControlBox");
    P1ControlBox->addItem("Keyboard");
    P2ControlBox = new QComboBox(this);
    P2ControlBox->setObjectName("P2ControlBox");
    P2ControlBox->addItem("Keyboard");
    SoundEdit = new QLineEdit("On", this);
    SoundEdit->setObjectName("SoundEdit");
    MusicEdit = new QLineEdit("On", this);
    MusicEdit->setObjectName("MusicEdit");
    GameSpeedEdit = new QLineEdit("16", this);
    GameSpeedEdit->setObjectName("GameSpeedEdit");
}

void TOptionsForm::LoadOptions() {}
void TOptionsForm::SaveOptions() {}
