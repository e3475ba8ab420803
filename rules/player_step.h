#pragma once
// The player tick: each player walks one cell, rides slides, picks things up, opens doors, eats
// baby pig producers, dies on death fields and beams, reaches the finish, changes rooms at the
// edge, or steers his placed bomb.
#include "rules/game_host.h"
#include "rules/player.h"
#include "rules/world.h"

// One player tick for both players: joystick players are polled, then player 1 and player 2 take
// their steps. Called by the game tick on every fourth tick.
void PlayersTick(World& w, IGameHost& host);

// One step of player p: the shield counts down, the message loop runs, then he walks in his
// Direction, or stands while he holds fire or steers his bomb. A dead player takes no step.
void PlayerStep(World& w, IGameHost& host, TPlayer& p);

// Walks player p one cell in his Direction when the room lets him in; a step off the room's edge
// asks for the room change of the edge (or the corner) it crosses. Writes no cell of his own.
void MovePlayer(World& w, IGameHost& host, TPlayer& p);

// The most cells a slide ride examines before it counts as a loop.
inline constexpr int SlideRideLimit = 2200;

// The direction a rider on slide field `code` goes on in, coming in direction d: a one-way slide
// sends him its own way, the omni slide keeps his direction.
int SlideDirection(int code, int d);

// Carries player p, who has just stepped onto a slide, along the chain of slides to the first cell
// that is not one. Returns true, leaving him where he is, when the ride is blocked (it leaves the
// room, loops, or ends on a cell he cannot enter); otherwise moves him there and returns false.
bool FollowSlide(const World& w, TPlayer& p);

// True when a player may enter cell (x, y) of the current room: the cell's class lets players in
// and no player's live bomb lies there.
bool PlayerCanEnter(const World& w, int x, int y);
