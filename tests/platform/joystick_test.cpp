// The joystick layer: listing the controllers, binding one to a player, polling it under the
// foreground rule. SDL's virtual joysticks stand in for real controllers; a fake backend makes
// the failures SDL cannot (a controller that will not open, no controller service).
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/joystick.h"
#include "support/virtual_pad.h"

namespace {

// Controllers as a test lays them out.
class FakeJoysticks : public IJoystickBackend {
public:
    struct Pad {
        std::string name;
        bool opens = true;
        bool attached = true;
        int16_t axes[4] = {};
        bool buttons[4] = {};
    };
    std::vector<Pad> pads;
    bool initFails = false;
    bool focus = true;
    int opened = 0;
    int closed = 0;

    bool Init() override { return !initFails; }
    void Quit() override {}
    void Update() override {}
    int Count() override { return static_cast<int>(pads.size()); }
    JoystickDevice* Open(int i) override
    {
        if (!pads[i].opens) return nullptr;
        ++opened;
        return reinterpret_cast<JoystickDevice*>(&pads[i]);
    }
    void Close(JoystickDevice*) override { ++closed; }
    std::string Name(JoystickDevice* d) override { return PadOf(d).name; }
    bool Attached(JoystickDevice* d) override { return PadOf(d).attached; }
    int16_t Axis(JoystickDevice* d, int k) override { return PadOf(d).axes[k]; }
    bool Button(JoystickDevice* d, int k) override { return PadOf(d).buttons[k]; }
    bool WindowHasFocus() override { return focus; }

    static Pad& PadOf(JoystickDevice* d) { return *reinterpret_cast<Pad*>(d); }
};

class FakeJoystickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto b = std::make_unique<FakeJoysticks>();
        fake = b.get();
        UseJoystickBackend(std::move(b));
    }
    void TearDown() override { UseJoystickBackend(nullptr); }
    FakeJoysticks* fake = nullptr;
};

TEST_F(FakeJoystickTest, OnlyControllersThatOpenAreListedAndCounted)
{
    fake->pads = {{"Broken Pad", false}, {"Second Pad"}, {std::string(300, 'n')}};
    ASSERT_EQ(InitDirectInput(), 0);
    ASSERT_EQ(JoystickCount, 2);
    EXPECT_EQ(JoystickNames[0], "Second Pad");
    EXPECT_EQ(JoystickNames[1], std::string(259, 'n'));
    // The devices opened to test them are not kept.
    EXPECT_EQ(fake->opened, fake->closed);
    EXPECT_EQ(Joystick1, nullptr);

    // Entry 0 of the list is the second controller; the one that does not open is skipped.
    ASSERT_EQ(AcquireJoystick(0, 1), 0);
    EXPECT_EQ(FakeJoysticks::PadOf(Joystick1).name, "Second Pad");
    ASSERT_EQ(AcquireJoystick(1, 2), 0);
    EXPECT_EQ(FakeJoysticks::PadOf(Joystick2).name, std::string(300, 'n'));
    // Any player number but 2 is player 1.
    ASSERT_EQ(AcquireJoystick(1, 0), 0);
    EXPECT_EQ(Joystick1, Joystick2);

    // An index beyond the controllers that open fails and leaves the slot empty, also when it
    // held the last game's device.
    EXPECT_EQ(AcquireJoystick(2, 1), JoyErrNotFound);
    EXPECT_EQ(Joystick1, nullptr);
    EXPECT_EQ(AcquireJoystick(-1, 2), JoyErrNotFound);
    EXPECT_EQ(Joystick2, nullptr);
    EXPECT_EQ(ReadJoystick(1), 0);

    // Every device the layer opened is released by the end.
    FreeDirectInput();
    EXPECT_EQ(fake->opened, fake->closed);
}

TEST_F(FakeJoystickTest, AtMostTwentyFiveAreListed)
{
    for (int i = 0; i < 30; ++i) fake->pads.push_back({"Pad " + std::to_string(i)});
    ASSERT_EQ(InitDirectInput(), 0);
    EXPECT_EQ(JoystickCount, MaxJoysticks);
    EXPECT_EQ(JoystickNames[24], "Pad 24");
}

TEST_F(FakeJoystickTest, WithoutAControllerServiceNothingBindsAndNothingBreaks)
{
    FreeDirectInput();
    FreeDirectInput();
    fake->initFails = true;
    EXPECT_LT(InitDirectInput(), 0);
    EXPECT_EQ(JoystickCount, 0);
    EXPECT_LT(AcquireJoystick(0, 1), 0);
    EXPECT_EQ(ReadJoystick(1), 0);
    FreeDirectInput();
    FreeDirectInput();
}

TEST_F(FakeJoystickTest, AGameStartForgetsTheLastGamesStickAndButtons)
{
    fake->pads = {{"Pad"}};
    ASSERT_EQ(InitDirectInput(), 0);
    ASSERT_EQ(AcquireJoystick(0, 1), 0);
    fake->pads[0].axes[0] = 32767;
    fake->pads[0].buttons[0] = fake->pads[0].buttons[1] = true;
    ReadJoystick(1);
    ReadJoystick(1);
    ASSERT_EQ(JoyX, 1000);
    ASSERT_EQ(JoyButton1, 1);
    ASSERT_EQ(AcquireJoystick(0, 1), 0);
    EXPECT_EQ(JoyX, 0);
    EXPECT_EQ(JoyButton1, 0);
    EXPECT_EQ(JoyButton2, 0);
    // The first read after binding only takes the device.
    EXPECT_EQ(ReadJoystick(1), 0);
    EXPECT_EQ(JoyX, 0);
    EXPECT_EQ(JoyButton1, 0);
}

// SDL's virtual joysticks, with the window's focus in the test's hand.
class VirtualJoystickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        UseJoystickBackend(MakeSdlJoystickBackend([this] { return focus; }));
    }
    void TearDown() override
    {
        UseJoystickBackend(nullptr);
        DetachVirtualPads(handles);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // Attaches a virtual controller and opens it for the test to move.
    SDL_Joystick* Attach(const char* name)
    {
        SDL_Joystick* j = AttachVirtualPad(name);
        handles.push_back(j);
        return j;
    }

    // The player's read, after binding, that takes the device.
    void Bind(int player)
    {
        ASSERT_EQ(AcquireJoystick(0, player), 0);
        ASSERT_EQ(ReadJoystick(player), 0);
    }

    // Reads the player's joystick once for each step, with JoyX as the step expects it after.
    void ExpectReads(int player, std::initializer_list<int32_t> joyX)
    {
        int step = 0;
        for (int32_t x : joyX) {
            EXPECT_EQ(ReadJoystick(player), 0) << "read " << step;
            EXPECT_EQ(JoyX, x) << "read " << step++;
        }
    }

    bool focus = true;
    std::vector<SDL_Joystick*> handles;
};

TEST_F(VirtualJoystickTest, NoControllerGivesAnEmptyList)
{
    ASSERT_EQ(InitDirectInput(), 0);
    EXPECT_EQ(JoystickCount, 0);
    EXPECT_EQ(AcquireJoystick(0, 1), JoyErrNotFound);
}

TEST_F(VirtualJoystickTest, AttachedControllersAreListedInOrder)
{
    Attach("Left Hand Pad");
    Attach("Right Hand Pad");
    ASSERT_EQ(InitDirectInput(), 0);
    ASSERT_EQ(JoystickCount, 2);
    EXPECT_EQ(JoystickNames[0], "Left Hand Pad");
    EXPECT_EQ(JoystickNames[1], "Right Hand Pad");
    ASSERT_EQ(AcquireJoystick(1, 2), 0);
    EXPECT_STREQ(SDL_JoystickName(reinterpret_cast<SDL_Joystick*>(Joystick2)), "Right Hand Pad");
}

TEST_F(VirtualJoystickTest, TheStickScalesToAThousandEachWay)
{
    SDL_Joystick* pad = Attach("Pad");
    ASSERT_EQ(InitDirectInput(), 0);
    Bind(1);
    struct {
        int16_t raw;
        int32_t scaled;
    } table[] = {{-32768, -1000}, {-13107, -400}, {0, 0}, {32767, 1000}, {-1, 0}, {13107, 400}};
    for (auto& t : table) {
        SCOPED_TRACE(t.raw);
        SDL_JoystickSetVirtualAxis(pad, 0, t.raw);
        SDL_JoystickSetVirtualAxis(pad, 1, static_cast<int16_t>(-1 - t.raw));
        ASSERT_EQ(ReadJoystick(1), 0);
        EXPECT_EQ(JoyX, t.scaled);
        EXPECT_EQ(JoyY, -t.scaled);
    }
    // Buttons 1 and 2 are fire and menu; the third button and the third axis change nothing.
    SDL_JoystickSetVirtualAxis(pad, 0, 0);
    SDL_JoystickSetVirtualAxis(pad, 1, 0);
    SDL_JoystickSetVirtualButton(pad, 0, 1);
    ReadJoystick(1);
    EXPECT_EQ(JoyButton1, 1);
    EXPECT_EQ(JoyButton2, 0);
    SDL_JoystickSetVirtualButton(pad, 0, 0);
    SDL_JoystickSetVirtualButton(pad, 1, 1);
    ReadJoystick(1);
    EXPECT_EQ(JoyButton1, 0);
    EXPECT_EQ(JoyButton2, 1);
    SDL_JoystickSetVirtualButton(pad, 1, 0);
    SDL_JoystickSetVirtualButton(pad, 2, 1);
    SDL_JoystickSetVirtualAxis(pad, 2, 32767);
    ReadJoystick(1);
    EXPECT_EQ(JoyX, 0);
    EXPECT_EQ(JoyY, 0);
    EXPECT_EQ(JoyButton1, 0);
    EXPECT_EQ(JoyButton2, 0);
}

TEST_F(VirtualJoystickTest, TheFirstReadAfterBindingOnlyTakesTheDevice)
{
    SDL_Joystick* pad = Attach("Pad");
    ASSERT_EQ(InitDirectInput(), 0);
    ASSERT_EQ(AcquireJoystick(0, 1), 0);
    SDL_JoystickSetVirtualAxis(pad, 0, 32767);
    ExpectReads(1, {0, 1000});
}

TEST_F(VirtualJoystickTest, LosingTheFocusGivesTheDeviceUpUntilTheFocusComesBack)
{
    SDL_Joystick* pad = Attach("Pad");
    ASSERT_EQ(InitDirectInput(), 0);
    Bind(1);
    SDL_JoystickSetVirtualAxis(pad, 0, -32768);
    ReadJoystick(1);
    ASSERT_EQ(JoyX, -1000);

    focus = false;
    SDL_JoystickSetVirtualAxis(pad, 0, 32767);
    ExpectReads(1, {-1000, -1000});
    // Back in focus, the first read takes the device again and reads nothing.
    focus = true;
    ExpectReads(1, {-1000, 1000});

    // Focus lost and back between two reads: the device is still given up once.
    JoystickFocusLost();
    SDL_JoystickSetVirtualAxis(pad, 0, 0);
    ExpectReads(1, {1000, 0});
}

TEST_F(VirtualJoystickTest, BothPlayersShareOneSetOfValues)
{
    SDL_Joystick* one = Attach("One");
    SDL_Joystick* two = Attach("Two");
    ASSERT_EQ(InitDirectInput(), 0);
    ASSERT_EQ(AcquireJoystick(0, 1), 0);
    ASSERT_EQ(AcquireJoystick(1, 2), 0);
    SDL_JoystickSetVirtualAxis(one, 0, 32767);
    SDL_JoystickSetVirtualAxis(two, 0, -32768);
    ExpectReads(1, {0, 1000});
    // Player 2's first read only takes its device: player 1's values stay for both.
    ExpectReads(2, {1000, -1000});
}

TEST_F(VirtualJoystickTest, ADetachedControllerFailsOnceAndThenReadsNothing)
{
    SDL_Joystick* pad = Attach("Pad");
    ASSERT_EQ(InitDirectInput(), 0);
    Bind(1);
    SDL_JoystickSetVirtualAxis(pad, 1, 32767);
    ReadJoystick(1);
    ASSERT_EQ(JoyY, 1000);
    SDL_JoystickDetachVirtual(0);
    EXPECT_EQ(ReadJoystick(1), JoyErrUnplugged);
    EXPECT_EQ(Joystick1, nullptr);
    EXPECT_EQ(JoyY, 1000);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadJoystick(1), 0);
    // The next game finds no controller at that index.
    EXPECT_EQ(AcquireJoystick(0, 1), JoyErrNotFound);
}

} // namespace
