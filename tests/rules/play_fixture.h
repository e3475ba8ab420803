#pragma once
// A small play ground for the rules of play: an empty level grid with room (2, 2) current, the
// recording host, and helpers to lay cells and players as map text (code + 48).
#include <gtest/gtest.h>

#include <string>

#include "rules/room_map.h"
#include "rules/world.h"
#include "support/fake_host.h"
#include "support/map_text.h"

struct PlayFixture {
    World w;
    FakeHost host;

    PlayFixture()
    {
        ClearMap(w);
        w.RoomX = 2;
        w.RoomY = 2;
        w.NumPlayers = 1;
        for (int n = 1; n <= 2; ++n) {
            TPlayer& p = w.PlayerOf(n);
            p.Number = n;
            p.Life = 90;
        }
        w.Player2.Dead = 1;
    }

    // Lays map text into row y of the current room from column x on ("{93}" for code 93).
    void Row(int y, int x, const std::string& text)
    {
        for (size_t i = 0; i < text.size(); ++i, ++x) {
            int code = static_cast<signed char>(text[i]) - 48;
            if (text[i] == '{') {
                size_t end = text.find('}', i);
                code = std::stoi(text.substr(i + 1, end - i - 1));
                i = end;
            }
            w.Cell(x, y) = static_cast<int16_t>(code);
        }
    }

    // The current room's row y as map text.
    std::string RowText(int y) const { return RoomText(w, w.RoomX, w.RoomY)[y]; }

    // Puts player n (1 or 2) on (x, y) of the current room, tile included; a second player joins
    // the game.
    TPlayer& Place(int n, int x, int y)
    {
        TPlayer& p = w.PlayerOf(n);
        p.X = x;
        p.Y = y;
        p.Dead = 0;
        p.Finished = 0;
        if (n == 2) w.NumPlayers = 2;
        w.Cell(x, y) = static_cast<int16_t>(n == 2 ? ocPlayer2 : ocPlayer1);
        return p;
    }

    // Gives player n a live bomb at (x, y) over the code `under` (his own tile when he placed it
    // under himself).
    TPlayer& LiveBomb(int n, int x, int y, int under)
    {
        TPlayer& p = w.PlayerOf(n);
        w.Cell(x, y) = ocBomb;
        p.BombLive = 1;
        p.BombX = x;
        p.BombY = y;
        p.UnderBomb = under;
        return p;
    }

    void ClearLogs()
    {
        host.draws.clear();
        host.effects.clear();
        host.refreshes = 0;
    }
};
