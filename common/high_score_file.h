#pragma once
// "HighScores.dat": the bytes of the high-score table, read and written without any window. The
// game reads and rewrites it; the data tools write the table that ships with the game.
//
// CR LF line ends, decimal numbers. Line 1 the signature; line 2 the column count, a blank, the
// row count; line 3 each column's width followed by a blank; line 4 the number 20 twelve times
// (read and ignored); then one line per grid row, each cell as its length in bytes, a blank,
// the text as it stands and a blank. So names with blanks and empty cells ("0" and two blanks)
// come back as they went out.
#include <functional>
#include <string>

#include "common/score_grid.h"

// The high-score file's name, in the data folder (the game's current folder).
inline constexpr const char* HighScoresFileName = "HighScores.dat";

// The signature the writer puts on the first line.
inline constexpr const char* ScoreFileSignature = "version1.0";

// What a table the game can use keeps to: 5 to 1,000 columns (the five it reads and shows),
// 2 to 1,000 rows (a header and at least one entry), cells of at most 99,999 bytes.
inline constexpr int ScoreFileMinCols = 5, ScoreFileMaxCols = 1000;
inline constexpr int ScoreFileMinRows = 2, ScoreFileMaxRows = 1000;
inline constexpr int ScoreFileMaxCellLength = 99999;

// Reads the bytes of a score file into grid. The first token must equal signature exactly.
// False, with grid untouched, for any other signature, a count out of range, a width or one of
// the twelve numbers that is no integer, a cell length out of range, a file that ends before
// its last cell is complete, or an entry whose score or levels cell is no 32-bit integer (the
// check at a game's end compares them). beforeRow, when given, runs before rows 0, 5, 10 ...
bool ParseScoreFile(const std::string& bytes, const std::string& signature, TScoreGrid& grid,
                    const std::function<void()>& beforeRow = nullptr);

// The bytes of grid as a score file, with the signature ScoreFileSignature. beforeRow, when
// given, runs before rows 0, 5, 10 ...
std::string FormatScoreFile(const TScoreGrid& grid, const std::function<void()>& beforeRow = nullptr);
