#pragma once
// SDL's virtual game controllers, standing in for real joysticks in the tests of the joystick
// layer and of the game. SDL's joystick service must be running.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

// Attaches a virtual controller with that name, four axes and four buttons, and opens it for the
// test to move its stick and press its buttons; null (and a test failure) when SDL refuses.
inline SDL_Joystick* AttachVirtualPad(const char* name)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 4;
    desc.nbuttons = 4;
    desc.name = name;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    return index < 0 ? nullptr : SDL_JoystickOpen(index);
}

// Closes the test's handles and detaches every virtual controller.
inline void DetachVirtualPads(const std::vector<SDL_Joystick*>& handles)
{
    for (SDL_Joystick* j : handles)
        if (j) SDL_JoystickClose(j);
    for (int i = SDL_NumJoysticks() - 1; i >= 0; --i) SDL_JoystickDetachVirtual(i);
}
