#pragma once
// A whole session of the game for tests of its devices: a data folder of the shipped game data
// (the current folder while a test runs), the game's windows made as the entry makes them, the
// real set-up run by the first key, and games on a test level whose passes a test drives itself.
// The sound device and the controllers are the game's own unless a test installs others first;
// both are released at the end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "game/main_form.h"
#include "game/screens/help_form.h"
#include "game/screens/hscore_form.h"
#include "game/screens/name_form.h"
#include "game/screens/options_form.h"
#include "platform/joystick.h"
#include "platform/sound.h"
#include "platform/vcl.h"
#include "support/map_text.h"
#include "support/qt_app.h"

class DeviceSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        UseVirtualTime(true);
        SetDisplayFailure(DisplayStep::None);
        ResetApplicationTerminated();
        UseJoystickBackend(nullptr);
        UseSoundDevice(nullptr);
        SetMessageBoxResponder([this](const ShownBox& b) {
            boxes.push_back(b.kind + ": " + b.text);
            return int(mrOk);
        });
        ASSERT_TRUE(dir.isValid());
        oldDir = QDir::currentPath();
        LinkShippedData();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        hook.OnPump = [this] { OnPump(); };
    }

    void TearDown() override
    {
        hook.OnPump = nullptr;
        CloseProgram();
        UseJoystickBackend(nullptr);
        ClearMessageBoxResponder();
        SetScreenCursor(crDefault);
        UseVirtualTime(false);
        QDir::setCurrent(oldDir);
    }

    // The game's windows in the entry's order, the main window shown on its welcome screen; then
    // the first character key runs the set-up. The menu is shown when it returns.
    TMainForm& StartProgram()
    {
        MainForm = new TMainForm;
        OptionsForm = new TOptionsForm;
        HScoreForm = new THScoreForm;
        NameForm = new TNameForm;
        HelpForm = new THelpForm;
        MainForm->LevelSource = [this](int) { return LayLevel(); };
        MainForm->ClockSeed = [] { return 11u; };
        MainForm->show();
        QTest::keyClick(MainForm, Qt::Key_Space);
        return *MainForm;
    }

    // The game's windows and its sound device gone, as at the program's end.
    void CloseProgram()
    {
        delete MainForm;
        MainForm = nullptr;
        delete OptionsForm;
        OptionsForm = nullptr;
        delete HelpForm;
        HelpForm = nullptr;
        delete HScoreForm;
        HScoreForm = nullptr;
        delete NameForm;
        NameForm = nullptr;
        UseSoundDevice(nullptr);
    }

    // Starts the chosen level at game speed 0 and runs body once inside the game's loop, where
    // the test runs the loop's passes itself with Passes; the game ends when body returns.
    void PlayGame(const std::function<void()>& body)
    {
        OptionsForm->GameSpeedEdit->setText("0");
        bool ran = false;
        inGame_ = [&] {
            if (ran || MainForm->GameStopped) return;
            ran = true;
            body();
            MainForm->EndGame();
        };
        MainForm->StartChosenGame();
        inGame_ = nullptr;
        EXPECT_TRUE(ran) << "the game did not start";
    }

    // Runs n passes of the game's loop; false when the game stopped on the way.
    bool Passes(int n)
    {
        for (int i = 0; i < n; ++i)
            if (!MainForm->GamePass()) return false;
        return true;
    }

    // The test level: the start room with player 1 on (2, 5), free floor to his right and a coin
    // two cells below him.
    bool LayLevel()
    {
        LayStartRoom(MainForm->W, {
                                      "11111111111111111111",
                                      "10000000000000000001",
                                      "10000000000000000001",
                                      "10000000000000000001",
                                      "10000000000000000001",
                                      "10I00000000000000001",
                                      "10000000000000000001",
                                      "10B00000000000000001",
                                      "10000000000000000001",
                                      "10000000000000000001",
                                      "10000000000000000001",
                                      "11111111111111111111",
                                  });
        MainForm->SetLevelTitle("Level 0");
        return false;
    }

    std::vector<std::string> boxes;
    QTemporaryDir dir;

    // The shipped data's folders that the data folder holds as copies of its own, for a test
    // that changes files in them; set before SetUp runs.
    std::vector<std::string> copiedFolders;

private:
    // The shipped data's folders linked into the data folder (or copied, as copiedFolders
    // says); its files copied, as the game may write them.
    void LinkShippedData()
    {
        QDir shipped(ZARV_DATA_DIR);
        ASSERT_TRUE(shipped.exists("Sounds")) << "build the data target first";
        for (const QFileInfo& entry : shipped.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
            QString target = dir.filePath(entry.fileName());
            const bool copied = std::find(copiedFolders.begin(), copiedFolders.end(),
                                          entry.fileName().toStdString()) != copiedFolders.end();
            if (entry.isDir() && copied)
                std::filesystem::copy(entry.absoluteFilePath().toStdString(), target.toStdString(),
                                      std::filesystem::copy_options::recursive);
            else if (entry.isDir()) ASSERT_TRUE(QFile::link(entry.absoluteFilePath(), target));
            else ASSERT_TRUE(QFile::copy(entry.absoluteFilePath(), target));
        }
    }

    void OnPump()
    {
        if (inGame_) inGame_();
    }

    QString oldDir;
    PumpHook hook;
    std::function<void()> inGame_;
};
