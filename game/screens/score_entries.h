#pragma once
// A player's entry into the high-score table at a game's end: where it goes and the room made
// for it.
#include "common/score_grid.h"

// The first entry row that a score of `score` with `levels` levels passed beats: one whose score
// is lower, or equal with fewer levels. An entry that equals both stays above the newcomer.
// -1 when no row qualifies. Throws Exception when a compared cell is not a 32-bit integer.
int InsertionRow(const TScoreGrid& grid, int score, int levels);

// Makes room for a new entry at row: columns 2 and up of the rows below it move down one row and
// the last row's entry is lost. Columns 0 and 1 stay, so the ranks stay with their rows.
void OpenRow(TScoreGrid& grid, int row);
