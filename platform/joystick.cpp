/*
 * Puts a joystick backend, SDL by default and replaceable, behind the game's calls.
 * InitDirectInput starts the service and lists the names of the controllers that open.
 * AcquireJoystick opens the chosen one into a player's slot, and ReadJoystick polls it into the
 * shared JoyX, JoyY and button globals. FreeDirectInput closes both slots and stops the service.
 * Player numbers other than 2 count as player 1. The acquired flags say whether a slot may be read
 * and drop when the window loses focus.
 */
#include "platform/joystick.h"

#include <cmath>

std::string JoystickNames[MaxJoysticks];
int32_t JoystickCount = 0;
int32_t JoyX = 0, JoyY = 0;
uint8_t JoyButton1 = 0, JoyButton2 = 0;
JoystickDevice* Joystick1 = nullptr;
JoystickDevice* Joystick2 = nullptr;

namespace {

std::unique_ptr<IJoystickBackend> backend;
bool serviceUp = false;
// Index 0 stays unused, because PlayerOf only yields 1 or 2.
bool acquired[3] = {false, false, false};  // by player 1 and 2

int PlayerOf(int player) { return player == 2 ? 2 : 1; }
JoystickDevice*& SlotOf(int p) { return p == 2 ? Joystick2 : Joystick1; }

void ClearValues()
{
    JoyX = JoyY = 0;
    JoyButton1 = JoyButton2 = 0;
}

void Release(int p)
{
    JoystickDevice*& d = SlotOf(p);
    if (d) JoystickBackend().Close(d);
    d = nullptr;
    acquired[p] = false;
}

// A raw axis (-32768 .. 32767) in the game's range (-1000 .. 1000).
int32_t Scaled(int16_t v) { return static_cast<int32_t>(std::lround((v + 32768) * 2000.0 / 65535)) - 1000; }

// The slot's device may be read: it is taken, still attached, and the window has the focus.
bool Poll(int p)
{
    IJoystickBackend& b = JoystickBackend();
    b.Update();
    if (!b.WindowHasFocus()) acquired[p] = false;
    return acquired[p] && b.Attached(SlotOf(p));
}

// Takes the slot's device for reading.
int Acquire(int p)
{
    IJoystickBackend& b = JoystickBackend();
    if (!b.Attached(SlotOf(p))) return JoyErrUnplugged;
    if (!b.WindowHasFocus()) return JoyErrNoFocus;
    acquired[p] = true;
    return 0;
}

} // namespace

IJoystickBackend& JoystickBackend()
{
    if (!backend) backend = MakeSdlJoystickBackend();
    return *backend;
}

void UseJoystickBackend(std::unique_ptr<IJoystickBackend> replacement)
{
    FreeDirectInput();
    backend = std::move(replacement);
    for (std::string& n : JoystickNames) n.clear();
    JoystickCount = 0;
    ClearValues();
}

int InitDirectInput()
{
    FreeDirectInput();
    IJoystickBackend& b = JoystickBackend();
    if (!b.Init()) return JoyErrNoService;
    serviceUp = true;
    for (std::string& n : JoystickNames) n.clear();
    JoystickCount = 0;
    b.Update();
    int n = b.Count();
    if (n < 0) return JoyErrNoService;
    for (int i = 0; i < n; ++i) {
        // Opening is the test that a controller can be used; the device is not kept.
        JoystickDevice* d = b.Open(i);
        if (!d) continue;
        // Names are cut to 259 characters, and controllers beyond MaxJoysticks are opened and
        // closed but not listed.
        if (JoystickCount < MaxJoysticks) JoystickNames[JoystickCount++] = b.Name(d).substr(0, 259);
        b.Close(d);
    }
    return 0;
}

int AcquireJoystick(int index, int player)
{
    int p = PlayerOf(player);
    if (!serviceUp) return JoyErrNoService;
    // The old device is closed and the shared values are zeroed first, so a failed pick leaves the
    // slot empty.
    Release(p);
    ClearValues();
    IJoystickBackend& b = JoystickBackend();
    b.Update();
    int n = b.Count();
    if (n < 0) return JoyErrNoService;
    // Index n is the (n+1)-th controller that can be opened, as in the list of the set-up.
    int pickCount = 0;
    for (int i = 0; i < n; ++i) {
        JoystickDevice* d = b.Open(i);
        if (!d) continue;
        // Devices that fail to open are skipped: if device 0 fails, device 1 is pick 0 and device
        // 2 is pick 1.
        if (pickCount == index) {
            SlotOf(p) = d;
            return 0;
        }
        b.Close(d);
        ++pickCount;
    }
    return JoyErrNotFound;
}

int ReadJoystick(int player)
{
    int p = PlayerOf(player);
    JoystickDevice* d = SlotOf(p);
    if (!d) return 0;
    // When the device cannot be read it is taken again. Lost focus returns 0 with the values as
    // last read. A successful retake also returns 0, reading on the next call. Only an unplugged
    // device frees the slot and returns the error.
    if (!Poll(p)) {
        int r = Acquire(p);
        if (r != JoyErrUnplugged) return 0;
        Release(p);
        return r;
    }
    IJoystickBackend& b = JoystickBackend();
    JoyX = Scaled(b.Axis(d, 0));
    JoyY = Scaled(b.Axis(d, 1));
    JoyButton1 = b.Button(d, 0) ? 1 : 0;
    JoyButton2 = b.Button(d, 1) ? 1 : 0;
    return 0;
}

void FreeDirectInput()
{
    Release(1);
    Release(2);
    // Quit runs only after an Init that succeeded.
    if (serviceUp) JoystickBackend().Quit();
    serviceUp = false;
}

// The next ReadJoystick takes the device again once the window has focus.
void JoystickFocusLost() { acquired[1] = acquired[2] = false; }
