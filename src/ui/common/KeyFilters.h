#pragma once
#include <cstdint>

class ITextBox;
class IOptionArray;

// The filters a form runs from its text boxes' KeyPress (the text box adapter runs pasted
// and composed text through KeyPress too, one character at a time), and two small helpers.
// Key codes are character codes; 8 is Backspace and 13 Enter. A failure is reported with
// message 0/102 naming the routine; the key code then keeps the value it had.

// Name boxes: Enter is dropped; any other key but Backspace is dropped while the text that
// stays beside it (the text less its selection) is already 60 or more narrow letters wide
// (AnsiText.h: a wide letter counts two) and the key would widen it: an accent that joins the
// letter before it passes. A name therefore ends at 60, or 61 when a wide
// letter is entered at 59. Every letter a user can type or paste passes, whatever its script;
// control characters never enter a name. The filter refuses in silence: no box interrupts
// typing.
void gsb_CtrlKeyPress(ITextBox& Box, int32_t& KeyAscii);

// Short digit codes: Enter is dropped; a key is dropped while the remaining text holds
// MaxLength characters or more, or when its character sorts before the text of Lowest or
// after the text of Highest (compared as texts, by character code).
void gsb_CtrlKeyPressNumEX(ITextBox& Box, int32_t& KeyAscii, int16_t MaxLength, int16_t Lowest,
                           int16_t Highest);

// Selects the whole text of the box.
void gsb_SetSel(ITextBox& Box);

// The index of the first set element among 0 to Count-1; 0 when none is set.
int16_t gfn_GetOptIndex(const IOptionArray& Options, int16_t Count);
