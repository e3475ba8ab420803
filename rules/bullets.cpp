#include "rules/bullets.h"

// The bullets come with their own rules; until then a tick moves none.
void BulletsTick(World&, IGameHost&) {}
