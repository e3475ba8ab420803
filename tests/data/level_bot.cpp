#include "level_bot.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <queue>
#include <vector>

#include "chaser_step.h"
#include "common/object_codes.h"
#include "rules/draw_room.h"
#include "rules/fire_darts.h"
#include "rules/game_tick.h"
#include "rules/lasers.h"
#include "rules/level_loader.h"
#include "rules/player_input.h"
#include "rules/player_step.h"
#include "rules/room_cells.h"
#include "rules/room_map.h"
#include "rules/tile_classes.h"
#include "support/xorshift.h"

namespace {

// Player 1's keys as the settings window has them by default: the arrows, Ctrl fires, Shift
// opens the item menu (Windows virtual-key codes).
constexpr int KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyFire = 17, KeyMenu = 16;

// The whole grid of rooms in one set of coordinates: column rx * 20 + x, row ry * 12 + y.
constexpr int GridWidth = MapRoomCols * MapRoomWidth;
constexpr int GridHeight = MapRoomRows * MapRoomHeight;
constexpr int GridCells = GridWidth * GridHeight;

constexpr int64_t CreaturePeriod = 16;  // the creatures act when Tick is a multiple of 16
constexpr int64_t PlayerPeriod = 4;     // the players step when Tick is a multiple of 4
constexpr int64_t LaserPeriod = 64;
constexpr int64_t BeamLife = 16;
constexpr int32_t FullLife = 90;
constexpr int32_t HealBelow = 50;  // a health kit is used below this life
constexpr int MaxKeysPlanned = 4;

// The costs of the route planner, in half steps.
constexpr int StepCost = 2;
constexpr int DoorCost = 20;     // a key spent: only where nothing else leads on
constexpr int BeamCost = 6;      // a beam cell: a wait for the beam to go out
constexpr int DartCost = 10;     // a dart in the way flies on by the next creature scan
constexpr int HitCost = 2;       // per shot an obstacle takes
constexpr int DangerCost = 8;    // a cell a dart or a bite reaches at the next creature scan
constexpr int DartLineCost = 4;  // a cell further along a dart's flight

struct Spot {
    int x = 0;
    int y = 0;
    bool operator==(const Spot&) const = default;
};

int IndexOf(Spot s) { return s.y * GridWidth + s.x; }
Spot SpotOf(int index) { return {index % GridWidth, index / GridWidth}; }

int16_t GridCode(const World& w, Spot s)
{
    return w.Map[s.x / MapRoomWidth][s.y / MapRoomHeight][s.x % MapRoomWidth][s.y % MapRoomHeight];
}

bool SameRoom(Spot a, Spot b)
{
    return a.x / MapRoomWidth == b.x / MapRoomWidth && a.y / MapRoomHeight == b.y / MapRoomHeight;
}

// The level's own rooms, the middle three by three of the grid.
bool InLevelRooms(Spot s)
{
    return s.x >= MapRoomWidth && s.x < 4 * MapRoomWidth && s.y >= MapRoomHeight && s.y < 4 * MapRoomHeight;
}

int Chebyshev(Spot a, Spot b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// What a shot does to an obstacle in the way: the shots it takes to clear it, and how much more
// than the shots it costs (a horse producer scatters new producers, a heart turns into a chigger).
struct Obstacle {
    int16_t code;
    int shots;
    int extra;
};
constexpr Obstacle Obstacles[] = {
    {ocBrickShootable, 1, 0}, {ocAnt, 1, 0},    {ocDevil, 2, 0},    {ocCow, 3, 0},     {ocChigger, 4, 0},
    {ocFrog, 1, 0},           {ocHorse, 1, 0},  {ocAntP, 1, 0},     {ocDevilP, 2, 0},  {ocCowP, 3, 0},
    {ocFrogP, 1, 0},          {ocRandomP, 1, 0}, {ocHorseP, 1, 30}, {ocHeart, 5, 30},  {ocStar, 3, 4},
};

const Obstacle* ObstacleOf(int code)
{
    for (const Obstacle& o : Obstacles)
        if (o.code == code) return &o;
    return nullptr;
}

// What he shoots as soon as it stands in one of his eight lines with nothing between, and from
// how far: whatever comes for him, and the producers that send it.
struct Threat {
    int16_t code;
    int range;
};
constexpr Threat Threats[] = {
    {ocAnt, 9},   {ocDevil, 9},  {ocCow, 9},   {ocChigger, 9}, {ocHorse, 9},   {ocFrog, 3},
    {ocRandomP, 4}, {ocAntP, 5}, {ocDevilP, 5}, {ocCowP, 5},   {ocFrogP, 4},
};

int ThreatRange(int code)
{
    for (const Threat& t : Threats)
        if (t.code == code) return t.range;
    return 0;
}

// The creatures that bite whoever they reach at a creature scan: the chasers always, the random
// movers (frog, moving producer) by chance.
bool Chases(int code) { return (code >= ocAnt && code <= ocChigger) || code == ocHorse || code == ocPig; }
bool Wanders(int code) { return code == ocFrog || code == ocRandomP; }

// The direction keys that make direction d: the vertical one first, as a player presses them.
std::vector<int> KeysOf(int d)
{
    switch (d) {
    case dirN: return {KeyUp};
    case dirNE: return {KeyUp, KeyRight};
    case dirE: return {KeyRight};
    case dirSE: return {KeyDown, KeyRight};
    case dirS: return {KeyDown};
    case dirSW: return {KeyDown, KeyLeft};
    case dirW: return {KeyLeft};
    case dirNW: return {KeyUp, KeyLeft};
    default: return {};
    }
}

// Where a ride on the slides ends that starts on the slide cell `at` in direction d, within the
// room of `at`; false when the ride is blocked (it leaves the room or loops).
bool RideSlides(const World& w, Spot at, int d, Spot& end)
{
    const Spot room{at.x - at.x % MapRoomWidth, at.y - at.y % MapRoomHeight};
    Spot s = at;
    for (int examined = 0; examined < SlideRideLimit; ++examined) {
        if (s.x < room.x || s.x >= room.x + MapRoomWidth || s.y < room.y || s.y >= room.y + MapRoomHeight)
            return false;
        const int16_t c = GridCode(w, s);
        if (!TileCode::IsSlide(c)) {
            end = s;
            return true;
        }
        d = SlideDirection(c, d);
        s.x += StepOf(d).dx;
        s.y += StepOf(d).dy;
    }
    return false;
}

// The counter that times laser set k (0: Tick, 1: Tick16, 2: Tick32, 3: Tick48) as it will read
// during tick u, counted from the world's counters now.
int64_t LaserCounterAt(const World& w, int k, int64_t u)
{
    static constexpr int64_t Starts[4] = {0, 16, 32, 48};
    const int64_t now[4] = {w.Tick, w.Tick16, w.Tick32, w.Tick48};
    if (k == 0) return u;
    return now[k] + std::max<int64_t>(0, u - std::max(w.Tick, Starts[k]));
}

// The plan of one player tick: the route's first move and the reason.
struct Move {
    int direction = dirNone;
    bool fire = false;
};

class Bot : public IGameHost {
public:
    Bot(World& w, uint64_t seed) : w_(w), dice_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    void Start(const std::string& dataDir, int n, BotRun& run)
    {
        // As the game starts one: the level, its start room, one player on the keyboard.
        if (LoadLevel(w_, *this, dataDir, n) || SetRoom(w_, w_.StartRoomX, w_.StartRoomY)) {
            run.Story = "level " + std::to_string(n) + " does not load";
            return;
        }
        w_.NumPlayers = 1;
        ResetPlayer(1, w_.Player1);
        ResetPlayer(2, w_.Player2);
        w_.Player2.Dead = 1;
        TPlayer& p = w_.Player1;
        p.UpKey = KeyUp;
        p.DownKey = KeyDown;
        p.LeftKey = KeyLeft;
        p.RightKey = KeyRight;
        p.FireKey = KeyFire;
        p.MenuKey = KeyMenu;
        p.UseKeyboard = 1;
        w_.RoomX = w_.StartRoomX;
        w_.RoomY = w_.StartRoomY;
        w_.Stopped = false;
        FindBeamCells();
        DrawRoom(w_, *this);
        started_ = true;
    }

    bool Started() const { return started_; }
    void BeginTick() { tickStart_ = true; }
    int Decisions() const { return decisions_; }
    const std::deque<std::string>& Log() const { return log_; }
    const std::map<std::string, int>& Choices() const { return choices_; }
    const std::map<int, int>& Effects() const { return effects_; }

    void DrawCell(int, int, int16_t) override {}
    void RefreshCanvas() override {}
    void ProcessMessages() override
    {
        // He looks and presses his keys once per player tick, in the message loop's run that
        // opens the tick.
        if (!tickStart_) return;
        tickStart_ = false;
        if (w_.Tick % PlayerPeriod == 0) Decide();
    }
    void PlayEffect(int n) override { ++effects_[n]; }
    int Random(int n) override { return dice_.Roll(n); }
    int ReadJoystick(int, JoystickReading&) override { return 0; }
    void SetLevelTitle(const char*) override {}
    void ShowError(const char* text) override { Note(std::string("error: ") + text); }
    void ShowException(const std::exception& e) override { Note(std::string("exception: ") + e.what()); }

private:
    // ---- What he sees -------------------------------------------------------------------------

    Spot Here() const
    {
        return {w_.RoomX * MapRoomWidth + w_.Player1.X, w_.RoomY * MapRoomHeight + w_.Player1.Y};
    }
    Spot RoomOrigin() const { return {w_.RoomX * MapRoomWidth, w_.RoomY * MapRoomHeight}; }
    bool InCurrentRoom(Spot s) const { return SameRoom(s, RoomOrigin()); }
    Spot Local(Spot s) const { return {s.x % MapRoomWidth, s.y % MapRoomHeight}; }

    // The laser set (0-3) whose beam lights in cell s, or -1: the cells right of a producer
    // shooting right and below one shooting down, inside its room. The producers never change.
    void FindBeamCells()
    {
        beamSet_.assign(GridCells, -1);
        for (int i = 0; i < GridCells; ++i) {
            const Spot s = SpotOf(i);
            const LaserPart* part = LaserPartOf(GridCode(w_, s));
            if (!part || !part->producer) continue;
            const Spot beam{s.x + part->dx, s.y + part->dy};
            if (beam.x < GridWidth && beam.y < GridHeight && SameRoom(s, beam)) beamSet_[IndexOf(beam)] = part->set;
        }
    }

    // The beam of cell s (a beam cell of set k in the current room) is lit at the player step
    // of tick t (t from now on): it is lit now and has not gone since, or it has fired since.
    bool BeamLitAt(Spot s, int k, int64_t t) const
    {
        bool lit = TileCode::IsLaser(GridCode(w_, s));
        for (int64_t u = w_.Tick; u < t; ++u) {
            const int64_t c = LaserCounterAt(w_, k, u);
            if (c % BeamLife == 0) lit = false;
            if (c % LaserPeriod == 0) lit = true;
        }
        return lit;
    }

    // A player who stands on cell s from his step at tick t to his next one is safe from the
    // lasers: no beam there at his step, and none lights while he stands.
    bool LaserSafe(Spot s, int64_t t) const
    {
        const int k = beamSet_[IndexOf(s)];
        if (k < 0 || !InCurrentRoom(s)) return true;
        if (BeamLitAt(s, k, t)) return false;
        for (int64_t u = t; u < t + PlayerPeriod; ++u)
            if (LaserCounterAt(w_, k, u) % LaserPeriod == 0) return false;
        return true;
    }

    // ---- The dangers of the next creature scan ------------------------------------------------

    struct Biter {
        Spot at;
        int16_t code;
        std::vector<Spot> reach;
    };

    // What reaches a cell of the current room at the next creature scan: darts flying into it,
    // chasers that can step onto it, random movers next to it.
    struct Dangers {
        std::array<int, GridCells> darts{};     // darts flying into the cell
        std::array<int, GridCells> bites{};     // chasers that reach it
        std::array<int, GridCells> wanders{};   // random movers beside it
        std::array<bool, GridCells> dartLine{}; // further along a dart's flight
        std::vector<Biter> biters;
    };

    // Where a chaser at `at` can be after one step: its eight neighbours that an enemy may enter,
    // and across enemy walls the first such cell beyond them.
    std::vector<Spot> ReachOf(Spot at) const
    {
        const Spot o = RoomOrigin(), l = Local(at);
        auto isBrick = [&](int x, int y) { return GridCode(w_, {o.x + x, o.y + y}) == ocBrickEnemyTrans; };
        std::vector<Spot> reach;
        for (int end : ChaserStepEnds(l.x, l.y, isBrick)) {
            const Spot s{o.x + end % MapRoomWidth, o.y + end / MapRoomWidth};
            if (TileCode::CanEnemyEnter(GridCode(w_, s))) reach.push_back(s);
        }
        return reach;
    }

    std::unique_ptr<Dangers> ReadDangers() const
    {
        auto d = std::make_unique<Dangers>();
        const Spot o = RoomOrigin();
        for (int y = 0; y < MapRoomHeight; ++y)
            for (int x = 0; x < MapRoomWidth; ++x) {
                const Spot s{o.x + x, o.y + y};
                const int16_t c = GridCode(w_, s);
                if (int dir = DartDirection(c); dir != dirNone) {
                    Spot n = s;
                    for (int k = 1; k <= 8; ++k) {
                        n = {n.x + StepOf(dir).dx, n.y + StepOf(dir).dy};
                        if (!InCurrentRoom(n)) break;
                        if (k == 1) ++d->darts[IndexOf(n)];
                        else d->dartLine[IndexOf(n)] = true;
                        const int16_t nc = GridCode(w_, n);
                        if (nc == ocFireP || !(TileCode::IsEmpty(nc) || TileCode::IsEnemy(nc) || TileCode::IsBulletTile(nc)
                                               || TileCode::IsPlayerTile(nc)))
                            break;
                    }
                }
                if (Chases(c)) {
                    Biter b{s, c, ReachOf(s)};
                    for (Spot r : b.reach) ++d->bites[IndexOf(r)];
                    d->biters.push_back(std::move(b));
                }
                if (Wanders(c))
                    for (int dir = dirN; dir <= dirNW; ++dir) {
                        const Spot n{s.x + StepOf(dir).dx, s.y + StepOf(dir).dy};
                        if (InCurrentRoom(n)) ++d->wanders[IndexOf(n)];
                    }
            }
        return d;
    }

    // ---- The route ----------------------------------------------------------------------------

    struct Route {
        bool found = false;
        int cost = 0;
        Move first;              // the first move: walk, or shoot the obstacle in the way
        std::vector<Spot> cells; // from where he stands to the goal
        std::vector<int> costs;  // the cost of the route up to each cell
        const char* goal = "";
    };

    // One way on from a cell: where it leads, what it costs, whether it spends a key and
    // whether the obstacle there must be shot first.
    struct Edge {
        Spot to;
        int cost;
        int direction;
        bool door;
        bool shoot;
        bool finish;
    };

    int DangerPenalty(Spot s, const Dangers& d) const
    {
        if (!InCurrentRoom(s)) return 0;
        const int i = IndexOf(s);
        int cost = 0;
        if (d.darts[i] || d.bites[i]) cost += DangerCost;
        if (d.dartLine[i]) cost += DartLineCost;
        if (d.wanders[i]) cost += DangerCost / 2;
        return cost;
    }

    // What entering cell s (its code c) means to the route: false when he cannot go there.
    bool EntryCost(Spot s, int16_t c, bool mayShoot, Edge& e) const
    {
        const TPlayer& p = w_.Player1;
        e.cost = StepCost;
        if (InCurrentRoom(s) && LiveBombAt(w_, s.x % MapRoomWidth, s.y % MapRoomHeight)) return false;
        if (c == ocFinish) {
            e.finish = true;
            return true;
        }
        if (c == ocDoor) {
            e.door = true;
            e.cost += DoorCost;
            return true;
        }
        if (c == ocDeathField) return false;
        if (beamSet_[IndexOf(s)] >= 0 && (c == ocFloor || TileCode::IsLaser(c))) {
            e.cost += BeamCost;
            return true;
        }
        if (TileCode::CanPlayerEnter(c) && !TileCode::IsLaser(c)) return true;
        if (TileCode::IsBulletTile(c) && p.BulletLive && InCurrentRoom(s)
            && Local(s) == Spot{p.BulletX, p.BulletY}) {
            e.cost += StepCost;
            return true;
        }
        if (DartDirection(c) != dirNone) {
            e.cost += DartCost;
            return true;
        }
        if (const Obstacle* o = mayShoot ? ObstacleOf(c) : nullptr) {
            e.shoot = true;
            e.cost += HitCost * o->shots + o->extra;
            return true;
        }
        return false;
    }

    void EdgesFrom(Spot from, const Dangers& d, std::vector<Edge>& edges) const
    {
        edges.clear();
        for (int dir = dirN; dir <= dirNW; ++dir) {
            const DirectionStep st = StepOf(dir);
            const Spot to{from.x + st.dx, from.y + st.dy};
            Edge e{to, 0, dir, false, false, false};
            if (!SameRoom(from, to)) {
                // A room change: straight over the edge onto the facing cell, whatever it holds
                // (his figure covers it), but not onto a key or the finish, which it would spoil.
                if ((st.dx != 0 && st.dy != 0) || !InLevelRooms(to)) continue;
                const int16_t c = GridCode(w_, to);
                if (c == ocKey || c == ocFinish) continue;
                e.cost = StepCost + DangerPenalty(to, d);
                edges.push_back(e);
                continue;
            }
            const int16_t c = GridCode(w_, to);
            if (TileCode::IsSlide(c)) {
                Spot end;
                if (!RideSlides(w_, to, dir, end)) continue;
                e.to = end;
                if (!EntryCost(end, GridCode(w_, end), false, e)) continue;
            } else if (!EntryCost(to, c, true, e)) {
                continue;
            }
            e.cost += DangerPenalty(e.to, d);
            edges.push_back(e);
        }
    }

    // The cheapest route from where he stands to the finish, or else to the nearest key, or to
    // a health kit when he is hurt and has none: a search over the cells of every room and the
    // keys he may spend on the way.
    Route PlanRoute(const Dangers& d)
    {
        const TPlayer& p = w_.Player1;
        const int keys = std::clamp(p.Keys, 0, MaxKeysPlanned);
        const int layers = keys + 1;
        const int nodes = GridCells * layers;
        dist_.assign(nodes, INT32_MAX);
        from_.assign(nodes, -1);
        fromEdge_.assign(nodes, Edge{});
        using Item = std::pair<int, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
        const int start = IndexOf(Here());
        dist_[start] = 0;
        open.push({0, start});
        std::vector<Edge> edges;
        while (!open.empty()) {
            auto [cost, node] = open.top();
            open.pop();
            if (cost != dist_[node]) continue;
            const int cell = node % GridCells, used = node / GridCells;
            const Spot s = SpotOf(cell);
            if (node != start && GridCode(w_, s) == ocFinish) continue;
            EdgesFrom(s, d, edges);
            for (const Edge& e : edges) {
                const int layer = used + (e.door ? 1 : 0);
                if (layer > keys) continue;
                const int next = layer * GridCells + IndexOf(e.to);
                if (cost + e.cost < dist_[next]) {
                    dist_[next] = cost + e.cost;
                    from_[next] = node;
                    fromEdge_[next] = e;
                    open.push({dist_[next], next});
                }
            }
        }

        auto best = [&](auto wanted) {
            int bestNode = -1;
            for (int node = 0; node < nodes; ++node)
                if (dist_[node] != INT32_MAX && node % GridCells != start && wanted(GridCode(w_, SpotOf(node % GridCells)))
                    && (bestNode < 0 || dist_[node] < dist_[bestNode]))
                    bestNode = node;
            return bestNode;
        };
        Route r;
        int goal = -1;
        if (p.Life < HealBelow + 20 && p.HKits == 0) {
            goal = best([](int c) { return c == ocHealth; });
            r.goal = "a health kit";
            if (goal >= 0 && dist_[goal] > 40) goal = -1;
        }
        if (goal < 0) {
            goal = best([](int c) { return c == ocFinish; });
            r.goal = "the finish";
        }
        if (goal < 0) {
            goal = best([](int c) { return c == ocKey; });
            r.goal = "a key";
        }
        if (goal < 0) return r;
        r.found = true;
        r.cost = dist_[goal];
        std::vector<int> chain;
        for (int node = goal; node != -1; node = from_[node]) chain.push_back(node);
        std::reverse(chain.begin(), chain.end());
        for (int node : chain) {
            r.cells.push_back(SpotOf(node % GridCells));
            r.costs.push_back(dist_[node]);
        }
        const Edge& e = fromEdge_[chain[1]];
        r.first = {e.direction, e.shoot};
        return r;
    }

    // ---- The next player step -----------------------------------------------------------------

    // Where a step in direction d from `at` in the current room leaves him, read from the map as
    // it is now; dirNone stands still.
    enum class Outcome { Stand, Walk, Cross, Finish, Deadly, Invalid };
    struct Step {
        Outcome outcome;
        Spot to;
    };

    Step Predict(Spot at, int d) const
    {
        if (d == dirNone) return {Outcome::Stand, at};
        const DirectionStep st = StepOf(d);
        const Spot to{at.x + st.dx, at.y + st.dy};
        if (!SameRoom(at, to)) {
            if ((st.dx != 0 && st.dy != 0) || !InLevelRooms(to) || w_.Player1.BombLive) return {Outcome::Invalid, at};
            return {Outcome::Cross, to};
        }
        const Spot l = Local(to);
        if (!PlayerCanEnter(w_, l.x, l.y)) return {Outcome::Stand, at};
        Spot end = to;
        if (TileCode::IsSlide(GridCode(w_, to))) {
            if (!RideSlides(w_, to, d, end) || !PlayerCanEnter(w_, Local(end).x, Local(end).y))
                return {Outcome::Stand, at};
        }
        const int16_t c = GridCode(w_, end);
        if (c == ocDoor && w_.Player1.Keys <= 0) return {Outcome::Stand, at};
        if (c == ocFinish) return {Outcome::Finish, end};
        if (c == ocDeathField || TileCode::IsLaser(c)) return {Outcome::Deadly, at};
        return {Outcome::Walk, end};
    }

    // The cell is hit at the creature scan of this tick: a dart flies in, a chaser (but the one
    // he is shooting dead first) steps on it, or (when `wary`) a random mover stands beside it.
    bool HitAtScan(Spot s, const Biter* spared, bool wary) const
    {
        const int i = IndexOf(s);
        if (dangers_->darts[i]) return true;
        if (wary && dangers_->wanders[i]) return true;
        int bites = dangers_->bites[i];
        if (spared && std::find(spared->reach.begin(), spared->reach.end(), s) != spared->reach.end()) --bites;
        return bites > 0;
    }

    // True when, standing on s after his step at tick t, he can stay unhurt until the creature
    // scan ahead (steps left: how many more steps he looks ahead).
    bool SafeFrom(Spot s, int64_t t, int steps, const Biter* spared, bool wary) const
    {
        if (!InCurrentRoom(s)) return true;
        if (!LaserSafe(s, t)) return false;
        if (t == nextScan_ && HitAtScan(s, spared, wary)) return false;
        if (steps == 0) return true;
        for (int d = dirNone; d <= dirNW; ++d) {
            const Step st = Predict(s, d);
            if (st.outcome == Outcome::Invalid || st.outcome == Outcome::Deadly) continue;
            if (st.outcome == Outcome::Finish) return true;
            if (SafeFrom(st.to, t + PlayerPeriod, steps - 1, spared, wary)) return true;
        }
        return false;
    }

    int LookAhead() const { return static_cast<int>(std::max<int64_t>(2, (nextScan_ - w_.Tick) / PlayerPeriod)); }

    // How far from the goal he would be on s: along the planned route, or beside it.
    int Remaining(Spot s, const Route& r) const
    {
        int best = INT32_MAX;
        for (size_t i = 0; i < r.cells.size(); ++i)
            if (SameRoom(s, r.cells[i]))
                best = std::min(best, Chebyshev(s, r.cells[i]) * 2 * StepCost + (r.cost - r.costs[i]));
        return best;
    }

    // The creature he shoots from where he stands: the nearest one that comes for him (or sends
    // others) in one of his eight lines, with nothing but floor between.
    bool LinedUpThreat(Spot at, int& direction, int& distance, Spot& target) const
    {
        distance = INT32_MAX;
        for (int d = dirN; d <= dirNW; ++d) {
            Spot s = at;
            for (int k = 1;; ++k) {
                s = {s.x + StepOf(d).dx, s.y + StepOf(d).dy};
                if (!InCurrentRoom(s)) break;
                const int16_t c = GridCode(w_, s);
                if (c == ocFloor) continue;
                if (k <= ThreatRange(c) && k < distance) {
                    direction = d;
                    distance = k;
                    target = s;
                }
                break;
            }
        }
        return distance != INT32_MAX;
    }

    // The chaser at s when shots from where he stands kill it before the coming creature scan.
    const Biter* ShotDead(Spot target, int distance) const
    {
        for (const Biter& b : dangers_->biters) {
            if (!(b.at == target)) continue;
            const Obstacle* o = ObstacleOf(b.code);
            if (!o) return nullptr;
            // A bullet flies a cell a tick; held fire starts the next one on the tick after.
            const int64_t ticks = nextScan_ - w_.Tick + 1 - (w_.Player1.BulletLive ? 1 : 0);
            return ticks / distance >= o->shots ? &b : nullptr;
        }
        return nullptr;
    }

    void Decide()
    {
        TPlayer& p = w_.Player1;
        if (p.Dead || p.Finished) return;
        ++decisions_;
        if (p.Life < HealBelow && p.HKits > 0) {
            UseHealthKit();
            return;
        }
        nextScan_ = w_.Tick + (CreaturePeriod - w_.Tick % CreaturePeriod) % CreaturePeriod;
        dangers_ = ReadDangers();
        const Route route = PlanRoute(*dangers_);
        const Spot here = Here();
        const int steps = LookAhead();

        // Straight onto the finish when it is one step away.
        if (route.found && !route.first.fire && Predict(here, route.first.direction).outcome == Outcome::Finish) {
            Act({route.first.direction, false}, "finish");
            return;
        }
        // Shoot what comes for him, when he may stand where he is.
        int d = dirNone, distance = 0;
        Spot target;
        if (LinedUpThreat(here, d, distance, target)) {
            const Biter* spared = ShotDead(target, distance);
            if (SafeFrom(here, w_.Tick, steps, spared, false)) {
                Act({d, true}, "shoot a threat");
                return;
            }
        }
        if (route.found) {
            if (route.first.fire) {
                const Spot obstacle{here.x + StepOf(route.first.direction).dx, here.y + StepOf(route.first.direction).dy};
                const Biter* spared = ShotDead(obstacle, 1);
                if (SafeFrom(here, w_.Tick, steps, spared, false)) {
                    Act(route.first, "clear the way");
                    return;
                }
            } else {
                const Step st = Predict(here, route.first.direction);
                if (st.outcome != Outcome::Invalid && st.outcome != Outcome::Deadly && st.outcome != Outcome::Stand
                    && SafeFrom(st.to, w_.Tick, steps - 1, nullptr, true)) {
                    Act(route.first, route.goal);
                    return;
                }
            }
        }
        // Otherwise the safest step that keeps him nearest to his goal: wait, or get out of the way.
        for (bool wary : {true, false}) {
            int bestDir = -1, bestScore = INT32_MAX;
            for (int dir = dirNone; dir <= dirNW; ++dir) {
                const Step st = Predict(here, dir);
                if (st.outcome == Outcome::Invalid || st.outcome == Outcome::Deadly) continue;
                if (dir != dirNone && st.outcome == Outcome::Stand) continue;
                if (!SafeFrom(st.to, w_.Tick, steps - 1, nullptr, wary)) continue;
                int score = route.found ? Remaining(st.to, route) : 0;
                if (score == INT32_MAX) score = INT32_MAX - 1;
                if (dir != dirNone) ++score;  // standing still wins a tie
                if (score < bestScore) {
                    bestScore = score;
                    bestDir = dir;
                }
            }
            if (bestDir >= 0) {
                Act({bestDir, false}, bestDir == dirNone ? "wait" : "dodge");
                return;
            }
        }
        // Nowhere safe: shoot what he can, else stand.
        if (LinedUpThreat(here, d, distance, target)) Act({d, true}, "cornered, shoot");
        else Act({dirNone, false}, "cornered");
    }

    // ---- His keys -----------------------------------------------------------------------------

    void Press(int key) { PlayerKeyDown(w_, *this, key, w_.Player1); }
    void Release(int key) { PlayerKeyUp(w_, *this, key, w_.Player1); }

    // Holds the keys of move m: the direction keys of its direction, and fire or not.
    void Act(Move m, const char* why)
    {
        TPlayer& p = w_.Player1;
        if (m.direction != heldDirection_ || p.Direction != m.direction) {
            for (int key : KeysOf(heldDirection_)) Release(key);
            for (int key : KeysOf(m.direction)) Press(key);
            heldDirection_ = m.direction;
        }
        if (m.fire != heldFire_) {
            if (m.fire) Press(KeyFire);
            else Release(KeyFire);
            heldFire_ = m.fire;
        }
        ++choices_[why];
        Note(why);
    }

    // The item menu: open it (the menu key goes up), choose LIFE (up) and confirm with fire.
    void UseHealthKit()
    {
        Act({dirNone, false}, "heal");
        Press(KeyMenu);
        Release(KeyMenu);
        Press(KeyUp);
        Release(KeyUp);
        Press(KeyFire);
        Release(KeyFire);
    }

    void Note(const std::string& why)
    {
        const TPlayer& p = w_.Player1;
        log_.push_back("tick " + std::to_string(w_.Tick) + " room " + std::to_string(w_.RoomX) + ","
                       + std::to_string(w_.RoomY) + " at " + std::to_string(p.X) + "," + std::to_string(p.Y) + " life "
                       + std::to_string(p.Life) + " keys " + std::to_string(p.Keys) + ": " + why + " dir "
                       + std::to_string(heldDirection_) + (heldFire_ ? " fire" : ""));
        if (log_.size() > 40) log_.pop_front();
    }

    World& w_;
    XorShift dice_;  // the random numbers the game's rules draw
    bool started_ = false;
    bool tickStart_ = false;
    int decisions_ = 0;
    int heldDirection_ = dirNone;
    bool heldFire_ = false;
    int64_t nextScan_ = 0;
    std::vector<int> beamSet_;
    std::unique_ptr<Dangers> dangers_;
    std::vector<int> dist_;
    std::vector<int> from_;
    std::vector<Edge> fromEdge_;
    std::deque<std::string> log_;
    std::map<std::string, int> choices_;
    std::map<int, int> effects_;
};

} // namespace

BotRun PlayLevelWithBot(const std::string& dataDir, int n, const BotTrial& trial, int64_t maxTicks)
{
    BotRun run;
    auto w = std::make_unique<World>();
    auto bot = std::make_unique<Bot>(*w, trial.Seed);
    // The ticks of the games before this one: the counters advance as every tick advances them.
    constexpr TickSteps Idle = {[](World&, IGameHost&) {}, [](World&, IGameHost&) {}, [](World&, IGameHost&) {}};
    for (int64_t i = 0; i < trial.TicksBefore; ++i) GameTick(*w, *bot, Idle);
    bot->Start(dataDir, n, run);
    if (!bot->Started()) return run;
    const TPlayer& p = w->Player1;
    while (run.Ticks < maxTicks && !p.Finished && !p.Dead) {
        bot->BeginTick();
        GameTick(*w, *bot);
        ++run.Ticks;
    }
    run.Finished = p.Finished != 0;
    run.Died = p.Dead != 0;
    run.Points = p.Points;
    run.Decisions = bot->Decisions();
    run.Choices = bot->Choices();
    run.Effects = bot->Effects();
    for (const std::string& line : bot->Log()) run.Story += line + "\n";
    return run;
}
