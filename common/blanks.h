#pragma once
// The blanks between the fields of the game's text files, the settings file and the high-score
// table: space, tab, line feed, carriage return, vertical tab and form feed.
inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
