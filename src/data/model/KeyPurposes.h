#pragma once
// What the stored function of a remote microphone key and the stored purpose of a control
// input show as in the windows that edit them: the option button a code selects (and the
// text of the key grid's Function column or the input list's Purpose column, which is that
// option's caption), the emergency use within the key dialog's emergency option, and the
// items of the key dialog's time-out lists. The dialogs and the comparison of two projects
// both read them, so that a code reads the same everywhere.
//
//     key Function 3, BasePtnID 0      option 15, "Base stop"
//     key Function 21                  option 8 "Emergency", use 2 "Evacuation EV"
//     input Function 3, BasePtnID 0    option 14, "Base stop"
#include <cstdint>
#include <string>

#include "data/records/DeviceRecords.h"

// The key dialog's function options.
inline constexpr int16_t kRmSwOptions = 19;
inline constexpr int16_t kRmSwOptBase = 1;
inline constexpr int16_t kRmSwOptCout = 2;
inline constexpr int16_t kRmSwOptVoice = 3;
inline constexpr int16_t kRmSwOptVolUp = 4;
inline constexpr int16_t kRmSwOptVolDown = 5;
inline constexpr int16_t kRmSwOptSvFact = 6;
inline constexpr int16_t kRmSwOptEmergency = 8;
inline constexpr int16_t kRmSwOptZoneSelect = 9;
inline constexpr int16_t kRmSwOptTalk = 12;
inline constexpr int16_t kRmSwOptEv = 13;
inline constexpr int16_t kRmSwOptChime = 14;
inline constexpr int16_t kRmSwOptPassLock = 18;
inline constexpr int16_t kRmSwEmrUses = 7;

// The option a key's function selects (a base-pattern key without pattern is a base stop);
// 0, none, for a code the dialog does not offer.
int16_t gfn_RmSwOption(int32_t function, int32_t basePtnId);
// The emergency use (0 emergency start to 6 EV mute) of a key whose option is the emergency
// one; -1 for any other function.
int16_t gfn_RmSwEmrUse(int32_t function);
// Item value - 1 of a time-out list: 1 to 20 as numbers, 21 as noTimeOut. Any other value
// has no item and reads as its number.
std::string gfn_RmSwTimeOutItem(int32_t value, const std::string& noTimeOut);
// The chime option (0 "Chime1" to 3 "Chime4") a Chime key's ChimeNo selects; -1, none
// selected, for any other value (0 in a key of another function).
int16_t gfn_RmSwChimeOption(int32_t chimeNo);

// The control input dialog's purpose options.
inline constexpr int16_t kCinOptions = 18;
inline constexpr int32_t kExtFaultFunctionCode = 28;

// The option an input's purpose selects: Function 1 to 13 the same number (3 with BasePtnID
// 0: 14), 23, 28 and 30 options 15 to 17, anything else option 0.
int16_t gfn_CinOption(int32_t function, int32_t basePtnId);
inline int16_t gfn_CinOption(const typCIn& rec) {
    return gfn_CinOption(rec.Function, rec.BasePtnID);
}
