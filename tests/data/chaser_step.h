#pragma once
// Where one step of a chaser can end, for the level check and the finish test's player: a chaser
// steps to one of its eight neighbours, and from an enemy wall the step goes on across the walls
// to a cell beyond them. Which of those cells it takes depends on its target; these are all it may.
#include <functional>
#include <vector>

// The cells of a room (x, y, numbered y * 20 + x) a chaser's step from (x, y) may end on, in the
// order found: its neighbours that are no enemy wall, then the cells beside every run of enemy
// walls that starts at a neighbour. isBrick(x, y) tells the enemy walls; whether a creature may
// stand on the cells found is the caller's question. The chaser's own cell is never one.
std::vector<int> ChaserStepEnds(int x, int y, const std::function<bool(int x, int y)>& isBrick);
