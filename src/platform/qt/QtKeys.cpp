/*
 * Translates Qt's key, modifier and mouse button values into the numbers the forms' events carry.
 * The three functions are independent and keep no state, and each gives 0 for input it has no
 * number for.
 */
#include "platform/qt/QtKeys.h"

#include <array>
#include <utility>

int16_t gfn_VirtualKey(int qtKey) {
    static constexpr std::array<std::pair<int, int16_t>, 16> kKeys{{
        {Qt::Key_Backspace, 8},
        {Qt::Key_Tab, 9},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
    }};
    for (const auto& [key, code] : kKeys) {
        if (key == qtKey) {
            return code;
        }
    }
    // Qt gives these keys their ASCII values, letters as capitals, so the value is already the
    // code: Qt::Key_A is 65.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return static_cast<int16_t>(qtKey);
    }
    // F1 gives 112 and F12 gives 112 + 11 = 123; F13 falls through to 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    }
    return 0;
}

int16_t gfn_ShiftState(Qt::KeyboardModifiers modifiers) {
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        shift |= 4;
    }
    return shift;
}

int16_t gfn_MouseButton(Qt::MouseButtons buttons) {
    // With several buttons held, only one is reported: left before right, right before middle.
    if (buttons & Qt::LeftButton) {
        return 1;
    }
    if (buttons & Qt::RightButton) {
        return 2;
    }
    if (buttons & Qt::MiddleButton) {
        return 4;
    }
    return 0;
}
