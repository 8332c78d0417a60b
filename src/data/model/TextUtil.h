#pragma once
// Small shared routines: quarter-hour slots and minute steps of the four-digit time texts of
// timer events ("hhmm", "0000" to "2400"), shortened captions, digit checks, the count of
// changed rows, the file name in the status bar, and where a zone's vertical line begins in
// the diagram.
#include <cstdint>
#include <span>
#include <string>

// The quarter-hour slot (hour x 4 + quarter) of a start time (endFlag 0) or end time
// (endFlag 1). An end time on a quarter boundary belongs to the quarter it closes.
int32_t gfn_GetTimeGroup(const std::string& text, int16_t endFlag);
// The time one minute later, at most "2400".
std::string gfn_EdtTimeData(const std::string& text);
// True (-1) when a timer event function has an end time: every code but 2 and 3.
int16_t gfn_ChkTmrAbi(int32_t code);
// Which of the timer window's ten function captions names a timer event's function: the code
// itself for 0 to 9, but 8 (base stop) for a base pattern event (3) without a pattern; -1 for
// any other code, which shows no caption.
int16_t gfn_TimerAbiIdx(int32_t code, int32_t BasePtnID);
// The text cut to byteCount / 2 characters followed by "..." when it is longer than
// byteCount bytes counted two per character (UTF-16 code unit).
std::string gfn_GetCutName(const std::string& text, int16_t byteCount);
// True (-1) when the text is not empty and holds only the digits 0 to 9.
int16_t gfn_ChkNumeric(const std::string& text);
// How many of the flags 0 to last are True (-1).
int32_t gfn_GetChgCnt(std::span<const int16_t> flags, int16_t last);
// Shows the part of the path after its last slash or backslash in panel 3 of the status bar.
void gsb_DspFileName(const std::string& path);
// The Y1 in twips at which the vertical line of zone SSNo of SF slot SFId/SFSlotNo begins:
// the first zone line of the nearest amplifier module at or before the slot. The first zone
// of an amplifier module has no vertical line (visible False, result 0).
int32_t gfn_GetVLineParam(int32_t SFId, int32_t SFSlotNo, int32_t SSNo, int16_t& visible);
