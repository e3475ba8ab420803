// The game tick: the order of its parts, the four counters and the phases they give the scans.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "play_fixture.h"
#include "rules/game_tick.h"
#include "rules/room_scan.h"

namespace {

// What one tick ran, in order: 'M' the message loop, 'P' the players, 'B' the bullets, 'S' the scan.
struct TickRecord {
    std::string parts;
    ScanPhase phase;
};

class TickRecorder : public FakeHost {
public:
    explicit TickRecorder(World& w) : w_(w) {}
    void ProcessMessages() override { Note('M'); }
    void Note(char part, const ScanPhase* phase = nullptr)
    {
        TickRecord& r = ticks[w_.Tick];
        r.parts += part;
        if (phase) r.phase = *phase;
    }
    std::map<int64_t, TickRecord> ticks;

private:
    World& w_;
};

TickRecorder& Recorder(IGameHost& h) { return static_cast<TickRecorder&>(h); }

const TickSteps Recording = {
    [](World&, IGameHost& h) { Recorder(h).Note('P'); },
    [](World&, IGameHost& h) { Recorder(h).Note('B'); },
    [](World& w, IGameHost& h) {
        ScanPhase phase = ScanPhaseOf(w);
        Recorder(h).Note('S', &phase);
    },
};

// Runs ticks until Tick reaches `end`, from counters as a program run leaves them.
void RunTicks(World& w, TickRecorder& host, int64_t end)
{
    while (w.Tick < end) GameTick(w, host, Recording);
}

// The laser sets that act in a scan, as "r1 f1" (set 1 removes, set 1 fires).
std::string Lasers(const ScanPhase& phase)
{
    std::string s;
    for (int k = 0; k < LaserSets; ++k) {
        if (phase.LaserRemove[k]) s += " r" + std::to_string(k + 1);
        if (phase.LaserFire[k]) s += " f" + std::to_string(k + 1);
    }
    return s.empty() ? s : s.substr(1);
}

TEST(GameTick, PartsAndPhasesTickByTick)
{
    struct Case {
        int64_t tick;
        const char* parts;
        bool creatures;
        const char* lasers;
    } cases[] = {
        {1, "MB", false, ""},
        {4, "MPB", false, ""},
        {15, "MB", false, ""},
        {16, "MPBS", true, "r1"},
        {31, "MBS", false, "r2"},
        {47, "MBS", false, "r2 r3"},
        {63, "MBS", false, "r2 r3 r4"},
        {64, "MPBS", true, "r1 f1"},
        {79, "MBS", false, "r2 f2 r3 r4"},
        {80, "MPBS", true, "r1"},
        {95, "MBS", false, "r2 r3 f3 r4"},
        {111, "MBS", false, "r2 r3 r4 f4"},
        {127, "MBS", false, "r2 r3 r4"},
        {128, "MPBS", true, "r1 f1"},
    };
    World w;
    TickRecorder host(w);
    RunTicks(w, host, 129);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        const TickRecord& r = host.ticks[c.tick];
        EXPECT_EQ(r.parts, c.parts);
        EXPECT_EQ(r.phase.Creatures, c.creatures);
        EXPECT_EQ(Lasers(r.phase), c.lasers);
    }
    // Between the listed ticks: players on multiples of 4, bullets always, scans only at 0 or 15
    // modulo 16 (15 from 31 on).
    for (const auto& [t, r] : host.ticks) {
        SCOPED_TRACE(t);
        bool scan = t % 16 == 0 || (t >= 31 && t % 16 == 15);
        std::string parts = std::string("M") + (t % 4 == 0 ? "P" : "") + "B" + (scan ? "S" : "");
        EXPECT_EQ(r.parts, parts);
    }
    EXPECT_EQ(w.Tick, 129);
    EXPECT_EQ(w.Tick16, 129 - 15);
    EXPECT_EQ(w.Tick32, 129 - 31);
    EXPECT_EQ(w.Tick48, 129 - 47);
}

// Each laser set is on from the scan that fires it to the scan that removes its beams.
TEST(GameTick, EachLaserSetShinesSixteenOfEverySixtyFourTicksInTurn)
{
    World w;
    TickRecorder host(w);
    RunTicks(w, host, 64 + 256);
    bool on[LaserSets] = {};
    int64_t firstOn[LaserSets] = {};
    int onTicks[LaserSets] = {};
    for (const auto& [t, r] : host.ticks) {
        for (int k = 0; k < LaserSets; ++k) {
            if (r.parts.find('S') != std::string::npos) {
                if (r.phase.LaserRemove[k]) on[k] = false;
                if (r.phase.LaserFire[k]) on[k] = true;
            }
            if (on[k] && !firstOn[k]) firstOn[k] = t;
            if (on[k] && t >= 128 && t < 256) ++onTicks[k];
        }
    }
    const int64_t firstExpected[LaserSets] = {64, 79, 95, 111};
    for (int k = 0; k < LaserSets; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(firstOn[k], firstExpected[k]);
        EXPECT_EQ(onTicks[k], 32);
    }
}

TEST(GameTick, PhasesCarryOverIntoTheNextGame)
{
    struct Case {
        int64_t start;
    } cases[] = {{1001}, {(int64_t{1} << 33) + 1001}};  // the second far beyond 32-bit counters
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        World w;
        w.Tick = c.start;
        w.Tick16 = c.start - 15;
        w.Tick32 = c.start - 31;
        w.Tick48 = c.start - 47;
        TickRecorder host(w);
        RunTicks(w, host, c.start + 64);
        int64_t firstPlayers = 0, firstCreatures = 0;
        for (const auto& [t, r] : host.ticks) {
            if (!firstPlayers && r.parts.find('P') != std::string::npos) firstPlayers = t;
            if (!firstCreatures && r.phase.Creatures) firstCreatures = t;
        }
        EXPECT_EQ(firstPlayers - c.start, 3);
        EXPECT_EQ(firstCreatures - c.start, 7);
        EXPECT_EQ(w.Tick16, w.Tick - 15);
        EXPECT_EQ(w.Tick48, w.Tick - 47);
    }
}

TEST(GameTick, ThePlayersWalkEveryFourthTick)
{
    PlayFixture f;
    TPlayer& p = f.Place(1, 2, 5);
    p.Direction = dirE;
    for (int i = 0; i < 12; ++i) GameTick(f.w, f.host);
    EXPECT_EQ(f.w.Tick, 13);
    EXPECT_EQ(p.X, 5);
    EXPECT_EQ(f.w.Cell(5, 5), ocPlayer1);
    // Each tick's own run of the message loop, one in each player step, one in each bullet step.
    EXPECT_EQ(f.host.pumps, 12 + 3 + 12 * 2);
}

} // namespace
