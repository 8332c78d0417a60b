#pragma once
// The version box of the system information and project properties dialogs: a "V" followed by
// up to three numbers of at most three digits, separated by dots. The key rules keep that
// structure while the user types; fn_ChkVersion checks and normalises the whole text when the
// box is left. Both dialogs share these rules; they differ only in whether Backspace may remove
// a dot that stands first in the text (the properties dialog allows it).
//
// Example: in "V1..2" with the caret between the dots, Backspace may remove the first dot (a
// dot follows it) but Delete may not remove the second (a digit follows it and no "V" precedes
// it). Typing "." into "1.2" at the end is accepted (one dot so far); fn_ChkVersion then turns
// "1.2." into "V1.2.0", and "V01.002.3" into "V1.2.3".
#include <array>
#include <cstdint>
#include <string>

#include "data/model/SystemTexts.h"  // gfn_VersionText, the box's stored version

// The state of the box that the rules look at: its text and its selection (start = the number
// of characters left of the caret).
struct typVersionBox {
    std::string Text;
    int32_t SelStart = 0;
    int32_t SelLength = 0;
    // Backspace may remove a dot that has no character before it.
    bool LeadingDotBack = false;
};

// A typed character: keyAscii becomes 0 when it is refused and 86 ("V") for "v"; Backspace (8)
// is judged by sb_CtrlKeyBack.
void sb_CtrlKeyPress(const typVersionBox& box, int16_t& keyAscii);
// Backspace: keyAscii becomes 0 when the deletion would join two numbers.
void sb_CtrlKeyBack(const typVersionBox& box, int16_t& keyAscii);
// The Delete key: keyCode becomes 0 when the deletion would join two numbers.
void sb_CtrlKeyDelete(const typVersionBox& box, int16_t& keyCode);
// Judges a key by the character before the caret (a space at the start of a text without "V"),
// the length of the caret's number and the number of dots.
void sb_ChkInpKeyValidity(char prevChar, int16_t& keyAscii, int32_t fieldLen, int32_t dotCount);
// -2 when the text is not a version; 0 when it is, after replacing it with its normal form
// ("V" and three numbers without leading zeros). An empty text or one of zeros stays as it is.
int16_t fn_ChkVersion(std::string& text);

// The numbers of a version text into Version1 to Version3 (indexes 0 to 2): digits are
// gathered, a dot or the end ends a number, anything else is skipped. Numbers the text does
// not have are written as 0, so an empty text gives 0.0.0.
void gsb_SplitVersion(const std::string& text, std::array<int32_t, 4>& version);
