#pragma once
// In-place renaming of the diagram's items: the RM, music, standby-amplifier, amplifier and
// zone name boxes. A box wears the input look while it has the focus; typed, pasted and
// composed text passes the 60-byte name filter; leaving the box stores its name when the user
// changed it (texts the program writes into the boxes do not count). An amplifier's name also
// goes to the zone with station 1 of its slot, a zone's to the amplifier of its slot; renaming
// the last amplifier of an SF unit recaptions the watari labels. Each store is one transaction;
// a store that fails shows the stored name again.
#include <cstdint>
#include <string>

#include "diagram/DgmForm.h"

enum class enmNameBox : int16_t { RM, Music, SAmp, Amp, Zone };

// The box array of a kind.
DgmArray& gfn_NameBoxes(enmNameBox kind);

// The box took the focus; byMouse when a mouse press gave it (its first click then selects
// the whole text). True when the whole text is to be selected now.
bool gfn_NameBoxGotFocus(enmNameBox kind, int16_t index, bool byMouse);
// A click into the box: True when the whole text is to be selected now.
bool gfn_NameBoxClick(enmNameBox kind, int16_t index);
// The box's text changed: byUser False for the program's own writes.
void gsb_NameBoxChange(enmNameBox kind, int16_t index, const std::string& text, bool byUser);
// The box lost the focus: the display look, and the store when the user changed the text.
void gsb_NameBoxLostFocus(enmNameBox kind, int16_t index);
// Clears the selected-box marks (a new diagram).
void gsb_ResetNameEdit();
