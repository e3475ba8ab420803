#pragma once
// The game controllers under the joystick layer. The game uses SDL's joystick API; tests use
// SDL's virtual joysticks through the same backend, or a fake that can refuse to open a device.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// An opened controller; only the backend that opened it knows what it is.
struct JoystickDevice;

class IJoystickBackend {
public:
    virtual ~IJoystickBackend() = default;

    // Starts and stops the controller service; Init is false when there is none.
    virtual bool Init() = 0;
    virtual void Quit() = 0;
    // Fetches the newest state of every controller (attached devices, sticks, buttons).
    virtual void Update() = 0;
    // The number of attached controllers, negative when they cannot be counted.
    virtual int Count() = 0;
    // Opens controller index (0 .. Count() - 1); null when it cannot be opened. Each Open is
    // matched by one Close.
    virtual JoystickDevice* Open(int index) = 0;
    virtual void Close(JoystickDevice* device) = 0;
    virtual std::string Name(JoystickDevice* device) = 0;
    virtual bool Attached(JoystickDevice* device) = 0;
    // Axis k from -32768 to 32767, button k pressed; an axis or button the device lacks reads 0.
    virtual int16_t Axis(JoystickDevice* device, int k) = 0;
    virtual bool Button(JoystickDevice* device, int k) = 0;
    // Whether the game's window has the keyboard focus: only then may a controller be taken.
    virtual bool WindowHasFocus() = 0;
};

// SDL's joysticks. hasFocus tells whether the game's window has the focus; without one, the
// application being active counts, and its going inactive takes the controllers away.
std::unique_ptr<IJoystickBackend> MakeSdlJoystickBackend(std::function<bool()> hasFocus = {});
