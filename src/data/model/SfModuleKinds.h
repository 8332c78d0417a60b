#pragma once
// The module kinds of an SF unit's slot (sfslot_tbl.Module) and the records each carries:
//
//   kind   records                                       list position
//   0      none                                          0
//   1      standby amplifier                             -
//   2, 9, 10, 11   amplifier, SS entry, zones            1, 2, 5, 6
//   3, 5   SS entry, zones                               -
//   4      amplifier, SS entry, up to 5 zones            -
//   6, 12  16 control inputs (stored under KZ unit 1)    3
//   7      16 control outputs (under KZ unit 1)          4
//   8      crossing record                               -
//
// The module list offers kinds 0, 2, 9, 6, 7, 10, 11 at positions 0 to 6; the other kinds
// come from files and uploads and are kept until the user changes the slot.
#include <cstdint>
#include <string>
#include <vector>

#include "data/compare/SettingViews.h"
#include "data/records/DeviceRecords.h"

enum enmSfModuleFamily : int32_t {
    kSfFamAmp = 1,
    kSfFamStandby = 2,
    kSfFamSs = 4,  // SS entry and its zones
    kSfFamCin = 8,
    kSfFamCout = 16,
    kSfFamWatari = 32,
};

// The families a kind carries (enmSfModuleFamily bits).
int32_t gfn_SfFamilies(int32_t kind);
// fn_CnvData: direction 0 turns a list position into a kind, any other direction a kind into
// a list position (0 for a kind without an entry).
int16_t fn_CnvData(int32_t value, int16_t direction);
// The caption row of the module list's entry at a list position 0 to 6: the first five are rows
// of the window's caption table, the two later models rows of its second table. The window
// fills the list from these rows; the comparison names a slot's module with them.
typCaptionRef gfn_SfModuleWord(int16_t listPos);
// The slot name the module list gives a kind ("Slot-" and the slot number for kind 0).
std::string gfn_SfModuleName(int32_t kind, int32_t slotNo);
// The kinds of the module list that carry an amplifier: 2, 9, 10, 11.
inline bool gfn_IsAmpListKind(int32_t kind) {
    return kind == 2 || kind == 9 || kind == 10 || kind == 11;
}

// The slot's row in the dialog's lists, found by the model's lookups: its amplifier, SS row or
// crossing row, its zone of station 1, or its control input (output) of terminal 1 under KZ
// unit 1, where the slot's block of 16 begins. -1 when the slot has none.
int32_t gfn_FirstOfSlot(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t slot);
int32_t gfn_FirstOfSlot(const std::vector<typSS>& rows, int16_t n, int32_t SFId, int32_t slot);
int32_t gfn_FirstOfSlot(const std::vector<typWatari>& rows, int16_t n, int32_t SFId, int32_t slot);
int32_t gfn_FirstOfSlot(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId, int32_t slot);
int32_t gfn_FirstOfSlot(const std::vector<typCIn>& rows, int16_t n, int32_t SFId, int32_t slot);
int32_t gfn_FirstOfSlot(const std::vector<typCOut>& rows, int16_t n, int32_t SFId, int32_t slot);

// The page of a kind (the property page that shows the slot).
int16_t fn_GetModulePage(int32_t kind);

inline constexpr int16_t kSfModuleListCount = 7;
inline constexpr int32_t kSfMaxAmps = 80;
inline constexpr int32_t kSfMaxZones = 80;
inline constexpr int32_t kSfMaxCins = 128;
inline constexpr int32_t kSfMaxCouts = 128;
