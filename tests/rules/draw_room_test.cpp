// The whole-room paint through the host: what it asks the host to paint, in which order, and
// where it lets the message loop run.
#include <gtest/gtest.h>

#include "rules/draw_room.h"
#include "support/fake_host.h"

namespace {

TEST(DrawRoom, PaintsRowByRowWithThePumpsBeforeEachRowAndAtTheEnd)
{
    World w;
    w.RoomX = 1, w.RoomY = 3;
    w.Cell(19, 11) = 70;   // no picture: not asked for
    FakeHost host;
    DrawRoom(w, host);
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_EQ(host.pumps, 1 + 12 + 1);
    ASSERT_EQ(host.draws.size(), 239u);
    for (size_t i = 0; i < host.draws.size(); ++i) {
        ASSERT_EQ(host.draws[i], (DrawnCell{static_cast<int>(i % 20), static_cast<int>(i / 20), 0})) << i;
    }
}

TEST(DrawRoom, ACellChangedAtARowPumpIsPaintedWithItsNewCode)
{
    World w;
    FakeHost host;
    // Pump 0 follows the refresh; pump 1 + y comes before row y.
    host.AtPump(5, [&] {
        w.Cell(3, 4) = 17;   // row 4, not yet painted
        w.Cell(3, 2) = 18;   // row 2, already painted
    });
    DrawRoom(w, host);
    EXPECT_EQ(host.draws[4 * 20 + 3], (DrawnCell{3, 4, 17}));
    EXPECT_EQ(host.draws[2 * 20 + 3], (DrawnCell{3, 2, 0}));
}

} // namespace
