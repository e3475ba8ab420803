// SDL's joystick API under the joystick layer. Input is taken also while no SDL window has the
// focus (the game's window is Qt's): whether the game may read a controller is the layer's
// foreground rule, fed by the application's focus.
#include <SDL.h>

#include <QGuiApplication>

#include "platform/joystick.h"
#include "platform/joystick_backend.h"

namespace {

SDL_Joystick* Sdl(JoystickDevice* d) { return reinterpret_cast<SDL_Joystick*>(d); }

bool ApplicationActive() { return !qGuiApp || QGuiApplication::applicationState() == Qt::ApplicationActive; }

class SdlJoystickBackend : public IJoystickBackend {
public:
    explicit SdlJoystickBackend(std::function<bool()> hasFocus) : hasFocus_(std::move(hasFocus)) {}

    bool Init() override
    {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // The game ends through its own window; a terminate signal keeps its usual effect.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
        // The layer polls; no joystick events pile up in SDL's queue.
        SDL_JoystickEventState(SDL_IGNORE);
        if (!hasFocus_ && qGuiApp)
            focusWatch_ = QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged,
                                           [](Qt::ApplicationState s) {
                                               if (s != Qt::ApplicationActive) JoystickFocusLost();
                                           });
        return true;
    }

    void Quit() override
    {
        QObject::disconnect(focusWatch_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Update() override { SDL_JoystickUpdate(); }
    int Count() override { return SDL_NumJoysticks(); }
    JoystickDevice* Open(int index) override { return reinterpret_cast<JoystickDevice*>(SDL_JoystickOpen(index)); }
    void Close(JoystickDevice* device) override { SDL_JoystickClose(Sdl(device)); }

    std::string Name(JoystickDevice* device) override
    {
        const char* name = SDL_JoystickName(Sdl(device));
        return name ? name : "";
    }

    bool Attached(JoystickDevice* device) override { return SDL_JoystickGetAttached(Sdl(device)); }

    int16_t Axis(JoystickDevice* device, int k) override
    {
        return k < SDL_JoystickNumAxes(Sdl(device)) ? SDL_JoystickGetAxis(Sdl(device), k) : 0;
    }

    bool Button(JoystickDevice* device, int k) override
    {
        return k < SDL_JoystickNumButtons(Sdl(device)) && SDL_JoystickGetButton(Sdl(device), k);
    }

    bool WindowHasFocus() override { return hasFocus_ ? hasFocus_() : ApplicationActive(); }

private:
    std::function<bool()> hasFocus_;
    QMetaObject::Connection focusWatch_;
};

} // namespace

std::unique_ptr<IJoystickBackend> MakeSdlJoystickBackend(std::function<bool()> hasFocus)
{
    return std::make_unique<SdlJoystickBackend>(std::move(hasFocus));
}
