#pragma once
#include <Qt>
#include <cstdint>

// Keys and buttons as the forms' events report them: the platform's virtual key codes
// (13 Enter, 27 Esc, 32 space, 37 to 40 the arrows, 48 to 57 and 65 to 90 digits and
// letters, 112 on F1 ...), the shift state (bit 1 Shift, 2 Ctrl, 4 Alt) and the mouse
// button (1 left, 2 right, 4 middle).

// 0 for a key without a code the program uses.
int16_t gfn_VirtualKey(int qtKey);
int16_t gfn_ShiftState(Qt::KeyboardModifiers modifiers);
int16_t gfn_MouseButton(Qt::MouseButtons buttons);
