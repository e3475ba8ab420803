#pragma once
// The side windows' tests: a fresh current folder, recorded message boxes and the main window at
// its menu, whose button pictures the side windows copy.
#include <memory>

#include "game/main_form.h"
#include "screen_fixtures.h"

class SideWindowTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        main = std::make_unique<TMainForm>();
        MainForm = main.get();
        main->WelcomeLbl->hide();
        main->MenuBox->show();
    }

    // A fixture that makes side windows destroys them before this runs.
    void TearDown() override
    {
        MainForm = nullptr;
        main.reset();
        ScreenTest::TearDown();
    }

    std::unique_ptr<TMainForm> main;
};
