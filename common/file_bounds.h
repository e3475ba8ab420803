#pragma once
// The largest file of each kind that the programs read. Each lies far above any real file of its
// kind; a bigger file is taken as a damaged one of that kind without being read, so that no file
// in the data folder can make a program slow or take more memory than its bound.
#include <cstddef>

inline constexpr size_t KiB = 1024, MiB = 1024 * KiB;

inline constexpr size_t EffectFileBound = 8 * MiB;       // a sound effect (the game's are some 50 KB)
// A sound effect once the mixer has converted it to its own 44.1 kHz 16-bit stereo (the game's
// become some 200 KB): a file of few samples a second grows up to 1,764 times in that.
inline constexpr size_t EffectMixedBound = 16 * MiB;
inline constexpr size_t ObjectPictureBound = 4 * MiB;    // an object picture (32 x 32 pixels: 3 KB)
inline constexpr size_t MenuPictureBound = 8 * MiB;      // a menu picture (the title: some 50 KB)
// The help window's credits picture: room for any JPEG of the 4096 x 4096 pixels its decoder
// takes, twice the largest (colour noise at quality 100, its colour at full size: 66 MiB; a
// photograph at quality 100 is some 24 MB). The decoder's bounds keep its memory in check.
inline constexpr size_t CreditsPictureBound = 128 * MiB;
inline constexpr size_t TuneFileBound = 1 * MiB;         // a music file (some 10 KB)
inline constexpr size_t SongFileBound = 64 * MiB;        // the opening song (under 1 MB)
inline constexpr size_t SettingsFileBound = 64 * KiB;    // "Options.dat" (a few hundred bytes)
// "HighScores.dat": a table of the reader's largest shape, a thousand rows of a thousand
// columns, with a dozen characters a cell (the game's own table is under 1 KB).
inline constexpr size_t ScoreFileBound = 16 * MiB;

// The most memory, in megabytes, that decoding one picture may take: a menu or object picture
// of up to some 2,900 x 2,900 pixels.
inline constexpr int PictureDecodeMegabytes = 32;
