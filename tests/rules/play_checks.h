#pragma once
// Checks shared by the tests of the rules of play.
#include <gtest/gtest.h>

#include "rules/world.h"
#include "support/fake_host.h"

// Every cell painted in the current room was last painted with what it holds afterwards, and every
// cell of the current room that changed since `before` was painted.
inline void ExpectPaintedAsChanged(const World& before, const World& after, const FakeHost& host)
{
    bool painted[MapRoomWidth][MapRoomHeight] = {};
    int16_t last[MapRoomWidth][MapRoomHeight] = {};
    for (const DrawnCell& d : host.draws) {
        ASSERT_TRUE(d.x >= 0 && d.x < MapRoomWidth && d.y >= 0 && d.y < MapRoomHeight)
            << "painted outside the room at " << d.x << "," << d.y;
        painted[d.x][d.y] = true;
        last[d.x][d.y] = d.code;
    }
    for (int x = 0; x < MapRoomWidth; ++x)
        for (int y = 0; y < MapRoomHeight; ++y) {
            if (painted[x][y]) {
                EXPECT_EQ(last[x][y], after.Cell(x, y)) << "cell " << x << "," << y;
            } else {
                EXPECT_EQ(before.Cell(x, y), after.Cell(x, y)) << "cell " << x << "," << y << " changed unseen";
            }
        }
}
