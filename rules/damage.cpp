#include "rules/damage.h"

void DamagePlayer(World&, IGameHost&, int32_t, int32_t, uint8_t) {}
void ExplodeBomb(World&, IGameHost&, int32_t, int32_t, uint8_t) {}
void BlastCell(World&, IGameHost&, int32_t, int32_t) {}
