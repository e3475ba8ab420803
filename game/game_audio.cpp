// The game's sound: effects, music and the opening song, and the players' joysticks.
#include "game/main_form.h"

void TMainForm::PlayEffect(int) {}
int TMainForm::ReadJoystick(int, JoystickReading&) { return 0; }

bool TMainForm::LoadSounds() { return false; }
bool TMainForm::LoadMusic() { return false; }
void TMainForm::PlayOpeningSong() {}
void TMainForm::StopOpeningSong() {}
void TMainForm::PlayMusic(int) {}
void TMainForm::StopMusic() {}
bool TMainForm::MusicPlaying() { return false; }
