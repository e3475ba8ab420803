#pragma once
// The side windows' tests: a fresh current folder, recorded message boxes and the main window at
// its menu, whose button pictures the side windows copy.
#include <QImage>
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
        // The menu's buttons as the game's data gives them, each of its own: the side windows'
        // return buttons copy the wide one, "Next" and "OK" the narrow one.
        main->RandomImage->SetPicture(ButtonPicture(317, 54, 0));
        main->OptionsImage->SetPicture(ButtonPicture(157, 54, 1));
    }

    // A fixture that makes side windows destroys them before this runs.
    void TearDown() override
    {
        MainForm = nullptr;
        main.reset();
        ScreenTest::TearDown();
    }

    // A button picture of the given size whose every pixel tells where it stands and which button
    // it belongs to (`kind`).
    static QImage ButtonPicture(int width, int height, int kind)
    {
        QImage p(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) p.setPixel(x, y, qRgb(x % 256, (y * 4 + kind * 100) % 256, 60 + kind * 120));
        return p;
    }

    std::unique_ptr<TMainForm> main;
};
