#pragma once
// A player for the finish test: one keyboard player who plays a level through the rules of play
// (the game tick with its player step, bullets, room scan, room changes, damage and pick-ups) and
// presses his keys at the message-loop runs as the key handlers would take them. He knows the
// whole map: he heads for the finish, or for the next key when a door is in the way, shoots what
// blocks his way or comes for him, waits out laser beams, steps out of the way of darts and bites,
// and uses a health kit when he is hurt.
#include <cstdint>
#include <map>
#include <string>

struct BotRun {
    bool Finished = false;  // he reached the finish
    bool Died = false;
    int64_t Ticks = 0;      // game ticks played
    int Decisions = 0;      // player ticks on which he chose his keys
    int Points = 0;         // his points at the end
    // What happened on the way: his choices by reason ("wait", "dodge", "shoot a threat" ...) and
    // the sound effects of his game by number (0 a shot, 3 a key taken, 5 a hit, 7 a door ...).
    std::map<std::string, int> Choices;
    std::map<int, int> Effects;
    // Where he was at the end, for a failure's message.
    std::string Story;
};

// One try at a level: the seed of the game's random numbers, and the game ticks played before it
// started (the tick counters run on from game to game, so they set the lasers' phases).
struct BotTrial {
    uint64_t Seed = 1;
    int64_t TicksBefore = 0;
};

// Plays level n of dataDir's level folder (dataDir ends with '/') from its start as the trial
// says, for at most maxTicks game ticks.
BotRun PlayLevelWithBot(const std::string& dataDir, int n, const BotTrial& trial, int64_t maxTicks);
