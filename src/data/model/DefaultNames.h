#pragma once
// Default names: a fixed prefix and a number ("RM-3", "SW-2-1-12", "Zone-5"). A stored name
// counts as a default name, and follows its item's number, only while it is exactly one:
// its prefix (case-sensitive) alone, as a new item carries it, or followed by its numbers as
// written here. A name the user typed is never touched, also one that begins with the prefix
// ("RM-1 Lobby", "Cin-3 Fire door"). Slot names are always the default. Amplifier names
// accept each other's prefixes ("StandbyAmp-", "Zone-"), so an amplifier keeps a default name
// when it changes between standby and ordinary use.
//
// Example: gsb_SetDefAmpNm over amplifiers named "Zone-1", "Mine", "Zone-7" whose third is now
// a standby amplifier gives "Zone-1", "Mine" (which still uses up number 2) and
// "StandbyAmp-1".
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"

// The default name for the prefix ("Slot-", "RM-", "SW-", "Ain-", "StandbyAmp-", "Zone-",
// "Cin-", "Cout-") when the current name is a default name, else the current name; the empty
// text for any other prefix.
std::string gfn_GetDefNm(const std::string& prefix, int32_t number1, int32_t number2,
                         const std::string& name, int32_t number3 = 0, int32_t number4 = 0);

// The name rule of a key at save: a key with a function and without a name gets its default
// name "SW-slot-RM-key"; a key without a function loses its name. True when the name changed.
bool gfn_SetDefSWName(typRmSw& key);

// Renew the default names of the first count rows of a caller's list.
void gsb_SetDefRMNm(std::vector<typRm>& rows, int16_t count);        // "RM-" + position
void gsb_SetDefRMSWNm(std::vector<typRmSw>& rows, int16_t count);    // "SW-slot-RM-key"
void gsb_SetDefMusicNm(std::vector<typMusic>& rows, int16_t count);  // "Ain-" + slot
void gsb_SetDefAmpNm(std::vector<typAmp>& rows, int16_t count);      // two counters
// A zone is named after the ordinary amplifier of its SF slot ("Zone-" + that amplifier's
// number); zones of a slot without one share the name of the zone before them.
void gsb_SetDefOutZoneNm(std::vector<typOutZone>& zones, int16_t count,
                         const std::vector<typAmp>& amps, int16_t ampCount);

// Renumber every control input ("Cin-") or control output ("Cout-") of the project in the
// database, counting from 1 again for each KZ unit (a unit's own 16 outputs come first); every
// row is written back. 0, or -2 when a row could not be written.
int16_t gsb_SetDefCinNm();
int16_t gsb_SetDefCoutNm();

// Pattern and program kinds of gfn_GetPtnNm.
enum enmPtnNameKind : int16_t {
    kPtnNameCout = 0,
    kPtnNameInt = 1,
    kPtnNameEV = 2,
    kPtnNameBase = 3,
    kPtnNameVol = 4,
    kPtnNameEmr = 5,
    kPtnNameSavPF = 6,
    kPtnNameDay = 7,
    kPtnNameWeek = 8,
    kPtnNameHoliday = 9,
};

// The name of a pattern or program: empty when not in use (Use 0); the prefix and number
// when the name is empty or a default name of the kind's prefix as above ("EVPTN-", "EVPTN-9");
// else the user's name, also one that begins with the prefix ("EVPTN-Fire"). The name argument
// receives the result too.
std::string gfn_GetPtnNm(int16_t kind, std::string& name, int32_t Use, int32_t KZId,
                         int32_t number);
