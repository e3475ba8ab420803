#pragma once
// Walking off the edge of the room: the neighbouring room becomes the current room and the
// players are carried over to its facing edge.
#include "rules/game_host.h"
#include "rules/player.h"
#include "rules/world.h"

// Changes to the neighbouring room in direction d (dirN .. dirNW) when the players may go: always
// with one player; with two only while the partner is dead or finished, or, for a straight change,
// when both stand on the same edge line and walk the same way. Never while a present player steers
// a bomb, and never out of the room grid. The players' bullets end, the old room keeps everything
// else, the players land on the facing edge (their tiles overwrite what was there) and the new room
// is painted. Called by a player's walking step whose target lies outside the room.
void ChangeRoom(World& w, IGameHost& host, int d);

// The eight room changes by name, one per direction.
inline void ChangeRoomN(World& w, IGameHost& host) { ChangeRoom(w, host, dirN); }
inline void ChangeRoomNE(World& w, IGameHost& host) { ChangeRoom(w, host, dirNE); }
inline void ChangeRoomE(World& w, IGameHost& host) { ChangeRoom(w, host, dirE); }
inline void ChangeRoomSE(World& w, IGameHost& host) { ChangeRoom(w, host, dirSE); }
inline void ChangeRoomS(World& w, IGameHost& host) { ChangeRoom(w, host, dirS); }
inline void ChangeRoomSW(World& w, IGameHost& host) { ChangeRoom(w, host, dirSW); }
inline void ChangeRoomW(World& w, IGameHost& host) { ChangeRoom(w, host, dirW); }
inline void ChangeRoomNW(World& w, IGameHost& host) { ChangeRoom(w, host, dirNW); }
