// Which keys take an undo point in the map text.
#include <gtest/gtest.h>

#include "editor/editor_keys.h"

using namespace editor;

// Checks that EditorKeyCode gives each listed Qt key and modifier the expected code, and that
// TakesUndoPoint holds exactly for codes from 0x20 to 0x7F.
TEST(EditorKeys, VirtualKeyCodesAndUndoPoints)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    // The modifiers can change the code. Key_5 with the keypad modifier gives 0x65, Shift with
    // Key_Exclam gives the digit code 0x31, and Key_Semicolon and Key_Colon share 0xBA. Keypad
    // Home keeps 0x24.
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, 0x20},     {Qt::Key_PageUp, Qt::NoModifier, 0x21},
        {Qt::Key_PageDown, Qt::NoModifier, 0x22},  {Qt::Key_End, Qt::NoModifier, 0x23},
        {Qt::Key_Home, Qt::NoModifier, 0x24},      {Qt::Key_Left, Qt::NoModifier, 0x25},
        {Qt::Key_Down, Qt::NoModifier, 0x28},      {Qt::Key_Insert, Qt::NoModifier, 0x2D},
        {Qt::Key_Delete, Qt::NoModifier, 0x2E},    {Qt::Key_0, Qt::NoModifier, 0x30},
        {Qt::Key_9, Qt::NoModifier, 0x39},         {Qt::Key_A, Qt::NoModifier, 0x41},
        {Qt::Key_Z, Qt::ShiftModifier, 0x5A},      {Qt::Key_C, Qt::ControlModifier, 0x43},
        {Qt::Key_Exclam, Qt::ShiftModifier, 0x31}, {Qt::Key_At, Qt::ShiftModifier, 0x32},
        {Qt::Key_Meta, Qt::NoModifier, 0x5B},      {Qt::Key_Menu, Qt::NoModifier, 0x5D},
        {Qt::Key_5, Qt::KeypadModifier, 0x65},     {Qt::Key_Asterisk, Qt::KeypadModifier, 0x6A},
        {Qt::Key_Slash, Qt::KeypadModifier, 0x6F}, {Qt::Key_F1, Qt::NoModifier, 0x70},
        {Qt::Key_F16, Qt::NoModifier, 0x7F},       {Qt::Key_Backspace, Qt::NoModifier, 0x08},
        {Qt::Key_Tab, Qt::NoModifier, 0x09},       {Qt::Key_Return, Qt::NoModifier, 0x0D},
        {Qt::Key_Escape, Qt::NoModifier, 0x1B},    {Qt::Key_Shift, Qt::ShiftModifier, 0x10},
        {Qt::Key_Semicolon, Qt::NoModifier, 0xBA}, {Qt::Key_Colon, Qt::ShiftModifier, 0xBA},
        {Qt::Key_AsciiTilde, Qt::ShiftModifier, 0xC0}, {Qt::Key_BracketLeft, Qt::NoModifier, 0xDB},
        {Qt::Key_Minus, Qt::NoModifier, 0xBD},     {Qt::Key_F17, Qt::NoModifier, 0x80},
        {Qt::Key_Super_L, Qt::NoModifier, 0x5B},   {Qt::Key_Home, Qt::KeypadModifier, 0x24},
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
    };
    for (const Case& c : cases) {
        int code = EditorKeyCode(c.key, c.mods, 0);
        EXPECT_EQ(code, c.code) << std::hex << c.key;
        // The expected undo point follows from the code's range rather than from a per-case flag.
        // For example, Key_F16 at 0x7F takes a point, while Key_F17 at 0x80 and Key_Backspace at
        // 0x08 do not.
        EXPECT_EQ(TakesUndoPoint(code), c.code >= 0x20 && c.code <= 0x7F) << std::hex << c.key;
    }
}
