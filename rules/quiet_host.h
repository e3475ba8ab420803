#pragma once
// A host that paints, plays, pumps and shows nothing: for running the rules without a window,
// as the benchmarks and the fuzz targets do. Override what a run needs to see.
#include "rules/game_host.h"

class QuietHost : public IGameHost {
public:
    void DrawCell(int, int, int16_t) override {}
    void RefreshCanvas() override {}
    void ProcessMessages() override {}
    void PlayEffect(int) override {}
    int Random(int) override { return 0; }
    int ReadJoystick(int, JoystickReading&) override { return 0; }
    void SetLevelTitle(const char*) override {}
    void ShowError(const char*) override {}
    void ShowException(const std::exception&) override {}
};
