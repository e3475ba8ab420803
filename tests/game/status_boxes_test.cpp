// The status boxes under the room: their labels, the every-third-call rhythm, the keys a lone
// survivor takes over and the status line.
#include <QFontInfo>

#include "game/main_form.h"
#include "screen_fixtures.h"

namespace {

// A bare main window whose World records the tests set by hand before each call to
// UpdateInfoBoxes.
class StatusBoxesTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        form = std::make_unique<TMainForm>();
    }

    // Labels are found by object name; a renamed label makes Label return null, and Text then
    // dereferences it instead of failing cleanly.
    QLabel* Label(const char* name) const { return form->findChild<QLabel*>(name); }
    QString Text(const char* name) const { return Label(name)->text(); }

    // One update of the boxes, whatever the count of calls so far.
    void Update()
    {
        form->InfoTick = 0;
        form->UpdateInfoBoxes();
    }

    std::unique_ptr<TMainForm> form;
};

TEST_F(StatusBoxesTest, BoxesAndLabelsAreNamedAndStyledPerPlayer)
{
    // Each value label's name is P, then the player number, then the suffix, for example
    // P2LifeLbl; the unnamed labels are the captions.
    const char* values[] = {"LifeLbl", "PointsLbl", "HKitsLbl", "BombsLbl", "KeysLbl", "LevelsPassedLbl", "StatusLbl"};
    const QColor colours[] = {QColor(0, 128, 0), QColor(0, 128, 128)};
    for (int p = 1; p <= 2; ++p) {
        QWidget* box = p == 1 ? form->Player1InfoBox : form->Player2InfoBox;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QString("Player%1InfoBox").arg(p));
        EXPECT_TRUE(box->isHidden());
        EXPECT_EQ(box->size(), QSize(310, 105));
        for (const char* v : values) {
            QLabel* l = box->findChild<QLabel*>(QString("P%1%2").arg(p).arg(v));
            ASSERT_NE(l, nullptr) << p << v;
            EXPECT_EQ(l->palette().color(QPalette::WindowText), colours[p - 1]) << p << v;
            EXPECT_EQ(l->font().pixelSize(), 17);
            EXPECT_TRUE(l->font().bold());
            EXPECT_EQ(QFontInfo(l->font()).family(), "Comic Neue");
        }
        QStringList captions;
        for (QLabel* l : box->findChildren<QLabel*>())
            if (l->objectName().isEmpty()) captions << l->text();
        EXPECT_EQ(captions, (QStringList{QString("Player %1:").arg(p), "%", "Health Kits:", "Bombs:", "Keys:",
                                         "Levels Passed:"}));
    }
    EXPECT_EQ(form->P1LifeLbl, Label("P1LifeLbl"));
    EXPECT_EQ(form->P2StatusLbl, Label("P2StatusLbl"));
}

TEST_F(StatusBoxesTest, OnlyEveryThirdCallUpdatesTheBoxes)
{
    form->W.Player1.Points = 250;
    form->W.Player2.Life = 80;
    // Expected points after each call: calls 1 and 2 still show 0 and call 3 shows 250. The 999
    // set before call 4 appears only at call 6, the next third call.
    const char* points[] = {"0", "0", "250", "250", "250", "999"};
    for (int call = 1; call <= 6; ++call) {
        if (call == 4) form->W.Player1.Points = 999;
        form->UpdateInfoBoxes();
        EXPECT_EQ(Text("P1PointsLbl"), points[call - 1]) << "call " << call;
    }
    EXPECT_EQ(Text("P2LifeLbl"), "80") << "player 2's box is updated in every game";
}

TEST_F(StatusBoxesTest, ValueLabelsShowTheRecordsAsTheyStand)
{
    TPlayer& p = form->W.Player2;
    // Negative life and large points show as plain numbers, with no clamping and no digit
    // grouping.
    p.Life = -160, p.Points = 123456, p.HKits = 3, p.Bombs = 12, p.Keys = 2, p.LevelsPassed = 7;
    Update();
    EXPECT_EQ(Text("P2LifeLbl"), "-160");
    EXPECT_EQ(Text("P2PointsLbl"), "123456");
    EXPECT_EQ(Text("P2HKitsLbl"), "3");
    EXPECT_EQ(Text("P2BombsLbl"), "12");
    EXPECT_EQ(Text("P2KeysLbl"), "2");
    EXPECT_EQ(Text("P2LevelsPassedLbl"), "7");
}

struct KeysCase {
    int players;
    int dead1, dead2;
    int keys1, keys2;
    int after1, after2;
};

TEST_F(StatusBoxesTest, ALoneSurvivorOfTwoTakesTheDeadPlayersKeys)
{
    // With two players and exactly one dead, the living player adds the dead player's keys, and
    // the dead player's keys drop to 0: 1 + 3 gives 4, 2 + 5 gives 7. Both dead, both alive or a
    // one-player game leave the keys as they are.
    const KeysCase cases[] = {
        {2, 0, 1, 1, 3, 4, 0}, {2, 1, 0, 2, 5, 0, 7}, {2, 1, 1, 2, 5, 2, 5},
        {2, 0, 0, 2, 5, 2, 5}, {1, 0, 1, 1, 3, 1, 3},
    };
    for (const KeysCase& c : cases) {
        World& w = form->W;
        w.NumPlayers = c.players;
        w.Player1.Dead = c.dead1, w.Player2.Dead = c.dead2;
        w.Player1.Keys = c.keys1, w.Player2.Keys = c.keys2;
        Update();
        EXPECT_EQ(w.Player1.Keys, c.after1) << c.players << c.dead1 << c.dead2;
        EXPECT_EQ(w.Player2.Keys, c.after2) << c.players << c.dead1 << c.dead2;
        EXPECT_EQ(Text("P1KeysLbl"), QString::number(c.after1));
        EXPECT_EQ(Text("P2KeysLbl"), QString::number(c.after2));
    }
}

struct StatusCase {
    int shield;
    int menuOpen;
    int menuItem;
    const char* status;
    const char* label;
};

TEST_F(StatusBoxesTest, StatusLineTable)
{
    // Any shield time above 0 wins over everything. Otherwise an open menu shows its item: 1 is
    // BOMB, 2 is LIFE, and any other item is NOTHING. Otherwise the Status text follows the
    // caption, which may be empty.
    const StatusCase cases[] = {
        {37, 0, 0, "", "Status: Shield On - 37%"},
        {100, 0, 0, "WARP", "Status: Shield On - 100%"},
        {100, 1, 1, "", "Status: BOMB"},
        {0, 1, 2, "", "Status: LIFE"},
        {0, 1, 3, "", "Status: NOTHING"},
        {0, 1, 0, "", "Status: NOTHING"},
        {0, 0, 2, "WARP", "Status: WARP"},
        {0, 0, 0, "", "Status: "},
    };
    for (const StatusCase& c : cases) {
        for (TPlayer* p : {&form->W.Player1, &form->W.Player2}) {
            p->ShieldTime = c.shield, p->MenuOpen = c.menuOpen, p->MenuItem = c.menuItem;
            p->Status = c.status;
        }
        Update();
        EXPECT_EQ(Text("P1StatusLbl"), c.label) << c.shield << c.menuOpen << c.menuItem << c.status;
        EXPECT_EQ(Text("P2StatusLbl"), c.label);
    }
}

} // namespace
