// The players' controls: direction, fire, the item menu, health kits and placed bombs from the
// keys, and the joystick acting like the keys.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "rules/player_input.h"
#include "rules/room_map.h"
#include "support/fake_host.h"

namespace {

// Player 1's key codes for up, down, left, right, fire and menu, in the order Bind takes them;
// KeyOf maps the letters U D L R F M onto these six.
constexpr int KUp = 38, KDown = 40, KLeft = 37, KRight = 39, KFire = 17, KMenu = 16;
// Player 2's keys: T, G, F, H, Z, A.
constexpr int K2Up = 84, K2Down = 71, K2Left = 70, K2Right = 72, K2Fire = 90, K2Menu = 65;

// Gives a player his number, puts him and his start at (x, y) with Life 90, and binds the six keys
// in the order up, down, left, right, fire, menu. It writes nothing into the map, so SetUp places
// the tiles itself.
void Bind(TPlayer& p, int number, int x, int y, const int (&keys)[6])
{
    p.Number = number;
    p.X = p.StartX = x;
    p.Y = p.StartY = y;
    // 90 is the life a health kit refills to in the cases below, so a freshly bound player counts
    // as at full life.
    p.Life = 90;
    p.UpKey = keys[0];
    p.DownKey = keys[1];
    p.LeftKey = keys[2];
    p.RightKey = keys[3];
    p.FireKey = keys[4];
    p.MenuKey = keys[5];
}

// Fixture with a cleared map, room (1, 1), player 1 at (5, 5) and player 2 at (10, 6), each with
// his own keys. Tests that loop over cases call SetUp again, so each case starts from this state.
class PlayerInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both w and host are assigned afresh because loops call SetUp on the same fixture;
        // otherwise flags, effects and draws from the previous case would carry into the next.
        w = World{};
        host = FakeHost{};
        ClearMap(w);
        w.RoomX = 1;
        w.RoomY = 1;
        Bind(w.Player1, 1, 5, 5, {KUp, KDown, KLeft, KRight, KFire, KMenu});
        Bind(w.Player2, 2, 10, 6, {K2Up, K2Down, K2Left, K2Right, K2Fire, K2Menu});
        // Bind sets only the records, so the players' tiles go into the cells by hand; the bomb
        // tests read cell (5, 5) to see what lay under a placed bomb.
        w.Cell(5, 5) = ocPlayer1;
        w.Cell(10, 6) = ocPlayer2;
    }

    // Plays a stream of key events such as "+R +U -U" (+ down, - up; U D L R F M are player 1's
    // controls) on player 1.
    void Keys(const std::string& events)
    {
        // Each token is a sign and a letter, and only player 1 receives the events. A letter KeyOf
        // does not know maps to 0, so "+X" presses a key that neither player has bound.
        std::istringstream in(events);
        std::string e;
        while (in >> e) {
            int key = KeyOf(e[1]);
            if (e[0] == '+') PlayerKeyDown(w, host, key, w.Player1);
            else PlayerKeyUp(w, host, key, w.Player1);
        }
    }

    // Returns 0 for any letter other than U D L R F M.
    static int KeyOf(char c)
    {
        switch (c) {
        case 'U': return KUp;
        case 'D': return KDown;
        case 'L': return KLeft;
        case 'R': return KRight;
        case 'F': return KFire;
        case 'M': return KMenu;
        default: return 0;
        }
    }

    World w;
    FakeHost host;
    // A reference into w, which stays valid when SetUp assigns a new World, because assignment
    // keeps w at the same address.
    TPlayer& p1 = w.Player1;
};

// The direction after one direction key, for every direction before it (columns 0..8).
TEST_F(PlayerInput, DirectionKeysTurnByTheTablesForEveryDirectionBefore)
{
    // afterDown and afterUp hold one digit per direction before the key, indexed by that
    // direction. For example, the KUp row expects 1 after pressing up from 0, and 0 after
    // releasing it from 0.
    struct Row {
        int key;
        const char* afterDown;
        const char* afterUp;
    };
    const Row rows[] = {
        {KUp, "112245688", "003000007"},
        {KDown, "512445668", "000030700"},
        {KLeft, "782346678", "000000501"},
        {KRight, "322344678", "001050000"},
    };
    for (const Row& r : rows)
        for (int before = 0; before <= 8; ++before) {
            p1.Direction = before;
            PlayerKeyDown(w, host, r.key, p1);
            EXPECT_EQ(p1.Direction, r.afterDown[before] - '0') << "key " << r.key << " down after " << before;
            // Direction is set back to before, so the release is checked from the same start and
            // not from what the press left.
            p1.Direction = before;
            PlayerKeyUp(w, host, r.key, p1);
            EXPECT_EQ(p1.Direction, r.afterUp[before] - '0') << "key " << r.key << " up after " << before;
        }
}

TEST_F(PlayerInput, KeyStreamsSteerTheDirection)
{
    struct Case {
        int before;
        const char* events;
        const char* directions; // after each event
    };
    // directions holds one digit per event: the direction expected after that event. For example,
    // "+R +U -U +L -L" from 0 expects 3, 2, 3, 3 and then 0.
    const Case cases[] = {
        {0, "+R +U -U +L -L", "32330"},
        {5, "+U -U", "50"},
        {0, "+U +U +U -U", "1110"},  // key repeat changes nothing
        {3, "-D", "0"},              // any direction key released stops a straight walk
        {0, "+X -X", "00"},          // an unbound key
    };
    for (const Case& c : cases) {
        // SetUp is called by hand because one test body runs all the cases.
        SetUp();
        p1.Direction = c.before;
        std::istringstream in(c.events);
        std::string e;
        // d walks the digits in step with the tokens read from in. Each token is fed alone through
        // Keys, so the direction can be checked after every event.
        for (const char* d = c.directions; in >> e; ++d) {
            Keys(e);
            EXPECT_EQ(p1.Direction, *d - '0') << c.events << " at " << e;
        }
    }
}

TEST_F(PlayerInput, ADeadOrFinishedPlayerOnlyStopsOnKeyDownButStillReleases)
{
    // Both flags must take the same path, so the body runs once with Dead set and once with
    // Finished set, through a pointer to member.
    for (uint8_t TPlayer::*out : {&TPlayer::Dead, &TPlayer::Finished}) {
        SetUp();
        p1.*out = 1;
        p1.Direction = dirE;
        Keys("+U");
        EXPECT_EQ(p1.Direction, dirNone);
        // With the menu closed, a fire press by a player in play sets Firing (see the first
        // FirePress case); here it must not.
        p1.MenuOpen = 0;
        Keys("+F");
        EXPECT_EQ(p1.Firing, 0) << "fire does nothing either";

        // These flags stand for what the player held before he stopped playing. Releasing up, fire
        // and menu must still undo them.
        p1.Direction = dirNE;
        p1.Firing = 1;
        p1.BombLive = 1;
        // The bomb lies under the player's own cell at (5, 5), over floor, so the release explodes
        // it there.
        p1.BombX = 5;
        p1.BombY = 5;
        p1.UnderBomb = ocFloor;
        Keys("-U -F -M");
        EXPECT_EQ(p1.Direction, dirE) << "the direction table still runs";
        EXPECT_EQ(p1.Firing, 0);
        EXPECT_EQ(p1.BombLive, 0) << "the bomb still explodes";
        EXPECT_EQ(p1.MenuOpen, 0) << "the menu does not open";
    }
}

TEST_F(PlayerInput, TheMenuKeyOpensTheMenuOnlyForAPlayerInPlayWithNoMenuAndNoBomb)
{
    // bits runs through all 16 combinations of four flags: bit 0 is Finished, bit 1 Dead, bit 2
    // MenuOpen and bit 3 BombLive. Only bits == 0, a living, unfinished player with no menu and no
    // bomb, opens the menu.
    for (int bits = 0; bits < 16; ++bits) {
        SetUp();
        p1.Finished = bits & 1;
        p1.Dead = (bits >> 1) & 1;
        p1.MenuOpen = (bits >> 2) & 1;
        p1.BombLive = (bits >> 3) & 1;
        p1.Direction = dirS;
        p1.Firing = 1;
        // MenuItem starts at 3, so the test can see the release set it to 2 when the menu opens,
        // and leave it at 3 otherwise.
        p1.MenuItem = 3;
        Keys("-M");
        if (bits == 0) {
            EXPECT_EQ(p1.MenuOpen, 1);
            EXPECT_EQ(p1.MenuItem, 2);
            EXPECT_EQ(p1.Direction, dirNone);
            EXPECT_EQ(p1.Firing, 0);
        } else {
            // A menu that was already open stays open; in every other refused case it stays
            // closed.
            EXPECT_EQ(p1.MenuOpen, (bits >> 2) & 1) << bits;
            EXPECT_EQ(p1.MenuItem, 3) << bits;
            EXPECT_EQ(p1.Direction, dirS) << bits;
        }
    }
    SetUp();
    Keys("+M");
    EXPECT_EQ(p1.MenuOpen, 0) << "the menu opens on the key's release, not on its press";
}

TEST_F(PlayerInput, WithTheMenuOpenTheDirectionKeysChooseTheItem)
{
    Keys("-M");
    // Each direction key sets a fixed item rather than stepping through them. Up and down both
    // give 2, left gives 1 and right gives 3.
    const std::pair<const char*, int> steps[] = {{"+U", 2}, {"+L", 1}, {"+R", 3}, {"+D", 2}, {"+R", 3}};
    for (auto [key, item] : steps) {
        Keys(key);
        EXPECT_EQ(p1.MenuItem, item) << key;
        EXPECT_EQ(p1.Direction, dirNone) << "the player stands while choosing";
    }
    // The last choice is item 3. In the FirePress table, fire on item 3 only closes the menu, sets
    // Firing and clears the status.
    p1.Status = "NOTHING";
    Keys("+F");
    EXPECT_EQ(p1.MenuOpen, 0);
    EXPECT_EQ(p1.Firing, 1);
    EXPECT_EQ(p1.Status, "");
}

TEST_F(PlayerInput, FirePressByMenuItem)
{
    struct Case {
        const char* name;
        uint8_t menuOpen;
        int item, kits, life, bombs;
        // after
        uint8_t firing;
        int lifeAfter, kitsAfter, bombsAfter;
        int16_t cell;
        uint8_t bombLive;
        const char* status;
        std::vector<int> effects;
    };
    // With the menu open, item 2 uses a kit, item 1 places a bomb and item 3 does nothing. For
    // example, "bomb placed" takes Bombs from 2 to 1, turns (5, 5) into ocBomb and keeps Status
    // "LIFE", while every other open-menu row clears the status. With the menu closed, only Firing
    // is set.
    const Case cases[] = {
        {"menu closed", 0, 2, 1, 50, 1, 1, 50, 1, 1, ocPlayer1, 0, "LIFE", {}},
        {"kit used", 1, 2, 1, 50, 0, 1, 90, 0, 0, ocPlayer1, 0, "", {10}},
        {"full life keeps the kit", 1, 2, 1, 90, 0, 0, 90, 1, 0, ocPlayer1, 0, "", {}},
        {"no kit", 1, 2, 0, 50, 0, 0, 50, 0, 0, ocPlayer1, 0, "", {}},
        {"bomb placed", 1, 1, 0, 50, 2, 0, 50, 0, 1, ocBomb, 1, "LIFE", {}},
        {"no bomb", 1, 1, 0, 50, 0, 0, 50, 0, 0, ocPlayer1, 0, "", {}},
        {"nothing", 1, 3, 1, 50, 1, 1, 50, 1, 1, ocPlayer1, 0, "", {}},
    };
    for (const Case& c : cases) {
        SetUp();
        p1.MenuOpen = c.menuOpen;
        p1.MenuItem = c.item;
        p1.HKits = c.kits;
        p1.Life = c.life;
        p1.Bombs = c.bombs;
        // A non-empty status lets each case show whether its path clears it.
        p1.Status = "LIFE";
        FirePress(w, host, p1);
        EXPECT_EQ(p1.Firing, c.firing) << c.name;
        EXPECT_EQ(p1.Life, c.lifeAfter) << c.name;
        EXPECT_EQ(p1.HKits, c.kitsAfter) << c.name;
        EXPECT_EQ(p1.Bombs, c.bombsAfter) << c.name;
        EXPECT_EQ(w.Cell(5, 5), c.cell) << c.name;
        EXPECT_EQ(p1.BombLive, c.bombLive) << c.name;
        EXPECT_EQ(p1.Status, c.status) << c.name;
        // Whatever the item, a fire press leaves the menu closed.
        EXPECT_EQ(p1.MenuOpen, 0) << c.name;
        EXPECT_EQ(host.effects, c.effects) << c.name;
        // The bomb is placed under player 1, so UnderBomb records his own tile, and the only draw
        // is the bomb's cell.
        if (c.bombLive) {
            EXPECT_EQ(p1.UnderBomb, ocPlayer1) << c.name;
            EXPECT_EQ(p1.BombX, 5);
            EXPECT_EQ(p1.BombY, 5);
            EXPECT_EQ(host.draws, (std::vector<DrawnCell>{{5, 5, ocBomb}})) << c.name;
        } else {
            EXPECT_TRUE(host.draws.empty()) << c.name;
        }
    }
}

TEST_F(PlayerInput, ABombIsPlacedOnlyInsideTheRoom)
{
    // Each pair puts the player one cell past one side of the room: left, right, top or bottom.
    for (auto [x, y] : {std::pair{-1, 5}, {20, 5}, {5, -1}, {5, 12}}) {
        SetUp();
        // A copy of the whole world, so the memcmp below covers the map of every room, not only
        // the current one.
        World before = w;
        p1.X = x;
        p1.Y = y;
        p1.MenuOpen = 1;
        p1.MenuItem = 1;
        p1.Bombs = 2;
        p1.Status = "BOMB";
        FirePress(w, host, p1);
        // The bomb is not spent, yet the status is cleared and the menu closed just as for a
        // placed bomb.
        EXPECT_EQ(p1.Bombs, 2) << x << "," << y;
        EXPECT_EQ(p1.BombLive, 0);
        EXPECT_EQ(p1.Status, "");
        EXPECT_EQ(p1.MenuOpen, 0);
        EXPECT_EQ(std::memcmp(before.Map, w.Map, sizeof w.Map), 0) << "no cell of any room is written";
    }
}

TEST_F(PlayerInput, FireReleaseExplodesTheBombAndKeepsTheFieldItStoodOn)
{
    struct Case {
        int under;
        bool writtenBack;
    };
    // The death field and the five slide codes are written back onto the bomb's cell when it
    // explodes. A bomb over the player's tile or over floor is not restored this way.
    const Case cases[] = {{ocDeathField, true},    {ocSlideFieldOmni, true}, {ocSlideRight, true},
                          {ocSlideLeft, true},     {ocSlideUp, true},        {ocSlideDown, true},
                          {ocPlayer1, false},      {ocFloor, false}};
    for (const Case& c : cases) {
        SetUp();
        p1.X = 5;
        p1.Y = 5;
        // The bomb lies at (8, 3), away from the player at (5, 5), so the written-back cell cannot
        // be confused with his own.
        p1.BombX = 8;
        p1.BombY = 3;
        w.Cell(8, 3) = ocBomb;
        p1.UnderBomb = c.under;
        p1.BombLive = 1;
        p1.Firing = 1;
        p1.Status = "BOMB";
        Keys("-F");
        EXPECT_EQ(p1.Firing, 0);
        EXPECT_EQ(p1.BombLive, 0) << c.under;
        EXPECT_EQ(p1.Status, "") << c.under;
        if (c.writtenBack) {
            EXPECT_EQ(w.Cell(8, 3), c.under);
            ASSERT_FALSE(host.draws.empty());
            // The restored field is the last cell drawn, after whatever the explosion drew.
            EXPECT_EQ(host.draws.back(), (DrawnCell{8, 3, static_cast<int16_t>(c.under)}));
        } else if (c.under == ocPlayer1) {
            EXPECT_NE(w.Cell(8, 3), ocPlayer1) << "the player's old tile is not put back";
        }
    }
    // Without a live bomb, the release only clears Firing and draws nothing.
    SetUp();
    p1.Firing = 1;
    Keys("-F");
    EXPECT_EQ(p1.Firing, 0);
    EXPECT_TRUE(host.draws.empty()) << "no bomb, no explosion";
}

TEST_F(PlayerInput, AKitAndABombThroughTheMenuFromTheKeys)
{
    p1.Life = 40;
    p1.HKits = 1;
    p1.Bombs = 1;
    // "+M -M" opens the menu on release with item 2. "+F" then uses the kit (Life 40 becomes 90,
    // effect 10), and "-F" only clears Firing.
    Keys("+M -M +F -F");
    EXPECT_EQ(p1.Life, 90);
    EXPECT_EQ(p1.HKits, 0);
    EXPECT_EQ(host.effects, std::vector<int>{10});

    // The menu is reopened, "+L" picks item 1, and "+F" places the bomb under player 1 at (5, 5),
    // spending his only bomb.
    Keys("-M +L +F");
    EXPECT_EQ(p1.BombLive, 1);
    EXPECT_EQ(p1.Bombs, 0);
    EXPECT_EQ(w.Cell(5, 5), ocBomb);
    Keys("+F +F");
    EXPECT_EQ(p1.BombLive, 1) << "fire's key repeat only sets Firing again";
    EXPECT_EQ(p1.Firing, 1);
    Keys("-M");
    EXPECT_EQ(p1.MenuOpen, 0) << "no menu while a bomb is live";
    // Releasing fire explodes the bomb placed above and clears Firing.
    Keys("-F");
    EXPECT_EQ(p1.BombLive, 0);
    EXPECT_EQ(p1.Firing, 0);
}

TEST_F(PlayerInput, TwoPlayersKeysInOneStream)
{
    TPlayer& p2 = w.Player2;
    p2.Bombs = 1;
    // Every key goes to both keyboard players, as the main window passes them on.
    const std::pair<bool, int> stream[] = {
        {true, KRight}, {true, K2Up}, {true, KUp}, {true, K2Left}, {false, K2Menu}, {false, KUp},
        {true, K2Left}, {true, K2Fire}, {true, KFire},
    };
    // Every event goes to both players, and each reacts only to his own keys. Player 2's menu
    // release stops him and opens the menu at item 2. His left press then picks item 1, and his
    // fire press places a bomb on (10, 6), which leaves Firing at 0.
    for (auto [down, key] : stream)
        for (TPlayer* p : {&p1, &p2}) {
            if (down) PlayerKeyDown(w, host, key, *p);
            else PlayerKeyUp(w, host, key, *p);
        }
    EXPECT_EQ(p1.Direction, dirE);
    EXPECT_EQ(p1.Firing, 1);
    EXPECT_EQ(p1.MenuOpen, 0);
    EXPECT_EQ(p2.Direction, dirNone);
    EXPECT_EQ(p2.MenuOpen, 0);
    EXPECT_EQ(p2.BombLive, 1);
    EXPECT_EQ(p2.Firing, 0);
    EXPECT_EQ(w.Cell(10, 6), ocBomb);
    EXPECT_EQ(w.Cell(5, 5), ocPlayer1);
}

// Joysticks as the game's host reads them: one set of values for both, which a read that
// fetches puts its player's stick into and one that fetches nothing (a slot without a device, a
// re-acquire) leaves as it was; every read that does not fail hands them on.
class StickHost : public FakeHost {
public:
    // Indexed by player number, 1 or 2; slot 0 is not used. A false entry makes that player's
    // reads leave shared untouched.
    bool fetches[3] = {true, true, true};
    // One reading for both players, so a read that fetches nothing hands on whatever the last
    // fetching read stored.
    JoystickReading shared;
    // Each call counts one read. Any player number other than 2 reads slot 1. A negative result
    // returns before r is written, so a failing read hands nothing on.
    int ReadJoystick(int player, JoystickReading& r) override
    {
        ++joystickReads;
        int p = player == 2 ? 2 : 1;
        if (joystickResult[p] < 0) return joystickResult[p];
        if (fetches[p]) shared = joystick[p];
        r = shared;
        return joystickResult[p];
    }
};

class JoystickInput : public PlayerInput {
protected:
    // Stores the axes and both buttons in the slot of p's number, then runs one joystick poll for
    // p through stick.
    void Poll(TPlayer& p, int x, int y, uint8_t b1 = 0, uint8_t b2 = 0)
    {
        stick.joystick[p.Number] = {x, y, b1, b2};
        PlayerJoystickInput(w, stick, p);
    }
    // SetUp resets host but not stick, so values stored in stick stay across SetUp calls inside a
    // test; each Poll overwrites only the slot it uses.
    StickHost stick;
};

TEST_F(JoystickInput, TheStickSetsTheDirectionOrChoosesTheItem)
{
    struct Case {
        int x, y;
        uint8_t menuOpen;
        int direction, item;
    };
    // An axis counts at 400 in size but not at 399: (-400, 399) gives west only and (-399, -399)
    // gives none. With the menu open, a vertical push picks 2, left 1 and right 3; a diagonal or
    // the centre leaves the item at 0, and the direction becomes none in every case.
    const Case cases[] = {
        {-400, 399, 0, dirW, 0},    {-399, -399, 0, dirNone, 0}, {1000, -1000, 0, dirNE, 0},
        {400, 400, 0, dirSE, 0},    {-400, -400, 0, dirNW, 0},   {-400, 400, 0, dirSW, 0},
        {0, -400, 0, dirN, 0},      {0, 400, 0, dirS, 0},        {400, 0, 0, dirE, 0},
        {0, -400, 1, dirNone, 2},   {0, 1000, 1, dirNone, 2},    {-400, 0, 1, dirNone, 1},
        {400, 0, 1, dirNone, 3},    {-1000, -1000, 1, dirNone, 0}, {0, 0, 1, dirNone, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Starting at dirS shows that a dirNone result was written by the poll.
        p1.Direction = dirS;
        p1.MenuOpen = c.menuOpen;
        p1.MenuItem = 0;
        Poll(p1, c.x, c.y);
        EXPECT_EQ(p1.Direction, c.direction) << c.x << "," << c.y << " menu " << int(c.menuOpen);
        EXPECT_EQ(p1.MenuItem, c.item) << c.x << "," << c.y << " menu " << int(c.menuOpen);
        EXPECT_EQ(p1.MenuOpen, c.menuOpen);
    }
}

TEST_F(JoystickInput, ButtonsFireOnEveryPollAndOpenTheMenuAtOncePlacingAndExplodingABomb)
{
    // Button 1 sets Firing, and the next poll without it clears Firing again.
    Poll(p1, 0, 0, 1);
    EXPECT_EQ(p1.Firing, 1);
    Poll(p1, 0, 0, 0);
    EXPECT_EQ(p1.Firing, 0);

    p1.Bombs = 1;
    // The right push chooses nothing in the poll that opens the menu: the item is 2, not the 3
    // that a right push gives with the menu open.
    Poll(p1, 400, 0, 0, 1);
    EXPECT_EQ(p1.MenuOpen, 1) << "button 2 opens the menu as soon as it is seen pressed";
    EXPECT_EQ(p1.MenuItem, 2);
    EXPECT_EQ(p1.Direction, dirNone);
    Poll(p1, -1000, 0);
    EXPECT_EQ(p1.MenuItem, 1);
    // Fire on item 1 places the bomb under player 1 at (5, 5).
    Poll(p1, 0, 0, 1);
    EXPECT_EQ(p1.BombLive, 1);
    EXPECT_EQ(w.Cell(5, 5), ocBomb);
    // Fire still held on the next poll neither places a second bomb nor sets the first one off.
    Poll(p1, 0, 0, 1);
    EXPECT_EQ(p1.Bombs, 0);
    EXPECT_EQ(p1.BombLive, 1) << "fire held on every poll keeps the bomb";
    Poll(p1, 0, 0, 0);
    EXPECT_EQ(p1.BombLive, 0) << "released: the bomb explodes";

    // A dead player's stick and buttons are ignored, and the direction he held is cleared.
    p1.Dead = 1;
    p1.Direction = dirE;
    Poll(p1, 1000, 0, 1, 1);
    EXPECT_EQ(p1.Direction, dirNone);
    EXPECT_EQ(p1.MenuOpen, 0);
    EXPECT_EQ(p1.Firing, 0);
}

TEST_F(JoystickInput, AFailingJoystickIsReportedOnceAndThePlayerGoesOnWithTheKeyboard)
{
    for (TPlayer* p : {&w.Player1, &w.Player2}) {
        p->UseKeyboard = 0;
        p->Direction = dirE;
        p->Firing = 1;
        // A negative result makes StickHost return before any reading is handed on.
        stick.joystickResult[p->Number] = -5;
        PlayerJoystickInput(w, stick, *p);
        EXPECT_EQ(p->UseKeyboard, 1);
        EXPECT_EQ(p->Direction, dirNone) << "nothing the stick held goes on acting";
        EXPECT_EQ(p->Firing, 0);
    }
    // Each player's error names his own number.
    EXPECT_EQ(stick.errors,
              (std::vector<std::string>{"Error reading player1 joystick.", "Error reading player2 joystick."}));
}

TEST_F(JoystickInput, AReadThatFetchesNothingActsOnTheValuesOfTheLastReadOfEitherJoystick)
{
    TPlayer& p2 = w.Player2;
    Poll(p1, 1000, 0);
    Poll(p2, 0, 1000);
    EXPECT_EQ(p2.Direction, dirS);
    // From here, player 2's reads fetch nothing, so shared keeps player 1's last reading.
    stick.fetches[2] = false;
    Poll(p1, -1000, 0, 1);
    // Player 2's stored values are (1000, 1000, 1), but his poll acts on player 1's (-1000, 0, 1)
    // left in shared, so he turns west and fires.
    Poll(p2, 1000, 1000, 1);
    EXPECT_EQ(p1.Direction, dirW);
    EXPECT_EQ(p1.Firing, 1);
    EXPECT_EQ(p2.Direction, dirW) << "player 2 acts on player 1's read of the same tick";
    EXPECT_EQ(p2.Firing, 1);

    // A new game starts the values afresh: a stick not read since stands still.
    stick.shared = JoystickReading{};
    Poll(p2, 1000, 1000, 1);
    EXPECT_EQ(p2.Direction, dirNone) << "a stick never read stands still";
    EXPECT_EQ(p2.Firing, 0);
}

} // namespace
