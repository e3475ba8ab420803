#include "platform/sound.h"

void FreeMidis() {}
void DoneMusic() {}
