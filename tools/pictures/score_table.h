#pragma once
// The high-score table that ships with the game ("HighScores.dat").
#include <string>

// Reads the starting entries from entriesPath (one a line, best first: score, levels passed,
// name) and writes <dataDir>/HighScores.dat in the form the game reads and rewrites: the
// signature line, 5 columns by 16 rows, the column widths, twelve spare numbers, then one line
// per row of length-prefixed cells, "gridmark" in column 0 of row 1. A HighScores.dat that is
// there already (the players' table) is left as it is. Throws unless there are exactly 15
// entries in the game's order with 32-bit numbers and printable names.
void MakeScoreTable(const std::string& entriesPath, const std::string& dataDir);
