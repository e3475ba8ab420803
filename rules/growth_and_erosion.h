#pragma once
// The cells of the room that change by themselves in a creature scan: baby pig producers grow up,
// shootable walls without support crumble.
#include <cstdint>

#include "rules/game_host.h"
#include "rules/world.h"

// A baby pig producer grows a stage in a creature scan when random(PigGrowthChance) = 1.
inline constexpr int PigGrowthChance = 8;

// A baby pig producer (33-36) at (x, y) grows into the next stage with chance random(8) = 1,
// while its cell still holds it.
void GrowPigProducer(World& w, IGameHost& host, int x, int y, int16_t code);

// A shootable wall at (x, y) crumbles to floor when fewer than two of its four neighbours in the
// room were walls (solid or shootable) as the scan began, while its cell still holds it. So an
// open line of them crumbles from both ends, one cell a scan, and a line held at both ends stands.
void ErodeWall(World& w, IGameHost& host, int x, int y, int16_t code);
