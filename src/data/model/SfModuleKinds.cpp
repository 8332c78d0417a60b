/*
 * Maps an SF slot's module kind to what the windows need: its record families, list position,
 * caption, slot name and property page. One table serves both directions between list position and
 * kind, while the other mappings are separate switches, so a new kind has to be entered in each.
 * The gfn_FirstOfSlot overloads give the dialog one call for six record types, each passing its
 * own fixed key parts to a lookup.
 */
#include "data/model/SfModuleKinds.h"

#include <array>

#include "data/model/Lookups.h"

namespace {

// The index is the list position and the value the kind, so the order must match the captions
// chosen in gfn_SfModuleWord.
constexpr std::array<int32_t, kSfModuleListCount> kKindAt{0, 2, 9, 6, 7, 10, 11};

}  // namespace

int32_t gfn_SfFamilies(int32_t kind) {
    switch (kind) {
        case 1:
            return kSfFamAmp | kSfFamStandby;
        case 2:
        case 4:
        case 9:
        case 10:
        case 11:
            // The families are bits to be tested one by one: kind 2 gives 1 + 4 = 5.
            return kSfFamAmp | kSfFamSs;
        case 3:
        case 5:
            return kSfFamSs;
        case 6:
        case 12:
            return kSfFamCin;
        case 7:
            return kSfFamCout;
        case 8:
            return kSfFamWatari;
        default:
            return 0;
    }
}

typCaptionRef gfn_SfModuleWord(int16_t listPos) {
    if (listPos < 0 || listPos >= kSfModuleListCount) {
        return {};
    }
    // Position 4 gives row 87 of the first table, position 5 row 6 of the second.
    return listPos < 5 ? typCaptionRef{"SFProperty", static_cast<int16_t>(83 + listPos)}
                       : typCaptionRef{"SFPropertyZone80", static_cast<int16_t>(1 + listPos)};
}

int16_t fn_CnvData(int32_t value, int16_t direction) {
    if (direction == 0) {
        return value >= 0 && value < kSfModuleListCount
                   ? static_cast<int16_t>(kKindAt[static_cast<std::size_t>(value)])
                   : int16_t{0};
    }
    // Kind 12 shares the entry of kind 6, so converting it to position 3 and back yields 6, not
    // 12.
    if (value == 12) {
        value = 6;
    }
    for (int16_t i = 0; i < kSfModuleListCount; ++i) {
        if (kKindAt[static_cast<std::size_t>(i)] == value) {
            return i;
        }
    }
    // This is also the position of kind 0, so the result alone does not tell kind 3 from an empty
    // slot.
    return 0;
}

std::string gfn_SfModuleName(int32_t kind, int32_t slotNo) {
    switch (kind) {
        case 2:
            return "KZ-840PA";
        case 6:
            return "KZ-840PC";
        case 7:
            return "KZ-840PD";
        case 9:
            return "KZ-840PB";
        case 10:
            return "KZ-840PA-2";
        case 11:
            return "KZ-840PB-2";
        default:
            return "Slot-" + std::to_string(slotNo);
    }
}

int16_t fn_GetModulePage(int32_t kind) {
    if (kind == 10) {
        return 2;
    }
    if (kind == 11) {
        return 9;
    }
    if (kind == 12) {
        return 6;
    }
    // Kinds 0 to 9 are their own page number; 10, 11 and 12 were sent above to the pages of 2, 9
    // and 6.
    return kind >= 0 && kind <= 9 ? static_cast<int16_t>(kind) : int16_t{0};
}

int32_t gfn_FirstOfSlot(const std::vector<typAmp>& rows, int16_t n, int32_t SFId, int32_t slot) {
    return gfn_GetAmpIdx(rows, n, SFId, slot, -1);
}

int32_t gfn_FirstOfSlot(const std::vector<typSS>& rows, int16_t n, int32_t SFId, int32_t slot) {
    return gfn_GetSSIdx(rows, n, SFId, slot, -1);
}

int32_t gfn_FirstOfSlot(const std::vector<typWatari>& rows, int16_t n, int32_t SFId, int32_t slot) {
    return gfn_GetWatariIdx(rows, n, SFId, slot, -1);
}

int32_t gfn_FirstOfSlot(const std::vector<typOutZone>& rows, int16_t n, int32_t SFId,
                        int32_t slot) {
    return gfn_GetOutZoneIdx(rows, n, SFId, slot, 1, -1);
}

int32_t gfn_FirstOfSlot(const std::vector<typCIn>& rows, int16_t n, int32_t SFId, int32_t slot) {
    // The first 1 is the KZ unit, the second the terminal.
    return gfn_GetCinIdx(rows, n, 1, SFId, slot, 1, -1);
}

int32_t gfn_FirstOfSlot(const std::vector<typCOut>& rows, int16_t n, int32_t SFId, int32_t slot) {
    return gfn_GetCOutIdx(rows, n, 1, SFId, slot, 1, -1);
}
