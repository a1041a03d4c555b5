#pragma once

#include <QKeyEvent>

namespace talvendo {

// Key codes and shift masks as the program's key handlers speak them:
// 8 Backspace, 9 Tab, 13 Enter, 27 Escape, 33/34 Page Up/Down, 35 End,
// 36 Home, 37-40 Left, Up, Right, Down, 46 Delete, 48-57 digits, 65-90
// letters, 96-105 keypad digits, 106 *, 107 +, 109 -, 110 ., 111 /,
// 112-123 F1-F12. Shift: 1 Shift, 2 Ctrl, 4 Alt.
namespace VbKey {
enum : int {
    Back = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F2 = 113,
};
}

int vbKeyCode(const QKeyEvent& event);
int vbShift(Qt::KeyboardModifiers modifiers);
// The character a key types, as a code (KeyAscii); 0 when it types none.
// Backspace, Enter and Escape type 8, 13 and 27.
int vbKeyAscii(const QKeyEvent& event);
// Mouse buttons: 1 left, 2 right, 4 middle.
int vbButton(Qt::MouseButtons buttons);

} // namespace talvendo
