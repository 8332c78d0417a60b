#pragma once
#include <cstdint>

class ITextBox;
class IOptionArray;

// The filters a form runs from its text boxes' KeyPress (the text box adapter runs pasted
// and composed text through KeyPress too, one character at a time), and two small helpers.
// Key codes are character codes; 8 is Backspace and 13 Enter. A failure is reported with
// message 0/102 naming the routine; the key code then keeps the value it had.

// Name boxes: Enter is dropped; any other key but Backspace is dropped while the text that
// stays beside it (the text less its selection) already holds 60 bytes or more in the ANSI
// code page. A name therefore ends at 60 bytes, or 61 when a double-byte character is
// entered at 59. A character the code page lacks ("ü", "é", "ß") is dropped too, since the
// unit would show it as "?": a name holds only what the unit shows, so the byte count is the
// unit's. Message 0/150 names the dropped characters, once for each key, paste or composed
// text (a typing batch, platform/TypingBatch.h), or at once outside one.
void gsb_CtrlKeyPress(ITextBox& Box, int32_t& KeyAscii);

// A name box being left: a name that came with characters the code page lacks (read from a
// file, not typed) loses them as the box is left, and message 0/150 names them, so what the
// box, the project and the unit hold is what the user was told. Runs from LostFocus.
void gsb_CtrlNameLeave(ITextBox& Box);

// Short digit codes: Enter is dropped; a key is dropped while the remaining text holds
// MaxLength characters or more, or when its character sorts before the text of Lowest or
// after the text of Highest (compared as texts, by character code).
void gsb_CtrlKeyPressNumEX(ITextBox& Box, int32_t& KeyAscii, int16_t MaxLength, int16_t Lowest,
                           int16_t Highest);

// Selects the whole text of the box.
void gsb_SetSel(ITextBox& Box);

// The index of the first set element among 0 to Count-1; 0 when none is set.
int16_t gfn_GetOptIndex(const IOptionArray& Options, int16_t Count);
