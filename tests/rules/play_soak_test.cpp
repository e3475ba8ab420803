// Long random games: two players driven by a seeded stream of key events play generated levels,
// and every shipped level of the data folder (which the build makes first), with the whole room
// scan running. After every tick: every paint showed what its cell holds, rooms that were not on
// screen changed only where the scan copied a creature, star or dart into a floor cell, and each
// player still in play stands on his cell with his tile (or with the bomb he placed under himself).
//
// ZARV_SOAK_TICKS=n plays n ticks per level instead of the usual count (README: the long soak).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "rules/damage.h"
#include "rules/game_tick.h"
#include "rules/level_loader.h"
#include "rules/room_cells.h"
#include "rules/room_map.h"

namespace {

// Ticks per level; a sanitizer build checks every cell access and runs a tenth of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t DefaultSoakTicks = 10000;
#else
constexpr int64_t DefaultSoakTicks = 100000;
#endif

// The ticks per level: ZARV_SOAK_TICKS when it is set to a positive number.
int64_t SoakTicks()
{
    const char* v = std::getenv("ZARV_SOAK_TICKS");
    long long n = v ? std::atoll(v) : 0;
    return n > 0 ? n : DefaultSoakTicks;
}

uint64_t Next(uint64_t& s)
{
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
}

int Roll(uint64_t& s, int n) { return static_cast<int>(Next(s) % static_cast<uint64_t>(n)); }

// A host that checks every paint against the map and, at each run of the message loop, lets the
// players press and release keys at random, as the key handling would change their records.
class SoakHost : public IGameHost {
public:
    SoakHost(World& w, uint64_t seed) : w_(w), keys_(seed) {}

    void DrawCell(int x, int y, int16_t code) override
    {
        if (x < 0 || x >= w_.RoomWidth || y < 0 || y >= w_.RoomHeight) {
            Fault("painted outside the room at " + std::to_string(x) + "," + std::to_string(y));
        } else if (w_.Cell(x, y) != code) {
            Fault("painted " + std::to_string(code) + " over " + std::to_string(w_.Cell(x, y)));
        }
    }
    void RefreshCanvas() override { visited.insert({w_.RoomX, w_.RoomY}); }
    void ProcessMessages() override
    {
        if (Roll(keys_, 6) != 0) return;
        TPlayer& p = w_.PlayerOf(w_.NumPlayers == 2 ? 1 + Roll(keys_, 2) : 1);
        int action = Roll(keys_, 20);
        if (action < 12) Steer(p);
        else if (action < 15) Press(p);
        else if (action < 19) Release(p);
        else PlaceBomb(p);
    }
    void PlayEffect(int n) override
    {
        if (n == 0 || n == 20) ++shots[n / 20];
    }
    int Random(int n) override { return n > 0 ? Roll(dice_, n) : 0; }
    int ReadJoystick(int, JoystickReading&) override { return 0; }
    void SetLevelTitle(const char*) override {}
    void ShowError(const char* text) override { Fault(text); }
    void ShowException(const std::exception& e) override { Fault(e.what()); }

    void Fault(const std::string& what)
    {
        if (faults++ == 0) first = what;
    }

    std::set<std::pair<int, int>> visited;
    int faults = 0;
    int shots[2] = {};      // bullets fired by player 1 and by player 2
    int64_t inPlay[2] = {};  // ticks that each of them ended in play
    std::string first;

private:
    void Steer(TPlayer& p) { p.Direction = IsPresent(p) ? Roll(keys_, 9) : dirNone; }
    void Press(TPlayer& p)
    {
        if (IsPresent(p)) p.Firing = 1;
    }
    // Fire let go: a live bomb goes off, and a death field or slide it covered comes back.
    void Release(TPlayer& p)
    {
        p.Firing = 0;
        if (p.BombLive != 1) return;
        ExplodeBomb(w_, *this, p.BombX, p.BombY, 1);
        p.BombLive = 0;
        p.Status.clear();
        int16_t under = static_cast<int16_t>(p.UnderBomb);
        if (under == ocDeathField || under == ocSlideFieldOmni || (under >= ocSlideRight && under <= ocSlideDown))
            PutCell(w_, *this, p.BombX, p.BombY, under);
    }
    void PlaceBomb(TPlayer& p)
    {
        if (!IsPresent(p) || p.BombLive || p.Bombs <= 0) return;
        --p.Bombs;
        p.BombX = p.X;
        p.BombY = p.Y;
        p.UnderBomb = CodeAt(w_, p.X, p.Y);
        PutCell(w_, *this, p.X, p.Y, ocBomb);
        p.BombLive = 1;
    }

    World& w_;
    uint64_t keys_;
    uint64_t dice_ = 88172645463325252ull;
};

// What a generated room cell may hold, by weight.
struct Weighted {
    int16_t code;
    int weight;
};
const Weighted Cells[] = {
    {ocFloor, 120}, {ocBrickSolid, 25}, {ocHealth, 3}, {ocBomb, 6}, {ocMoney, 4}, {ocKey, 4}, {ocDoor, 4},
    {ocBrickEnemyTrans, 2}, {ocBrickShootable, 3}, {ocStart, 1}, {ocFinish, 1}, {ocPlayer1, 1}, {ocPlayer2, 1},
    {ocAnt, 2}, {ocPig, 1}, {ocHorseP, 1}, {ocHeart, 1}, {ocFireP, 1}, {ocStar, 1}, {ocPigP1, 2}, {ocPigP4, 1},
    {ocPigP5, 1}, {ocDeathField, 3}, {ocSlideFieldOmni, 4}, {ocLaserSet1_5, 1}, {ocLaserSet3_3, 1}, {ocShield, 1},
    {ocSlideRight, 3}, {ocSlideLeft, 3}, {ocSlideUp, 3}, {ocSlideDown, 3}, {ocLaserSet2P3, 1}, {ocFire4, 1},
    {ocClamped, 1}, {-3, 1}, {ocP1Bullet5, 1},
    // The rest of what the room scan acts on: creatures, producers, laser parts and darts.
    {ocDevil, 1}, {ocCow, 1}, {ocChigger, 1}, {ocFrog, 1}, {ocHorse, 1}, {ocAntP, 1}, {ocDevilP, 1}, {ocCowP, 1},
    {ocFrogP, 1}, {ocRandomP, 1}, {ocPigP2, 1}, {ocPigP3, 1}, {ocLaserSet3P3, 1}, {ocLaserSet3P5, 1},
    {ocLaserSet2P5, 1}, {ocLaserSet1P3, 1}, {ocLaserSet1P5, 1}, {ocLaserSet4P3, 1}, {ocLaserSet4P5, 1},
    {ocLaserSet1_3, 1}, {ocLaserSet2_3, 1}, {ocLaserSet2_5, 1}, {ocLaserSet3_5, 1}, {ocLaserSet4_3, 1},
    {ocLaserSet4_5, 1}, {ocFire8, 1}, {ocFire2, 1}, {ocFire1, 1}, {ocFire7, 1}, {ocFire6, 1}, {ocFire5, 1},
    {ocFire3, 1},
};

int16_t RandomCell(uint64_t& s)
{
    int total = 0;
    for (const Weighted& c : Cells) total += c.weight;
    int r = Roll(s, total);
    for (const Weighted& c : Cells) {
        if (r < c.weight) return c.code;
        r -= c.weight;
    }
    return ocFloor;
}

// A level of 3 x 3 random rooms in the middle of the grid, with the players beside a start marker.
void GenerateLevel(World& w, uint64_t seed)
{
    ClearMap(w);
    uint64_t s = seed;
    for (int rx = 1; rx <= 3; ++rx)
        for (int ry = 1; ry <= 3; ++ry)
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y) w.Map[rx][ry][x][y] = RandomCell(s);
    int rx = 1 + Roll(s, 3), ry = 1 + Roll(s, 3), x = 1 + Roll(s, 18), y = Roll(s, 12);
    w.Map[rx][ry][x][y] = ocStart;
    w.Map[rx][ry][x - 1][y] = ocPlayer1;
    w.Map[rx][ry][x + 1][y] = ocPlayer2;
    w.StartRoomX = static_cast<int16_t>(rx);
    w.StartRoomY = static_cast<int16_t>(ry);
    w.Player1.StartX = x - 1;
    w.Player2.StartX = x + 1;
    w.Player1.StartY = w.Player2.StartY = y;
}

// Puts the players on their start cells, alive, as a new game does.
void StartPlayers(World& w)
{
    for (int n = 1; n <= 2; ++n) {
        TPlayer& p = w.PlayerOf(n);
        int startX = p.StartX, startY = p.StartY;
        p = TPlayer{};
        p.Number = n;
        p.X = p.StartX = startX;
        p.Y = p.StartY = startY;
        p.Life = 90;
        p.Bombs = 3;
    }
    w.Player2.Dead = w.NumPlayers == 2 ? 0 : 1;
    SetRoom(w, w.StartRoomX, w.StartRoomY);
}

// What the room scan copies into the floor of a neighbouring room: the creatures that producers
// pass on or that wander out (2-8, the moving producer 13), stars and fire darts.
bool PassedOn(int16_t c)
{
    return (c >= ocAnt && c <= ocPig) || c == ocRandomP || c == ocStar || (c >= ocFire8 && c <= ocFire3);
}

// Checks the invariants after one tick; `before` is the map as the tick found it.
void CheckTick(const World& w, const SoakHost& host, const World& before, int64_t tick)
{
    ASSERT_EQ(host.faults, 0) << "tick " << tick << ": " << host.first;
    for (int rx = 0; rx < MapRoomCols; ++rx)
        for (int ry = 0; ry < MapRoomRows; ++ry) {
            if (host.visited.count({rx, ry})) continue;
            if (std::memcmp(w.Map[rx][ry], before.Map[rx][ry], sizeof w.Map[rx][ry]) == 0) continue;
            for (int x = 0; x < MapRoomWidth; ++x)
                for (int y = 0; y < MapRoomHeight; ++y) {
                    int16_t was = before.Map[rx][ry][x][y], now = w.Map[rx][ry][x][y];
                    ASSERT_TRUE(was == now || (was == ocFloor && PassedOn(now)))
                        << "tick " << tick << ": room " << rx << "," << ry << " cell " << x << "," << y
                        << " changed off screen from " << was << " to " << now;
                }
        }
    for (int n = 1; n <= w.NumPlayers; ++n) {
        const TPlayer& p = n == 1 ? w.Player1 : w.Player2;
        if (!IsPresent(p)) continue;
        ASSERT_TRUE(p.X >= 0 && p.X < w.RoomWidth && p.Y >= 0 && p.Y < w.RoomHeight)
            << "tick " << tick << ": player " << n << " at " << p.X << "," << p.Y;
        int16_t c = w.Cell(p.X, p.Y);
        bool onHisBomb = p.BombLive && p.BombX == p.X && p.BombY == p.Y && c == ocBomb;
        ASSERT_TRUE(c == PlayerTile(w, p) || onHisBomb)
            << "tick " << tick << ": player " << n << "'s cell " << p.X << "," << p.Y << " holds " << c;
    }
    for (const TPlayer* p : {&w.Player1, &w.Player2}) {
        if (!p->BulletLive) continue;
        ASSERT_TRUE(p->BulletX >= 0 && p->BulletX < w.RoomWidth && p->BulletY >= 0 && p->BulletY < w.RoomHeight)
            << "tick " << tick << ": a bullet at " << p->BulletX << "," << p->BulletY;
    }
}

// Plays `ticks` ticks of the level that `load` lays into the world, restarting it whenever every
// player is out of play. Returns the number of restarts.
template <typename Load>
int Soak(World& w, SoakHost& host, int64_t ticks, Load load)
{
    load(w);
    StartPlayers(w);
    int restarts = 0;
    World before;
    for (int64_t i = 0; i < ticks; ++i) {
        std::memcpy(before.Map, w.Map, sizeof w.Map);
        host.visited = {{w.RoomX, w.RoomY}};
        GameTick(w, host);
        CheckTick(w, host, before, w.Tick);
        if (testing::Test::HasFatalFailure()) return restarts;
        for (int n = 0; n < 2; ++n) host.inPlay[n] += IsPresent(w.PlayerOf(n + 1)) ? 1 : 0;
        bool over = !IsPresent(w.Player1) && (w.NumPlayers != 2 || !IsPresent(w.Player2));
        if (over) {
            load(w);
            StartPlayers(w);
            ++restarts;
        }
    }
    return restarts;
}

// Each player fired often while he was in play: one bullet in 50 ticks at the least.
void ExpectShooting(const SoakHost& host, int players)
{
    EXPECT_GT(host.shots[0], 0);
    for (int n = 0; n < players; ++n)
        EXPECT_GE(host.shots[n] * int64_t{50}, host.inPlay[n]) << "player " << n + 1 << "'s shots";
}

TEST(PlaySoak, GeneratedLevels)
{
    for (uint64_t seed : {1ull, 77ull, 4242ull}) {
        for (int players : {2, 1}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << players << " players");
            auto w = std::make_unique<World>();
            w->NumPlayers = players;
            SoakHost host(*w, seed * 31 + players);
            int restarts = Soak(*w, host, players == 2 ? SoakTicks() : SoakTicks() / 4,
                                [seed](World& world) { GenerateLevel(world, seed); });
            if (HasFatalFailure()) return;
            EXPECT_GT(restarts, 0) << "the players should die or finish now and then";
            ExpectShooting(host, players);
        }
    }
}

TEST(PlaySoak, ShippedLevels)
{
    namespace fs = std::filesystem;
    std::string dataDir = std::string(ZARV_DATA_DIR) + "/";
    // The build makes the levels before these tests: a data folder without them is a fault, not
    // a reason to play nothing.
    ASSERT_TRUE(fs::exists(dataDir + "FELDS/FELD.00")) << "no levels in " << dataDir << "FELDS";
    for (int n = 0; n < 100; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "FELD.%02d", n);
        if (!fs::exists(dataDir + "FELDS/" + name)) break;
        SCOPED_TRACE(name);
        auto w = std::make_unique<World>();
        w->NumPlayers = 2;
        SoakHost host(*w, 1000 + n);
        Soak(*w, host, SoakTicks(), [&](World& world) {
            ASSERT_FALSE(LoadLevel(world, host, dataDir, n));
        });
        if (HasFatalFailure()) return;
        ExpectShooting(host, 2);
    }
}

} // namespace
